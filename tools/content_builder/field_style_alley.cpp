// The side story's town: the back alleys of a gangster town and the sewers
// under them. Soot-dark brick over a concrete footing, a rusty pipe, caged
// lamps, grates letting in the street light, gutters running with water.

#include "field_textures.h"
#include "field_tiles.h"

namespace art {
namespace {

const BlockLook kBrick{rgb(146, 72, 52), 0.13, rgb(104, 96, 88), 1.0, rgb(176, 100, 76), 0.04};
const BlockLook kCobble{rgb(104, 104, 112), 0.12, rgb(44, 42, 46), 1.2, rgb(140, 140, 148), 0.05};
const Rgb kConcrete = rgb(128, 124, 118);
const Rgb kRust = rgb(150, 84, 44);
const Rgb kSewer = rgb(70, 84, 52);

// Paints the concrete from b0 to b1 with a gradient lit by the wall's light, so pools and ramps
// carry down into the footing. Specks go on top, and an ink line runs along the footing's top edge
// at b0.
void concreteBand(Pen& pen, double length, double b0, double b1, const Light& light) {
  pen.fill(
      rect(0, b0, length, b1 - b0),
      litPaint(linear({0, b0}, shade(kConcrete, 1.1), {0, b1}, shade(kConcrete, 0.75)), light));
  // There is one speck per 9 units of length, jittered within its cell and kept 2 units inside the
  // band. A 50-long side wall gets i = 0..5, which is six specks; a 300-long wall gets 34.
  for (int i = 0; i * 9 < length; ++i) {
    const Pt p{i * 9 + 9 * hash01(i, 21), b0 + 2 + (b1 - b0 - 4) * hash01(i, 22)};
    pen.fill(circle(p, 0.9), shade(kConcrete, 0.6));
  }
  pen.stroke(Poly{{0, b0}, {length, b0}}, 1.2, kFieldInk);
}

void graffiti(Pen& pen, Pt at) {
  Path tag(at);
  tag.cubic({at.x + 10, at.y - 30}, {at.x + 20, at.y + 10}, {at.x + 30, at.y - 14})
      .cubic({at.x + 40, at.y - 34}, {at.x + 44, at.y + 8}, {at.x + 58, at.y - 10})
      .quad({at.x + 66, at.y - 22}, {at.x + 74, at.y - 4});
  // Each stroke is drawn twice: a wide dark pass, then a narrower colour on top. This leaves a
  // dark outline of 1 unit on the tag (6 against 4) and 0.7 on the underline (3 against 1.6).
  pen.stroke(tag.poly(), 6, rgb(30, 20, 40));
  pen.stroke(tag.poly(), 4, rgb(230, 60, 170));
  Path under({at.x - 4, at.y + 10});
  under.quad({at.x + 36, at.y + 2}, {at.x + 80, at.y + 12});
  pen.stroke(under.poly(), 3, rgb(30, 20, 40));
  pen.stroke(under.poly(), 1.6, rgb(90, 220, 240));
}

void lamp(Pen& pen, Pt c) {
  // The cap sits on the top of the 7 by 10 globe at c.y - 10. The three cage bars spread by 1.3
  // toward the bottom, and one bar crosses the middle.
  pen.shape(rect(c.x - 4, c.y - 16, 8, 6), rgb(50, 50, 54), kFieldInk, 1);
  pen.shape(ellipse(c, 7, 10),
            radial({c.x - 2, c.y - 2}, 12, rgb(255, 250, 210), rgb(240, 170, 50)), kFieldInk, 1);
  for (double dx : {-3.5, 0.0, 3.5})
    pen.stroke(Poly{{c.x + dx, c.y - 10}, {c.x + dx * 1.3, c.y + 10}}, 1, kFieldInk);
  pen.stroke(Poly{{c.x - 7, c.y}, {c.x + 7, c.y}}, 1, kFieldInk);
}

void drain(Pen& pen, double a) {
  // The drain is fixed at y 176..194, overlapping the top of the footing at 180..200. Bars every
  // 4.5 from a - 9 to a + 9 give five bars, and a green trapezoid widens below the drain down to
  // the foot.
  pen.shape(rect(a - 12, 176, 24, 18), rgb(34, 32, 30), kFieldInk, 1.2);
  for (double x = a - 9; x <= a + 9; x += 4.5)
    pen.stroke(Poly{{x, 177}, {x, 193}}, 1.6, rgb(90, 86, 80));
  pen.fill(Poly{{a - 6, 194}, {a + 6, 194}, {a + 9, 200}, {a - 9, 200}}, rgb(90, 140, 60));
}

class AlleyStyle : public TileStyle {
 public:
  void wall(Pen& pen, WallPart part, int variant) const override {
    // Side walls are 50 long and every other part is 300. The light is chosen first and handed to
    // each lit layer. Bricks and footing go down before the pipe, brackets, poster and extras that
    // must sit on top.
    const double length = part == WallPart::Side ? 50 : 300;
    Light light = evenLight();
    // The pool is centred on (25, 62), the same point where lamp is drawn below, so the glow
    // surrounds it.
    if (variant == 1) light = lightPool(light, {25, 62}, 65, 0.6);
    if (variant == 2) light = lightRamp(light, 110, 1.0, 180, 0.6);
    drawBlocks(pen, {{0, 0, length, 180}, 25, 10, 12.5, 31}, kBrick, light);
    concreteBand(pen, length, 180, 200, light);
    drawPipe(pen, -2, length + 2, 32, 3.5, kRust, light);
    // Pipe brackets are placed every 50 starting at 12.5: one on a side wall, six on a 300-long
    // wall.
    for (double a = 12.5; a < length; a += 50)
      pen.shape(rect(a - 2, 26, 4, 12), rgb(70, 60, 54), kFieldInk, 0.8);
    if (part == WallPart::Front) {
      graffiti(pen, {112, 112});
      pen.shape(rect(62, 60, 34, 46),
                linear({62, 60}, rgb(236, 226, 190), {96, 106}, rgb(186, 170, 130)), kFieldInk, 1);
      pen.fill(rect(66, 66, 26, 18), rgb(60, 50, 60));
      for (double b = 88; b < 104; b += 4)
        pen.stroke(Poly{{66, b}, {92, b}}, 1.2, rgb(120, 100, 90));
    }
    if (variant == 1) lamp(pen, {25, 62});
    if (variant == 2) {
      drain(pen, 25);
      // Each 10-unit cell gets a streak from 110 + 40·hash01 down to 178, just above the footing.
      // That makes five streaks on a side wall and thirty on a 300-long one.
      for (int i = 0; i * 10 < length; ++i) {
        const double a = i * 10 + 10 * hash01(i, 41);
        pen.stroke(Poly{{a, 110 + 40 * hash01(i, 42)}, {a + 1, 178}}, 1.2, rgb(60, 70, 40));
      }
    }
  }

