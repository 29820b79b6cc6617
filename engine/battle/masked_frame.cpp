/*
 * Compiles one frame of a masked sheet into runs and draws them. The constructor classes each
 * pixel by its mask pixel maskDy rows lower and groups neighbouring pixels of one kind into a run.
 * Only Copy and Exact runs are kept, and their image pixels (plus mask pixels for Exact) go into
 * shared buffers at offsets the run records. draw clips each run to the destination, then copies
 * it or combines mask, destination and image.
 */
#include "battle/masked_frame.h"

#include <algorithm>
#include <cstring>

namespace morak {

namespace {
enum class Kind { Skip, Copy, Exact };
constexpr std::uint32_t kWhite = 0xFFFFFF;
}  // namespace

MaskedFrame::MaskedFrame(const plat::Surface& sheet, plat::Rect from, int maskDy) {
  for (int r = 0; r < from.h; ++r) {
    const int sy = from.y + r;
    int x = 0;
    while (x < from.w) {
      auto kindAt = [&](int cx) {
        const int sx = from.x + cx;
        // A pixel whose image or mask would fall outside the sheet counts as Skip.
        if (sx < 0 || sx >= sheet.width() || sy < 0 || sy + maskDy >= sheet.height()) {
          return Kind::Skip;
        }
        const std::uint32_t m = sheet.pixel(sx, sy + maskDy), s = sheet.pixel(sx, sy);
        if (m == 0) return Kind::Copy;
        return m == kWhite && s == kWhite ? Kind::Skip : Kind::Exact;
      };
      const Kind kind = kindAt(x);
      int end = x + 1;
      while (end < from.w && kindAt(end) == kind) ++end;
      if (kind != Kind::Skip) {
        runs_.push_back({r, x, end - x, kind == Kind::Exact, image_.size(), mask_.size()});
        for (int cx = x; cx < end; ++cx) {
          image_.push_back(sheet.pixel(from.x + cx, sy));
          if (kind == Kind::Exact) mask_.push_back(sheet.pixel(from.x + cx, sy + maskDy));
        }
      }
      x = end;
    }
  }
}

void MaskedFrame::draw(plat::Surface& dst, int x, int y) const {
  for (const Run& run : runs_) {
    const int dy = y + run.row;
    if (dy < 0 || dy >= dst.height()) continue;
    // from and to clip the run to the destination, e.g. x + run.x = -3 with len 10 keeps pixels
    // 3..9.
    const int from = std::max(0, -(x + run.x));
    const int to = std::min(run.len, dst.width() - (x + run.x));
    if (to <= from) continue;
    std::uint32_t* d = dst.row(dy) + x + run.x + from;
    const std::uint32_t* s = image_.data() + run.imageAt + from;
    const int n = to - from;
    if (!run.exact) {
      std::memcpy(d, s, static_cast<std::size_t>(n) * sizeof(std::uint32_t));
      continue;
    }
    const std::uint32_t* m = mask_.data() + run.maskAt + from;
    // The mask with SRCERASE, then the image with SRCINVERT.
    for (int i = 0; i < n; ++i) d[i] = (m[i] & ~d[i]) ^ s[i];
  }
}

}  // namespace morak
