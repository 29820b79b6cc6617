#include "window_geometry.h"

#include <algorithm>

namespace plat {

namespace {

int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Moves [pos, pos + size) inside [lo, hi). What does not fit starts at `lo`,
// so the title bar of a window larger than the desktop stays reachable.
int keepInside(int pos, int size, int lo, int hi) {
  if (size > hi - lo) return lo;
  return std::clamp(pos, lo, hi - size);
}

}  // namespace

int largestFittingScale(Rect usable, Borders b, int w, int h, double share) {
  const double roomW = usable.w * share - b.left - b.right;
  const double roomH = usable.h * share - b.top - b.bottom;
  int s = kMaxScale;
  while (s > 1 && (w * s > roomW || h * s > roomH)) --s;
  return s;
}

Rect letterbox(int ow, int oh, int w, int h) {
  const int s = std::max(1, std::min(ow / std::max(w, 1), oh / std::max(h, 1)));
  return {(ow - w * s) / 2, (oh - h * s) / 2, w * s, h * s};
}

void toFramePixels(Rect dest, int frameW, int& x, int& y) {
  if (dest.w <= 0 || frameW <= 0) return;
  const int s = std::max(dest.w / frameW, 1);
  x = floorDiv(x - dest.x, s);
  y = floorDiv(y - dest.y, s);
}

Rect placeAround(int centre2x, int centre2y, int w, int h, Rect usable, Borders b) {
  const int x = floorDiv(centre2x - w, 2);
  const int y = floorDiv(centre2y - h, 2);
  return {keepInside(x - b.left, w + b.left + b.right, usable.x, usable.x + usable.w) + b.left,
          keepInside(y - b.top, h + b.top + b.bottom, usable.y, usable.y + usable.h) + b.top, w, h};
}

}  // namespace plat
