/*
 * Tests the BMP and PNG codecs and the file functions of picture_io. Hand-built BMPs of each depth
 * are decoded and compared pixel by pixel; malformed and cut-short inputs must be refused; random
 * damage must not crash; and encoded surfaces must decode back equal. BmpLayout and buildBmp write
 * a file whose headers follow the given fields, and palettedLayout is the valid file that the
 * damage tests alter one field at a time. The PictureFiles fixture gives each file test a fresh
 * temporary folder. Those tests check that formats are found by content, that failures give empty
 * results, and that loadPictureFile throws PictureError naming the path and reason.
 */
#include "platform/picture_io.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace plat {
namespace {

using Bytes = std::vector<unsigned char>;

// Writes the low 16 bits least significant first; anything above bit 15 in v is ignored.
void put16(Bytes& b, std::uint32_t v) {
  b.push_back(static_cast<unsigned char>(v & 0xFF));
  b.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
}

// Low half first, so the whole value comes out little-endian.
void put32(Bytes& b, std::uint32_t v) {
  put16(b, v & 0xFFFF);
  put16(b, v >> 16);
}

// Overwrites four bytes in place, little-endian; at + 3 must already be inside b.
void poke32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>((v >> (8 * i)) & 0xFF);
}

// A BMP laid out by hand: headers, optional bit-field masks, palette, then
// `pixels` exactly as given (the test writes the row padding itself).
struct BmpLayout {
  std::int32_t width = 0, height = 0;
  std::uint32_t bpp = 24;
  std::uint32_t compression = 0;
  // buildBmp zero-pads the header up to this size, so 124 gives a V5-sized header, while a value
  // below the 40 bytes it always writes, such as 12, leaves a size field that disagrees with the
  // fields present.
  std::uint32_t headerSize = 40;
  std::uint32_t colorsUsed = 0;
  std::vector<std::uint32_t> masks = {};    // red, green, blue
  std::vector<std::uint32_t> palette = {};  // 0xRRGGBB
  Bytes pixels = {};
};

// Image size is taken from pixels.size() and the pixel offset from everything written before the
// pixels; for palettedLayout that is 40 header bytes plus 12 palette bytes, so the offset is 66
// and the file 74 bytes long.
Bytes buildBmp(const BmpLayout& s) {
  Bytes header;
  put32(header, s.headerSize);
  put32(header, static_cast<std::uint32_t>(s.width));
  put32(header, static_cast<std::uint32_t>(s.height));
  put16(header, 1);
  put16(header, s.bpp);
  put32(header, s.compression);
  put32(header, static_cast<std::uint32_t>(s.pixels.size()));
  put32(header, 2835);
  put32(header, 2835);
  put32(header, s.colorsUsed);
  put32(header, 0);
  for (std::uint32_t m : s.masks) put32(header, m);  // after the header or inside a longer one
  while (header.size() < s.headerSize) header.push_back(0);
  for (std::uint32_t c : s.palette) put32(header, c);

  Bytes out = {'B', 'M'};
  const std::uint32_t offset = 14 + static_cast<std::uint32_t>(header.size());
  put32(out, offset + static_cast<std::uint32_t>(s.pixels.size()));
  put32(out, 0);
  put32(out, offset);
  out.insert(out.end(), header.begin(), header.end());
  out.insert(out.end(), s.pixels.begin(), s.pixels.end());
  return out;
}

// Copies width × height values in stored row order, which the want lists give top row first.
std::vector<std::uint32_t> pixelsOf(const Surface& s) {
  return {s.data(), s.data() + s.width() * s.height()};
}

// Pixel k (counting from 1) is k × 0x10203 kept to 24 bits, so the first is 0x010203 and the
// second 0x020406, and no pixel is black early on.
Surface numbered(int w, int h) {
  Surface s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      s.setPixel(x, y, static_cast<std::uint32_t>(0x10203 * (y * w + x + 1)) & 0xFFFFFF);
  return s;
}

