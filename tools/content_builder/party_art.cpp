/*
 * Draws the party's weapon, item and member pictures for an edition and writes each one as a BMP
 * named with the edition prefix. The weapon table is read once and shared by the weapon pictures
 * and the hero's sheets. The result is the total count of pictures.
 */
#include "party_art.h"

#include "build_io.h"
#include "party_parts.h"
#include "platform/picture_io.h"

namespace build {

void writePicture(const morak::Edition& edition, const std::filesystem::path& dat1Dir,
                  const std::string& name, const plat::Surface& picture) {
  writeFile(dat1Dir / (edition.prefix + name), plat::encodeBmp(picture));
}

int writePartyArt(const morak::Edition& edition, const std::filesystem::path& sourceDir,
                  const std::filesystem::path& dat1Dir) {
  const std::vector<WeaponRow> weapons = readWeaponRows(edition, sourceDir);
  return writeWeaponPictures(edition, weapons, dat1Dir) +
         writeItemPictures(edition, readItemNames(edition, sourceDir), dat1Dir) +
         writeHeroSheets(edition, weapons, dat1Dir) + writeCompanionSheets(edition, dat1Dir);
}

}  // namespace build
