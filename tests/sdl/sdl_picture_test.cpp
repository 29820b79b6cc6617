// Pictures the way the game window loads them: the header is checked before
// any decoder may allocate anything, and only the formats whose size is read
// first reach SDL_image.
#include "sdl_picture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/picture_io.h"

namespace plat {
namespace {

using Bytes = std::vector<unsigned char>;

Surface numbered(int w, int h) {
  Surface s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s.setPixel(x, y, 0x10203u * static_cast<unsigned>(y * w + x + 1));
  return s;
}

Bytes fixture(const std::string& name) {
  return readPictureBytes(std::string(MORAK_TEST_DATA) + "/pictures/" + name);
}

// SDL_image has been seen to corrupt memory on a frame with no colour table.
Bytes fixtureWithoutColours() {
  Bytes gif = fixture("tiny.gif");
  gif[10] &= 0x7F;
  gif.erase(gif.begin() + 13, gif.begin() + 19);
  return gif;
}

TEST(SdlPictures, DecodesEachFormatItChecks) {
  const Surface s = numbered(5, 3);
  EXPECT_EQ(decodeWindowPicture("a.bmp", encodeBmp(s)), s);
  EXPECT_EQ(decodeWindowPicture("a.png", encodePng(s)), s);
  const Surface gif = decodeWindowPicture("tiny.gif", fixture("tiny.gif"));
  EXPECT_EQ(gif, Surface(3, 2, 0xFF0000));
  // A JPEG's colours come back close, not exact.
  const Surface jpeg = decodeWindowPicture("tiny.jpg", fixture("tiny.jpg"));
  ASSERT_EQ(jpeg.width(), 3);
  ASSERT_EQ(jpeg.height(), 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      const std::uint32_t p = jpeg.pixel(x, y);
      EXPECT_LT(p >> 16, 40u);
      EXPECT_GT(p & 0xFF, 215u);
    }
  }
}

// A picture of many colours (the code table grows past its first widths),
// stored plainly and interlaced, reads the same as its PNG twin.
TEST(SdlPictures, AGifOfManyColoursReadsAsItsPngTwin) {
  const Surface png = decodePicture("many.png", fixture("many.png"));
  EXPECT_EQ(decodeWindowPicture("many.gif", fixture("many.gif")), png);
  EXPECT_EQ(decodeWindowPicture("many_interlaced.gif", fixture("many_interlaced.gif")), png);
}

TEST(SdlPictures, RefusesBeforeDecodingWithTheFileAndTheReason) {
  Bytes huge = encodeBmp(numbered(2, 2));
  for (int i = 0; i < 4; ++i) {
    huge[18 + i] = static_cast<unsigned char>((60000 >> (8 * i)) & 0xFF);
    huge[22 + i] = static_cast<unsigned char>((60000 >> (8 * i)) & 0xFF);
  }
  Bytes cutPng = encodePng(numbered(4, 4));
  cutPng.resize(cutPng.size() - 20);
  const struct {
    const char* what;
    Bytes bytes;
    std::string message;
  } cases[] = {
      {"a size beyond the limits", huge,
       "chip11.dat: 60000 × 60000 pixels, more than a picture may have"},
      {"a format SDL_image reads but whose size is not checked",
       Bytes{'P', '6', '\n', '1', ' ', '1', '\n', '2', '5', '5', '\n', 255, 0, 0},
       "chip11.dat: not a BMP, PNG, JPEG or GIF picture"},
      {"a damaged PNG", cutPng, "chip11.dat: the PNG is damaged"},
      {"a GIF without colours", fixtureWithoutColours(), "chip11.dat: a GIF frame has no colours"},
      // Well laid out, but its first code points past the table: the system's
      // GIF reader freed memory it never allocated on this one.
      {"a GIF whose pixels are damaged",
       Bytes{'G',  'I',  'F',  '8',  '9',  'a',  0x03, 0x02, 0x02, 0x00, 0xF0,
             0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x21, 0xF9, 0x04,
             0x00, 0x00, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x3D,
             0x00, 0x02, 0x00, 0x00, 0x02, 0x02, 0xF7, 0x5F, 0x00, 0x3B},
       "chip11.dat: the GIF's pixels are damaged"},
  };
  for (const auto& c : cases) {
    try {
      decodeWindowPicture("chip11.dat", c.bytes);
      ADD_FAILURE() << c.what << " was decoded";
    } catch (const PictureError& e) {
      EXPECT_EQ(std::string(e.what()).substr(0, c.message.size()), c.message) << c.what;
    }
  }
}

}  // namespace
}  // namespace plat
