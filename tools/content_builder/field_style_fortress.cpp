// The fortress "Messiah": gunmetal armour plates with red light in their
// joints, warning lamps under the ceiling, hazard stripes at the foot, the
// fortress's red eye on its screens and alarm beacons in the ceiling.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "field_textures.h"
#include "field_tiles.h"

namespace art {
namespace {

const PanelLook kArmour{rgb(76, 80, 92), rgb(20, 20, 26), rgb(124, 128, 142),
                        rgb(42, 44, 52), rgb(76, 80, 92), 0.06};
const PanelLook kDeck{rgb(58, 60, 68), rgb(18, 18, 22),    rgb(92, 94, 104),
                      rgb(34, 36, 42), rgb(110, 112, 120), 0.05};
const Rgb kRedLight = rgb(255, 60, 40);
const Rgb kOrange = rgb(255, 150, 40);

// The fortress's sign: a red eye in a triangle.
void eye(Pen& pen, Pt c, double r) {
  // With r = 24, as on the front wall, the triangle's apex is at c.y - 24 and its base at c.y +
  // 16.8, reaching 22.8 to either side. The almond lid and the pupil sit at c.y + 0.15r.
  const Poly tri{{c.x, c.y - r}, {c.x + r * 0.95, c.y + r * 0.7}, {c.x - r * 0.95, c.y + r * 0.7}};
  drawGlow(pen, tri, kRedLight, r * 0.06, true);
  Path lid({c.x - r * 0.5, c.y + r * 0.15});
  lid.quad({c.x, c.y - r * 0.3}, {c.x + r * 0.5, c.y + r * 0.15})
      .quad({c.x, c.y + r * 0.55}, {c.x - r * 0.5, c.y + r * 0.15});
  pen.fill(lid.poly(), rgb(60, 8, 8));
  pen.fill(circle({c.x, c.y + r * 0.15}, r * 0.16),
           radial({c.x, c.y + r * 0.15}, r * 0.16, rgb(255, 230, 180), kRedLight));
  pen.stroke(lid.poly(), r * 0.05, kRedLight, true);
}

void hazard(Pen& pen, double length, double b0, double b1) {
  // Dark stripes lean right: each is 6 wide at b1 and shifted by the band's height at b0. With a
  // step of 12, stripes and gaps are equal. Running from -20 to length + 20 leaves no yellow
  // corner at either end, and the clip trims the overhang.
  const Poly band = rect(0, b0, length, b1 - b0);
  pen.fill(band, rgb(230, 190, 40));
  pen.pushClip(band);
  for (double a = -20; a < length + 20; a += 12) {
    pen.fill(Poly{{a, b1}, {a + 6, b1}, {a + 6 + (b1 - b0), b0}, {a + (b1 - b0), b0}},
             rgb(24, 22, 20));
  }
  pen.popClip();
  pen.stroke(band, 1, kFieldInk, true);
}

void armourWall(Pen& pen, double length, int variant) {
  Light light = evenLight();
  if (variant == 1) light = lightPool(light, {25, 90}, 60, 0.35);
  // The top strip 0..20 carries a lamp every 25: two on a side wall, twelve on a 300-long one.
  // Panels fill 20..166, then come seams, a darker base strip and the hazard band at 184..200.
  pen.fill(rect(0, 0, length, 20), rgb(32, 32, 38));
  for (double a = 12.5; a < length; a += 25) {
    pen.shape(rect(a - 5, 7, 10, 6), radial({a, 10}, 7, rgb(255, 220, 160), kOrange), kFieldInk,
              0.8);
  }
  drawPanels(pen, {0, 20, length, 166}, 50, 73, kArmour, light, 71);
  // Using a <= length puts seams on both edges: 0 and 50 on a side wall, seven seams on a 300-long
  // wall. Each seam gets a red glow from 30 to 156.
  for (double a = 0; a <= length; a += 50) {
    pen.fill(rect(a - 2.5, 20, 5, 146), rgb(16, 14, 18));
    drawGlow(pen, Poly{{a, 30}, {a, 156}}, kRedLight, 1);
  }
  // The base strip takes a single light sample at (0, 170), so it is one flat shade across the
  // wall, scaled by 0.6.
  pen.fill(rect(0, 166, length, 18), shade(kArmour.base, 0.6 * light(0, 170)));
  hazard(pen, length, 184, 200);
  if (variant == 1) {
    // This screen sits under the variant's light pool at (25, 90). The eye at (25, 80) with r = 12
    // fits inside the 30 by 46 glass.
    pen.shape(rect(7, 52, 36, 52), rgb(30, 30, 36), kFieldInk, 1.2);
    pen.fill(rect(10, 55, 30, 46), radial({25, 78}, 30, rgb(90, 10, 14), rgb(20, 4, 6)));
    eye(pen, {25, 80}, 12);
  }
  if (variant == 2) {
    pen.shape(rect(8, 120, 34, 40), rgb(26, 26, 30), kFieldInk, 1.2);
    for (double b = 125; b < 158; b += 5) pen.stroke(Poly{{11, b}, {39, b}}, 2, rgb(70, 72, 80));
    for (int k = 0; k < 5; ++k) {
      // Five pale discs of radius 5 + 4·hash01 are placed at hashed spots above the grille,
      // starting at y 104.
      const Pt p{14 + 22 * hash01(k, 3), 104 + 18 * hash01(k, 4)};
      pen.fill(circle(p, 5 + 4 * hash01(k, 5)), rgb(210, 214, 220));
    }
  }
}

class FortressStyle : public TileStyle {
 public:
  void wall(Pen& pen, WallPart part, int variant) const override {
    const double length = part == WallPart::Side ? 50 : 300;
    armourWall(pen, length, variant);
    if (part == WallPart::Front) {
      // A dark disc of radius 32 at (150, 92) holds an eye of radius 24 set 2 lower. It is drawn
      // after the armour so it sits on top.
      pen.shape(circle({150, 92}, 32), rgb(30, 30, 36), kFieldInk, 1.6);
      eye(pen, {150, 94}, 24);
    }
  }

