/*
 * Decodes uncompressed BMP and, through libpng's simplified API, PNG into a Surface whose pixels
 * are packed as red<<16 | green<<8 | blue. It encodes a Surface back to a 24-bit bottom-up BMP or
 * an RGB PNG. File loading stats the file, caps its size, reads it whole and runs
 * checkPictureHeader before the format decoder. That decoder's nullopt becomes a PictureError.
 * readPictureFile turns that error into nullopt, and the write helpers report an empty encoding as
 * false.
 */
#include "platform/picture_io.h"

#include <png.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <fstream>

namespace plat {

namespace {

// BMP compression codes: plain pixels, and 32-bit pixels described by colour masks.
constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiBitfields = 3;
// The BMP file header is 14 bytes and the smallest info header read here is 40, so pixel-format
// fields sit at fixed offsets up to 54.
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;

// Little-endian reads with every access checked against the buffer.
class Bytes {
 public:
  explicit Bytes(const std::vector<unsigned char>& v) : v_(v) {}
  // Compares by subtraction, so a large off or len cannot overflow; the 64-bit arguments let
  // callers pass products such as count * 4.
  bool has(std::uint64_t off, std::uint64_t len) const {
    return off <= v_.size() && len <= v_.size() - off;
  }
  // Callers check `has` first; these only assemble the bytes.
  std::uint32_t u8(std::size_t off) const { return v_[off]; }
  std::uint32_t u16(std::size_t off) const { return v_[off] | (v_[off + 1] << 8); }
  std::uint32_t u32(std::size_t off) const { return u16(off) | (u16(off + 2) << 16); }
  std::int32_t i32(std::size_t off) const { return static_cast<std::int32_t>(u32(off)); }

 private:
  const std::vector<unsigned char>& v_;
};

// One colour channel of a BI_BITFIELDS picture: where its bits are and how
// to widen them to eight.
struct Channel {
  std::uint32_t mask = 0;
  int shift = 0;
  std::uint64_t max = 0;

