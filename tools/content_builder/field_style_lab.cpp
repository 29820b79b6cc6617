// The buried laboratory of the ancients: steel panels under a duct of
// conduits, a cyan light line along every wall, wall screens beside the
// bright ceiling lights and glowing shafts under the floor gratings.

#include "field_textures.h"
#include "field_tiles.h"

namespace art {
namespace {

const PanelLook kSteel{rgb(118, 130, 146), rgb(36, 40, 50),    rgb(176, 188, 204),
                       rgb(70, 78, 94),    rgb(150, 160, 178), 0.05};
const PanelLook kBase{rgb(78, 86, 100), rgb(30, 34, 42),  rgb(120, 130, 146),
                      rgb(46, 52, 62),  rgb(78, 86, 100), 0.03};
const PanelLook kCeilingPanel{rgb(92, 102, 118), rgb(30, 34, 42),   rgb(132, 144, 160),
                              rgb(58, 64, 78),   rgb(92, 102, 118), 0.04};
const PanelLook kFloorPlate{rgb(84, 90, 100), rgb(28, 30, 36),    rgb(120, 128, 140),
                            rgb(50, 54, 62),  rgb(130, 138, 150), 0.05};
const Rgb kCyan = rgb(70, 230, 250);
const Rgb kDuct = rgb(96, 104, 116);

// The ancients' sign on steel: a ring around their Ω.
void emblem(Pen& pen, Pt c, double r) {
  // The emblem is a steel disc with a diagonal gradient, a glowing ring at 0.78r and the glyph at
  // 0.42r; the front wall passes r = 30.
  pen.shape(circle(c, r),
            linear({c.x - r, c.y - r}, rgb(150, 162, 178), {c.x + r, c.y + r}, rgb(76, 84, 98)),
            kFieldInk, 1.4);
  drawGlow(pen, circle(c, r * 0.78), kCyan, 1.4, true);
  const Poly o = omegaGlyph(c, r * 0.42);
  drawGlow(pen, o, kCyan, 1.6);
}

void screen(Pen& pen, double a0, double b0, double w, double h) {
  const Poly frame = rect(a0, b0, w, h);
  pen.shape(frame, rgb(44, 48, 58), kFieldInk, 1.2);
  const Poly glass = rect(a0 + 3, b0 + 3, w - 6, h - 6);
  pen.fill(glass, linear({a0, b0}, rgb(30, 110, 120), {a0 + w, b0 + h}, rgb(8, 40, 52)));
  // Text lines go every 7 from b0 + 10 while they stay 4 short of the bottom, so h = 50 gives i =
  // 0..5, six lines. Lengths are (w - 14)·(0.35 + 0.6·hash01), which is 8.4 to 22.8 for the
  // 38-wide screen. The first line is brighter.
  for (int i = 0; 10 + i * 7 < h - 4; ++i) {
    const double len = (w - 14) * (0.35 + 0.6 * hash01(i, 3));
    pen.stroke(Poly{{a0 + 7, b0 + 10 + i * 7}, {a0 + 7 + len, b0 + 10 + i * 7}}, 1.8,
               i == 0 ? rgb(200, 255, 250) : rgb(90, 220, 220));
  }
  // A glare line crosses the glass from the lower left to the top middle.
  pen.stroke(Poly{{a0 + 5, b0 + h - 8}, {a0 + w * 0.5, b0 + 6}}, 1.2, rgb(70, 150, 160));
}

void vent(Pen& pen, double a0, double b0, double w, double h) {
  pen.shape(rect(a0, b0, w, h), rgb(40, 44, 52), kFieldInk, 1);
  // Slats run every 4 from b0 + 4 while below b0 + h - 2. With b0 164 and h 30 that is 168..188,
  // six slats.
  for (double y = b0 + 4; y < b0 + h - 2; y += 4)
    pen.stroke(Poly{{a0 + 3, y}, {a0 + w - 3, y}}, 1.6, rgb(90, 98, 110));
}

void steelWall(Pen& pen, double length, int variant) {
  Light light = evenLight();
  if (variant == 1) light = lightPool(light, {25, 66}, 60, 0.4);
  if (variant == 2) light = lightRamp(light, 120, 1.0, 200, 1.35);
  // The duct under the ceiling.
  pen.fill(rect(0, 0, length, 24), shade(kDuct, 0.55 * light(0, 0)));
  drawPipe(pen, 0, length, 7, 4.5, rgb(150, 120, 70), light);
  drawPipe(pen, 0, length, 17, 4.5, kDuct, light);
  drawPanels(pen, {0, 24, length, 148}, 50, 62, kSteel, light, 5);
  // The light line.
  pen.fill(rect(0, 148, length, 10), rgb(24, 28, 36));
  // The cyan line is centred in the dark 148..158 strip and runs 5 past each end.
  drawGlow(pen, Poly{{-5, 153}, {length + 5, 153}}, kCyan, 2);
  drawPanels(pen, {0, 158, length, 200}, 25, 42, kBase, light, 6);
  // Every 25-wide base panel gets a grille of five strokes from 168 to 188.
  for (double a = 0; a < length; a += 25) {
    for (double y = 168; y < 192; y += 5)
      pen.stroke(Poly{{a + 6, y}, {a + 19, y}}, 1.4, rgb(34, 38, 46));
  }
  // The screen spans 6..44 by 40..90, around the variant's light pool at (25, 66).
  if (variant == 1) screen(pen, 6, 40, 38, 50);
  if (variant == 2) {
    // The vent covers the first base grille, and a second cyan glow runs at 197 along the foot.
    vent(pen, 8, 164, 34, 30);
    drawGlow(pen, Poly{{-5, 197}, {length + 5, 197}}, kCyan, 1.5);
  }
}

class LabStyle : public TileStyle {
 public:
  void wall(Pen& pen, WallPart part, int variant) const override {
    const double length = part == WallPart::Side ? 50 : 300;
    steelWall(pen, length, variant);
    // The emblem is drawn after the wall, centred at (150, 86) above the light line.
    if (part == WallPart::Front) emblem(pen, {150, 86}, 30);
  }

