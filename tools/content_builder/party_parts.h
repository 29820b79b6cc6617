#pragma once
// The pieces writePartyArt puts together; each writes its pictures into
// `dat1Dir` with the edition's prefix and returns how many.
#include <filesystem>
#include <string>
#include <vector>

#include "canvas.h"
#include "party_tables.h"
#include "platform/surface.h"

namespace build {

void writePicture(const morak::Edition& edition, const std::filesystem::path& dat1Dir,
                  const std::string& name, const plat::Surface& picture);

// The plain dark panel item and weapon pictures sit on.
void drawDarkPanel(art::Canvas& c);

int writeWeaponPictures(const morak::Edition& edition, const std::vector<WeaponRow>& weapons,
                        const std::filesystem::path& dat1Dir);
int writeItemPictures(const morak::Edition& edition, const std::vector<std::string>& items,
                      const std::filesystem::path& dat1Dir);
// The hero's sheet for every weapon.
int writeHeroSheets(const morak::Edition& edition, const std::vector<WeaponRow>& weapons,
                    const std::filesystem::path& dat1Dir);
// The other members' sheets, by grade.
int writeCompanionSheets(const morak::Edition& edition, const std::filesystem::path& dat1Dir);

}  // namespace build
