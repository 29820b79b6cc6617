#include "pictures.h"

#include <functional>
#include <string>
#include <vector>

#include "build_io.h"
#include "platform/picture_io.h"
#include "portraits.h"

namespace build {
namespace {

struct PictureDef {
  std::string name;  // without the edition prefix
  std::function<plat::Surface()> draw;
};

std::vector<PictureDef> mainPictures() {
  return {
      {"h1.dat", [] { return art::portraitSheet(art::paintHero); }},
      {"h2.dat", [] { return art::portraitSheet(art::paintZero); }},
      {"h3.dat", [] { return art::portraitSheet(art::paintMiroku); }},
  };
}

// The side story's status page shows the hero and, for every other page,
// the portrait numbered 3.
std::vector<PictureDef> sidePictures() {
  return {
      {"h1.dat", [] { return art::portraitSheet(art::paintHeroOnLeave); }},
      {"h3.dat", [] { return art::portraitSheet(art::paintDjBrothers); }},
  };
}

}  // namespace

int writePictures(const morak::Edition& edition, const std::filesystem::path& dat1Dir) {
  const std::vector<PictureDef> defs = edition.side() ? sidePictures() : mainPictures();
  for (const PictureDef& def : defs) {
    writeFile(dat1Dir / (edition.prefix + def.name), plat::encodeBmp(def.draw()));
  }
  return static_cast<int>(defs.size());
}

}  // namespace build
