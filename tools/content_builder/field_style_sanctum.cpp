// "Saint", the sanctum of the destroyer god: pale marble set with gold,
// dark red stone below, red glass windows and banners bearing the god's
// horned sign, coffered ceilings and a checkered floor with a red carpet.
#include <cmath>
#include <numbers>

#include "field_textures.h"
#include "field_tiles.h"

namespace art {
namespace {

// The marble's crack chance is 0; its lines come from marbleVeins instead.
const BlockLook kMarble{rgb(226, 214, 208), 0.04, rgb(176, 134, 58), 1.1, rgb(246, 240, 236), 0.0};
const BlockLook kRedStone{rgb(120, 30, 34), 0.06, rgb(60, 12, 14), 1.2, rgb(160, 56, 56), 0.0};
const Rgb kGold = rgb(214, 170, 60);
const Rgb kRed = rgb(200, 28, 30);
// Rivet equals base, so drawPanels puts no rivets on the coffers.
const PanelLook kCoffer{rgb(104, 20, 24), rgb(120, 90, 36), rgb(236, 196, 90),
                        rgb(130, 92, 30), rgb(104, 20, 24), 0.03};

// Both ends have x = 0, so the gradient runs only along b, from bright gold at b0 to bronze at b1.
Paint gold(double b0, double b1) {
  return linear({0, b0}, rgb(255, 236, 150), {0, b1}, rgb(150, 104, 30));
}

void marbleVeins(Pen& pen, double length) {
  // One vein per 20 units plus one: length 50 gives i = 0..3, since 80 is not below 70. Seeding by
  // i repeats the same veins wherever the same i is drawn.
  for (int i = 0; i * 20 < length + 20; ++i) {
    drawCrack(pen, {i * 20 + 20 * hash01(i, 1), 20 + 140 * hash01(i, 2)}, 40, 0.4 + hash01(i, 3),
              0.7, rgb(190, 180, 180), i);
  }
}

void marbleWall(Pen& pen, double length, const Light& light) {
  // Marble spans 16..168: 152 / 38 is exactly four courses.
  drawBlocks(pen, {{0, 16, length, 168}, 50, 38, 25, 61}, kMarble, light);
  marbleVeins(pen, length);
  // Cornice and dado in gold, red stone below.
  pen.fill(rect(0, 0, length, 16), litPaint(gold(0, 16), light));
  pen.stroke(Poly{{0, 5}, {length, 5}}, 1, rgb(130, 90, 30));
  for (double a = 12.5; a < length; a += 25)
    pen.shape(circle({a, 10.5}, 2.4), kRed, rgb(90, 40, 10), 0.8);
  pen.stroke(Poly{{0, 16}, {length, 16}}, 1.2, kFieldInk);
  // One 26-high red course; the gold dado drawn next covers its top edge.
  drawBlocks(pen, {{0, 174, length, 200}, 50, 26, 0, 62}, kRedStone, light);
  pen.fill(rect(0, 168, length, 7), litPaint(gold(168, 175), light));
  pen.stroke(Poly{{0, 168}, {length, 168}}, 1.1, kFieldInk);
  pen.stroke(Poly{{0, 175}, {length, 175}}, 1.1, kFieldInk);
}

// Builds the arch's right half out to halfWidth and down, then mirrors it about a; for half-width
// 14 at top 34 the side is reached at b = 34 + 28 = 62.
void window(Pen& pen, double a, double top, double bottom, double halfWidth) {
  Path right({a, top});
  right.quad({a + halfWidth, top + halfWidth * 0.6}, {a + halfWidth, top + halfWidth * 2})
      .to({a + halfWidth, bottom});
  right.to({a, bottom});
  const Poly glass = symmetric(right.poly(), a);
  pen.fill(glass,
           radial({a, (top + bottom) / 2}, bottom - top, rgb(255, 180, 120), rgb(150, 10, 20)));
  // Leading and sigil stay inside the glass; the frame is stroked after popClip, gold under a thin
  // ink line.
  pen.pushClip(glass);
  // Bars every 18 from top + 20: six of them for 34..150.
  for (double b = top + 20; b < bottom; b += 18)
    pen.stroke(Poly{{a - 30, b}, {a + 30, b + 6}}, 1.2, rgb(60, 20, 20));
  pen.stroke(Poly{{a, top}, {a, bottom}}, 1.4, rgb(60, 20, 20));
  destroyerSigil(pen, {a, top + 45}, 10, rgb(255, 230, 120), 1.6);
  pen.popClip();
  pen.stroke(glass, 3, kGold, true);
  pen.stroke(glass, 1, kFieldInk, true);
}

void banner(Pen& pen, double a, double w) {
  const double l = a - w / 2, r = a + w / 2;
  pen.shape(rect(l - 3, 22, w + 6, 4), gold(22, 26), kFieldInk, 1);
  const Poly cloth{{l, 26}, {r, 26}, {r, 140}, {a, 152}, {l, 140}};
  pen.fill(cloth, linear({l, 0}, rgb(200, 30, 36), {r, 0}, rgb(110, 10, 16)));
  pen.stroke(Poly{{l + 3, 28}, {l + 3, 138}, {a, 148}, {r - 3, 138}, {r - 3, 28}}, 1.8, kGold);
  destroyerSigil(pen, {a, 80}, 10, kGold, 2.2);
  pen.stroke(cloth, 1.2, kFieldInk, true);
}

class SanctumStyle : public TileStyle {
 public:
  void wall(Pen& pen, WallPart part, int variant) const override {
    const double length = part == WallPart::Side ? 50 : 300;
    Light light = evenLight();
    // Brightness 1.25 at the window's middle, fading to 1 at 70 units.
    if (variant == 1) light = lightPool(light, {25, 90}, 70, 0.25);
    marbleWall(pen, length, light);
    if (variant == 1) window(pen, 25, 34, 150, 14);
    if (variant == 2) banner(pen, 25, 26);
    // The gold ring's gradient spans 58..126, its full 92 ± 34 extent.
    if (part == WallPart::Front) {
      pen.shape(circle({150, 92}, 34), gold(58, 126), kFieldInk, 1.6);
      pen.fill(circle({150, 92}, 28), radial({150, 92}, 28, rgb(170, 30, 30), rgb(80, 6, 10)));
      destroyerSigil(pen, {150, 98}, 18, kGold, 3);
    }
  }

