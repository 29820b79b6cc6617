#include "field_tiles.h"

#include <functional>

namespace art {
namespace {

constexpr int kColumn = 50;         // width of a side-wall column in the wall sheet
constexpr int kRightColumns = 4;    // the right walls start at column 4
constexpr double kFarLight = 0.84;  // brightness at the far end of a cell

// The corridor is a little darker at the far end of each cell, so the walls,
// ceiling and floor of successive cells read as steps into the distance.
double fadeAt(double depth) { return 1 - (1 - kFarLight) * (depth - 1) / 0.5; }

// Scales the colours of `s` inside the rectangle by fade(x, y); pixels whose
// mask (rows `maskOffset` further down) is white are left alone.
void fade(plat::Surface& s, plat::Rect r, const std::function<double(double, double)>& depthAt,
          int maskOffset) {
  for (int y = r.y; y < r.y + r.h; ++y) {
    for (int x = r.x; x < r.x + r.w; ++x) {
      if (maskOffset > 0 && s.pixel(x, y + maskOffset) != 0) continue;
      s.setPixel(x, y, shade(s.pixel(x, y), fadeAt(depthAt(x + 0.5, y + 0.5))));
    }
  }
}

void drawSideWall(const TileStyle& style, plat::Surface& sheet, int variant, bool right) {
  Canvas c(kColumn, 300);
  const PlaneMap m({right ? 1.0 : -1.0, -1, 1}, {0, 0, 0.01}, {0, 0.01, 0},
                   {right ? -250.0 : 0.0, 0});
  Pen pen(c, m);
  const Poly wall = rect(0, 0, 50, 200);
  pen.fill(wall, rgb(128, 128, 128));
  pen.pushClip(wall);
  style.wall(pen, WallPart::Side, variant);
  pen.popClip();
  const int x = ((right ? kRightColumns : 0) + variant) * kColumn;
  c.resolveMasked(sheet, x, 0);
  // Screen x from the view's edge tells the depth: x = 150 - 150 / z.
  fade(
      sheet, {x, 0, kColumn, 300},
      [x, right](double px, double) {
        const double fromEdge = right ? kColumn - (px - x) : px - x;
        return 150 / (150 - fromEdge);
      },
      300);
}

// A ceiling (top) or floor band of 300 x 50; `shiftY` moves it up the canvas
// (the alternative floor sits right under the alternative ceiling).
void drawStrip(const TileStyle& style, Canvas& c, bool top, bool alternative, double shiftY) {
  const PlaneMap m({-1.5, top ? -1.0 : 1.0, 1}, {0.01, 0, 0}, {0, 0, 0.01}, {0, shiftY});
  Pen pen(c, m);
  const Poly band = rect(-60, 0, 420, 50);
  pen.fill(band, rgb(100, 100, 100));
  pen.pushClip(band);
  if (top) {
    style.ceiling(pen, alternative);
  } else {
    style.floor(pen, alternative);
  }
  pen.popClip();
}

// Depth of a strip row: the ceiling's rows run from z = 1 at y = 0, the
// floor's from z = 1 at the bottom edge of its band.
double stripDepth(double rowFromNear) { return 150 / (150 - rowFromNear); }

}  // namespace

TileSheets buildTileSheets(const TileStyle& style) {
  TileSheets s{plat::Surface(400, 600), plat::Surface(300, 100), plat::Surface(300, 300)};
  for (int v = 0; v < kWallVariants; ++v) {
    drawSideWall(style, s.walls, v, false);
    drawSideWall(style, s.walls, v, true);
  }

  Canvas main(300, 300);
  drawStrip(style, main, true, false, 0);
  drawStrip(style, main, false, false, 0);
  {
    const PlaneMap m({-1.5, -1, 1.5}, {0.01, 0, 0}, {0, 0.01, 0});
    Pen pen(main, m);
    const Poly row = rect(0, 0, 300, 200);
    pen.fill(row, rgb(128, 128, 128));
    pen.pushClip(row);
    style.wall(pen, WallPart::Front, 0);
    pen.popClip();
  }
  main.resolveOpaque(s.main, 0, 0);
  fade(
      s.main, {0, 0, 300, 50}, [](double, double y) { return stripDepth(y); }, 0);
  fade(
      s.main, {0, 250, 300, 50}, [](double, double y) { return stripDepth(300 - y); }, 0);
  fade(
      s.main, {0, 50, 300, 200}, [](double, double) { return 1.5; }, 0);

  Canvas strips(300, 100);
  drawStrip(style, strips, true, true, 0);
  drawStrip(style, strips, false, true, -200);
  strips.resolveOpaque(s.strips, 0, 0);
  fade(
      s.strips, {0, 0, 300, 50}, [](double, double y) { return stripDepth(y); }, 0);
  fade(
      s.strips, {0, 50, 300, 50}, [](double, double y) { return stripDepth(100 - y); }, 0);
  return s;
}

}  // namespace art
