#include "platform/surface.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

namespace plat {

namespace {

constexpr std::uint32_t kRgbMask = 0x00FFFFFF;

int clampSize(int n) { return n < 0 ? 0 : n; }

// The raster operations as span kernels. Each is chosen once per transfer,
// so the inner loops carry no branch on the operation and vectorise.
struct CopyOp {
  static void span(std::uint32_t* __restrict d, const std::uint32_t* __restrict s, int n) {
    std::memcpy(d, s, static_cast<std::size_t>(n) * sizeof(std::uint32_t));
  }
  static std::uint32_t apply(std::uint32_t s, std::uint32_t) { return s; }
};

struct EraseOp {
  static void span(std::uint32_t* __restrict d, const std::uint32_t* __restrict s, int n) {
    for (int i = 0; i < n; ++i) d[i] = s[i] & ~d[i];
  }
  static std::uint32_t apply(std::uint32_t s, std::uint32_t d) { return s & ~d; }
};

struct InvertOp {
  static void span(std::uint32_t* __restrict d, const std::uint32_t* __restrict s, int n) {
    for (int i = 0; i < n; ++i) d[i] ^= s[i];
  }
  static std::uint32_t apply(std::uint32_t s, std::uint32_t d) { return s ^ d; }
};

// A 1-D clip of a transfer span: `dst` and `src` are the first pixels that
// survive, `len` how many (0 when nothing does). 64-bit arithmetic keeps
// extreme caller coordinates from overflowing.
struct Span1 {
  int dst = 0, src = 0, len = 0;
};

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

// Nearest-neighbour map of one axis: destination pixel i of a span of dn
// pixels takes source pixel s + i * sn / dn. Only destination pixels inside
// the destination surface are listed, and of those only the ones whose source
// lies inside the source surface; the map is monotonic, so both clips trim
// the ends of one contiguous run and every kept pixel keeps the source it
// would have had unclipped.
struct AxisMap {
  int first = 0;            // first destination coordinate written
  std::vector<int> source;  // source coordinate for each written pixel
};

// Fills `m` (reused between calls, so a redraw of many stretched elements
// allocates nothing once the maps have grown).
void mapAxis(AxisMap& m, int d, int s, int dn, int sn, int dstLimit, int srcLimit) {
  m.first = 0;
  m.source.clear();
  if (dn <= 0 || sn <= 0) return;
  const std::int64_t lo = std::max<std::int64_t>(0, -static_cast<std::int64_t>(d));
  const std::int64_t hi = std::min<std::int64_t>(dn, static_cast<std::int64_t>(dstLimit) - d);
  std::int64_t i = lo;
  auto srcOf = [&](std::int64_t k) { return s + k * sn / dn; };
  while (i < hi && srcOf(i) < 0) ++i;
  std::int64_t end = hi;
  while (end > i && srcOf(end - 1) >= srcLimit) --end;
  if (i >= end) return;
  m.first = static_cast<int>(d + i);
  for (; i < end; ++i) m.source.push_back(static_cast<int>(srcOf(i)));
}

template <class Op>
void blitRows(Surface& dst, const Span1& xs, const Span1& ys, const Surface& src) {
  for (int r = 0; r < ys.len; ++r) {
    Op::span(dst.row(ys.dst + r) + xs.dst, src.row(ys.src + r) + xs.src, xs.len);
  }
}

template <class Op>
void gatherSpan(std::uint32_t* __restrict d, const std::uint32_t* __restrict s,
                const int* __restrict map, int n) {
  for (int i = 0; i < n; ++i) d[i] = Op::apply(s[map[i]], d[i]);
}

template <class Op>
void stretchRows(Surface& dst, const AxisMap& cols, const AxisMap& rows, const Surface& src) {
  const int n = static_cast<int>(cols.source.size());
  const int* map = cols.source.data();
  const int dx = cols.first;
  int prevSrcRow = -1;
  for (std::size_t r = 0; r < rows.source.size(); ++r) {
    const int dy = rows.first + static_cast<int>(r);
    std::uint32_t* d = dst.row(dy) + dx;
    const int sy = rows.source[r];
    // Enlarging repeats source rows; a copy then only needs the row above.
    if constexpr (std::is_same_v<Op, CopyOp>) {
      if (sy == prevSrcRow) {
        std::memcpy(d, dst.row(dy - 1) + dx, static_cast<std::size_t>(n) * sizeof(std::uint32_t));
        continue;
      }
    }
    gatherSpan<Op>(d, src.row(sy), map, n);
    prevSrcRow = sy;
  }
}

template <class F>
void dispatch(Rop rop, F&& f) {
  switch (rop) {
    case Rop::SrcCopy:
      f(CopyOp{});
      return;
    case Rop::SrcErase:
      f(EraseOp{});
      return;
    case Rop::SrcInvert:
      f(InvertOp{});
      return;
  }
}

// A transfer from a surface onto itself reads a snapshot of the source, as
// if the source had been copied out first; rows then never overlap.
const Surface& readable(const Surface& src, const Surface& dst, Surface& snapshot) {
  if (&src != &dst) return src;
  snapshot = src;
  return snapshot;
}

}  // namespace

Surface::Surface(int width, int height, std::uint32_t fill)
    : w_(clampSize(width)),
      h_(clampSize(height)),
      px_(static_cast<std::size_t>(w_) * h_, fill & kRgbMask) {
  if (w_ == 0 || h_ == 0) {
    w_ = h_ = 0;
    px_.clear();
  }
}

std::uint32_t Surface::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return 0;
  return row(y)[x];
}

void Surface::setPixel(int x, int y, std::uint32_t rgb) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  row(y)[x] = rgb & kRgbMask;
}

void Surface::fill(std::uint32_t rgb) { std::fill(px_.begin(), px_.end(), rgb & kRgbMask); }

void Surface::fillRect(Rect r, std::uint32_t rgb) {
  const Span1 xs = clipSpan(r.x, r.x, r.w, w_, w_);
  const Span1 ys = clipSpan(r.y, r.y, r.h, h_, h_);
  for (int y = 0; y < ys.len; ++y) std::fill_n(row(ys.dst + y) + xs.dst, xs.len, rgb & kRgbMask);
}

void Surface::resize(int width, int height, std::uint32_t fill) {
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
  if (xs.len == 0 || ys.len == 0) return;
  Surface snapshot;
  const Surface& from = readable(src, dst, snapshot);
  dispatch(rop, [&](auto op) { blitRows<decltype(op)>(dst, xs, ys, from); });
}

void stretchBlit(Surface& dst, int dx, int dy, int dw, int dh, const Surface& src, int sx, int sy,
                 int sw, int sh, Rop rop) {
  if (dw == sw && dh == sh) {
    blit(dst, dx, dy, dw, dh, src, sx, sy, rop);
    return;
  }
  thread_local AxisMap cols, rows;
  mapAxis(cols, dx, sx, dw, sw, dst.width(), src.width());
  if (cols.source.empty()) return;
  mapAxis(rows, dy, sy, dh, sh, dst.height(), src.height());
  if (rows.source.empty()) return;
  Surface snapshot;
  const Surface& from = readable(src, dst, snapshot);
  dispatch(rop, [&](auto op) { stretchRows<decltype(op)>(dst, cols, rows, from); });
}

}  // namespace plat