// The smallest valid picture of each kind the decoder accepts, for the
// damage tests to start from.
BmpLayout palettedLayout() {
  // Rows of 3 one-byte indices pad to 4 bytes; the bottom row (0, 1, 2) is stored first, then the
  // top row (0, 2, 1).
  return {.width = 3,
          .height = 2,
          .bpp = 8,
          .colorsUsed = 3,
          .palette = {0xFF0000, 0x00FF00, 0x0000FF},
          .pixels = {0, 1, 2, 0, 2, 1, 0, 0}};
}

TEST(BmpDecode, HandBuiltPicturesOfEveryDepth) {
  struct Case {
    const char* what;
    BmpLayout spec;
    std::vector<std::uint32_t> want;  // top row first
  };
  const std::uint32_t G = 0x00FF00, K = 0x000000;
  std::vector<std::uint32_t> gray(256);
  for (std::uint32_t i = 0; i < 256; ++i) gray[i] = i * 0x010101;
  // In the 1-bit case rows of 10 bits pad to 4 bytes: the bottom row 0xAA, 0xBF reads G K G K G K
  // G K G K, with the unused bits of 0xBF and the padding set, and the top row 0xFF, 0xC0 gives
  // ten G. In the V5 case the first pixel 0x3FF00200 has red 0x3FF, green 0 and blue 0x200 of
  // 0x3FF, which become 0xFF, 0x00 and 0x80.
  const Case cases[] = {
      {"1-bit bottom-up, padding bits set",
       {.width = 10,
        .height = 2,
        .bpp = 1,
        .colorsUsed = 2,
        .palette = {K, G},
        .pixels = {0xAA, 0xBF, 0xFF, 0xFF, 0xFF, 0xC0, 0x00, 0x00}},
       {G, G, G, G, G, G, G, G, G, G, G, K, G, K, G, K, G, K, G, K}},
      {"4-bit top-down",
       {.width = 3,
        .height = -2,
        .bpp = 4,
        .colorsUsed = 3,
        .palette = {0xFF0000, 0x00FF00, 0x0000FF},
        .pixels = {0x01, 0x20, 0, 0, 0x22, 0x10, 0, 0}},
       {0xFF0000, 0x00FF00, 0x0000FF, 0x0000FF, 0x0000FF, 0x00FF00}},
      {"8-bit with a full palette",
       {.width = 2, .height = 2, .bpp = 8, .palette = gray, .pixels = {7, 200, 0, 0, 255, 0, 0, 0}},
       {0xFFFFFF, 0x000000, 0x070707, 0xC8C8C8}},
      {"24-bit bottom-up",
       {.width = 2,
        .height = 2,
        .bpp = 24,
        .pixels = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0, 0, 0x33, 0x22, 0x11, 0x66, 0x55, 0x44, 0,
                   0}},
       {0x112233, 0x445566, 0x030201, 0x060504}},
      {"32-bit, fourth byte ignored",
       {.width = 2,
        .height = 1,
        .bpp = 32,
        .pixels = {0x33, 0x22, 0x11, 0xFF, 0x01, 0x02, 0x03, 0x80}},
       {0x112233, 0x030201}},
      {"32-bit bit fields after a plain header",
       {.width = 1,
        .height = 1,
        .bpp = 32,
        .compression = 3,
        .masks = {0x000000FF, 0x0000FF00, 0x00FF0000},
        .pixels = {0x11, 0x22, 0x33, 0x44}},
       {0x112233}},
      {"32-bit bit fields, ten bits each, in a V5 header, top-down",
       {.width = 1,
        .height = -2,
        .bpp = 32,
        .compression = 3,
        .headerSize = 124,
        .masks = {0x3FF00000, 0x000FFC00, 0x000003FF},
        .pixels = {0x00, 0x02, 0xF0, 0x3F, 0xFF, 0x03, 0x00, 0x00}},
       {0xFF0080, 0x0000FF}},
  };
  for (const Case& c : cases) {
    // Width is compared as given, while height is compared as its absolute value, because a
    // negative height only marks top-down row order.
    const auto got = decodeBmp(buildBmp(c.spec));
    ASSERT_TRUE(got) << c.what;
    EXPECT_EQ(got->width(), c.spec.width) << c.what;
    EXPECT_EQ(got->height(), std::abs(c.spec.height)) << c.what;
    EXPECT_EQ(pixelsOf(*got), c.want) << c.what;
  }
}

