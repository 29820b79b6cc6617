// The main game's four battle grounds, in the colours of the field art of
// each area: the carved sandstone halls of the ruin, the ancients' steel
// laboratory, the sealed vault of the blood orb and the sanctum of Morak.
#include "battle_backgrounds_main.h"

#include <cmath>
#include <numbers>

#include "battle_stage.h"

namespace art::fray {
namespace {

constexpr double kPi = std::numbers::pi;
// Shared by the laboratory's wall glows, floor seams and column strips.
const Rgb kCyan = rgb(70, 230, 250);

// Paints the whole field in one colour first, so any spot the later layers leave bare still gets a
// colour in these opaque backgrounds.
void darkness(Canvas& c, Rgb colour) {
  c.fill(rect(0, 0, kFieldWidth, kFieldHeight), solid(colour));
}

// A line of light along the wall at height b: halo, line, core.
void wallGlow(Canvas& c, double b, Rgb colour, double width) {
  // The four strokes go from widest and darkest to narrowest and lightest, each over the last;
  // width 2 gives 6, 3.6, 2 and 0.8. The line runs 10 past each side of the field.
  const Brush w(c, wallMap());
  const Poly line{{-10, b}, {kFieldWidth + 10, b}};
  w.stroke(line, width * 3, shade(colour, 0.35));
  w.stroke(line, width * 1.8, shade(colour, 0.7));
  w.stroke(line, width, colour);
  w.stroke(line, width * 0.4, mix(colour, 0xFFFFFF, 0.7));
}

// --- Areas 1 to 3: the ruin Ω. Sandstone courses under a carved frieze,
//     pillars with torches, a dark doorway, worn flagstones.

void frieze(Canvas& c, double b0, double b1) {
  const Brush w(c, wallMap());
  const Rgb stone = rgb(168, 134, 92);
  // Callers pass b1 as the higher, more negative edge, so the height b0 - b1 is positive: (-60,
  // -84) gives 24. The gradient is lighter at b1 and darker at b0.
  w.fill(rect(-10, b1, kFieldWidth + 20, b0 - b1),
         linear({0, b1}, litAt(w, {300, b1}, shade(stone, 1.15)), {0, b0},
                litAt(w, {300, b0}, shade(stone, 0.8))));
  Poly zig;
  // Points lie 14 apart and alternate 4 inside each edge. In C++, -1 % 2 is -1, which counts as
  // true, so the first point at x=-14 sits by b1. The loop stops at i=45, so the last point is at
  // 616, past the field's 610.
  for (int i = -1; i * 14 < kFieldWidth + 14; ++i)
    zig.push_back({i * 14.0, i % 2 ? b1 + 4 : b0 - 4});
  w.stroke(zig, 2.4, shade(stone, 0.55));
  // The copy 1.2 lower and lighter sets a highlight under the dark zigzag.
  w.stroke(translate(zig, 0, 1.2), 1, shade(stone, 1.2));
  w.stroke(Poly{{-10, b0}, {kFieldWidth + 10, b0}}, 1.4, kInk);
  w.stroke(Poly{{-10, b1}, {kFieldWidth + 10, b1}}, 1.4, kInk);
}

void doorway(Canvas& c, double a, double width, double height) {
  const Brush w(c, wallMap());
  // The sides rise from 0 to -height + width/2, and two quadratic curves close the round top at
  // -height. doorway(c, 150, 74, 112) turns at -75 with its top at -112 above x=187.
  const Poly opening = Path({a, 0})
                           .to({a, -height + width / 2})
                           .quad({a, -height}, {a + width / 2, -height})
                           .quad({a + width, -height}, {a + width, -height + width / 2})
                           .to({a + width, 0})
                           .poly();
  w.fill(opening, linear({0, -height}, rgb(10, 8, 8), {0, 0}, rgb(40, 30, 24)));
  w.stroke(opening, 3, rgb(120, 96, 66), false);
  w.stroke(opening, 1.2, kInk, false);
  // Steps going down into the dark.
  for (int i = 0; i < 3; ++i) {
    // Three steps 7 apart rise from -6, each darker than the one below; i=2 lies at -20 with
    // rgb(42, 32, 24).
    w.fill(rect(a + 4, -6 - i * 7.0, width - 8, 3), rgb(70 - i * 14, 56 - i * 12, 44 - i * 10));
  }
}

// All parts sit relative to (a, b): the bracket below b, the handle and cup above it, and the
// flame at b - 10.
void torch(const Brush& front, double a, double b) {
  const Rgb iron = rgb(58, 52, 50);
  front.shape(rect(a - 4, b, 8, 14), iron, 1.2);
  front.inked(Poly{{a, b + 10}, {a, b - 8}}, 3, rgb(120, 78, 44));
  front.shape(Poly{{a - 6, b - 12}, {a + 6, b - 12}, {a + 4, b - 6}, {a - 4, b - 6}}, iron, 1.2);
  flame(front, {a, b - 10}, 26, 0.05);
}

void ruinHall(Canvas& c) {
  darkness(c, rgb(26, 20, 16));
  const CourseLook sandstone{rgb(170, 136, 94), rgb(80, 58, 40), rgb(200, 170, 126), 0.09, 52, 24};
  // Courses 0 to -60, the frieze -60 to -84 and courses -84 to -200 meet edge to edge, so no gap
  // shows the dark fill.
  wallCourses(c, sandstone, 0, -60, 11);
  frieze(c, -60, -84);
  wallCourses(c, sandstone, -84, -200, 12);
  // The doorways are drawn after the courses so they cover the stone.
  doorway(c, 150, 74, 112);
  doorway(c, 372, 60, 70);
  tileFloor(c, {rgb(146, 118, 84), rgb(134, 108, 78), rgb(70, 52, 36), 0.1, 52}, 13);
  const PillarLook column{rgb(180, 146, 100), rgb(120, 92, 62), rgb(150, 120, 84), 44, 24};
  // Each column is drawn first, then a brush from pillarFront adds a band at -80 to -70 and a
  // torch centred on the column's width.
  for (double x : {40.0, 268.0, 490.0}) {
    pillar(c, x, column);
    const Brush front = pillarFront(c, x, column);
    front.fill(rect(0, -80, column.width, 10), litAt(front, {20, -75}, rgb(150, 118, 80)));
    torch(front, column.width / 2, -62);
  }
  // Rubble fallen along the foot of the wall.
  const Brush f(c, floorMap());
  for (int i = 0; i < 9; ++i) {
    // Nine lumps are spaced 90 apart along the floor from -300. Each position and size value calls
    // noise with its own first argument, and 18 + i gives each lump its own shape argument.
    const Pt p{-64 + 10 * noise(14, i), -300 + i * 90 + 30 * noise(15, i)};
    f.shape(lump(p, 6 + 5 * noise(16, i), 4 + 3 * noise(17, i), 18 + i, 0.2, 5),
            litAt(f, p, rgb(150, 124, 92)), 1.2);
  }
}

// --- Area 4: the laboratory. Steel panels with cyan light lines, a duct,
//     wall screens, steel columns, a floor of plates with lit seams.

void screen(Canvas& c, double a, double b, double w, double h, int seed) {
  const Brush wall(c, wallMap());
  wall.shape(rect(a, b - h, w, h), rgb(44, 48, 58), 1.4);
  // The panel is inset 4 inside the frame and shaded from the top-left corner to the bottom-right.
  wall.fill(rect(a + 4, b - h + 4, w - 8, h - 8),
            linear({a, b - h}, rgb(30, 110, 120), {a + w, b}, rgb(8, 40, 52)));
  // Lines are 8 apart, starting 11 below the top, while 10 + 8i < h - 6: h=56 gives five lines.
  // Only the first is the bright colour, and noise(seed, i) sets each length, so screens with
  // seeds 42 and 43 differ.
  for (int i = 0; 10 + i * 8 < h - 6; ++i) {
    const double len = (w - 18) * (0.35 + 0.6 * noise(seed, i));
    wall.stroke(Poly{{a + 9, b - h + 11 + i * 8}, {a + 9 + len, b - h + 11 + i * 8}}, 2,
                i == 0 ? rgb(200, 255, 250) : rgb(90, 220, 220));
  }
}

void laboratory(Canvas& c) {
  darkness(c, rgb(18, 22, 28));
  const CourseLook steel{rgb(104, 116, 132), rgb(34, 38, 48), rgb(160, 172, 188), 0.05, 64, 36};
  // The courses stop at -10, leaving 0 to -10 for the dark band and its yellow stripes.
  wallCourses(c, steel, -10, -200, 41);
  const Brush w(c, wallMap());
  w.fill(rect(-10, -10, kFieldWidth + 20, 10), rgb(40, 44, 52));
  for (int i = 0; i * 16 < kFieldWidth + 20; ++i) {
    // Each stripe is a parallelogram 8 wide at the base, shifted 6 sideways at -10, repeating
    // every 16 units.
    w.fill(Poly{{i * 16.0, 0}, {i * 16.0 + 8, 0}, {i * 16.0 + 14, -10}, {i * 16.0 + 6, -10}},
           rgb(200, 170, 40));
  }
  wallGlow(c, -14, kCyan, 2);
  wallGlow(c, -96, kCyan, 1.6);
  screen(c, 120, -30, 90, 56, 42);
  screen(c, 330, -28, 70, 48, 43);
  // The duct under the ceiling.
  w.fill(rect(-10, -150, kFieldWidth + 20, 22), rgb(60, 66, 76));
  w.stroke(Poly{{-10, -139}, {kFieldWidth + 10, -139}}, 8, rgb(96, 104, 116));
  w.stroke(Poly{{-10, -141}, {kFieldWidth + 10, -141}}, 2, rgb(150, 160, 176));
  tileFloor(c, {rgb(96, 104, 116), rgb(88, 96, 108), rgb(30, 34, 40), 0.05, 52}, 44);
  const Brush f(c, floorMap());
  for (double v : {52.0, 156.0}) {
    // Two seams at v=52 and v=156 run across the floor, each a dim glow, a cyan line and a nearly
    // white core.
    const Poly seam{{-72, v}, {700, v}};
    f.stroke(seam, 6, shade(kCyan, 0.3));
    f.stroke(seam, 2.5, kCyan);
    f.stroke(seam, 1, rgb(220, 255, 255));
  }
  const PillarLook column{rgb(130, 142, 158), rgb(70, 78, 92), rgb(60, 66, 76), 36, 22};
  for (double x : {54.0, 282.0, 500.0}) {
    pillar(c, x, column);
    const Brush front = pillarFront(c, x, column);
    // A 6-wide dim strip under a 3-wide bright one, both centred on the column, from -200 down to
    // -16.
    front.fill(rect(column.width / 2 - 3, -200, 6, 184), shade(kCyan, 0.5));
    front.fill(rect(column.width / 2 - 1.5, -200, 3, 184), kCyan);
  }
}

// --- Map 5: the sealed level of the laboratory, where the ancients shut the
//     blood orb away. Black stone, a round vault door held by red seals,
//     red lines in the floor running to it.

void vaultDoor(Canvas& c, double a, double b, double r) {
  const Brush w(c, wallMap());
  const Rgb red = rgb(230, 30, 40);
  // The rim has radius 1.12r. The door face's radial gradient is centred up and to the left of the
  // middle.
  w.shape(circle({a, b}, r * 1.12), litAt(w, {a, b}, rgb(70, 64, 72)), 1.6);
  w.shape(circle({a, b}, r),
          radial({a - r * 0.3, b - r * 0.3}, r * 1.5, litAt(w, {a, b}, rgb(110, 100, 96)),
                 litAt(w, {a, b}, rgb(40, 36, 40))),
          1.6);
  // Twelve spokes at 30-degree steps run from 0.45r to 0.95r, each with a bolt on the rim at
  // 1.06r.
  for (int i = 0; i < 12; ++i) {
    const double t = 2 * kPi * i / 12;
    w.stroke(Poly{{a + r * 0.45 * std::cos(t), b + r * 0.45 * std::sin(t)},
                  {a + r * 0.95 * std::cos(t), b + r * 0.95 * std::sin(t)}},
             2, rgb(30, 26, 30));
    w.shape(circle({a + r * 1.06 * std::cos(t), b + r * 1.06 * std::sin(t)}, 3), rgb(150, 140, 130),
            1);
  }
  // The seal ring at 0.72r is a wide dark stroke under a thin bright one. Its six stars are turned
  // 0.26 rad off the spokes.
  w.stroke(circle({a, b}, r * 0.72), r * 0.08, shade(red, 0.4), true);
  w.stroke(circle({a, b}, r * 0.72), r * 0.03, red, true);
  for (int i = 0; i < 6; ++i) {
    const double t = 2 * kPi * i / 6 + 0.26;
    w.shape(star({a + r * 0.72 * std::cos(t), b + r * 0.72 * std::sin(t)}, 2.5, 7, 4), red, 1);
  }
  // The seal at the centre: a red eye of glass in a hexagon of iron.
  w.shape(star({a, b}, r * 0.3, r * 0.34, 3), rgb(60, 50, 56), 1.4);
  w.shape(star({a, b}, r * 0.3, r * 0.34, 3, kPi), rgb(60, 50, 56), 1.4);
  w.shape(circle({a, b}, r * 0.2),
          radial({a - r * 0.06, b - r * 0.06}, r * 0.24, rgb(255, 160, 160), rgb(140, 0, 10)), 1.4);
}

void sealedVault(Canvas& c) {
  darkness(c, rgb(14, 10, 16));
  const CourseLook basalt{rgb(66, 60, 70), rgb(20, 16, 22), rgb(96, 88, 100), 0.08, 60, 30};
  wallCourses(c, basalt, 0, -200, 51);
  wallGlow(c, -8, rgb(200, 30, 40), 1.4);
  // With r=50 at height -60, the door face spans -10 to -110 and the rim -4 to -116.
  vaultDoor(c, 210, -60, 50);
  tileFloor(c, {rgb(58, 52, 64), rgb(44, 40, 50), rgb(16, 12, 18), 0.06, 52}, 52);
  const Brush f(c, floorMap());
  for (double v : {-104.0, 0.0, 104.0, 208.0}) {
    const Poly line{{-72, v}, {520, v}};
    f.stroke(line, 5, rgb(70, 10, 16));
    f.stroke(line, 1.8, rgb(220, 40, 50));
  }
  const PillarLook column{rgb(56, 50, 60), rgb(30, 26, 34), rgb(120, 30, 40), 38, 24};
  for (double x : {30.0, 440.0}) {
    pillar(c, x, column);
    const Brush front = pillarFront(c, x, column);
    // Four chevrons climb each column, 26 apart from -30.
    for (int i = 0; i < 4; ++i) {
      const double b = -30 - i * 26.0;
      front.stroke(
          Poly{{column.width / 2 - 6, b}, {column.width / 2, b - 10}, {column.width / 2 + 6, b}},
          1.6, rgb(220, 40, 50));
    }
  }
}

// --- Area 5: the sanctum. Marble walls over red stone, gold bands, banners
//     of the destroyer's sign, braziers, a chequered floor and a red carpet.

void destroyerSign(const Brush& b, Pt c, double r, Rgb colour) {
  // A ring of 0.55r, two horns mirrored by the side factor, and a dot at the centre.
  b.stroke(circle(c, r * 0.55), r * 0.12, colour, true);
  for (double side : {-1.0, 1.0}) {
    b.stroke(
        Path({c.x + side * r * 0.45, c.y - r * 0.3})
            .cubic({c.x + side * r * 1.05, c.y - r * 0.55}, {c.x + side * r * 0.95, c.y - r * 1.1},
                   {c.x + side * r * 0.6, c.y - r * 1.25})
            .poly(),
        r * 0.12, colour);
  }
  b.fill(circle(c, r * 0.18), colour);
}

void banner(Canvas& c, double a, double top, double w, double h) {
  const Brush wall(c, wallMap());
  const Rgb red = rgb(170, 24, 30), gold = rgb(220, 180, 70);
  // The lower edge is notched: its middle rises 14 above the two bottom corners.
  const Poly cloth = Path({a, top})
                         .to({a + w, top})
                         .to({a + w, top + h})
                         .to({a + w / 2, top + h - 14})
                         .to({a, top + h})
                         .poly();
  wall.shape(cloth,
             linear({a, top}, litAt(wall, {a, top + h / 2}, red), {a + w, top + h},
                    litAt(wall, {a, top + h}, shade(red, 0.6))),
             1.4);
  wall.stroke(Poly{{a - 4, top}, {a + w + 4, top}}, 4, gold);
  // The sign sits at 48% of the banner's height, sized to 0.36 of its width.
  destroyerSign(wall, {a + w / 2, top + h * 0.48}, w * 0.36, litAt(wall, {a, top + h / 2}, gold));
}

void brazier(Canvas& c, double u, double v) {
  const Brush f(c, floorMap());
  // The floor point is mapped to the canvas and a brush is anchored there, so the brazier is drawn
  // upright with negative heights: stand to -34, bowl -36 to -24, flame at -34.
  const Pt foot = f.map()({u, v});
  const Brush s(c, Affine::at(foot));
  const Rgb gold = rgb(200, 160, 60);
  s.shape(Poly{{-4, 0}, {4, 0}, {3, -34}, {-3, -34}}, litAt(s, {0, -20}, rgb(90, 70, 40)), 1.2);
  s.shape(Poly{{-12, 2}, {12, 2}, {6, -4}, {-6, -4}}, litAt(s, {0, 0}, gold), 1.2);
  s.shape(
      Path({-16, -36}).to({16, -36}).quad({12, -24}, {0, -24}).quad({-12, -24}, {-16, -36}).poly(),
      litAt(s, {0, -30}, gold), 1.2);
  flame(s, {0, -34}, 34, 0.05);
}

void sanctum(Canvas& c) {
  darkness(c, rgb(22, 10, 12));
  const CourseLook redStone{rgb(120, 30, 34), rgb(50, 10, 12), rgb(160, 56, 56), 0.06, 50, 26};
  const CourseLook marble{rgb(222, 208, 204), rgb(170, 130, 60), rgb(246, 240, 236), 0.04, 50, 38};
  // Red stone runs from 0 to -30 and marble from -38 up. The gold band filled next covers -38 to
  // -30 between them.
  wallCourses(c, redStone, 0, -30, 61);
  wallCourses(c, marble, -38, -220, 62);
  const Brush w(c, wallMap());
  w.fill(rect(-10, -38, kFieldWidth + 20, 8),
         linear({0, -38}, rgb(255, 236, 150), {0, -30}, rgb(150, 104, 30)));
  w.stroke(Poly{{-10, -38}, {kFieldWidth + 10, -38}}, 1.2, kInk);
  w.stroke(Poly{{-10, -30}, {kFieldWidth + 10, -30}}, 1.2, kInk);
  banner(c, 150, -116, 52, 96);
  banner(c, 370, -84, 44, 70);
  tileFloor(c, {rgb(214, 200, 190), rgb(110, 40, 40), rgb(90, 60, 40), 0.05, 52}, 63);
  // The carpet runs across the whole hall under the middle of the fight.
  const Brush f(c, floorMap());
  // The carpet covers u 78 to 156 and v -500 to 500, wider on v than the other floor shapes here
  // reach.
  const Poly carpet = rect(78, -500, 78, 1000);
  f.fill(carpet, linear({78, 0}, rgb(170, 24, 30), {156, 0}, rgb(120, 14, 20)));
  for (double u : {80.0, 154.0}) f.stroke(Poly{{u, -500}, {u, 500}}, 4, rgb(220, 180, 70));
  for (double u : {88.0, 146.0}) f.stroke(Poly{{u, -500}, {u, 500}}, 1.2, rgb(220, 180, 70));
  const PillarLook column{rgb(130, 36, 40), rgb(80, 20, 24), rgb(220, 180, 70), 40, 24};
  for (double x : {40.0, 270.0, 494.0}) {
    pillar(c, x, column);
    const Brush front = pillarFront(c, x, column);
    // A gold capital band from -96 to -88, 3 wider on each side than the column, outlined in ink.
    front.fill(rect(-3, -96, column.width + 6, 8), litAt(front, {0, -92}, rgb(220, 180, 70)));
    front.stroke(rect(-3, -96, column.width + 6, 8), 1.2, kInk, true);
  }
  brazier(c, -40, 170);
  brazier(c, -40, -150);
}

}  // namespace

// Pairs each output file name with its painter function; each of the four painters appears once.
std::vector<BackgroundArt> mainBattleBackgrounds() {
  return {
      {"bb01.dat", ruinHall},
      {"bb04.dat", laboratory},
      {"bb05.dat", sealedVault},
      {"bb06.dat", sanctum},
  };
}

}  // namespace art::fray
