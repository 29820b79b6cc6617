/*
 * Implements Surface, a buffer of RGB pixels held in uint32 values, together with the transfers
 * between surfaces. Unscaled blits clip both axes with clipSpan and run the row kernels of
 * raster_ops. Stretched transfers fall back to blit when the sizes match; otherwise mapAxis maps
 * each axis and stretchRows walks the rows. A transfer whose source is its own destination reads a
 * copy taken first.
 */
#include "platform/surface.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "axis_map.h"
#include "raster_ops.h"
#include "stretch_rows.h"

namespace plat {

namespace {

using detail::AxisMap;
using detail::Kind;

// Constructors, setPixel and the fills clear the top byte; blits copy pixel values as they are.
constexpr std::uint32_t kRgbMask = 0x00FFFFFF;

int clampSize(int n) { return n < 0 ? 0 : n; }

// A 1-D clip of an unscaled transfer span: `dst` and `src` are the first
// pixels that survive, `len` how many (0 when nothing does). 64-bit
// arithmetic keeps extreme caller coordinates from overflowing.
struct Span1 {
  int dst = 0, src = 0, len = 0;
};

// For example, d=-3, s=2, n=10, dstLimit=100 and srcLimit=20 give s=5, n=7, d=0, then
// n=min(7,100,15), so the result is {0,5,7}.
Span1 clipSpan(std::int64_t d, std::int64_t s, std::int64_t n, int dstLimit, int srcLimit) {
  if (n <= 0) return {};
  if (d < 0) {
    s -= d;
    n += d;
    d = 0;
  }
  if (s < 0) {
    d -= s;
    n += s;
    s = 0;
  }
  n = std::min(
      {n, static_cast<std::int64_t>(dstLimit) - d, static_cast<std::int64_t>(srcLimit) - s});
  if (n <= 0) return {};
  return {static_cast<int>(d), static_cast<int>(s), static_cast<int>(n)};
}

template <Kind K>
void blitRows(Surface& dst, const Span1& xs, const Span1& ys, const Surface& src) {
  for (int r = 0; r < ys.len; ++r) {
    detail::spanRow<K>(dst.row(ys.dst + r) + xs.dst, src.row(ys.src + r) + xs.src, nullptr, xs.len);
  }
}

Kind kindOf(Rop rop) {
  switch (rop) {
    case Rop::SrcErase:
      return Kind::Erase;
    case Rop::SrcInvert:
      return Kind::Invert;
    case Rop::SrcCopy:
      break;
  }
  // SrcCopy, and any value the switch does not list, is treated as Copy.
  return Kind::Copy;
}

// A transfer from a surface onto itself reads a snapshot of the source, as
// if the source had been copied out first; rows then never overlap.
const Surface& readable(const Surface& src, const Surface& dst, Surface& snapshot) {
  if (&src != &dst) return src;
  // The whole surface is copied, even when the transfer reads only part of it.
  snapshot = src;
  return snapshot;
}

}  // namespace

Surface::Surface(int width, int height, std::uint32_t fill)
    : w_(clampSize(width)),
      h_(clampSize(height)),
      px_(static_cast<std::size_t>(w_) * h_, fill & kRgbMask) {
  // A zero size on either axis empties both, so an empty surface always reports 0×0.
  if (w_ == 0 || h_ == 0) {
    w_ = h_ = 0;
    px_.clear();
  }
}

std::uint32_t Surface::pixel(int x, int y) const {
  // Reads outside the surface return 0 instead of failing.
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return 0;
  return row(y)[x];
}

void Surface::setPixel(int x, int y, std::uint32_t rgb) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  row(y)[x] = rgb & kRgbMask;
}

void Surface::fill(std::uint32_t rgb) { std::fill(px_.begin(), px_.end(), rgb & kRgbMask); }