TEST(BmpDecode, RejectsWhatItCannotReadFaithfully) {
  struct Case {
    const char* what;
    BmpLayout spec;
  };
  // Each layout differs from a readable file in one respect, such as compression, depth, mask,
  // palette index, size or header length, and each must be refused.
  BmpLayout rle = palettedLayout();
  rle.compression = 1;
  BmpLayout fields24 = {.width = 1,
                        .height = 1,
                        .bpp = 24,
                        .compression = 3,
                        .masks = {0xFF0000, 0xFF00, 0xFF},
                        .pixels = {1, 2, 3, 0}};
  BmpLayout depth16 = {.width = 2, .height = 1, .bpp = 16, .pixels = {0, 0, 0, 0}};
  BmpLayout holeyMask = {.width = 1,
                         .height = 1,
                         .bpp = 32,
                         .compression = 3,
                         .masks = {0x00FF00FF, 0x0000FF00, 0x000000FF},
                         .pixels = {1, 2, 3, 4}};
  BmpLayout indexPastPalette = palettedLayout();
  indexPastPalette.pixels[1] = 3;
  BmpLayout zeroWidth = palettedLayout();
  zeroWidth.width = 0;
  BmpLayout negativeWidth = palettedLayout();
  negativeWidth.width = -3;
  BmpLayout zeroHeight = palettedLayout();
  zeroHeight.height = 0;
  BmpLayout minHeight = palettedLayout();
  minHeight.height = INT32_MIN;
  BmpLayout huge = palettedLayout();
  huge.width = 100000;
  huge.height = 100000;
  // Wider than any picture may be, with every byte of it present.
  BmpLayout tooWide = {.width = 8193, .height = 1, .bpp = 8, .colorsUsed = 1, .palette = {0}};
  // 8193 one-byte pixels pad to 8196 bytes and all of them are present, so only the width limit
  // can refuse this file.
  tooWide.pixels.resize(8196, 0);
  BmpLayout shortRows = palettedLayout();
  shortRows.width = 5;  // rows of 8 bytes would be needed
  BmpLayout coreHeader = palettedLayout();
  coreHeader.headerSize = 12;
  const Case cases[] = {
      {"run-length compressed", rle},
      {"bit fields on 24 bits", fields24},
      {"16 bits per pixel", depth16},
      {"mask with a hole", holeyMask},
      {"index past the palette", indexPastPalette},
      {"zero width", zeroWidth},
      {"negative width", negativeWidth},
      {"zero height", zeroHeight},
      {"most negative height", minHeight},
      {"dimensions beyond the data", huge},
      {"wider than the limit", tooWide},
      {"rows longer than the data", shortRows},
      {"header too short", coreHeader},
  };
  // The unchanged layout must decode, so each refusal below comes from its one change.
  ASSERT_TRUE(decodeBmp(buildBmp(palettedLayout())));
  for (const Case& c : cases) EXPECT_FALSE(decodeBmp(buildBmp(c.spec))) << c.what;

  Bytes badOffset = buildBmp(palettedLayout());
  // Byte 10 is the file header's pixel offset, set far beyond the 74-byte file.
  poke32(badOffset, 10, 0xFFFFFFF0);
  EXPECT_FALSE(decodeBmp(badOffset));
  Bytes badPlanes = buildBmp(palettedLayout());
  // Byte 26 is the low byte of the planes field, at 14 + 12.
  badPlanes[26] = 2;
  EXPECT_FALSE(decodeBmp(badPlanes));
  Bytes hugeHeader = buildBmp(palettedLayout());
  // Byte 14 is the info header's size field, set to the largest positive 32-bit value.
  poke32(hugeHeader, 14, 0x7FFFFFFF);
  EXPECT_FALSE(decodeBmp(hugeHeader));
}

TEST(BmpDecode, EveryTruncationIsRejected) {
  // One file is hand-built and one comes from encodeBmp, and every shorter prefix of each must be
  // refused, including those that lack only row padding.
  const Bytes files[] = {buildBmp(palettedLayout()), encodeBmp(numbered(3, 3))};
  for (const Bytes& full : files) {
    ASSERT_TRUE(decodeBmp(full));
    for (std::size_t n = 0; n < full.size(); ++n) {
      EXPECT_FALSE(decodeBmp(Bytes(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n))))
          << n;
    }
  }
}

