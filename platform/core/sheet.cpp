/*
 * Draws a picture cell over its mask. The mask is the same-size area maskDy rows below the cell,
 * in the same picture. The mask goes down first with SrcErase, then the image with SrcInvert,
 * either unscaled or stretched.
 */
#include "platform/sheet.h"

namespace plat {

void drawMasked(Surface& dst, int x, int y, const Surface& src, Rect from, int maskDy) {
  blit(dst, x, y, from.w, from.h, src, from.x, from.y + maskDy, Rop::SrcErase);
  blit(dst, x, y, from.w, from.h, src, from.x, from.y, Rop::SrcInvert);
}

void drawMasked(Surface& dst, int x, int y, const Sheet& sheet, int index) {
  if (!sheet.picture) return;
  drawMasked(dst, x, y, *sheet.picture, sheet.cell(index), sheet.maskDy);
}

void stretchMasked(Surface& dst, Rect to, const Surface& src, Rect from, int maskDy) {
  maskedStretchBlit(dst, to.x, to.y, to.w, to.h, src, from.x, from.y, src, from.x, from.y + maskDy,
                    from.w, from.h);
}

}  // namespace plat
