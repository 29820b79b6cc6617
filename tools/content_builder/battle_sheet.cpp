/*
 * Lays frames left to right, each w wide, on a surface twice h tall for the masked resolve. draw
 * is called once per frame with a fresh canvas and the frame index.
 */
#include "battle_figures.h"

namespace art::battle {

plat::Surface sheet(int frames, int w, int h, const std::function<void(Canvas&, int)>& draw) {
  plat::Surface s(frames * w, 2 * h);
  for (int i = 0; i < frames; ++i) {
    Canvas c(w, h);
    draw(c, i);
    c.resolveMasked(s, i * w, 0);
  }
  return s;
}

}  // namespace art::battle