// Under the address sanitizer this is what proves no read leaves the buffer.
TEST(BmpDecode, GarbageNeverCrashes) {
  // A fixed seed makes the 3000 rounds repeat exactly. Each round changes 1 to 6 bytes after the
  // signature, then resizes to a random length from 0 to size + 15, zero-filling when it grows.
  // The signature is then restored, so the damage gets past format detection.
  std::mt19937 rng(1234);
  const Bytes valid = buildBmp(palettedLayout());
  for (int round = 0; round < 3000; ++round) {
    Bytes b = valid;
    const int flips = 1 + static_cast<int>(rng() % 6);
    for (int f = 0; f < flips; ++f)
      b[2 + rng() % (b.size() - 2)] = static_cast<unsigned char>(rng());
    b.resize(rng() % (b.size() + 16));
    if (b.size() >= 2) b[0] = 'B', b[1] = 'M';
    (void)decodeBmp(b);
  }
}

TEST(BmpEncode, WritesBottomUpRowsPaddedToFourBytes) {
  // Rows of 3 pixels take 9 bytes and pad to 12, after 54 header bytes; b[28] is the bit-depth
  // field. The first stored row is the bottom one, with each pixel's bytes in blue, green, red
  // order.
  Surface s(3, 2);
  s.setPixel(0, 0, 0x112233);  // top-left
  s.setPixel(0, 1, 0xAABBCC);  // bottom-left
  const Bytes b = encodeBmp(s);
  const std::size_t stride = 12;  // 3 pixels * 3 bytes, padded from 9
  ASSERT_EQ(b.size(), 54 + stride * 2);
  EXPECT_EQ(b[28], 24);
  EXPECT_EQ((Bytes{b[54], b[55], b[56]}), (Bytes{0xCC, 0xBB, 0xAA}));
  EXPECT_EQ((Bytes{b[54 + stride], b[55 + stride], b[56 + stride]}), (Bytes{0x33, 0x22, 0x11}));
  EXPECT_TRUE(encodeBmp(Surface()).empty());
}

TEST(PictureRoundTrip, BmpAndPngGiveBackTheSamePixels) {
  // Sizes cover a single pixel, odd widths that need row padding, and a 64-pixel row.
  for (const Surface& s : {numbered(1, 1), numbered(3, 2), numbered(5, 7), numbered(64, 3)}) {
    const auto bmp = decodeBmp(encodeBmp(s));
    ASSERT_TRUE(bmp);
    EXPECT_EQ(*bmp, s);
    const auto png = decodePng(encodePng(s));
    ASSERT_TRUE(png);
    EXPECT_EQ(*png, s);
  }
}

// The first libpng simplified-API call passes no buffer and only stores the needed size; the
// second writes into a buffer of that size, and out is then cut to the size actually written. Row
// stride 0 means the RGBA rows are packed.
Bytes rgbaPng(const std::vector<unsigned char>& rgba, int w, int h) {
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  img.width = static_cast<png_uint_32>(w);
  img.height = static_cast<png_uint_32>(h);
  img.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  png_image_write_to_memory(&img, nullptr, &size, 0, rgba.data(), 0, nullptr);
  Bytes out(size);
  png_image_write_to_memory(&img, out.data(), &size, 0, rgba.data(), 0, nullptr);
  out.resize(size);
  return out;
}

TEST(PngDecode, TransparencyBecomesWhite) {
  // The first pixel is opaque (10, 20, 30) and must keep that colour; the second has alpha 0.
  const auto s = decodePng(rgbaPng({10, 20, 30, 255, 10, 20, 30, 0}, 2, 1));
  ASSERT_TRUE(s);
  EXPECT_EQ(s->pixel(0, 0), 0x0A141Eu);
  EXPECT_EQ(s->pixel(1, 0), 0xFFFFFFu);
}

