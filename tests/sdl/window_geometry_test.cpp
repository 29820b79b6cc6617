// The arithmetic behind whole-factor windows.
#include "window_geometry.h"

#include <gtest/gtest.h>

namespace plat {
namespace {

TEST(WindowGeometry, TheLargestScaleThatFits) {
  const struct {
    Rect usable;
    Borders borders;
    int w, h;
    double share;
    int scale;
  } cases[] = {
      {{0, 0, 1280, 1024}, {}, 320, 320, 1.0, 3},
      {{0, 0, 1280, 1024}, {}, 320, 320, 0.9, 2},  // 960 is more than 90 % of 1024
      {{0, 0, 1920, 1080}, {32, 4, 4, 4}, 424, 400, 0.9, 2},
      {{0, 0, 1280, 800}, {32, 4, 4, 4}, 424, 400, 0.9, 1},
      {{0, 0, 3840, 2160}, {}, 320, 320, 0.9, 3},  // never above three
      {{0, 0, 200, 200}, {}, 320, 320, 0.9, 1},    // never below one
  };
  for (const auto& c : cases) {
    EXPECT_EQ(largestFittingScale(c.usable, c.borders, c.w, c.h, c.share), c.scale)
        << c.usable.w << "x" << c.usable.h << " " << c.w << "x" << c.h << " " << c.share;
  }
}

TEST(WindowGeometry, PointerPositionsMapBackToFramePixels) {
  // A 320 × 240 frame in a window of its own size at each factor, and
  // letterboxed on a 1280 × 1024 display.
  const Rect dests[] = {letterbox(320, 240, 320, 240), letterbox(640, 480, 320, 240),
                        letterbox(960, 720, 320, 240), letterbox(1280, 1024, 320, 240)};
  EXPECT_EQ(dests[3], (Rect{0, 32, 1280, 960}));
  for (const Rect& d : dests) {
    const int s = d.w / 320;
    for (const auto& [lx, ly] : {std::pair{0, 0}, {5, 7}, {319, 239}, {-1, -1}, {320, 240}}) {
      for (int within = 0; within < s; ++within) {
        int x = d.x + lx * s + within, y = d.y + ly * s + within;
        toFramePixels(d, 320, x, y);
        EXPECT_EQ(x, lx) << "factor " << s;
        EXPECT_EQ(y, ly) << "factor " << s;
      }
    }
  }
}

TEST(WindowGeometry, AWindowGrowsAndShrinksAroundTheSameCentre) {
  const Rect usable{0, 0, 1280, 1024};
  // Centre (500.5, 400.5) of a 301 × 201 window at (350, 300): odd sizes
  // must not walk the window off its place as it changes factor.
  const int cx2 = 2 * 350 + 301, cy2 = 2 * 300 + 201;
  for (int s : {2, 3, 1, 2, 1}) {
    const Rect r = placeAround(cx2, cy2, 301 * s, 201 * s, usable, {});
    EXPECT_LE(std::abs(2 * r.x + r.w - cx2), 1) << s;
    EXPECT_LE(std::abs(2 * r.y + r.h - cy2), 1) << s;
  }
  EXPECT_EQ(placeAround(cx2, cy2, 301, 201, usable, {}), (Rect{350, 300, 301, 201}));
  // Near an edge the window is kept on the desktop, title bar included.
  EXPECT_EQ(placeAround(2 * 1200, 2 * 20, 300, 300, usable, {30, 2, 2, 2}),
            (Rect{978, 30, 300, 300}));
  // Larger than the desktop: its top-left corner stays reachable.
  EXPECT_EQ(placeAround(1280, 1024, 2000, 2000, usable, {}), (Rect{0, 0, 2000, 2000}));
}

}  // namespace
}  // namespace plat
