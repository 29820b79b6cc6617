// The sealed sub-level: something grew over the laboratory. Dark ribs of
// organic metal, membranes between them threaded with glowing veins, amber
// pods where the ceiling opens into a great eye, slime where the floor gives.
#include <cmath>
#include <numbers>

#include "field_textures.h"
#include "field_tiles.h"

namespace art {
namespace {

const Rgb kFlesh = rgb(58, 40, 72);
const Rgb kRib = rgb(92, 78, 110);
const Rgb kVein = rgb(90, 240, 170);
const Rgb kSlime = rgb(120, 230, 90);
const Rgb kAmber = rgb(255, 170, 40);

// A branching vein from `start`, heading `angle`, lit from within.
void vein(Pen& pen, Pt start, double angle, double length, int seed, int depth = 0) {
  // The vein takes four steps of length/4, each turning from angle by (hash01 - 0.5)·1.1 rad.
  // Since y grows toward the floor, pi/2 heads downward.
  Poly line{start};
  Pt p = start;
  constexpr int kSteps = 4;
  for (int i = 0; i < kSteps; ++i) {
    const double a = angle + (hash01(seed, i, 91) - 0.5) * 1.1;
    p = {p.x + std::cos(a) * length / kSteps, p.y + std::sin(a) * length / kSteps};
    line.push_back(p);
  }
  // A branch (depth 1) glows dimmer, at 0.75, and thinner, at 0.6.
  drawGlow(pen, line, shade(kVein, depth ? 0.75 : 1.0), depth ? 0.6 : 0.9);
  // Only depth 0 branches. It spawns one child from line[2], the end of the second step, turned
  // 0.9 rad to a hashed side, half as long and with a fresh seed. The child stops there, so each
  // call draws two lines.
  if (depth < 1) {
    const Pt mid = line[2];
    vein(pen, mid, angle + (hash01(seed, 5) > 0.5 ? 0.9 : -0.9), length * 0.5, seed * 7 + 1,
         depth + 1);
  }
}

// A rib standing from ceiling to floor at a: wide where it roots, narrow in
// the middle, with a wet sheen down its spine.
void rib(Pen& pen, double a, double w) {
  // This is the right half's outline: out to a + w at the top, pinched to about 0.45w–0.5w by the
  // cubic through the middle, back to a + w at 202, and home along the bottom to the axis.
  Path right({a, -2});
  right.to({a + w, -2}).cubic({a + w * 0.5, 50}, {a + w * 0.45, 150}, {a + w, 202}).to({a, 202});
  const Poly r = symmetric(right.poly(), a);
  pen.fill(r, linear({a - w, 0}, shade(kRib, 0.55), {a + w, 0}, shade(kRib, 1.1)));
  // The sheen is a quarter of the rib's width, set just left of the axis and bowing further left
  // at mid-height.
  pen.stroke(Poly{{a - w * 0.05, 10}, {a - w * 0.15, 100}, {a - w * 0.05, 190}}, w * 0.25,
             rgb(170, 150, 200));
  // Three ink creases at 40, 100 and 160 each drop 3 across the rib's middle half.
  for (double b : {40.0, 100.0, 160.0})
    pen.stroke(Poly{{a - w * 0.5, b}, {a + w * 0.5, b + 3}}, 1, kFieldInk);
  pen.stroke(r, 1.3, kFieldInk, true);
}

void membrane(Pen& pen, double length, const Light& light, int seed) {
  pen.fill(rect(0, 0, length, 200),
           litPaint(
               [](double a, double b) {
                 // The shade runs from 0.7 to 1.0 of the flesh colour along a sine in x whose
                 // phase wobbles with y. litPaint then applies the wall's light.
                 const double ripple = 0.85 + 0.15 * std::sin(a * 0.5 + std::sin(b * 0.07) * 3);
                 return shade(kFlesh, ripple);
               },
               light));
  // Each 25-unit column gets one vein from y 10 + 20·hash01 heading down, 90 long, and one from y
  // 190 heading up, 70 long. The +2 and +40 offsets keep the two from sharing hashes. A side wall
  // gets 4 veins, a 300-long wall 24.
  for (int i = 0; i * 25 < length; ++i) {
    vein(pen, {i * 25 + 25 * hash01(i, seed), 10 + 20 * hash01(i, seed + 1)}, std::numbers::pi / 2,
         90, i + seed);
    vein(pen, {i * 25 + 25 * hash01(i, seed + 2), 190}, -std::numbers::pi / 2, 70, i + seed + 40);
  }
}

void pod(Pen& pen, Pt c) {
  pen.shape(ellipse(c, 12, 20),
            radial({c.x - 3, c.y - 5}, 22, rgb(255, 236, 160), shade(kAmber, 0.7)), kFieldInk, 1.3);
  pen.fill(ellipse({c.x + 1, c.y + 2}, 4, 8), rgb(120, 50, 20));
  pen.stroke(arc(c, 10, 17, 3.4, 4.6), 1.2, rgb(255, 250, 220));
}

void slimeFoot(Pen& pen, double length) {
  // The outline starts at (-2, 200), walks the top edge in 8-unit steps and ends at (length + 2,
  // 200), so the fill closes along the floor.
  Poly top{{-2, 200}};
  // The condition i*8 <= length + 8 runs past the end: a side wall gets i = 0..7, eight crests,
  // with the last at x 56.
  for (int i = 0; i * 8 <= length + 8; ++i) {
    const double a = i * 8;
    // A hash under 0.3 gives a tall crest of 14 + 16·hash01; the rest rise at most 4. For example,
    // a drip of 20 puts the three points at 182, 166 and 182.
    const double drip = hash01(i, 61) < 0.3 ? 14 + 16 * hash01(i, 62) : 4 * hash01(i, 63);
    top.push_back({a, 186 - drip * 0.2});
    top.push_back({a + 2, 186 - drip});
    top.push_back({a + 4, 186 - drip * 0.2});
  }
  top.push_back({length + 2, 200});
  pen.fill(top, linear({0, 160}, rgb(200, 255, 150), {0, 200}, shade(kSlime, 0.6)));
  pen.stroke(top, 1, rgb(30, 60, 20), true);
}

class HiveStyle : public TileStyle {
 public:
  void wall(Pen& pen, WallPart part, int variant) const override {
    const double length = part == WallPart::Side ? 50 : 300;
    Light light = evenLight();
    // The pool at (25, 90) lights the spot where the pod is drawn below.
    if (variant == 1) light = lightPool(light, {25, 90}, 50, 0.9);
    if (variant == 2) light = lightRamp(light, 120, 1.0, 200, 1.4);
    membrane(pen, length, light, 3);
    // Ribs go every 25 over the membrane: two on a side wall, twelve on a 300-long one. The pod,
    // slime and orifice come after so they sit over the ribs.
    for (double a = 12.5; a < length; a += 25) rib(pen, a, 4.5);
    if (variant == 1) pod(pen, {25, 90});
    if (variant == 2) slimeFoot(pen, length);
    if (part == WallPart::Front) {
      // A sealed orifice where the old bulkhead was.
      const Poly hole = ellipse({150, 110}, 30, 40);
      pen.shape(hole, radial({150, 110}, 40, rgb(20, 8, 24), rgb(90, 50, 100)), kFieldInk, 1.6);
      // Eight spokes at 45° steps run from the centre to the ellipse's edge, 30 across and 40
      // down.
      for (int k = 0; k < 8; ++k) {
        const double t = 2 * std::numbers::pi * k / 8;
        pen.stroke(Poly{{150, 110}, {150 + 30 * std::cos(t), 110 + 40 * std::sin(t)}}, 1.6,
                   rgb(120, 90, 140));
      }
    }
  }