TEST(PngDecode, DamageIsRejectedWithoutCrashing) {
  const Bytes full = encodePng(numbered(6, 5));
  ASSERT_TRUE(decodePng(full));
  // Every cut into the header or the pixel data fails; a file that lacks
  // only its 12-byte end chunk still holds the whole picture.
  for (std::size_t n = 0; n + 12 < full.size(); ++n) {
    EXPECT_FALSE(decodePng(Bytes(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n))))
        << n;
  }
  std::mt19937 rng(99);
  for (int round = 0; round < 500; ++round) {
    Bytes b = full;
    // XOR with 1 to 255 always changes the chosen byte, which lies after the 8-byte signature; the
    // result is ignored, since only a crash fails here.
    b[8 + rng() % (b.size() - 8)] ^= static_cast<unsigned char>(1 + rng() % 255);
    (void)decodePng(b);
  }
  EXPECT_TRUE(encodePng(Surface()).empty());
}

class PictureFiles : public ::testing::Test {
 protected:
  // The folder is named after the running test and deleted first, so files left by an earlier run
  // cannot affect this one.
  void SetUp() override {
    dir_ = std::filesystem::path(::testing::TempDir()) /
           ("picture_io_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string at(const char* name) const { return (dir_ / name).string(); }

  std::filesystem::path dir_;
};

// Each file's name suggests the other format, so only the file's content can tell the reader which
// decoder to use.
TEST_F(PictureFiles, ReadsEitherFormatByContentWhateverTheName) {
  const Surface s = numbered(4, 3);
  ASSERT_TRUE(writeBmpFile(at("a.dat"), s));
  ASSERT_TRUE(writePngFile(at("b.bmp"), s));
  const auto a = readPictureFile(at("a.dat"));
  const auto b = readPictureFile(at("b.bmp"));
  ASSERT_TRUE(a && b);
  EXPECT_EQ(*a, s);
  EXPECT_EQ(*b, s);
}

TEST_F(PictureFiles, FailuresAreReportedNotHidden) {
  // A missing path, a folder, a text file, writes into folders that do not exist, and an empty
  // surface must each give a false or empty result.
  EXPECT_FALSE(readPictureFile(at("missing.bmp")));
  EXPECT_FALSE(readPictureFile(dir_.string()));
  std::ofstream(at("text.bmp")) << "not a picture";
  EXPECT_FALSE(readPictureFile(at("text.bmp")));
  EXPECT_FALSE(writeBmpFile(at("no/such/folder/x.bmp"), numbered(2, 2)));
  EXPECT_FALSE(writePngFile(at("no/such/folder/x.png"), numbered(2, 2)));
  EXPECT_FALSE(writeBmpFile(at("empty.bmp"), Surface()));
}

TEST_F(PictureFiles, LoadingSaysWhichFileAndWhy) {
  Bytes huge = encodeBmp(numbered(2, 2));
  // Width at byte 18 and height at byte 22 become 60000, so the header alone is over the limit
  // even though the file holds only 2 × 2 pixels.
  poke32(huge, 18, 60000);
  poke32(huge, 22, 60000);
  std::ofstream(at("chip11.dat"), std::ios::binary)
      .write(reinterpret_cast<const char*>(huge.data()), static_cast<std::streamsize>(huge.size()));
  std::ofstream(at("text.dat")) << "not a picture";
  const std::string gif = std::string(MORAK_TEST_DATA) + "/pictures/tiny.gif";
  const struct {
    std::string path, message;
  } cases[] = {
      {at("chip11.dat"), at("chip11.dat") + ": 60000 × 60000 pixels, more than a picture may have"},
      {at("missing.dat"), at("missing.dat") + ": the file is missing"},
      {dir_.string(), dir_.string() + ": not a file"},
      {at("text.dat"), at("text.dat") + ": not a BMP, PNG, JPEG or GIF picture"},
      {gif, gif + ": only BMP and PNG pictures are read here"},
  };
  for (const auto& c : cases) {
    try {
      loadPictureFile(c.path);
      ADD_FAILURE() << c.path << " was loaded";
    } catch (const PictureError& e) {
      EXPECT_EQ(std::string(e.what()).substr(0, c.message.size()), c.message);
    }
    // Where loadPictureFile throws, readPictureFile must return an empty result for the same path.
    EXPECT_FALSE(readPictureFile(c.path));
  }
}

}  // namespace
}  // namespace plat