  void ceiling(Pen& pen, bool alternative) const override {
    const Light light = alternative ? lightPool(evenLight(), {150, 25}, 120, 0.5) : evenLight();
    // Panels 50 by 25 give two rows; columns start at floor(-60 / 50) = -2 so the whole band is
    // covered.
    drawPanels(pen, {-60, 0, 360, 50}, 50, 25, kCoffer, light, 63);
    for (double a = -50; a <= 350; a += 50) {
      // One gold boss on each coffer's centre: a + 25 across, and d = 12.5 or 37.5.
      for (double d : {12.5, 37.5}) pen.fill(circle({a + 25, d}, 2.5), kGold);
    }
    if (alternative) {
      // A ring of red lamps hung from the vault.
      pen.stroke(ellipse({150, 25}, 40, 16), 4, kGold, true);
      pen.stroke(ellipse({150, 25}, 40, 16), 1.2, kFieldInk, true);
      for (int k = 0; k < 8; ++k) {
        // Half steps keep the eight lamps off the ring's ends: 22.5° plus multiples of 45°.
        const double t = 2 * std::numbers::pi * (k + 0.5) / 8;
        const Pt p{150 + 40 * std::cos(t), 25 + 16 * std::sin(t)};
        pen.shape(circle(p, 4), radial(p, 4, rgb(255, 230, 160), rgb(220, 30, 20)), kFieldInk, 0.8);
      }
    }
  }

  void floor(Pen& pen, bool alternative) const override {
    for (int row = 0; row < 2; ++row) {
      for (int col = -3; col < 15; ++col) {
        // C++ % keeps the sign (-3 % 2 is -1), so testing != 0 keeps the checker alternating
        // through negative columns.
        const bool dark = (row + col) % 2 != 0;
        const Rgb base = dark ? rgb(44, 30, 34) : rgb(222, 212, 206);
        const double a = col * 25, d = row * 25;
        pen.fill(rect(a, d, 25, 25),
                 linear({a, d}, shade(base, 1.08), {a + 25, d + 25}, shade(base, 0.86)));
      }
    }
    for (double a = -75; a <= 375; a += 25)
      pen.stroke(Poly{{a, 0}, {a, 50}}, 0.8, rgb(120, 100, 90));
    pen.stroke(Poly{{-75, 25}, {375, 25}}, 0.8, rgb(120, 100, 90));
    if (alternative) {
      // The carpet overhangs the band by 2 in d so neither end shows.
      const Poly carpet = rect(92, -2, 116, 54);
      pen.fill(carpet, linear({92, 0}, rgb(170, 16, 24), {208, 50}, rgb(120, 8, 14)));
      for (double a : {100.0, 200.0}) pen.stroke(Poly{{a, -2}, {a, 52}}, 4, kGold);
      for (double d = 6; d < 50; d += 12.5)
        pen.fill(Poly{{150, d - 4}, {156, d}, {150, d + 4}, {144, d}}, kGold);
      pen.stroke(Poly{{92, -2}, {92, 52}}, 1.2, kFieldInk);
      pen.stroke(Poly{{208, -2}, {208, 52}}, 1.2, kFieldInk);
    }
  }
};

}  // namespace

const TileStyle& sanctumStyle() {
  // A function-local static: one shared style, made on the first call.
  static const SanctumStyle style;
  return style;
}

}  // namespace art
