#include "platform/picture_header.h"

#include <algorithm>
#include <array>
#include <optional>

namespace plat {

namespace {

std::string sizeText(std::uint64_t w, std::uint64_t h) {
  return std::to_string(w) + " × " + std::to_string(h) + " pixels";
}

// Reads with every access checked against the buffer: a header cut short is
// an error, never a read past the end.
class Reader {
 public:
  Reader(const std::string& file, const std::vector<unsigned char>& b) : file_(file), b_(b) {}
  std::size_t size() const { return b_.size(); }
  bool has(std::size_t off, std::size_t len) const {
    return off <= b_.size() && len <= b_.size() - off;
  }
  void need(std::size_t off, std::size_t len) const {
    if (!has(off, len)) fail("the header is cut short");
  }
  std::uint32_t u8(std::size_t off) const {
    need(off, 1);
    return b_[off];
  }
  std::uint32_t le16(std::size_t off) const {
    need(off, 2);
    return b_[off] | (b_[off + 1] << 8);
  }
  std::uint32_t le32(std::size_t off) const { return le16(off) | (le16(off + 2) << 16); }
  std::uint32_t be16(std::size_t off) const {
    need(off, 2);
    return (b_[off] << 8) | b_[off + 1];
  }
  std::uint32_t be32(std::size_t off) const { return (be16(off) << 16) | be16(off + 2); }
  bool startsWith(std::initializer_list<unsigned char> sig) const {
    return has(0, sig.size()) && std::equal(sig.begin(), sig.end(), b_.begin());
  }

  [[noreturn]] void fail(const std::string& reason) const { throw PictureError(file_, reason); }

  // Refuses a size of nothing or one beyond the limits.
  void checkSize(std::uint64_t w, std::uint64_t h) const {
    if (w == 0 || h == 0) fail("the header declares " + sizeText(w, h));
    if (!pictureSizeAllowed(w, h)) {
      fail(sizeText(w, h) + ", more than a picture may have (at most " +
           std::to_string(kMaxPictureSide) + " on a side and " + std::to_string(kMaxPicturePixels) +
           " in all)");
    }
  }