  void ceiling(Pen& pen, bool alternative) const override {
    // The alternative pool is centred on (150, 25), the middle of the grate drawn at the end.
    const Light light = alternative ? lightPool(evenLight(), {150, 25}, 110, 0.45) : evenLight();
    pen.fill(rect(-60, 0, 420, 50), litPaint(solid(shade(kConcrete, 0.7)), light));
    for (double d : {0.0, 25.0, 50.0})
      pen.stroke(Poly{{-60, d}, {360, d}}, 1.5, shade(kConcrete, 0.4));
    // Two pipes running along the passage.
    for (double a : {80.0, 222.0}) {
      // The pipes span -2..52, two units beyond each end of the 0..50 depth.
      const Poly pipe = rect(a - 5, -2, 10, 54);
      pen.fill(pipe, linear({a - 5, 0}, shade(kRust, 0.6), {a + 5, 0}, shade(kRust, 1.15)));
      pen.stroke(pipe, 1, kFieldInk, true);
      pen.fill(rect(a - 6, 20, 12, 4), shade(kRust, 0.5));
    }
    if (alternative) {
      const Poly grate = rect(110, 8, 80, 34);
      pen.shape(grate, radial({150, 25}, 50, rgb(210, 230, 255), rgb(90, 120, 170)), kFieldInk,
                2.5);
      // Bars at 120, 130 … 180 give seven bars across the 110..190 grate.
      for (double a = 120; a < 190; a += 10) pen.stroke(Poly{{a, 8}, {a, 42}}, 3, rgb(40, 40, 46));
    }
  }

  void floor(Pen& pen, bool alternative) const override {
    drawBlocks(pen, {{-60, 0, 360, 50}, 12.5, 6.25, 6.25, 33}, kCobble, evenLight());
    // The plain floor gets a 12-wide gutter centred on x = 150 and returns before the water
    // branch.
    if (!alternative) {
      // A gutter down the middle.
      pen.fill(rect(144, -2, 12, 54), linear({144, 0}, rgb(50, 50, 56), {156, 0}, rgb(90, 90, 98)));
      pen.stroke(Poly{{144, -2}, {144, 52}}, 1, kFieldInk);
      pen.stroke(Poly{{156, -2}, {156, 52}}, 1, kFieldInk);
      return;
    }
    const Poly water = rect(70, -2, 160, 54);
    pen.fill(water, linear({70, 0}, shade(kSewer, 0.8), {230, 50}, shade(kSewer, 1.2)));
    // Sixteen shallow 12-wide ripple carets go at points 80 + 140·hash01 across and 3 + 44·hash01
    // deep inside the 70..230 channel.
    for (int i = 0; i < 16; ++i) {
      const double a = 80 + 140 * hash01(i, 51), d = 3 + 44 * hash01(i, 52);
      pen.stroke(Poly{{a, d}, {a + 6, d - 1}, {a + 12, d}}, 1, rgb(150, 170, 110));
    }
    // Each channel edge is stroked wide in darkened concrete, then thin in ink over it.
    for (double a : {70.0, 230.0}) {
      pen.stroke(Poly{{a, -2}, {a, 52}}, 4, shade(kConcrete, 0.8));
      pen.stroke(Poly{{a, -2}, {a, 52}}, 1, kFieldInk);
    }
  }
};

}  // namespace

// The style is a function-local static, built on the first call; the same object is returned on
// every call after that.
const TileStyle& alleyStyle() {
  static const AlleyStyle style;
  return style;
}

}  // namespace art
