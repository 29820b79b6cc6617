// The side story's battlegrounds. The floor runs from the back wall at the
// top down to the bottom edge in perspective, wide and plain where the nine
// enemy places (left) and the party (right) stand; what catches the eye sits
// on the back wall, above everyone's heads.
#include "battle_side_backgrounds.h"

#include <algorithm>
#include <cmath>

#include "shapes.h"
#include "story_kit.h"

namespace art::foe {
namespace {

using story::hash;

constexpr double kW = kFieldWidth, kH = kFieldHeight;
constexpr double kWallFoot = 118;      // where the back wall meets the floor
constexpr Pt kVanish{kW * 0.5, -160};  // the floor's lines run towards it

// The floor's lines: rows closer together towards the wall, columns fanning
// out from the vanishing point.
void floorGrid(Canvas& c, int columns, Rgb line, double width) {
  const Poly floor = rect(0, kWallFoot, kW, kH - kWallFoot);
  c.pushClip(floor);
  for (double t = 0.06; t < 1.2; t *= 1.32) {
    const double y = kWallFoot + (kH - kWallFoot) * t;
    c.stroke(Poly{{0, y}, {kW, y}}, width * (0.5 + t), line, false);
  }
  for (int k = -columns; k <= 2 * columns; ++k) {
    const double x = kW * k / columns;
    const double t = (kWallFoot - kVanish.y) / (kH - kVanish.y);
    c.stroke(Poly{{kVanish.x + (x - kVanish.x) * t, kWallFoot}, {x, kH}}, width, line, false);
  }
  c.popClip();
}

// A pool of light on the floor under a lamp, fading into `floor` (the
// floor's own paint) at its rim so no edge shows.
void lightPool(Canvas& c, Pt centre, double rx, double ry, Rgb light, double strength,
               const Paint& floor) {
  c.fill(ellipse(centre, rx, ry), [=](double x, double y) {
    const double d = std::hypot((x - centre.x) / rx, (y - centre.y) / ry);
    return mix(floor(x, y), light, strength * std::max(0.0, 1 - d) * std::max(0.0, 1 - d));
  });
}

// --- the back streets and the sewer below them ---

void backStreet(Canvas& c) {
  // Night sky between the warehouses, a sodium haze over the harbour.
  c.fill(rect(0, 0, kW, kWallFoot),
         linear({0, 0}, rgb(16, 18, 40), {0, kWallFoot}, rgb(70, 50, 70)));
  story::stars(c, 0, 0, kW, 40, 14, 71, rgb(200, 200, 230));
  // The backs of the buildings: brick, a bar's back door, a fire escape.
  story::masonry(c, rect(0, 18, 250, kWallFoot - 18), {0, 18}, 26, 11, rgb(120, 60, 48), 5);
  story::masonry(c, rect(360, 8, 250, kWallFoot - 8), {360, 8}, 24, 10, rgb(96, 74, 66), 6);
  // Between them the mouth of the storm sewer, barred, where the street's
  // water runs down to the tunnels below.
  story::masonry(c, rect(250, 30, 110, kWallFoot - 30), {250, 30}, 22, 10, rgb(88, 84, 80), 7);
  Path mouth({262, kWallFoot});
  mouth.to({262, 76}).cubic({262, 40}, {348, 40}, {348, 76}).to({348, kWallFoot});
  c.shape(mouth.poly(), radial({305, 100}, 70, rgb(10, 14, 12), rgb(40, 48, 44)), story::kInk,
          story::kLine);
  c.stroke(arc({305, 76}, 49, 40, 3.14159, 6.28318), 7, rgb(120, 110, 96), false);
  for (int k = 0; k < 6; ++k) {
    const double x = 272 + 13.0 * k;
    c.stroke(Poly{{x, k == 0 || k == 5 ? 64.0 : 52.0}, {x, kWallFoot}}, 3, rgb(70, 64, 58), false);
  }
  c.stroke(Poly{{262, 84}, {348, 84}}, 3, rgb(70, 64, 58), false);
  c.fill(
      Poly{
          {266, kWallFoot - 8}, {344, kWallFoot - 8}, {360, kWallFoot + 10}, {250, kWallFoot + 10}},
      linear({305, kWallFoot - 8}, rgb(90, 130, 90), {305, kWallFoot + 10}, rgb(50, 80, 60)));
  for (int k = 0; k < 4; ++k)
    c.stroke(Poly{{274 + 20.0 * k, 56}, {274 + 20.0 * k, 70 + 8.0 * (k % 2)}}, 2, rgb(80, 120, 80),
             false);
  // Lit windows, a neon sign, pipes and the fire escape.
  for (int k = 0; k < 3; ++k) {
    const double x = 30 + 70.0 * k;
    c.shape(rect(x, 30, 30, 26), solid(k == 1 ? rgb(40, 40, 60) : rgb(250, 210, 120)), story::kInk,
            story::kFine);
    c.stroke(Poly{{x + 15, 30}, {x + 15, 56}}, 1.5, story::kInk, false);
  }
  c.shape(rect(420, 22, 120, 30), solid(rgb(30, 20, 40)), story::kInk, story::kFine);
  c.stroke(Poly{{432, 30}, {432, 44}, {446, 44}}, 3, rgb(255, 80, 200), false);
  c.stroke(Poly{{454, 30}, {468, 44}, {482, 30}}, 3, rgb(80, 230, 255), false);
  c.stroke(Poly{{494, 30}, {494, 44}, {508, 44}, {508, 30}}, 3, rgb(255, 80, 200), false);
  c.stroke(Poly{{516, 30}, {528, 44}}, 3, rgb(80, 230, 255), false);
  c.stroke(Poly{{372, 0}, {372, kWallFoot}}, 5, rgb(60, 66, 60), false);
  c.stroke(Poly{{372, 70}, {410, 70}}, 5, rgb(60, 66, 60), false);
  for (int k = 0; k < 2; ++k) {
    const double y = 60 + 40.0 * k;
    c.stroke(Poly{{560, y}, {610, y}}, 3, rgb(40, 40, 44), false);
    for (int r = 0; r < 6; ++r)
      c.stroke(Poly{{562.0 + 8 * r, y}, {562.0 + 8 * r, y - 14}}, 1.2, rgb(40, 40, 44), false);
  }
  // Wet asphalt, a gutter running to the drain, and the manhole down.
  const Poly floor = rect(0, kWallFoot, kW, kH - kWallFoot);
  const Paint asphalt = linear({0, kWallFoot}, rgb(58, 56, 66), {0, kH}, rgb(30, 30, 36));
  c.fill(floor, asphalt);
  lightPool(c, {470, 160}, 170, 44, rgb(150, 120, 90), 0.5, asphalt);
  lightPool(c, {90, 150}, 120, 30, rgb(120, 100, 110), 0.35, asphalt);
  floorGrid(c, 10, rgb(44, 42, 50), 1.2);
  c.fill(rect(0, kWallFoot, kW, 6), solid(rgb(84, 80, 86)));
  for (int k = 0; k < 7; ++k) {
    const Pt p{40 + 560 * hash(81, k), kWallFoot + 30 + (kH - kWallFoot - 40) * hash(82, k)};
    const double r = 14 + 30 * hash(83, k) * (p.y / kH);
    c.fill(ellipse(p, r, r * 0.22),
           linear({p.x, p.y - 4}, rgb(90, 96, 120), {p.x, p.y + 4}, rgb(40, 40, 52)));
  }
  c.fill(ellipse({520, 360}, 46, 14), solid(rgb(40, 40, 44)));
  c.shape(ellipse({520, 356}, 44, 12),
          linear({480, 344}, rgb(110, 110, 116), {560, 368}, rgb(54, 54, 60)), story::kInk,
          story::kFine);
  for (int k = -2; k <= 2; ++k)
    c.stroke(Poly{{520 + 14.0 * k, 348}, {520 + 14.0 * k, 364}}, 1.4, rgb(50, 50, 56), false);
  // Litter by the walls: a crate, a bin bag.
  c.shape(rect(6, 96, 44, 34), linear({6, 96}, rgb(160, 120, 70), {50, 130}, rgb(100, 70, 40)),
          story::kInk, story::kLine);
  c.shape(ellipse({588, 126}, 26, 18), radial({580, 118}, 30, rgb(70, 74, 80), rgb(20, 20, 24)),
          story::kInk, story::kLine);
}

// --- the research laboratory ---

void laboratory(Canvas& c) {
  // Cold panelled walls, lit from strips overhead.
  c.fill(rect(0, 0, kW, kWallFoot),
         linear({0, 0}, rgb(150, 164, 176), {0, kWallFoot}, rgb(96, 108, 122)));
  for (int k = 0; k <= 10; ++k) {
    const double x = 61.0 * k;
    c.stroke(Poly{{x, 0}, {x, kWallFoot}}, 1.4, rgb(80, 90, 104), false);
  }
  c.fill(rect(0, 0, kW, 10), solid(rgb(60, 66, 76)));
  for (int k = 0; k < 4; ++k) c.fill(rect(30 + 150.0 * k, 2, 90, 6), solid(rgb(240, 250, 255)));
  // Culture tanks: glass columns of green fluid with a shape adrift inside.
  for (int k = 0; k < 3; ++k) {
    const double x = 24 + 84.0 * k;
    const Poly glass = rect(x, 18, 52, 88);
    c.fill(glass, linear({x, 18}, rgb(120, 230, 150), {x + 52, 106}, rgb(20, 100, 70)));
    c.fill(ellipse({x + 26, 62 + 6.0 * k}, 12, 18, 0.3 * k), solid(rgb(40, 90, 60)));
    for (int b = 0; b < 4; ++b)
      c.fill(circle({x + 10 + 30 * hash(91, k, b), 24 + 70 * hash(92, k, b)}, 2),
             solid(rgb(200, 255, 220)));
    c.fill(rect(x + 6, 20, 6, 84), solid(rgb(210, 255, 230)));
    c.stroke(glass, story::kLine, story::kInk, true);
    c.shape(rect(x - 4, 12, 60, 8), solid(rgb(70, 76, 86)), story::kInk, story::kFine);
    c.shape(rect(x - 4, 104, 60, 12), solid(rgb(70, 76, 86)), story::kInk, story::kFine);
  }
  // A sealed door with hazard stripes, and a bank of monitors.
  const Poly door = rect(300, 24, 96, kWallFoot - 24);
  c.shape(door, linear({300, 24}, rgb(120, 126, 136), {396, kWallFoot}, rgb(70, 76, 86)),
          story::kInk, story::kLine);
  c.pushClip(door);
  for (double x = 280; x < 400; x += 16) {
    c.fill(Poly{{x, 24}, {x + 8, 24}, {x + 18, 40}, {x + 10, 40}}, solid(rgb(230, 190, 40)));
  }
  c.popClip();
  c.stroke(Poly{{348, 40}, {348, kWallFoot}}, 2, story::kInk, false);
  c.fill(rect(404, 50, 10, 14), solid(rgb(255, 60, 40)));
  for (int k = 0; k < 3; ++k) {
    const double x = 440 + 56.0 * k;
    c.shape(rect(x, 28, 48, 34), solid(rgb(20, 30, 40)), story::kInk, story::kFine);
    for (int r = 0; r < 4; ++r) {
      c.stroke(Poly{{x + 6, 36 + 7.0 * r}, {x + 10 + 30 * hash(93, k, r), 36 + 7.0 * r}}, 1.6,
               k == 1 ? rgb(255, 120, 80) : rgb(80, 255, 160), false);
    }
  }
  c.shape(rect(430, 70, 180, 40),
          linear({430, 70}, rgb(180, 186, 196), {430, 110}, rgb(110, 116, 126)), story::kInk,
          story::kLine);
  // White tiles in perspective, a yellow line where the walkway ends.
  const Poly floor = rect(0, kWallFoot, kW, kH - kWallFoot);
  const Paint tiles = linear({0, kWallFoot}, rgb(196, 202, 208), {0, kH}, rgb(140, 148, 156));
  c.fill(floor, tiles);
  lightPool(c, {140, 200}, 170, 50, rgb(236, 242, 248), 0.6, tiles);
  lightPool(c, {460, 180}, 170, 46, rgb(236, 242, 248), 0.6, tiles);
  floorGrid(c, 12, rgb(150, 158, 168), 1.0);
  c.fill(rect(0, kWallFoot, kW, 5), solid(rgb(70, 76, 86)));
  // A spill from a burst tank, and a drain grille.
  c.fill(ellipse({90, 150}, 60, 10), solid(rgb(120, 200, 140)));
  c.shape(rect(270, 380, 70, 20), solid(rgb(90, 96, 106)), story::kInk, story::kFine);
  for (int k = 0; k < 6; ++k)
    c.stroke(Poly{{276 + 11.0 * k, 382}, {276 + 11.0 * k, 398}}, 2, rgb(40, 44, 50), false);
}

}  // namespace

std::vector<Background> backgrounds() {
  return {{"bb01.dat", backStreet}, {"bb03.dat", laboratory}};
}

}  // namespace art::foe
