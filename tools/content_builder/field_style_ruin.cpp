// The ancient ruin Ω: weathered sandstone in staggered courses with a carved
// frieze along every wall, torches where daylight falls through the broken
// roof, and standing water in the flooded halls.
#include <cmath>
#include <numbers>

#include "field_textures.h"
#include "field_tiles.h"

namespace art {
namespace {

const BlockLook kSandstone{rgb(194, 158, 108), 0.09, rgb(92, 68, 46), 1.3,
                           rgb(226, 198, 146), 0.18};
const BlockLook kPlinth{rgb(148, 118, 82), 0.06, rgb(78, 56, 38), 1.3, rgb(184, 154, 110), 0.1};
const BlockLook kSlab{rgb(128, 102, 74), 0.08, rgb(60, 44, 32), 1.3, rgb(156, 128, 94), 0.12};
const BlockLook kFlag{rgb(164, 136, 98), 0.1, rgb(84, 64, 44), 1.3, rgb(192, 166, 122), 0.15};
const Rgb kFrieze = rgb(172, 138, 94);
const Rgb kWater = rgb(36, 92, 100);

void frieze(Pen& pen, double x0, double x1, const Light& light) {
  // The frieze band 75..100 is the gap left between the two sandstone block ranges in stoneWall.
  const double y0 = 75, y1 = 100, step = 12.5;
  pen.fill(rect(x0, y0, x1 - x0, y1 - y0),
           litPaint(linear({0, y0}, shade(kFrieze, 1.12), {0, y1}, shade(kFrieze, 0.82)), light));
  Poly zig;
  // The loop starts at x0 rounded down to a step and runs a step past x1. The value of up follows
  // the parity of x/step itself, so the zigzag's phase is fixed in wall coordinates. For x0 = 0
  // and x1 = 50 that gives six points from 0 to 62.5, starting low at 94.5, then 80.5, and so on.
  for (double x = std::floor(x0 / step) * step; x <= x1 + step; x += step) {
    const bool up = static_cast<long>(std::lround(x / step)) % 2 != 0;
    zig.push_back({x, up ? 80.5 : 94.5});
    // Each dot sits on the side opposite its zigzag point, inside the triangle. It is darkened by
    // the light at its own position.
    const Pt dot{x, up ? 92.0 : 83.0};
    pen.fill(circle(dot, 1.3), shade(kFrieze, 0.5 * light(dot.x, dot.y)));
  }
  drawIncised(pen, zig, 2.2, kFrieze);
  pen.stroke(Poly{{x0, y0}, {x1, y0}}, 1.3, kSandstone.mortar);
  pen.stroke(Poly{{x0, y1}, {x1, y1}}, 1.3, kSandstone.mortar);
}

void stoneWall(Pen& pen, double length, const Light& light) {
  // Sandstone courses fill 0..75 and 100..175 and plinth blocks fill 175..200. The frieze is
  // painted last over the gap between them.
  drawBlocks(pen, {{0, 0, length, 75}, 50, 25, 25, 11}, kSandstone, light);
  drawBlocks(pen, {{0, 100, length, 175}, 50, 25, 25, 12}, kSandstone, light);
  drawBlocks(pen, {{0, 175, length, 200}, 50, 25, 0, 13}, kPlinth, light);
  frieze(pen, 0, length, light);
}

void torch(Pen& pen, double a) {
  const Rgb iron = rgb(58, 52, 50);
  pen.shape(rect(a - 5, 100, 10, 18), iron, kFieldInk, 1);
  // The handle is stroked twice, ink at 4.5 and wood at 3, which leaves a 0.75 outline. The cup
  // spans 86..94, and the fire is set at 88 in it.
  pen.stroke(Poly{{a, 114}, {a, 93}}, 4.5, kFieldInk);
  pen.stroke(Poly{{a, 114}, {a, 93}}, 3, rgb(120, 78, 44));
  pen.shape(Poly{{a - 6, 86}, {a + 6, 86}, {a + 4, 94}, {a - 4, 94}}, iron, kFieldInk, 1);
  drawFire(pen, {a, 88}, 24, 0.08);
}

// Moss and a waterline where the floor is flooded.
void wetFoot(Pen& pen, double length) {
  const Rgb moss = rgb(74, 98, 50);
  // The loop runs one cell past the end, so a side wall gets three clumps. Each clump sits at y
  // 176 + 6·hash01 with a smaller, darker lobe up and right of its centre.
  for (int i = 0; i * 25 < length + 25; ++i) {
    const Pt c{i * 25 + 12.5 * hash01(i, 5), 176 + 6 * hash01(i, 6)};
    const double rx = 7 + 5 * hash01(i, 7), ry = 4 + 3 * hash01(i, 8);
    pen.fill(ellipse(c, rx, ry),
             linear({c.x, c.y - ry}, shade(moss, 1.2), {c.x, c.y + ry}, shade(moss, 0.7)));
    pen.fill(ellipse({c.x + rx * 0.5, c.y - ry * 0.6}, rx * 0.5, ry * 0.55), shade(moss, 0.85));
  }
  // Water fills 186..200 over the moss's lower half, with a pale waterline at 186.5 and short
  // ripples every 12 below it.
  pen.fill(rect(0, 186, length, 14),
           linear({0, 186}, shade(kWater, 1.3), {0, 200}, shade(kWater, 0.7)));
  pen.stroke(Poly{{0, 186.5}, {length, 186.5}}, 1.4, rgb(150, 200, 196));
  for (int i = 0; i * 12 < length + 12; ++i) {
    const double x = i * 12 + 6 * hash01(i, 9), y = 190 + 7 * hash01(i, 10);
    pen.stroke(Poly{{x, y}, {x + 5, y}}, 0.9, rgb(110, 168, 166));
  }
}

class RuinStyle : public TileStyle {
 public:
  void wall(Pen& pen, WallPart part, int variant) const override {
    const double length = part == WallPart::Side ? 50 : 300;
    Light light = evenLight();
    // The pool at (25, 88) is centred on the torch flame drawn at x 25.
    if (variant == 1) light = lightPool(light, {25, 88}, 70, 0.55);
    if (variant == 2) light = lightRamp(light, 130, 1.0, 200, 0.62);
    stoneWall(pen, length, light);
    if (part == WallPart::Front) {
      // A worn plaque with the builders' sign on every dead end.
      const Poly plaque = rect(118, 112, 64, 54);
      pen.fill(plaque, linear({118, 112}, shade(kFrieze, 0.8), {182, 166}, shade(kFrieze, 1.05)));
      drawIncised(pen, plaque, 2.4, kFrieze, true);
      drawIncised(pen, omegaGlyph({150, 140}, 15), 3.2, kFrieze);
    }
    if (variant == 1) torch(pen, 25);
    if (variant == 2) wetFoot(pen, length);
  }

