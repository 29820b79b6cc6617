/*
 * Builds the being-hit frame from frame 1 of a standing sheet: each pixel that is dark in the
 * standing mask moves kKnockBack pixels right, is tinted toward red in the top half and is marked
 * black in the mask half below.
 */
#include "battle/member_sheets.h"

namespace morak {

namespace {

constexpr int kKnockBack = 10;  // pixels, away from the enemies

std::uint32_t flushed(std::uint32_t rgb) {
  const std::uint32_t r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
  const std::uint32_t nr = (r + 255) / 2, ng = g * 3 / 5, nb = b * 3 / 5;
  return (nr << 16) | (ng << 8) | nb;
}

}  // namespace

plat::Surface beingHitSheet(const plat::Surface& standing, int w, int h) {
  plat::Surface out(w, 2 * h, 0xFFFFFF);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x + kKnockBack < w; ++x) {
      const int sx = w + x;  // frame 1
      const bool solid = sx < standing.width() && (standing.pixel(sx, h + y) & 0xFF00) < 0x8000;
      if (!solid) continue;
      out.setPixel(x + kKnockBack, y, flushed(standing.pixel(sx, y)));
      out.setPixel(x + kKnockBack, h + y, 0);
    }
  }
  return out;
}

}  // namespace morak