  void ceiling(Pen& pen, bool alternative) const override {
    // The alternative pool is centred on (150, 25), the middle of the lamp drawn below.
    const Light light = alternative ? lightPool(evenLight(), {150, 25}, 120, 0.5) : evenLight();
    drawPanels(pen, {-60, 0, 360, 50}, 50, 25, kCeilingPanel, light, 7);
    if (!alternative) {
      // A light tube running down the middle of the corridor.
      pen.shape(rect(138, -2, 24, 54), rgb(40, 46, 56), kFieldInk, 1);
      pen.fill(rect(142, -2, 16, 54),
               linear({142, 0}, rgb(200, 250, 255), {158, 0}, rgb(120, 200, 230)));
      pen.stroke(Poly{{150, -2}, {150, 52}}, 2, 0xFFFFFF);
      return;
    }
    const Poly lamp = rect(105, 6, 90, 38);
    pen.shape(lamp, rgb(40, 46, 56), kFieldInk, 1.2);
    pen.fill(rect(110, 10, 80, 30), radial({150, 25}, 50, rgb(255, 255, 255), rgb(140, 220, 240)));
    // Bars at 130, 150 and 170 and one crossbar at 25 split the 110..190 lamp glass.
    for (double a = 130; a < 190; a += 20) pen.stroke(Poly{{a, 10}, {a, 40}}, 2, rgb(60, 70, 84));
    pen.stroke(Poly{{110, 25}, {190, 25}}, 2, rgb(60, 70, 84));
  }

  void floor(Pen& pen, bool alternative) const override {
    if (!alternative) {
      drawPanels(pen, {-60, 0, 360, 50}, 50, 25, kFloorPlate, evenLight(), 8);
      // Tread: short raised dashes in two directions.
      for (int i = -6; i < 18; ++i) {
        for (int j = 0; j < 8; ++j) {
          const double a = i * 12.5 + 6, d = j * 6.25 + 3;
          const Poly dash = (i + j) % 2 ? Poly{{a - 3, d - 1}, {a + 3, d + 1}}
                                        : Poly{{a - 3, d + 1}, {a + 3, d - 1}};
          pen.stroke(dash, 1.4, rgb(112, 120, 132));
        }
      }
      return;
    }
    // The alternative floor is a glowing shaft under a grate of bars every 12.5 across and every
    // 6.25 deep, with heavier ink at depths 0 and 50.
    pen.fill(rect(-60, 0, 420, 50), radial({150, 25}, 170, rgb(170, 250, 255), rgb(20, 90, 120)));
    for (double a = -60; a <= 360; a += 12.5)
      pen.stroke(Poly{{a, 0}, {a, 50}}, 2.4, rgb(40, 46, 56));
    for (double d = 0; d <= 50; d += 6.25)
      pen.stroke(Poly{{-60, d}, {360, d}}, 1.6, rgb(56, 62, 74));
    for (double d : {0.0, 50.0}) pen.stroke(Poly{{-60, d}, {360, d}}, 3, kFieldInk);
  }
};

}  // namespace

// The style is a function-local static, built on the first call; the same object is returned on
// every call after that.
const TileStyle& labStyle() {
  static const LabStyle style;
  return style;
}

}  // namespace art