  void ceiling(Pen& pen, bool alternative) const override {
    Light light = evenLight();
    if (alternative) light = lightPool(light, {150, 25}, 110, 0.6);
    // Slabs cover depth 0..42, and the lintel fills the last 42..50.
    drawBlocks(pen, {{-60, 0, 360, 42}, 50, 21, 25, 21}, kSlab, light);
    // A lintel at the far edge of every cell marks the step to the next.
    const Poly beam = rect(-60, 42, 420, 8);
    pen.fill(
        beam,
        litPaint(linear({0, 42}, shade(kSlab.base, 1.25), {0, 50}, shade(kSlab.base, 0.8)), light));
    pen.stroke(Poly{{-60, 42}, {360, 42}}, 1.3, kSlab.mortar);
    pen.stroke(Poly{{-60, 50}, {360, 50}}, 1.3, kSlab.mortar);
    if (alternative) {
      Poly hole;
      // Eighteen points go round (150, 22) on radii 38 by 17, each scaled by 0.8 + 0.3·hash01, so
      // the broken edge is jagged.
      for (int k = 0; k < 18; ++k) {
        const double t = 2 * std::numbers::pi * k / 18, r = 0.8 + 0.3 * hash01(k, 31);
        hole.push_back({150 + 38 * r * std::cos(t), 22 + 17 * r * std::sin(t)});
      }
      // The slab is thick: past the broken edge the shaft's far side shows,
      // and the daylight above it.
      pen.fill(hole, linear({150, 10}, rgb(70, 52, 36), {150, 40}, rgb(150, 120, 84)));
      pen.pushClip(hole);
      // Inside the clip, a copy of the hole shrunk to 0.9 by 0.8 about its centre and raised 6 is
      // filled with daylight. The strip of shaft gradient left uncovered along the lower edge is
      // what shows as the slab's thickness.
      pen.fill(translate(scale(hole, {150, 22}, 0.9, 0.8), 0, -6),
               radial({150, 16}, 38, rgb(255, 255, 240), rgb(120, 180, 230)));
      pen.popClip();
      // A wide pale rim is stroked first, then a thin ink line over it.
      pen.stroke(hole, 3.5, rgb(222, 196, 150), true);
      pen.stroke(hole, 1.2, kFieldInk, true);
    }
  }

  void floor(Pen& pen, bool alternative) const override {
    if (!alternative) {
      drawBlocks(pen, {{-60, 0, 360, 50}, 50, 25, 25, 41}, kFlag, evenLight());
      // Forty small pits are scattered over x -20..320 and depth 2..48.
      for (int i = 0; i < 40; ++i) {
        const Pt p{-20 + 340 * hash01(i, 42), 2 + 46 * hash01(i, 43)};
        pen.fill(ellipse(p, 1.4, 0.9), shade(kFlag.base, 0.7));
      }
      return;
    }
    BlockLook sunk = kFlag;
    // The flooded look pulls the base 62% and the edge 50% toward the water, with mortar in
    // darkened water. The block spec passed matches the dry floor's.
    sunk.base = mix(kFlag.base, kWater, 0.62);
    sunk.edge = mix(kFlag.edge, kWater, 0.5);
    sunk.mortar = shade(kWater, 0.5);
    drawBlocks(pen, {{-60, 0, 360, 50}, 50, 25, 25, 41}, sunk, evenLight());
    // There are 22 shallow ripple carets, each 10 + 14·hash01 wide, over the sunken flags.
    for (int i = 0; i < 22; ++i) {
      const double x = -20 + 340 * hash01(i, 44), y = 3 + 44 * hash01(i, 45),
                   w = 10 + 14 * hash01(i, 46);
      pen.stroke(Poly{{x, y}, {x + w * 0.5, y - 1.2}, {x + w, y}}, 1.1, rgb(140, 200, 200));
    }
  }
};

}  // namespace

// The style is a function-local static, built on the first call; the same object is returned on
// every call after that.
const TileStyle& ruinStyle() {
  static const RuinStyle style;
  return style;
}

}  // namespace art