  void ceiling(Pen& pen, bool alternative) const override {
    const Light light = alternative ? lightPool(evenLight(), {150, 25}, 120, 0.7) : evenLight();
    pen.fill(rect(-60, 0, 420, 50), litPaint(solid(shade(kFlesh, 0.8)), light));
    // Eight veins start every 50 from x = -40 and head 0.3 + 0.4·hash01 rad below horizontal. They
    // are drawn before the rib bands at 12 and 37, so the bands cover them.
    for (int i = 0; i < 8; ++i)
      vein(pen, {-40 + i * 50.0, 5}, 0.3 + 0.4 * hash01(i, 5), 60, i + 70);
    for (double d : {12.0, 37.0}) {
      const Poly band = rect(-60, d - 4, 420, 8);
      pen.fill(band, linear({0, d - 4}, shade(kRib, 1.15), {0, d + 4}, shade(kRib, 0.55)));
      pen.stroke(band, 1.2, kFieldInk, true);
    }
    if (alternative) {
      // The eye.
      const Poly white = ellipse({150, 25}, 34, 17);
      pen.shape(white, radial({150, 25}, 34, rgb(255, 230, 200), rgb(200, 110, 60)), kFieldInk, 2);
      pen.fill(ellipse({150, 25}, 14, 12),
               radial({150, 25}, 14, rgb(255, 250, 120), rgb(230, 60, 20)));
      pen.fill(ellipse({150, 25}, 3, 10), rgb(20, 6, 8));
      pen.fill(circle({144, 20}, 2.5), 0xFFFFFF);
    }
  }

  void floor(Pen& pen, bool alternative) const override {
    if (alternative) {
      pen.fill(rect(-60, 0, 420, 50),
               radial({150, 25}, 190, rgb(200, 255, 150), shade(kSlime, 0.45)));
      // Eighteen bubbles are spread over x 20..280 and y 4..46 with radius 2 + 4·hash01. Each gets
      // a white highlight 0.3r up and left.
      for (int i = 0; i < 18; ++i) {
        const Pt p{20 + 260 * hash01(i, 81), 4 + 42 * hash01(i, 82)};
        const double r = 2 + 4 * hash01(i, 83);
        pen.shape(circle(p, r), rgb(170, 250, 130), rgb(40, 90, 30), 0.8);
        pen.fill(circle({p.x - r * 0.3, p.y - r * 0.3}, r * 0.3), 0xFFFFFF);
      }
      return;
    }
    // Overlapping chitin scales.
    pen.fill(rect(-60, 0, 420, 50), rgb(26, 18, 32));
    // The scales form 5 rows by 20 columns, each 26 by 15 on a 25 by 12.5 grid, so neighbours
    // overlap. Odd rows shift half a column. Later rows are drawn over earlier ones, and columns
    // -4..15 reach past both ends of -60..360.
    for (int row = 0; row < 5; ++row) {
      for (int col = -4; col < 16; ++col) {
        const Pt c{col * 25 + (row % 2) * 12.5, row * 12.5 + 6};
        const Poly scale = ellipse(c, 13, 7.5);
        const Rgb base = shade(kRib, 0.8 + 0.25 * hash01(row, col, 9));
        pen.shape(scale,
                  linear({c.x, c.y - 7}, shade(base, 1.25), {c.x, c.y + 7}, shade(base, 0.5)),
                  kFieldInk, 1);
      }
    }
  }
};

}  // namespace

// The style is a function-local static, built on the first call; the same object is returned on
// every call after that.
const TileStyle& hiveStyle() {
  static const HiveStyle style;
  return style;
}

}  // namespace art
