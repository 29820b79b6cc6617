/*
 * Checks a masked picture in stages: it must exist, load, be at least as large as the frames drawn
 * from it, and then pass checkMask, which stops at the first bad pixel. The result is true only
 * when no stage added a problem.
 */
#include "data/picture_check.h"

#include <cstdint>

#include "platform/picture_io.h"
#include "platform/surface.h"

namespace morak {
namespace {

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;

std::string at(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// One report per picture is enough to find the fault; listing every pixel
// would bury the rest of the output.
void checkMask(const plat::Surface& pic, const std::string& name, int width, int height,
               Problems& problems) {
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* image = pic.row(y);
    // The mask row for image row y lies height rows lower.
    const std::uint32_t* mask = pic.row(y + height);
    for (int x = 0; x < width; ++x) {
      // Only exactly 0x000000 or 0xFFFFFF passes; a near-white value fails.
      if (mask[x] != kBlack && mask[x] != kWhite) {
        problems.add(name, 0, "mask pixel at " + at(x, y + height) + " is neither black nor white");
        return;
      }
      if (mask[x] == kWhite && image[x] != kWhite) {
        problems.add(name, 0,
                     "image pixel at " + at(x, y) + " is not white where the mask is transparent");
        return;
      }
    }
  }
}

}  // namespace

bool checkMaskedPicture(const DataFolder& folder, const std::string& name, const MaskedSheet& sheet,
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
  // Frames sit side by side, so 3 frames 32 wide need a width of 96 and a height of twice
  // frameHeight; larger pictures pass and only this area is scanned.
  const int width = sheet.frameWidth * sheet.frames;
  if (pic->width() < width || pic->height() < 2 * sheet.frameHeight) {
    problems.add(name, 0,
                 "the picture is " + std::to_string(pic->width()) + "x" +
                     std::to_string(pic->height()) + ", smaller than the " + std::to_string(width) +
                     "x" + std::to_string(2 * sheet.frameHeight) +
                     " the game draws from (image above its mask)");
    return false;
  }
  const std::size_t before = problems.size();
  checkMask(*pic, name, width, sheet.frameHeight, problems);
  return problems.size() == before;
}

}  // namespace morak
