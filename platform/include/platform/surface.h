#pragma once
// 32-bit picture buffers and the three raster operations every picture in the
// game is drawn with. Pixels are 0x00RRGGBB; the top byte is always zero.
#include <cstdint>
#include <vector>

namespace plat {

// The numeric values are the classic bit-block-transfer codes, kept so data
// and scripts that carry them stay meaningful.
enum class Rop : std::uint32_t {
  SrcCopy = 0x00CC0020,    // dst = src
  SrcErase = 0x00440328,   // dst = src AND NOT dst
  SrcInvert = 0x00660046,  // dst = src XOR dst
};

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
  bool operator==(const Rect&) const = default;
};

// Colours in the design are written in blue-green-red order (8065023 is
// red 255, green 15, blue 123); this turns one into our 0xRRGGBB.
constexpr std::uint32_t fromBgr(std::uint32_t bgr) {
  return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}

class Surface {
 public:
  Surface() = default;
  Surface(int width, int height, std::uint32_t fill = 0xFFFFFF);

  int width() const { return w_; }
  int height() const { return h_; }
  bool empty() const { return w_ == 0 || h_ == 0; }

  std::uint32_t* row(int y) { return px_.data() + static_cast<std::size_t>(y) * w_; }
  const std::uint32_t* row(int y) const { return px_.data() + static_cast<std::size_t>(y) * w_; }
  std::uint32_t* data() { return px_.data(); }
  const std::uint32_t* data() const { return px_.data(); }

  // Out-of-range reads give 0 and writes are dropped: callers probing pixels
  // (tests, hit tests) never need their own bounds checks.
  std::uint32_t pixel(int x, int y) const;
  void setPixel(int x, int y, std::uint32_t rgb);

  void fill(std::uint32_t rgb);
  void fillRect(Rect r, std::uint32_t rgb);  // clipped

  // Changes the size, keeping the overlapping top-left content and filling
  // new area with `fill` (a picture control resized after loading).
  void resize(int width, int height, std::uint32_t fill = 0xFFFFFF);

  bool operator==(const Surface& o) const { return w_ == o.w_ && h_ == o.h_ && px_ == o.px_; }

 private:
  int w_ = 0, h_ = 0;
  std::vector<std::uint32_t> px_;
};

// Block transfer of a w x h rectangle, clipped against both surfaces.
void blit(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy, Rop rop);

// Stretched transfer, nearest neighbour, clipped against the destination and
// the source. Negative sizes are treated as empty.
void stretchBlit(Surface& dst, int dx, int dy, int dw, int dh, const Surface& src, int sx, int sy,
                 int sw, int sh, Rop rop);

// A picture drawn over its mask: the pixels an SrcErase transfer of the mask
// rectangle at (mx, my) followed by an SrcInvert transfer of the image
// rectangle at (ix, iy) would leave, both stretched to the same destination
// rectangle. Done in one pass when that gives the same pixels.
void maskedStretchBlit(Surface& dst, int dx, int dy, int dw, int dh, const Surface& image, int ix,
                       int iy, const Surface& mask, int mx, int my, int sw, int sh);

}  // namespace plat
