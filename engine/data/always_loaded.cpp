/*
 * Lists every picture the game loads whatever the story does, in the order a player meets them,
 * and checks each against the shape the drawing code expects, then checks three sounds every
 * screen uses. wantedPictures builds the list from the Edition. checkPictureShape reads each
 * picture and checks its size before its masks, through checkMask. checkAlwaysLoaded drives both
 * and counts the files. Faults are added to Problems rather than stopping the run, so one pass
 * reports every broken file.
 */
#include "data/always_loaded.h"

#include <set>

#include "data/sound_check.h"
#include "field/map_loader.h"
#include "platform/picture_io.h"

namespace morak {
namespace {

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;

PictureShape plain(const char* what, int w, int h) { return {what, w, h, false, {}, 0}; }

// Image rows 0..299 sit over mask rows 300..599; six 50-wide columns are checked, leaving out x
// 150..199 and 350..399.
const PictureShape kNearWalls{"the near side walls (columns 0..2 and 4..6, above their masks)",
                              400,
                              600,
                              false,
                              {{0, 0, 50, 300},
                               {50, 0, 50, 300},
                               {100, 0, 50, 300},
                               {200, 0, 50, 300},
                               {250, 0, 50, 300},
                               {300, 0, 50, 300}},
                              300};
const PictureShape kStrips = plain("the other top and bottom strips", 300, 100);
const PictureShape kTiles = plain("the strips, faces and front wall", 300, 300);
const PictureShape kView = plain("a picture of the whole view", 300, 300);
const PictureShape kOverView{
    "a picture over the view, above its mask", 300, 600, false, {{0, 0, 300, 300}}, 300};
// A strip of frames: a picture 480 wide holds two portraits, each masked the same way.
const PictureShape kPortrait{
    "portrait frames of 240 x 300, above their masks", 240, 600, true, {{0, 0, 240, 300}}, 300};

std::string size(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }
std::string at(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// One report per picture is enough to find the fault.
bool checkMask(const plat::Surface& pic, const std::string& name, const plat::Rect& r,
               int maskBelow, Problems& problems) {
  for (int y = r.y; y < r.y + r.h; ++y) {
    const std::uint32_t* image = pic.row(y);
    const std::uint32_t* mask = pic.row(y + maskBelow);
    for (int x = r.x; x < r.x + r.w; ++x) {
      if (mask[x] != kBlack && mask[x] != kWhite) {
        problems.add(name, 0,
                     "mask pixel at " + at(x, y + maskBelow) + " is neither black nor white");
        return false;
      }
      // A white mask pixel marks transparency, so the image must be white there too.
      if (mask[x] == kWhite && image[x] != kWhite) {
        problems.add(name, 0,
                     "image pixel at " + at(x, y) + " is not white where the mask is transparent");
        return false;
      }
    }
  }
  return true;
}

struct Wanted {
  std::string name;
  const PictureShape* shape;
};

// The pictures, each once, in the order a player meets them.
std::vector<Wanted> wantedPictures(const DataFolder& folder) {
  const Edition& e = folder.edition();
  std::vector<Wanted> list;
  std::set<std::string> seen;
  // seen is keyed by the bare file name, so a picture shared by several maps or scenes is listed
  // once, at its first use.
  auto want = [&](const std::string& file, const PictureShape& shape) {
    if (seen.insert(file).second) list.push_back({folder.name("dat1", file), &shape});
  };
  want("h1.dat", kPortrait);
  // For the side edition's {1, 3, 3}, this adds only h3.dat.
  for (int n : e.statusPortraits) want("h" + std::to_string(n) + ".dat", kPortrait);
  for (const SceneLine& l : e.opening) {
    if (l.action == SceneLine::ShowPicture) want(l.picture, kView);
  }
  for (int n = 1; n <= 3; ++n) want("nl0" + std::to_string(n) + ".dat", kView);
  for (int map = 1; map <= e.maps; ++map) {
    const MapSettings* m = e.map(map);
    // Maps without settings, or with tile set 0, load no tile sheets.
    if (!m || m->tileSet == 0) continue;
    const std::string base = "chip" + std::to_string(m->tileSet);
    want(base + "1.dat", kNearWalls);
    want(base + "2.dat", kStrips);
    want(base + "3.dat", kTiles);
    // Only maps with a layout have object pictures; the main edition's warp-only map 5 has none.
    if (const MapLayout* layout = e.layout(map)) {
      for (const auto& [element, file] : objectPictureFiles(*layout, e)) want(file, kOverView);
    }
  }
  if (!e.endingBackground.empty()) want(e.endingBackground, kView);
  want(e.endingPicture, kOverView);
  return list;
}

// Sounds of every screen: a click, a step, going out.
constexpr const char* kSounds[] = {"click.wav", "walk.wav", "ud.wav"};

}  // namespace

bool checkPictureShape(const DataFolder& folder, const std::string& name, const PictureShape& shape,
                       Problems& problems) {
  if (!folder.exists(name)) {
    problems.add(name, 0, "the picture is missing");
    return false;
  }
  const auto pic = plat::readPictureFile(folder.path(name));
  if (!pic) {
    problems.add(name, 0, "the picture cannot be read (not an uncompressed BMP or a PNG)");
    return false;
  }
  // For example, with the 240-wide portrait strip, a width of 480 passes as two frames, while 500
  // fails because 500 % 240 is 20.
  const bool widthFits = shape.frames
                             ? pic->width() >= shape.width && pic->width() % shape.width == 0
                             : pic->width() == shape.width;
  if (!widthFits || pic->height() != shape.height) {
    problems.add(name, 0,
                 "the picture is " + size(pic->width(), pic->height()) + "; the game draws " +
                     shape.what + " from " +
                     (shape.frames ? "a strip " + std::to_string(shape.height) +
                                         " high and a whole number of frames " +
                                         std::to_string(shape.width) + " wide"
                                   : "a picture of " + size(shape.width, shape.height)));
    return false;
  }
  const int frames = shape.frames ? pic->width() / shape.width : 1;
  for (int f = 0; f < frames; ++f) {
    for (const plat::Rect& r : shape.masked) {
      // Each frame's rectangle is shifted right by f frame widths; the first bad mask stops the
      // checks for this picture.
      if (!checkMask(*pic, name, {r.x + f * shape.width, r.y, r.w, r.h}, shape.maskBelow,
                     problems)) {
        return false;
      }
    }
  }
  return true;
}

int checkAlwaysLoaded(const DataFolder& folder, Problems& problems) {
  int files = 0;
  for (const Wanted& w : wantedPictures(folder)) {
    // The result is ignored: faults are already recorded in problems, and the loop goes on,
    // counting every file it looks at.
    checkPictureShape(folder, w.name, *w.shape, problems);
    ++files;
  }
  for (const char* sound : kSounds) {
    checkSound(folder, folder.name("snd", sound), problems);
    ++files;
  }
  return files;
}

}  // namespace morak