  void ceiling(Pen& pen, bool alternative) const override {
    pen.fill(rect(-60, 0, 420, 50), rgb(30, 30, 36));
    // Hexagonal cells, a few of them lamps.
    const double r = 9, dx = r * 1.5, dy = r * std::sqrt(3.0);
    for (int col = -6; col < 30; ++col) {
      for (int row = -1; row < 4; ++row) {
        // For negative columns col % 2 is -1 or 0. The -1 still counts as true, so odd negative
        // columns are offset as well.
        const Pt c{-60 + col * dx, row * dy + (col % 2 ? dy / 2 : 0)};
        Poly hex;
        for (int k = 0; k < 6; ++k) {
          const double t = std::numbers::pi / 3 * k;
          hex.push_back({c.x + (r - 1.2) * std::cos(t), c.y + (r - 1.2) * std::sin(t)});
        }
        // A cell becomes a lamp when its hash of (col, row) is under 0.12. This test ignores
        // alternative, so both ceilings light the same cells.
        const bool lamp = hash01(col, row, 7) < 0.12;
        // Under the alarm the plates catch its red light.
        const double alarm =
            alternative ? std::max(0.0, 1 - std::hypot(c.x - 150, (c.y - 25) * 2.5) / 110) : 0;
        const Rgb lampColour = mix(kOrange, kRedLight, alarm);
        pen.fill(hex, lamp ? radial(c, r, rgb(255, 230, 170), lampColour)
                           : linear({c.x, c.y - r}, mix(rgb(88, 90, 100), rgb(200, 60, 50), alarm),
                                    {c.x, c.y + r}, mix(rgb(50, 52, 60), rgb(120, 30, 30), alarm)));
      }
    }
    if (alternative) {
      pen.shape(rect(126, 11, 48, 28), rgb(40, 40, 46), kFieldInk, 1.5);
      pen.shape(ellipse({150, 25}, 17, 10),
                radial({146, 22}, 18, rgb(255, 220, 200), rgb(220, 20, 20)), kFieldInk, 1.2);
      pen.stroke(Poly{{137, 25}, {163, 25}}, 1.2, rgb(120, 10, 10));
    }
  }

  void floor(Pen& pen, bool alternative) const override {
    if (alternative) {
      // The alarm floor is a radial red glow from (150, 25) under bars every 10 and at depths 0,
      // 25 and 50. It returns before the deck panels are drawn.
      pen.fill(rect(-60, 0, 420, 50), radial({150, 25}, 180, rgb(255, 200, 150), rgb(150, 10, 10)));
      for (double a = -60; a <= 360; a += 10)
        pen.stroke(Poly{{a, 0}, {a, 50}}, 2.6, rgb(26, 24, 28));
      for (double d : {0.0, 25.0, 50.0}) pen.stroke(Poly{{-60, d}, {360, d}}, 3, rgb(26, 24, 28));
      return;
    }
    drawPanels(pen, {-60, 0, 360, 50}, 50, 25, kDeck, evenLight(), 72);
    // Orange glow strips run at x 70 and 230, stretched 2 past each end of the depth.
    for (double a : {70.0, 230.0}) drawGlow(pen, Poly{{a, -2}, {a, 52}}, kOrange, 1.2);
  }
};

}  // namespace

// The style is a function-local static, built on the first call; the same object is returned on
// every call after that.
const TileStyle& fortressStyle() {
  static const FortressStyle style;
  return style;
}

}  // namespace art
