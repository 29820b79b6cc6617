/*
 * Paints the calm, smiling and angry frames, each on a fresh canvas, and resolves them
 * image-above-mask into successive columns of one sheet.
 */
#include "portraits.h"

namespace art {

plat::Surface portraitSheet(const PortraitPainter& paint) {
  constexpr Mood kMoods[] = {Mood::Calm, Mood::Smile, Mood::Angry};
  plat::Surface sheet(kPortraitWidth * 3, kPortraitHeight * 2);
  int x = 0;
  for (Mood mood : kMoods) {
    Canvas c(kPortraitWidth, kPortraitHeight);
    paint(c, mood);
    c.resolveMasked(sheet, x, 0);
    x += kPortraitWidth;
  }
  return sheet;
}

}  // namespace art