void Surface::fillRect(Rect r, std::uint32_t rgb) {
  // Passing the same position and limit as both destination and source leaves only the surface
  // bounds to clip against.
  const Span1 xs = clipSpan(r.x, r.x, r.w, w_, w_);
  const Span1 ys = clipSpan(r.y, r.y, r.h, h_, h_);
  for (int y = 0; y < ys.len; ++y) std::fill_n(row(ys.dst + y) + xs.dst, xs.len, rgb & kRgbMask);
}

void Surface::resize(int width, int height, std::uint32_t fill) {
  // The top-left overlap keeps its pixels; any newly added area takes the fill colour.
  Surface next(width, height, fill);
  const int cw = std::min(w_, next.w_);
  const int ch = std::min(h_, next.h_);
  for (int y = 0; y < ch; ++y)
    std::memcpy(next.row(y), row(y), static_cast<std::size_t>(cw) * sizeof(std::uint32_t));
  *this = std::move(next);
}

void blit(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy, Rop rop) {
  const Span1 xs = clipSpan(dx, sx, w, dst.width(), src.width());
  const Span1 ys = clipSpan(dy, sy, h, dst.height(), src.height());
  // Clipping first means a transfer that is fully clipped never takes a snapshot.
  if (xs.len == 0 || ys.len == 0) return;
  Surface snapshot;
  const Surface& from = readable(src, dst, snapshot);
  // withKind turns the runtime rop into a compile-time tag whose value picks the row kernel.
  detail::withKind(rop, [&](auto kind) { blitRows<kind.value>(dst, xs, ys, from); });
}

void stretchBlit(Surface& dst, int dx, int dy, int dw, int dh, const Surface& src, int sx, int sy,
                 int sw, int sh, Rop rop) {
  // Equal sizes on both axes need no scaling, so no axis maps are built.
  if (dw == sw && dh == sh) {
    blit(dst, dx, dy, dw, dh, src, sx, sy, rop);
    return;
  }
  const AxisMap cols = detail::mapAxis(dx, sx, dw, sw, dst.width(), src.width());
  if (cols.empty()) return;
  const AxisMap rows = detail::mapAxis(dy, sy, dh, sh, dst.height(), src.height());
  if (rows.empty()) return;
  Surface snapshot;
  const Surface& from = readable(src, dst, snapshot);
  // The mask layer is left empty because only Masked reads it.
  detail::stretchRows(kindOf(rop), dst, cols, rows, {&from, cols.shift, rows.shift}, {});
}

void maskedStretchBlit(Surface& dst, int dx, int dy, int dw, int dh, const Surface& image, int ix,
                       int iy, const Surface& mask, int mx, int my, int sw, int sh) {
  const AxisMap cols = detail::mapAxis(dx, ix, dw, sw, dst.width(), image.width());
  const AxisMap rows = detail::mapAxis(dy, iy, dh, sh, dst.height(), image.height());
  const AxisMap maskCols = detail::mapAxis(dx, mx, dw, sw, dst.width(), mask.width());
  const AxisMap maskRows = detail::mapAxis(dy, my, dh, sh, dst.height(), mask.height());
  auto same = [](const AxisMap& a, const AxisMap& b) {
    return a.first == b.first && a.len == b.len;
  };
  // One pass leaves the same pixels as two when both transfers reach the
  // same pixels and neither reads what the other writes.
  if (&image != &dst && &mask != &dst && same(cols, maskCols) && same(rows, maskRows)) {
    if (cols.empty() || rows.empty()) return;
    detail::stretchRows(Kind::Masked, dst, cols, rows, {&image, cols.shift, rows.shift},
                        {&mask, maskCols.shift, maskRows.shift});
    return;
  }
  // Erase with the mask first, then invert with the image, gives the same result as the Masked
  // rule s ^ (m & ~d).
  stretchBlit(dst, dx, dy, dw, dh, mask, mx, my, sw, sh, Rop::SrcErase);
  stretchBlit(dst, dx, dy, dw, dh, image, ix, iy, sw, sh, Rop::SrcInvert);
}

}  // namespace plat