  // Moves the channel bits down and rescales them to 0..255 with rounding. A 5-bit mask 0x7C00
  // gives shift 10 and max 31; a raw value of 16 becomes (4080 + 15) / 31 = 132, and 31 becomes
  // 255.
  std::uint32_t extract(std::uint32_t v) const {
    if (max == 0) return 0;
    const std::uint64_t c = (v & mask) >> shift;
    return static_cast<std::uint32_t>((c * 255 + max / 2) / max);
  }
};

// Masks with holes in them describe no sensible pixel format.
std::optional<Channel> makeChannel(std::uint32_t mask) {
  Channel c;
  // A zero mask is accepted as a missing channel, which extract reads as 0.
  if (mask == 0) return c;
  c.mask = mask;
  c.shift = std::countr_zero(mask);
  c.max = mask >> c.shift;
  // max & (max + 1) is zero only when max is a run of low one bits. 0x0F0F is rejected because
  // 0x0F0F & 0x0F10 = 0x0F00.
  if ((c.max & (c.max + 1)) != 0) return std::nullopt;
  return c;
}

std::uint32_t rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
  return (r << 16) | (g << 8) | b;
}

bool writeWholeFile(const std::string& path, const std::vector<unsigned char>& bytes) {
  // The encoders return an empty vector on failure, so empty bytes count as a failed write.
  if (bytes.empty()) return false;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  out.close();
  // close flushes the stream, so a write error shows in fail() here.
  return !out.fail();
}

void put16(std::vector<unsigned char>& out, std::uint32_t v) {
  out.push_back(static_cast<unsigned char>(v & 0xFF));
  out.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
}

void put32(std::vector<unsigned char>& out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

bool isPng(const std::vector<unsigned char>& b) {
  static constexpr std::array<unsigned char, 8> kSig = {0x89, 'P',  'N',  'G',
                                                        '\r', '\n', 0x1A, '\n'};
  return b.size() >= kSig.size() && std::equal(kSig.begin(), kSig.end(), b.begin());
}

bool isBmp(const std::vector<unsigned char>& b) {
  return b.size() >= 2 && b[0] == 'B' && b[1] == 'M';
}

}  // namespace

std::optional<Surface> decodeBmp(const std::vector<unsigned char>& bytes) {
  const Bytes b(bytes);
  // Needs all 54 bytes of the two headers before reading fields at fixed offsets, the last at 46.
  if (!isBmp(bytes) || !b.has(0, kFileHeaderSize + kInfoHeaderSize)) return std::nullopt;
  const std::uint32_t pixelOffset = b.u32(10);
  const std::uint32_t headerSize = b.u32(14);
  // Headers under 40 bytes are not decoded, and the whole declared header must lie inside the
  // buffer.
  if (headerSize < kInfoHeaderSize || !b.has(kFileHeaderSize, headerSize)) return std::nullopt;

  const std::int32_t width = b.i32(18);
  const std::int32_t rawHeight = b.i32(22);
  const std::uint32_t planes = b.u16(26);
  const std::uint32_t bpp = b.u16(28);
  const std::uint32_t compression = b.u32(30);
  const std::uint32_t colorsUsed = b.u32(46);
  // INT32_MIN is refused because it cannot be negated in 32 bits.
  if (width <= 0 || rawHeight == 0 || rawHeight == INT32_MIN || planes != 1) return std::nullopt;
  const bool topDown = rawHeight < 0;
  const std::int32_t height = topDown ? -rawHeight : rawHeight;
  if (!pictureSizeAllowed(static_cast<std::uint64_t>(width), static_cast<std::uint64_t>(height)))
    return std::nullopt;

  const bool paletted = bpp == 1 || bpp == 4 || bpp == 8;
  if (!paletted && bpp != 24 && bpp != 32) return std::nullopt;
  if (compression != kBiRgb && !(bpp == 32 && compression == kBiBitfields)) return std::nullopt;

  // The palette sits right after the info header; a count of zero means
  // "as many as the depth allows", and entries past that are never used.
  std::vector<std::uint32_t> palette;
  if (paletted) {
    // 4 bits per pixel allows 16 entries; a colorsUsed of 300 at 8 bits is cut to 256.
    const std::uint64_t full = std::uint64_t{1} << bpp;
    const std::uint64_t count = colorsUsed == 0 ? full : std::min<std::uint64_t>(colorsUsed, full);
    const std::uint64_t at = kFileHeaderSize + headerSize;
    if (!b.has(at, count * 4)) return std::nullopt;
    for (std::uint64_t i = 0; i < count; ++i) {
      const std::size_t e = static_cast<std::size_t>(at + i * 4);
      // Each palette entry is stored blue, green, red, then an unused byte.
      palette.push_back(rgb(b.u8(e + 2), b.u8(e + 1), b.u8(e)));
    }
  }

  // Bit-field masks follow a plain info header and are its tail in the later
  // ones: the same place either way.
  Channel red, green, blue;
  if (compression == kBiBitfields) {
    // The masks start at offset 54, right after the 40-byte info header.
    if (!b.has(kFileHeaderSize + kInfoHeaderSize, 12)) return std::nullopt;
    const auto r = makeChannel(b.u32(54)), g = makeChannel(b.u32(58)), bl = makeChannel(b.u32(62));
    if (!r || !g || !bl) return std::nullopt;
    red = *r, green = *g, blue = *bl;
  }

  // Rows are padded to whole 4-byte words. Three pixels at 24 bits is 72 bits, so (72 + 31) / 32 *
  // 4 = 12 bytes.
  const std::uint64_t stride = (static_cast<std::uint64_t>(width) * bpp + 31) / 32 * 4;
  // The whole pixel block is checked once here, so the row pointers below stay inside the buffer.
  if (!b.has(pixelOffset, stride * static_cast<std::uint64_t>(height))) return std::nullopt;

  Surface out(width, height);
  for (std::int32_t y = 0; y < height; ++y) {
    // A positive height stores the bottom row first.
    const std::int32_t fileRow = topDown ? y : height - 1 - y;
    const unsigned char* p =
        bytes.data() + pixelOffset + static_cast<std::size_t>(stride) * fileRow;
    std::uint32_t* d = out.row(y);
    for (std::int32_t x = 0; x < width; ++x) {
      switch (bpp) {
        case 1:
        case 4:
        case 8: {
          const std::uint32_t perByte = 8 / bpp;
          // The leftmost pixel sits in the high bits. At 4 bits, x = 0 uses shift 4 and x = 1 uses
          // shift 0.
          const std::uint32_t shift = 8 - bpp * (1 + x % perByte);
          const std::uint32_t index = (p[x / perByte] >> shift) & ((1u << bpp) - 1);
          // A shortened palette can leave indexes with no entry, and any such index fails the
          // whole decode.
          if (index >= palette.size()) return std::nullopt;
          d[x] = palette[index];
          break;
        }
        case 24:
          d[x] = rgb(p[x * 3 + 2], p[x * 3 + 1], p[x * 3]);
          break;
        default: {
          const unsigned char* q = p + static_cast<std::size_t>(x) * 4;
          if (compression == kBiBitfields) {
            // The top byte is widened before shifting so that bit 31 can be set.
            const std::uint32_t v = q[0] | (q[1] << 8) | (q[2] << 16) | (std::uint32_t{q[3]} << 24);
            d[x] = rgb(red.extract(v), green.extract(v), blue.extract(v));
          } else {
            // Plain 32-bit pixels are blue, green, red; the fourth byte is ignored.
            d[x] = rgb(q[2], q[1], q[0]);
          }
        }
      }
    }
  }
  return out;
}

// Writes a 54-byte header, then 24-bit rows, bottom row first. An empty surface yields an empty
// vector.
std::vector<unsigned char> encodeBmp(const Surface& s) {
  if (s.empty()) return {};
  // Rounds 3 bytes per pixel up to a multiple of 4: width 5 gives 15 + 3 = 18, masked down to 16.
  const std::uint32_t stride = (static_cast<std::uint32_t>(s.width()) * 3 + 3) & ~3u;
  const std::uint32_t dataSize = stride * static_cast<std::uint32_t>(s.height());
  const std::uint32_t offset = kFileHeaderSize + kInfoHeaderSize;
  std::vector<unsigned char> out;
  out.reserve(offset + dataSize);
  out.push_back('B');
  out.push_back('M');
  // The total file size, then a reserved word of zero, then the offset of the pixel data.
  put32(out, offset + dataSize);
  put32(out, 0);
  put32(out, offset);
  put32(out, kInfoHeaderSize);
  put32(out, static_cast<std::uint32_t>(s.width()));
  put32(out, static_cast<std::uint32_t>(s.height()));
  put16(out, 1);
  put16(out, 24);
  put32(out, kBiRgb);
  // The pixel data size; the last two words leave the palette counts at zero.
  put32(out, dataSize);
  put32(out, 2835);  // 72 dots per inch, in dots per metre
  put32(out, 2835);
  put32(out, 0);
  put32(out, 0);
  for (int y = s.height() - 1; y >= 0; --y) {
    const std::uint32_t* r = s.row(y);
    for (int x = 0; x < s.width(); ++x) {
      out.push_back(static_cast<unsigned char>(r[x] & 0xFF));
      out.push_back(static_cast<unsigned char>((r[x] >> 8) & 0xFF));
      out.push_back(static_cast<unsigned char>((r[x] >> 16) & 0xFF));
    }
    // Zero padding brings each row up to the stride.
    out.resize(out.size() + (stride - static_cast<std::uint32_t>(s.width()) * 3), 0);
  }
  return out;
}

// Only the header is read before the size check, so an oversized picture is refused before its
// buffer is allocated.
std::optional<Surface> decodePng(const std::vector<unsigned char>& bytes) {
  if (!isPng(bytes)) return std::nullopt;
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&img, bytes.data(), bytes.size())) return std::nullopt;
  if (img.width == 0 || img.height == 0 || !pictureSizeAllowed(img.width, img.height)) {
    png_image_free(&img);
    return std::nullopt;
  }
  // Surfaces carry no alpha: translucent pixels are laid over white, the
  // colour that means "transparent" in the game's own pictures.
  img.format = PNG_FORMAT_RGB;
  // For RGB output this is width * 3 * height bytes.
  std::vector<unsigned char> buf(PNG_IMAGE_SIZE(img));
  const png_color white{255, 255, 255};
  // The stride of 0 means tightly packed rows, the layout the copy loop below walks.
  if (!png_image_finish_read(&img, &white, buf.data(), 0, nullptr)) {
    png_image_free(&img);
    return std::nullopt;
  }
  Surface out(static_cast<int>(img.width), static_cast<int>(img.height));
  const unsigned char* p = buf.data();
  for (int y = 0; y < out.height(); ++y) {
    std::uint32_t* d = out.row(y);
    for (int x = 0; x < out.width(); ++x, p += 3) d[x] = rgb(p[0], p[1], p[2]);
  }
  return out;
}

