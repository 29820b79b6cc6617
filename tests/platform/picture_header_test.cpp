// The header check every picture passes before a decoder sees it: formats
// recognised by content, and a declared size beyond the limits refused with
// the file and the size named, before anything is allocated for it.
#include "platform/picture_header.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/picture_io.h"

namespace plat {
namespace {

using Bytes = std::vector<unsigned char>;

// Appends the low n bytes of v, least significant first; le(b, 0x1234, 2) pushes 0x34 then 0x12,
// and any higher bytes of v are dropped.
void le(Bytes& b, std::uint32_t v, int n) {
  for (int i = 0; i < n; ++i) b.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
}
// Same bytes as le but most significant first, the order PNG and JPEG fields use; be(b, 0x1234, 2)
// pushes 0x12 then 0x34.
void be(Bytes& b, std::uint32_t v, int n) {
  for (int i = n - 1; i >= 0; --i) b.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
}
// Takes a by value so it can append b to that copy and return it, leaving both arguments
// unchanged; calls nest to join several pieces.
Bytes cat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Headers only: the check must judge them without any pixels behind them.
Bytes bmp(std::int32_t w, std::int32_t h) {
  // A 14-byte file header (signature, size 0, reserved 0, pixel offset 54) is followed by a
  // 40-byte info header, of which only size, width, height, planes and bit depth are written;
  // resize zero-fills to byte 54.
  Bytes b = {'B', 'M'};
  le(b, 0, 4);
  le(b, 0, 4);
  le(b, 54, 4);
  le(b, 40, 4);
  // The cast keeps a negative value's two's-complement bits, so bmp(3, -2) stores a height of -2,
  // a top-down picture.
  le(b, static_cast<std::uint32_t>(w), 4);
  le(b, static_cast<std::uint32_t>(h), 4);
  le(b, 1, 2);
  le(b, 24, 2);
  b.resize(54, 0);
  return b;
}
// Oldest header layout: offset 26 = 14 + 12 and a 12-byte header whose width and height are only
// two bytes each, so values above 65535 would lose their high bits.
Bytes coreBmp(std::uint32_t w, std::uint32_t h) {
  Bytes b = {'B', 'M'};
  le(b, 0, 4);
  le(b, 0, 4);
  le(b, 26, 4);
  le(b, 12, 4);
  le(b, w, 2);
  le(b, h, 2);
  le(b, 1, 2);
  le(b, 24, 2);
  return b;
}
// Signature, then a chunk of length 13 whose four-letter type can be swapped, big-endian width and
// height, and bit depth 8, colour type 2 and three zero bytes; nothing follows the 13 data bytes.
Bytes png(std::uint32_t w, std::uint32_t h, const char* chunk = "IHDR") {
  Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  be(b, 13, 4);
  b.insert(b.end(), chunk, chunk + 4);
  be(b, w, 4);
  be(b, h, 4);
  b.insert(b.end(), {8, 2, 0, 0, 0});
  return b;
}
// The big-endian length counts its own two bytes plus the body, so a 6-byte body is written with
// length 8.
Bytes jpegSegment(unsigned char marker, const Bytes& body) {
  Bytes b = {0xFF, marker};
  be(b, static_cast<std::uint32_t>(body.size() + 2), 2);
  return cat(b, body);
}
// Body is precision 8, height before width, then one component (id 1, sampling 0x11, table 0): 9
// bytes, so the segment's length field reads 11.
Bytes sof(unsigned char marker, std::uint32_t w, std::uint32_t h) {
  Bytes body = {8};
  be(body, h, 2);
  be(body, w, 2);
  body.insert(body.end(), {1, 1, 0x11, 0});
  return jpegSegment(marker, body);
}
const Bytes kSoi = {0xFF, 0xD8};
const Bytes kApp0 = jpegSegment(0xE0, {'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0});
const Bytes kSos = jpegSegment(0xDA, {1, 1, 0, 0, 63, 0});
Bytes gif(std::uint32_t screenW, std::uint32_t screenH, std::uint32_t frameW,
          std::uint32_t frameH) {
  // Offsets this layout produces: screen flags at 10, colours 13 to 18, a graphic control
  // extension at 19, the 0x2C frame descriptor at 27 with frame size at 32 and 34, code size at
  // 37, one 2-byte data block, a zero terminator and the 0x3B trailer.
  Bytes b = {'G', 'I', 'F', '8', '9', 'a'};
  le(b, screenW, 2);
  le(b, screenH, 2);
  b.insert(b.end(), {0x80, 0, 0});  // a global table of two colours
  b.insert(b.end(), {0, 0, 0, 255, 255, 255});
  b.insert(b.end(), {0x21, 0xF9, 4, 0, 0, 0, 0, 0});  // an extension before the frame
  b.push_back(0x2C);
  le(b, 0, 4);
  le(b, frameW, 2);
  le(b, frameH, 2);
  b.insert(b.end(), {0, 2, 2, 0x44, 0x01, 0, 0x3B});
  return b;
}

// The same bytes with one changed.
Bytes with(Bytes b, std::size_t at, unsigned char v) {
  // b is a copy, so the caller's bytes stay as they were; at must lie inside b because operator[]
  // does not check.
  b[at] = v;
  return b;
}
// Where gif() puts its screen flags, its first block after the colours, and
// its frame's code size.
constexpr std::size_t kGifFlags = 10, kGifFirstBlock = 19, kGifCodeSize = 37;

// Clearing the flags at 10 drops the global table, and erasing bytes 13 to 18 removes its six
// colour bytes so the extension follows the screen header directly; the frame's own flags byte is
// 0, so it carries no table either.
Bytes gifWithoutColours() {
  Bytes b = with(gif(3, 2, 3, 2), kGifFlags, 0);
  b.erase(b.begin() + 13, b.begin() + kGifFirstBlock);
  return b;
}

// The GIF case expects the screen size 10 × 12, not the 4 × 4 frame; the last two cases sit
// exactly on the limits, a side of 8192 and 4096 × 4096 pixels.
TEST(PictureHeader, ReadsTheDeclaredSizeOfEachFormat) {
  struct Case {
    const char* what;
    Bytes bytes;
    PictureFormat format;
    std::uint32_t w, h;
  };
  const Case cases[] = {
      {"BMP", bmp(300, 200), PictureFormat::Bmp, 300, 200},
      {"top-down BMP", bmp(3, -2), PictureFormat::Bmp, 3, 2},
      {"oldest BMP header", coreBmp(7, 5), PictureFormat::Bmp, 7, 5},
      {"PNG", png(640, 480), PictureFormat::Png, 640, 480},
      {"JPEG", cat(cat(cat(kSoi, kApp0), sof(0xC0, 32, 24)), kSos), PictureFormat::Jpeg, 32, 24},
      {"progressive JPEG", cat(cat(kSoi, sof(0xC2, 9, 8)), kSos), PictureFormat::Jpeg, 9, 8},
      {"GIF", gif(10, 12, 4, 4), PictureFormat::Gif, 10, 12},
      {"at the side limit", bmp(8192, 2048), PictureFormat::Bmp, 8192, 2048},
      {"at the pixel limit", bmp(4096, 4096), PictureFormat::Bmp, 4096, 4096},
  };
  for (const Case& c : cases) {
    // The file name only appears in error messages, so any name will do here.
    const PictureHeader h = checkPictureHeader("x", c.bytes);
    EXPECT_EQ(h.format, c.format) << c.what;
    EXPECT_EQ(h.width, c.w) << c.what;
    EXPECT_EQ(h.height, c.h) << c.what;
  }
}

TEST(PictureHeader, RefusesWithTheFileAndTheReason) {
  struct Case {
    const char* what;
    Bytes bytes;
    std::string message;
  };
  // 4096 × 4097 is 4096 pixels over 4096 × 4096, one row past the pixel limit; the second JPEG
  // case shows a later frame header is checked after an acceptable 8 × 8 one.
  const std::string tooBig = ", more than a picture may have";
  const Case cases[] = {
      {"huge BMP", bmp(60000, 60000), "chip11.dat: 60000 × 60000 pixels" + tooBig},
      {"huge top-down BMP", bmp(60000, -60000), "chip11.dat: 60000 × 60000 pixels" + tooBig},
      {"huge oldest BMP", coreBmp(60000, 60000), "chip11.dat: 60000 × 60000 pixels" + tooBig},
      {"one past the side", bmp(8193, 1), "chip11.dat: 8193 × 1 pixels" + tooBig},
      {"one row past the pixels", bmp(4096, 4097), "chip11.dat: 4096 × 4097 pixels" + tooBig},
      {"huge PNG", png(60000, 60000), "chip11.dat: 60000 × 60000 pixels" + tooBig},
      {"huge JPEG", cat(cat(kSoi, sof(0xC0, 60000, 60000)), kSos),
       "chip11.dat: 60000 × 60000 pixels" + tooBig},
      {"huge second JPEG frame", cat(cat(cat(kSoi, sof(0xC0, 8, 8)), sof(0xC1, 9000, 9000)), kSos),
       "chip11.dat: 9000 × 9000 pixels" + tooBig},
      {"huge GIF frame on a small screen", gif(10, 10, 60000, 60000),
       "chip11.dat: 60000 × 60000 pixels" + tooBig},
      {"huge GIF screen", gif(60000, 60000, 1, 1), "chip11.dat: 60000 × 60000 pixels" + tooBig},
      {"GIF frame outside its screen", gif(10, 10, 11, 10),
       "chip11.dat: a GIF frame lies outside its screen"},
      {"GIF frame without colours", gifWithoutColours(), "chip11.dat: a GIF frame has no colours"},
      {"GIF code size", with(gif(3, 2, 3, 2), kGifCodeSize, 12),
       "chip11.dat: a GIF frame has an impossible code size"},
      {"GIF blocks", with(gif(3, 2, 3, 2), kGifFirstBlock, 0x99),
       "chip11.dat: the GIF's blocks are damaged"},
      {"GIF without frames", with(gif(3, 2, 3, 2), kGifFirstBlock, 0x3B),
       "chip11.dat: the GIF has no frame"},
      {"empty BMP", bmp(0, 5), "chip11.dat: the header declares 0 × 5 pixels"},
      {"negative width", bmp(-5, 5), "chip11.dat: the header declares a negative width"},
      {"JPEG of unknown height", cat(cat(kSoi, sof(0xC0, 8, 0)), kSos),
       "chip11.dat: the header declares 8 × 0 pixels"},
      {"JPEG pixels before a frame", cat(kSoi, kSos),
       "chip11.dat: the JPEG has no frame header before its pixels"},
      {"PNG without its header first", png(8, 8, "IDAT"),
       "chip11.dat: the PNG does not start with its image header"},
      {"BMP cut short", Bytes{'B', 'M', 0, 0, 0, 0}, "chip11.dat: the header is cut short"},
      {"a format not sized here",
       Bytes{'P', '6', ' ', '1', ' ', '1', ' ', '2', '5', '5', '\n', 0, 0, 0},
       "chip11.dat: not a BMP, PNG, JPEG or GIF picture"},
      {"nothing at all", Bytes{}, "chip11.dat: not a BMP, PNG, JPEG or GIF picture"},
  };
  for (const Case& c : cases) {
    try {
      checkPictureHeader("chip11.dat", c.bytes);
      ADD_FAILURE() << c.what << " was accepted";
    } catch (const PictureError& e) {
      // Only the first message.size() characters are compared, so the text may go on past the
      // expected prefix.
      EXPECT_EQ(std::string(e.what()).substr(0, c.message.size()), c.message) << c.what;
      // The name must also be available on its own, not only inside the message.
      EXPECT_EQ(e.file(), "chip11.dat");
    }
  }
}

// Under the address sanitizer this shows no cut-off header is read past its
// end: each is refused or judged on what it holds.
TEST(PictureHeader, EveryTruncationIsJudgedWithinTheBytes) {
  const Bytes files[] = {bmp(3, 2), coreBmp(3, 2), png(3, 2),
                         cat(cat(cat(kSoi, kApp0), sof(0xC0, 3, 2)), kSos), gif(3, 2, 3, 2)};
  for (const Bytes& full : files) {
    // n runs from 0 to size − 1, so every strict prefix is tried, including the empty one; a
    // returned header and a PictureError both pass, while any other exception fails the test.
    for (std::size_t n = 0; n < full.size(); ++n) {
      try {
        checkPictureHeader("x", Bytes(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n)));
      } catch (const PictureError&) {
      }
    }
  }
}

}  // namespace
}  // namespace plat