 private:
  const std::string& file_;
  const std::vector<unsigned char>& b_;
};

PictureHeader bmpHeader(const Reader& r) {
  constexpr std::size_t kInfo = 14;
  const std::uint32_t headerSize = r.le32(kInfo);
  std::int64_t w = 0, h = 0;
  if (headerSize == 12) {
    // The oldest header keeps the size in two 16-bit fields.
    w = r.le16(kInfo + 4);
    h = r.le16(kInfo + 6);
  } else {
    w = static_cast<std::int32_t>(r.le32(kInfo + 4));
    h = static_cast<std::int32_t>(r.le32(kInfo + 8));
  }
  if (w < 0) r.fail("the header declares a negative width");
  // A negative height only means the rows run top-down.
  const std::int64_t rows = h < 0 ? -h : h;
  r.checkSize(static_cast<std::uint64_t>(w), static_cast<std::uint64_t>(rows));
  return {PictureFormat::Bmp, static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(rows)};
}

PictureHeader pngHeader(const Reader& r) {
  // The first chunk must be the image header: length, "IHDR", width, height.
  r.need(12, 12);
  if (r.be32(12) != 0x49484452) r.fail("the PNG does not start with its image header");
  const std::uint32_t w = r.be32(16), h = r.be32(20);
  r.checkSize(w, h);
  return {PictureFormat::Png, w, h};
}

// JPEG markers that start a frame: every SOFn except DHT (C4), JPG (C8) and
// DAC (CC), which share the range.
bool isFrameMarker(std::uint32_t m) {
  return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

PictureHeader jpegHeader(const Reader& r) {
  std::optional<PictureHeader> first;
  std::size_t pos = 2;
  for (;;) {
    // Decoders skip stray bytes and fill bytes before a marker; so does this
    // walk, so it meets every frame header they would.
    while (pos < r.size() && r.u8(pos) != 0xFF) ++pos;
    while (pos < r.size() && r.u8(pos) == 0xFF) ++pos;
    const std::uint32_t marker = r.u8(pos++);
    if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;
    if (marker == 0xD9 || marker == 0xDA) break;  // end of image, or the pixels begin
    const std::uint32_t length = r.be16(pos);
    if (length < 2) r.fail("a JPEG segment has a length below its own size");
    if (isFrameMarker(marker)) {
      const std::uint32_t h = r.be16(pos + 3), w = r.be16(pos + 5);
      r.checkSize(w, h);
      if (!first) first = PictureHeader{PictureFormat::Jpeg, w, h};
    }
    pos += length;
  }
  if (!first) r.fail("the JPEG has no frame header before its pixels");
  return *first;
}

void skipGifSubBlocks(const Reader& r, std::size_t& pos) {
  for (std::uint32_t n = r.u8(pos); n != 0; n = r.u8(pos)) pos += n + 1;
  ++pos;
}

// Each frame carries its own size, which decoders allocate for, so all of
// them are checked. SDL_image's GIF reader also trusts the rest of the
// layout (it has been seen to corrupt memory on frames without colours or
// with impossible code sizes), so anything but a plainly well-formed file is
// refused here: blocks in order, every frame inside the screen with colours
// and a code size the format allows, and the trailer at the end.
PictureHeader gifHeader(const Reader& r) {
  const std::uint32_t w = r.le16(6), h = r.le16(8);
  r.checkSize(w, h);
  const std::uint32_t flags = r.u8(10);
  const bool globalColours = flags & 0x80;
  std::size_t pos = 13;
  if (globalColours) pos += 3u << ((flags & 7) + 1);
  int frames = 0;
  for (;;) {
    const std::uint32_t block = r.u8(pos);
    if (block == 0x3B) break;
    if (block == 0x21) {
      pos += 2;
      skipGifSubBlocks(r, pos);
    } else if (block == 0x2C) {
      const std::uint32_t left = r.le16(pos + 1), top = r.le16(pos + 3);
      const std::uint32_t fw = r.le16(pos + 5), fh = r.le16(pos + 7);
      r.checkSize(fw, fh);
      if (left + fw > w || top + fh > h) r.fail("a GIF frame lies outside its screen");
      const std::uint32_t local = r.u8(pos + 9);
      pos += 10;
      if (local & 0x80) {
        pos += 3u << ((local & 7) + 1);
      } else if (!globalColours) {
        r.fail("a GIF frame has no colours");
      }
      const std::uint32_t codeSize = r.u8(pos++);
      if (codeSize < 2 || codeSize > 8) r.fail("a GIF frame has an impossible code size");
      skipGifSubBlocks(r, pos);
      ++frames;
    } else {
      r.fail("the GIF's blocks are damaged");
    }
  }
  if (frames == 0) r.fail("the GIF has no frame");
  return {PictureFormat::Gif, w, h};
}

}  // namespace

PictureError::PictureError(std::string file, std::string reason)
    : std::runtime_error(file + ": " + reason),
      file_(std::move(file)),
      reason_(std::move(reason)) {}

bool pictureSizeAllowed(std::uint64_t width, std::uint64_t height) {
  return width <= kMaxPictureSide && height <= kMaxPictureSide &&
         width * height <= kMaxPicturePixels;
}

PictureHeader checkPictureHeader(const std::string& file, const std::vector<unsigned char>& bytes) {
  const Reader r(file, bytes);
  if (r.startsWith({'B', 'M'})) return bmpHeader(r);
  if (r.startsWith({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'})) return pngHeader(r);
  if (r.startsWith({0xFF, 0xD8})) return jpegHeader(r);
  if (r.startsWith({'G', 'I', 'F', '8', '7', 'a'}) || r.startsWith({'G', 'I', 'F', '8', '9', 'a'}))
    return gifHeader(r);
  r.fail("not a BMP, PNG, JPEG or GIF picture");
}

}  // namespace plat