// Packs the surface top-down as R, G, B bytes.
std::vector<unsigned char> encodePng(const Surface& s) {
  if (s.empty()) return {};
  std::vector<unsigned char> pixels;
  pixels.reserve(static_cast<std::size_t>(s.width()) * s.height() * 3);
  for (int y = 0; y < s.height(); ++y) {
    const std::uint32_t* r = s.row(y);
    for (int x = 0; x < s.width(); ++x) {
      pixels.push_back(static_cast<unsigned char>((r[x] >> 16) & 0xFF));
      pixels.push_back(static_cast<unsigned char>((r[x] >> 8) & 0xFF));
      pixels.push_back(static_cast<unsigned char>(r[x] & 0xFF));
    }
  }
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  img.width = static_cast<png_uint_32>(s.width());
  img.height = static_cast<png_uint_32>(s.height());
  img.format = PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  // The first call, with no buffer, only reports the size needed; the second call writes into a
  // buffer of that size.
  if (!png_image_write_to_memory(&img, nullptr, &size, 0, pixels.data(), 0, nullptr)) return {};
  std::vector<unsigned char> out(size);
  if (!png_image_write_to_memory(&img, out.data(), &size, 0, pixels.data(), 0, nullptr)) return {};
  // Trims the buffer to the size the second call actually wrote.
  out.resize(size);
  return out;
}

