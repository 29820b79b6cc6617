// Loading scenes. The main game: the ruin Ω against the setting sun, the
// sealed gate deep inside it by torchlight, and the desert at night with the
// buried laboratory's lights. The side story: the town at night, a rainy
// back alley, and the fortress "Messiah" under a red sky.
#include "field_loading.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "field_textures.h"
#include "shapes.h"

namespace art {
namespace {

// Pi, used for the arcs of the dome.
constexpr double kPi = std::numbers::pi;
// The whole view as a plane in view pixels, for the line helpers.
const PlaneMap kWholeView = upright(-1.5, -1.5, 1.5);

void sky(Canvas& c, Rgb top, Rgb horizon, double horizonY) {
  // A vertical gradient over the whole view, from the top colour at y = 0 to the horizon colour at
  // horizonY.
  c.fill(rect(0, 0, 300, 300), linear({0, 0}, top, {0, horizonY}, horizon));
}

void stars(Canvas& c, int count, double maxY, int seed) {
  for (int i = 0; i < count; ++i) {
    // Each star's position, size and colour come from hash01 keyed on the seed and index, so the
    // sky repeats on every build. Radii run from 0.5 to 1.4.
    const Pt p{300 * hash01(seed, i), maxY * hash01(seed, i, 1)};
    const double r = 0.5 + 0.9 * hash01(seed, i, 2);
    c.fill(circle(p, r), solid(mix(rgb(160, 170, 220), 0xFFFFFF, hash01(seed, i, 3))));
  }
}

// A ridge line across the picture from x = -10 to 310 with its points'
// heights drawn from the seed, filled down to the bottom.
Poly ridge(double y, double rough, int seed, int points = 14) {
  // The outline starts and ends 10 px beyond the view's edges, so no seam shows at the borders.
  Poly p{{-10, 310}};
  for (int i = 0; i <= points; ++i) {
    // points + 1 peaks, 320 / points apart; with rough 10 they lie within y ± 10.
    p.push_back({-10 + 320.0 * i / points, y + (hash01(seed, i) - 0.5) * 2 * rough});
  }
  p.push_back({310, 310});
  return p;
}

Poly dune(double y0, double y1, double crest, double height) {
  Path d({-10, 310});
  // Rises from y0 on the left edge to a crest near x = crest, then falls to y1 at the right edge
  // and closes along the bottom.
  d.to({-10, y0}).cubic({crest * 0.5, y0 - height}, {crest, y0 - height},
                        {crest + 40, (y0 + y1) / 2 - height * 0.6});
  d.quad({crest + 120, y1 + 10}, {310, y1}).to({310, 310});
  return d.poly();
}

void halo(Canvas& c, Pt p, double r, Rgb colour, Rgb background) {
  c.fill(circle(p, r), [=](double x, double y) {
    // The distance is normalised to the radius and clamped at 1, and its square root brightens the
    // falloff quickly, so the disc reaches the background colour at its rim.
    const double t = std::min(1.0, std::hypot(x - p.x, y - p.y) / r);
    return mix(colour, background, std::sqrt(t));
  });
}

void wanderer(Canvas& c, Pt feet, double h, Rgb colour) {
  // The silhouette is designed about 61 units tall; s scales it, so h = 22 gives s ≈ 0.37.
  const double s = h / 60;
  c.fill(Poly{{feet.x - 5 * s, feet.y},
              {feet.x - 2 * s, feet.y - 26 * s},
              {feet.x - 9 * s, feet.y - 46 * s},
              {feet.x - 4 * s, feet.y - 52 * s},
              {feet.x + 4 * s, feet.y - 52 * s},
              {feet.x + 9 * s, feet.y - 46 * s},
              {feet.x + 3 * s, feet.y - 26 * s},
              {feet.x + 6 * s, feet.y}},
         solid(colour));
  c.fill(circle({feet.x, feet.y - 56 * s}, 5 * s), solid(colour));
  // A wedge standing out to the right of the shoulders.
  c.fill(Poly{{feet.x + 6 * s, feet.y - 50 * s},
              {feet.x + 22 * s, feet.y - 40 * s},
              {feet.x + 6 * s, feet.y - 44 * s}},
         solid(colour));
}

void ruinAtSunset(Canvas& c) {
  // Drawn back to front: sky, sun, far ridge, ruins, then the dunes and the wanderer in front of
  // them.
  sky(c, rgb(54, 28, 84), rgb(250, 150, 70), 190);
  halo(c, {196, 170}, 60, rgb(255, 200, 110), rgb(246, 150, 76));
  c.fill(circle({196, 170}, 24), radial({196, 170}, 24, rgb(255, 250, 200), rgb(255, 190, 80)));
  c.fill(ridge(182, 10, 1), solid(rgb(130, 70, 96)));
  const Rgb ruin = rgb(62, 32, 52), rim = rgb(255, 170, 90);
  // The broken arch of the entrance and the columns beside it.
  Path arch({58, 262});
  arch.to({58, 120})
      .cubic({58, 70}, {100, 56}, {124, 60})
      .to({132, 82})
      .quad({104, 80}, {88, 118})
      .to({88, 262});
  c.fill(arch.poly(), solid(ruin));
  c.fill(Poly{{150, 262}, {150, 96}, {158, 90}, {164, 100}, {172, 92}, {178, 98}, {178, 262}},
         solid(ruin));
  c.fill(rect(142, 84, 44, 10), solid(ruin));
  for (const auto& [x, top] : {std::pair{228.0, 150.0}, std::pair{262.0, 176.0}}) {
    c.fill(Poly{{x, 262},
                {x, top + 6},
                {x + 6, top},
                {x + 12, top + 8},
                {x + 18, top + 2},
                {x + 18, 262}},
           solid(ruin));
    // A thin line in the rim colour down the column's right-hand edge.
    c.stroke(Poly{{x + 18, top + 2}, {x + 18, 240}}, 1.5, rim, false);
  }
  c.stroke(Poly{{178, 98}, {178, 240}}, 1.5, rim, false);
  c.stroke(Poly{{124, 60}, {132, 82}}, 1.5, rim, false);
  c.fill(dune(250, 236, 120, 22), linear({0, 220}, rgb(180, 96, 64), {0, 300}, rgb(80, 40, 40)));
  c.fill(dune(290, 270, 200, 30), linear({0, 250}, rgb(140, 70, 54), {0, 300}, rgb(60, 28, 34)));
  // The wanderer's feet at y = 252 fall among the nearer dune's shapes and the foot of the broken
  // arch.
  wanderer(c, {116, 252}, 22, rgb(40, 20, 30));
}

void sealedGate(Canvas& c) {
  const Rgb dark = rgb(22, 16, 22);
  c.fill(rect(0, 0, 300, 300), solid(dark));
  // Courses of stone fading into the dark, the floor running to the gate.
  const auto torchlight = [](double x, double y) {
    // Brightness peaks at 1.45 at either torch and falls off with the distance to the nearer one:
    // 63 px away it is about 0.35 + 1.1 * 0.37 ≈ 0.76.
    const double d = std::min(std::hypot(x - 44, y - 120), std::hypot(x - 256, y - 120));
    return 0.35 + 1.1 * std::exp(-d * d / 4000);
  };
  for (int row = 0; row < 12; ++row) {
    const double y = row * 22;
    for (int col = -1; col < 7; ++col) {
      // Odd rows shift by half a stone, and starting at col = -1 keeps the shifted rows covering
      // the left edge.
      const double x = col * 50 + (row % 2) * 25;
      const Rgb stone = shade(rgb(110, 80, 62), 0.7 + 0.3 * hash01(row, col, 7));
      // Each stone is 48 x 20 in a 50 x 22 cell, leaving the dark background as mortar; the paint
      // captures the stone's colour by value.
      c.fill(rect(x + 1, y + 1, 48, 20),
             [=](double px, double py) { return shade(stone, torchlight(px, py)); });
    }
  }
  c.fill(Poly{{0, 300}, {300, 300}, {210, 238}, {90, 238}},
         linear({0, 238}, rgb(60, 46, 40), {0, 300}, rgb(110, 86, 70)));
  // Floor joints spread from 12 px apart at the gate's foot to 60 px at the bottom edge, so they
  // converge towards the gate.
  for (int k = -4; k <= 4; ++k)
    c.stroke(Poly{{150.0 + k * 12, 238}, {150.0 + k * 60, 300}}, 1, rgb(40, 30, 26), false);
  const Poly gate = rect(86, 54, 128, 184);
  // The frame first, then the gate 10 px inside it, its outline and the seam down its middle.
  c.fill(rect(76, 44, 148, 194), linear({76, 44}, rgb(120, 96, 74), {224, 238}, rgb(60, 46, 40)));
  c.fill(gate, linear({86, 54}, rgb(104, 84, 66), {214, 238}, rgb(50, 38, 34)));
  c.stroke(gate, 2, rgb(20, 14, 14), true);
  c.stroke(Poly{{150, 54}, {150, 238}}, 2, rgb(20, 14, 14), false);
  // kWholeView makes design units equal view pixels, so the glow helpers take the same coordinates
  // as the canvas calls.
  Pen pen(c, kWholeView);
  drawGlow(pen, omegaGlyph({150, 130}, 26), rgb(90, 230, 255), 2.4);
  // The two glow lines follow the seam above and below the glyph.
  drawGlow(pen, Poly{{150, 58}, {150, 94}}, rgb(90, 230, 255), 1.4);
  drawGlow(pen, Poly{{150, 166}, {150, 234}}, rgb(90, 230, 255), 1.4);
  for (double x : {44.0, 256.0}) {
    c.fill(Poly{{x - 4, 160}, {x + 4, 160}, {x + 3, 128}, {x - 3, 128}}, solid(rgb(70, 44, 30)));
    c.fill(Poly{{x - 8, 122}, {x + 8, 122}, {x + 5, 130}, {x - 5, 130}}, solid(rgb(60, 54, 50)));
    // Handle, bowl and flame, in that order, at each torch.
    drawFire(c, {x, 124}, 34, 0.06);
  }
}

void desertNight(Canvas& c) {
  sky(c, rgb(6, 8, 26), rgb(44, 56, 100), 200);
  stars(c, 90, 190, 3);
  halo(c, {226, 64}, 46, rgb(120, 130, 170), rgb(20, 26, 56));
  // The moon's shading is centred up and left of the disc.
  c.fill(circle({226, 64}, 22), radial({220, 58}, 26, rgb(255, 255, 236), rgb(200, 206, 220)));
  for (const auto& [p, r] :
       {std::pair{Pt{218, 58}, 4.0}, std::pair{Pt{232, 72}, 3.0}, std::pair{Pt{228, 54}, 2.0}}) {
    c.fill(circle(p, r), solid(rgb(200, 200, 210)));
  }
  c.fill(ridge(196, 8, 5), solid(rgb(30, 30, 58)));
  // The dome of the buried laboratory breaking the sand, its lines still lit.
  const Poly dome = arc({110, 214}, 70, 46, kPi, 2 * kPi, 32);
  c.fill(dome, linear({60, 170}, rgb(70, 80, 110), {170, 214}, rgb(24, 28, 46)));
  for (double a : {1.2, 1.45, 1.7}) {
    Poly line;
    for (int i = 0; i <= 12; ++i) {
      const double t = kPi + kPi * i / 12.0;
      // Each line is the dome's outline squeezed horizontally by cos(a - 1.45).
      line.push_back({110 + 70 * std::cos(t) * std::cos(a - 1.45), 214 + 46 * std::sin(t)});
    }
    c.stroke(line, 1.2, rgb(80, 230, 250), false);
  }
  c.stroke(Poly{{40, 200}, {180, 200}}, 1.2, rgb(80, 230, 250), false);
  c.fill(dune(236, 226, 160, 26), linear({0, 200}, rgb(70, 72, 110), {0, 300}, rgb(20, 20, 40)));
  c.fill(dune(286, 262, 60, 24), linear({0, 240}, rgb(50, 50, 86), {0, 300}, rgb(14, 14, 30)));
  wanderer(c, {244, 236}, 20, rgb(10, 10, 22));
}

void cityAtNight(Canvas& c) {
  sky(c, rgb(20, 10, 40), rgb(90, 40, 90), 230);
  stars(c, 40, 120, 11);
  c.fill(circle({60, 50}, 16), radial({56, 46}, 18, rgb(255, 250, 230), rgb(220, 210, 200)));
  // Layer 0 is drawn first and stands 30 px higher, with heights of 100 to 190; layer 1 is lower
  // and darker and covers it.
  for (int layer = 0; layer < 2; ++layer) {
    double x = -10;
    int i = 0;
    while (x < 310) {
      const double w = 22 + 30 * hash01(layer, i),
                   h = (layer ? 60 : 100) + 90 * hash01(layer, i, 1);
      const Rgb wall = layer ? rgb(26, 18, 36) : rgb(50, 36, 66);
      c.fill(rect(x, 300 - h - (layer ? 0 : 30), w, h + 30), solid(wall));
      // Windows on a 7 x 10 grid from 8 px below the roof down to y = 290.
      for (double wy = 300 - h - (layer ? 0 : 30) + 8; wy < 290; wy += 10) {
        for (double wx = x + 4; wx < x + w - 5; wx += 7) {
          // About a third of the window cells are lit, chosen by their position and layer.
          if (hash01(static_cast<int>(wx), static_cast<int>(wy), layer) < 0.35) {
            c.fill(rect(wx, wy, 3, 4), solid(layer ? rgb(255, 210, 120) : rgb(200, 170, 120)));
          }
        }
      }
      x += w + 2;
      ++i;
    }
  }
  Pen pen(c, kWholeView);
  drawGlow(pen, Poly{{40, 180}, {40, 230}}, rgb(255, 80, 200), 1.6);
  // The closed rectangle sign, then the zig-zag inside it.
  drawGlow(pen, rect(190, 150, 60, 18), rgb(90, 220, 255), 1.4, true);
  drawGlow(pen, Poly{{198, 159}, {208, 154}, {218, 162}, {228, 154}, {240, 160}}, rgb(255, 230, 90),
           1.2);
}

void rainyAlley(Canvas& c) {
  c.fill(rect(0, 0, 300, 300), solid(rgb(14, 14, 22)));
  // Brick walls closing in on both sides, a lamp halfway down.
  for (int side : {-1, 1}) {
    const double nearX = side < 0 ? 0 : 300, farX = side < 0 ? 120 : 180;
    // Each wall narrows from the view's edge to the far opening between x = 120 and 180, y = 90
    // and 200.
    const Poly wall{{nearX, 0}, {farX, 90}, {farX, 200}, {nearX, 300}};
    c.fill(wall, linear({nearX, 0}, rgb(90, 44, 40), {farX, 0}, rgb(30, 18, 20)));
    for (int row = 1; row < 16; ++row) {
      const double t = row / 16.0;
      // Fifteen brick courses, each joining the same fraction of the near edge and the far edge,
      // so the courses converge.
      c.stroke(Poly{{nearX, 300 * t}, {farX, 90 + 110 * t}}, 0.8, rgb(20, 12, 14), false);
    }
  }
  c.fill(Poly{{0, 300}, {120, 200}, {180, 200}, {300, 300}},
         linear({0, 200}, rgb(30, 30, 40), {0, 300}, rgb(60, 60, 76)));
  // Halo, light cone, lamp disc, then the bracket holding the lamp.
  halo(c, {214, 110}, 40, rgb(120, 96, 60), rgb(34, 22, 26));
  c.fill(Poly{{214, 116}, {160, 300}, {272, 300}},
         linear({214, 116}, rgb(96, 84, 66), {214, 300}, rgb(56, 54, 60)));
  c.fill(circle({214, 110}, 7), radial({214, 110}, 7, rgb(255, 250, 220), rgb(255, 200, 100)));
  c.stroke(Poly{{214, 102}, {236, 96}, {250, 96}}, 2.4, rgb(20, 20, 24), false);
  for (int i = 0; i < 5; ++i) {
    // Five puddles scattered over the floor between y = 250 and 290.
    const Pt p{60 + 180 * hash01(i, 21), 250 + 40 * hash01(i, 22)};
    c.fill(ellipse(p, 20 + 14 * hash01(i, 23), 3), solid(rgb(120, 110, 100)));
  }
  // With s = 44 / 60 the head is centred near y = 195, so the two dark shapes that follow sit on
  // it as a hat's crown and brim.
  wanderer(c, {140, 236}, 44, rgb(10, 10, 14));
  c.fill(Poly{{128, 191}, {152, 191}, {148, 185}, {132, 185}}, solid(rgb(10, 10, 14)));
  c.fill(rect(124, 190, 32, 3), solid(rgb(10, 10, 14)));
  // Rain last, over everything: 140 streaks from x = -5 to 305, each slanting 4 px left over 14 px
  // down.
  for (int i = 0; i < 140; ++i) {
    const Pt p{310 * hash01(i, 31) - 5, 300 * hash01(i, 32)};
    c.stroke(Poly{p, {p.x - 4, p.y + 14}}, 0.8, rgb(150, 160, 190), false);
  }
}

void fortressUnderRedSky(Canvas& c) {
  sky(c, rgb(40, 6, 10), rgb(220, 70, 40), 230);
  // Beams from (x, 200), each 300 long at angle a from the vertical and 32 px wide at the far end;
  // for a = -0.5 the tip lies near (-74, -63), outside the view.
  for (const auto& [x, a] : {std::pair{70.0, -0.5}, std::pair{230.0, 0.45}}) {
    const Pt base{x, 200};
    c.fill(Poly{base,
                {base.x + 300 * std::sin(a) - 16, base.y - 300 * std::cos(a)},
                {base.x + 300 * std::sin(a) + 16, base.y - 300 * std::cos(a)}},
           solid(rgb(240, 140, 100)));
  }
  // The fortress: stepped towers round a tall spire, lit by red windows.
  const Rgb mass = rgb(20, 10, 16);
  // Stepped masses, each narrower and higher, topped by the spire and a thin mast.
  c.fill(rect(30, 200, 240, 100), solid(mass));
  c.fill(rect(60, 150, 180, 60), solid(mass));
  c.fill(rect(96, 96, 108, 60), solid(mass));
  c.fill(Poly{{132, 96}, {142, 20}, {158, 20}, {168, 96}}, solid(mass));
  c.stroke(Poly{{150, 20}, {150, 4}}, 1.5, mass, false);
  for (const auto& [x, y] : {std::pair{40.0, 190.0}, std::pair{246.0, 186.0}}) {
    c.fill(rect(x, y, 14, 30), solid(mass));
  }
  for (int i = 0; i < 40; ++i) {
    const Pt p{40 + 220 * hash01(i, 41), 110 + 170 * hash01(i, 42)};
    // Window candidates are kept only below y = 150 or between x = 100 and 200.
    if (p.y > 150 || (p.x > 100 && p.x < 200))
      c.fill(rect(p.x, p.y, 4, 2), solid(rgb(255, 60, 40)));
  }
  // A red light at the spire, fading into the fortress colour.
  halo(c, {150, 40}, 10, rgb(255, 60, 40), mass);
  c.fill(ridge(280, 6, 9), solid(rgb(10, 4, 8)));
}

}  // namespace

void paintLoadingScene(Canvas& c, bool side, int n) {
  // side picks the side story's scenes; n selects 1 to 3, and any other n leaves the canvas as it
  // is.
  if (side) {
    if (n == 1) cityAtNight(c);
    if (n == 2) rainyAlley(c);
    if (n == 3) fortressUnderRedSky(c);
    return;
  }
  if (n == 1) ruinAtSunset(c);
  if (n == 2) sealedGate(c);
  if (n == 3) desertNight(c);
}

}  // namespace art
