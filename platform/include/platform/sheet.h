#pragma once
// Masked pictures. A picture that is drawn over another holds its image and,
// at a fixed distance below, a mask of the same size: black where the picture
// is opaque, white where it is transparent (and the image white there too).
// Drawing it is two transfers: the mask with SRCERASE, then the image with
// SRCINVERT. A Sheet is such a picture cut into equal cells side by side.
#include "platform/surface.h"

namespace plat {

struct Sheet {
  const Surface* picture = nullptr;
  int cellW = 0, cellH = 0;
  // How far below an image its mask lies: the cell height for the usual
  // sheets, half the file for the field's wall sheets.
  int maskDy = 0;

  // A sheet of `cellW` x `cellH` cells with each mask right under its image.
  static Sheet stacked(const Surface& picture, int cellW, int cellH) {
    return {&picture, cellW, cellH, cellH};
  }
  // The image rectangle of cell `index`, counted from the left.
  Rect cell(int index) const { return {index * cellW, 0, cellW, cellH}; }
};

// Draws the image `from` of `src` (its mask `maskDy` lower) at (x, y).
void drawMasked(Surface& dst, int x, int y, const Surface& src, Rect from, int maskDy);
// Draws cell `index` of a sheet at (x, y).
void drawMasked(Surface& dst, int x, int y, const Sheet& sheet, int index);
// The same stretched into `to` (nearest neighbour, as stretchBlit).
void stretchMasked(Surface& dst, Rect to, const Surface& src, Rect from, int maskDy);

}  // namespace plat