// stat comes first, so a missing path, a folder or an oversized file fails before any memory is
// allocated.
std::vector<unsigned char> readPictureBytes(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) throw PictureError(path, "the file is missing");
  if (!S_ISREG(st.st_mode)) throw PictureError(path, "not a file");
  if (static_cast<std::uint64_t>(st.st_size) > kMaxPictureFileBytes) {
    throw PictureError(path, "the file has " + std::to_string(st.st_size) +
                                 " bytes, more than any picture the game can show");
  }
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> bytes(static_cast<std::size_t>(st.st_size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A read that returns fewer bytes than stat reported is also an error.
  if (!in || in.gcount() != static_cast<std::streamsize>(bytes.size())) {
    throw PictureError(path, "the file cannot be read");
  }
  return bytes;
}

Surface loadPictureFile(const std::string& path) {
  return decodePicture(path, readPictureBytes(path));
}

// The header check validates sizes and limits first. JPEG and GIF pass that check but are refused
// below.
Surface decodePicture(const std::string& path, const std::vector<unsigned char>& bytes) {
  const PictureHeader header = checkPictureHeader(path, bytes);
  std::optional<Surface> pic;
  switch (header.format) {
    case PictureFormat::Bmp:
      pic = decodeBmp(bytes);
      if (!pic) throw PictureError(path, "damaged, or a BMP kind other than uncompressed");
      break;
    case PictureFormat::Png:
      pic = decodePng(bytes);
      if (!pic) throw PictureError(path, "the PNG is damaged");
      break;
    default:
      throw PictureError(path, "only BMP and PNG pictures are read here");
  }
  // pic is set on every path that does not throw.
  return std::move(*pic);
}

// Only PictureError becomes nullopt; other exceptions still propagate.
std::optional<Surface> readPictureFile(const std::string& path) {
  try {
    return loadPictureFile(path);
  } catch (const PictureError&) {
    return std::nullopt;
  }
}

// An empty surface encodes to nothing and so returns false.
bool writeBmpFile(const std::string& path, const Surface& s) {
  return writeWholeFile(path, encodeBmp(s));
}

bool writePngFile(const std::string& path, const Surface& s) {
  return writeWholeFile(path, encodePng(s));
}

}  // namespace plat
