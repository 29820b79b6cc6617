// Pictures that replace the main game's view: the rooms of the base, the
// camp at the ruin's mouth, the laboratory, the sanctum and the daylight
// the party comes back to.
#include <cmath>
#include <numbers>

#include "story_art.h"
#include "story_kit.h"

namespace art::story {
namespace {

// Half-turn for the bell and lamp-shade arcs, which run from kPi to 2 * kPi; with y growing
// downward that is the upper half, a dome.
constexpr double kPi = std::numbers::pi;

// Fills the floor darker at the top, then draws 17 board lines clipped to it, each from vanishX +
// 12k at y top to 150 + 44k at y 300, so the boards fan toward the viewer; for k 8 and vanishX 150
// that is 246 to 502, cut by the clip. The bottom ends assume a view 300 tall centred at x 150.
void planks(Canvas& c, const Poly& floor, double vanishX, double top, Rgb wood) {
  c.fill(floor, linear({0, top}, shade(wood, 0.7), {0, 300}, shade(wood, 1.1)));
  c.pushClip(floor);
  for (int k = -8; k <= 8; ++k)
    c.stroke(Poly{{vanishX + k * 12.0, top}, {150 + k * 44.0, 300}}, 1.2, shade(wood, 0.5), false);
  c.popClip();
}

// Shades the crate from light top-left to dark bottom-right, then adds a diagonal brace, a frame
// inset 3 each side and a pale label centred on it; the label stays 16 by 8 whatever the crate's
// size.
void crate(Canvas& c, double x, double y, double w, double h, Rgb wood) {
  c.shape(rect(x, y, w, h), linear({x, y}, shade(wood, 1.2), {x + w, y + h}, shade(wood, 0.7)),
          kInk, kLine);
  c.stroke(Poly{{x, y}, {x + w, y + h}}, 2, shade(wood, 0.6), false);
  c.stroke(rect(x + 3, y + 3, w - 6, h - 6), 1.5, shade(wood, 0.6), true);
  c.fill(rect(x + w / 2 - 8, y + h / 2 - 4, 16, 8), solid(rgb(240, 230, 200)));
}

// front is the middle of the base; the apex is h above it, and the door is a lit triangle 0.24 w
// wide and 0.6 h tall.
void tent(Canvas& c, Pt front, double w, double h, Rgb canvas) {
  c.shape(Poly{{front.x - w / 2, front.y}, {front.x, front.y - h}, {front.x + w / 2, front.y}},
          linear({front.x - w / 2, front.y - h}, shade(canvas, 1.2), {front.x + w / 2, front.y},
                 shade(canvas, 0.7)),
          kInk, kLine);
  c.shape(Poly{{front.x - w * 0.12, front.y},
               {front.x, front.y - h * 0.6},
               {front.x + w * 0.12, front.y}},
          solid(rgb(250, 220, 140)), kInk, kFine);
}

// The column always reaches y 300, the bottom of the view. Flutes sit every quarter width while
// more than 2 short of the right edge: for x 10 and w 40 that gives 20, 30 and 40. The capital, 6
// wider each side and 12 tall, is drawn last and covers the flutes' tops, which start 10 below
// top.
void pillar(Canvas& c, double x, double top, double w, Rgb stone) {
  c.shape(rect(x, top, w, 300 - top),
          linear({x, 0}, shade(stone, 1.3), {x + w, 0}, shade(stone, 0.5)), kInk, kLine);
  for (double fx = x + w * 0.25; fx < x + w - 2; fx += w * 0.25) {
    c.stroke(Poly{{fx, top + 10}, {fx, 290}}, 1.2, shade(stone, 0.6), false);
  }
  c.shape(rect(x - 6, top, w + 12, 12), solid(shade(stone, 1.1)), kInk, kLine);
}

}  // namespace

void homeBase(Canvas& c) {
  const Room r = room(70, 50, 230, 190);
  const Rgb canvasWall = rgb(150, 146, 100);
  c.fill(r.ceiling, solid(shade(canvasWall, 0.55)));
  for (const Poly* wall : {&r.left, &r.right}) c.fill(*wall, solid(shade(canvasWall, 0.8)));
  c.fill(r.back, solid(canvasWall));
  // planks gets vanishing x 150 and top 190, the same 190 passed to room above.
  planks(c, r.floor, 150, 190, rgb(140, 100, 60));
  // Outlines come after every fill, so each edge line lies over the faces.
  for (const Poly* p : {&r.back, &r.left, &r.right, &r.ceiling, &r.floor})
    c.stroke(*p, 1.4, kInk, true);
  // A map of the ruin pinned to the wall, and a window on the night.
  c.shape(rect(92, 70, 60, 44), solid(rgb(230, 220, 190)), kInk, kFine);
  // The route ends at (140, 90), where the red pin is placed.
  c.stroke(Poly{{100, 80}, {120, 80}, {120, 100}, {140, 100}, {140, 90}}, 1.5, rgb(160, 60, 50),
           false);
  c.fill(circle({140, 90}, 3), solid(rgb(200, 30, 30)));
  c.shape(rect(170, 66, 44, 40), linear({170, 66}, rgb(20, 30, 70), {214, 106}, rgb(60, 60, 110)),
          kInk, kLine);
  stars(c, 172, 68, 40, 36, 8, 400, rgb(230, 230, 255));
  // The bar at x 192 is the window's middle, 170 + 22.
  c.stroke(Poly{{192, 66}, {192, 106}}, 2, kInk, false);
  // The cot along the left wall.
  c.shape(Poly{{0, 196}, {60, 178}, {60, 196}, {0, 222}}, solid(rgb(90, 100, 60)), kInk, kLine);
  c.shape(Poly{{0, 222}, {60, 196}, {60, 204}, {0, 236}}, solid(rgb(60, 66, 40)), kInk, kLine);
  c.shape(ellipse({40, 180}, 16, 7, -0.35), solid(rgb(240, 236, 220)), kInk, kFine);
  // The table with the lantern, and ammunition crates.
  c.shape(Poly{{104, 200}, {196, 200}, {214, 226}, {86, 226}},
          linear({100, 200}, rgb(160, 110, 70), {210, 226}, rgb(110, 70, 40)), kInk, kLine);
  for (const double x : {94.0, 200.0})
    c.shape(rect(x, 226, 8, 50), solid(rgb(100, 64, 36)), kInk, kFine);
  // The lantern's glow is a radial fade into the wall colour, drawn before the lantern so it sits
  // behind it.
  c.fill(circle({150, 170}, 30), radial({150, 170}, 30, rgb(255, 240, 170), canvasWall));
  c.shape(rect(142, 180, 16, 20), solid(rgb(255, 230, 140)), kInk, kFine);
  c.shape(Poly{{140, 180}, {160, 180}, {156, 172}, {144, 172}}, solid(rgb(60, 60, 60)), kInk,
          kFine);
  c.shape(rotate(rect(110, 206, 34, 10), {127, 211}, 0.1), solid(rgb(230, 220, 190)), kInk, kFine);
  crate(c, 236, 200, 50, 40, rgb(120, 110, 60));
  crate(c, 244, 240, 56, 46, rgb(110, 100, 56));
  // A rifle leaning against the right wall.
  c.shape(rotate(rect(226, 110, 8, 100), {230, 210}, 0.12), solid(rgb(40, 38, 40)), kInk, kFine);
  c.shape(rotate(rect(224, 180, 12, 34), {230, 210}, 0.12), solid(rgb(110, 76, 46)), kInk, kFine);
}

void armyCamp(Canvas& c) {
  backdrop(c, linear({150, 0}, rgb(60, 40, 90), {150, 180}, rgb(250, 150, 90)));
  // The mountain with the ruin's great gate cut into it.
  Path hill({0, 190});
  hill.to({40, 110})
      .to({90, 70})
      .to({130, 40})
      .to({180, 50})
      .to({230, 90})
      .to({300, 130})
      .to({300, 300})
      .to({0, 300});
  c.shape(hill.poly(), linear({150, 40}, rgb(130, 96, 90), {150, 220}, rgb(60, 44, 46)), kInk,
          kLine);
  Path gate({110, 200});
  gate.to({110, 110}).quad({150, 70}, {190, 110}).to({190, 200});
  c.shape(gate.poly(), linear({110, 90}, rgb(200, 180, 160), {190, 200}, rgb(120, 100, 90)), kInk,
          kLine);
  Path mouth({122, 200});
  // The mouth is the gate's arch inset 12 each side with a lower peak, filled near-black.
  mouth.to({122, 118}).quad({150, 88}, {178, 118}).to({178, 200});
  c.shape(mouth.poly(), linear({150, 100}, rgb(10, 8, 14), {150, 200}, rgb(40, 30, 36)), kInk,
          kFine);
  c.shape(Poly{{150, 74}, {160, 90}, {150, 100}, {140, 90}}, solid(rgb(90, 230, 250)), kInk, kFine);
  // Floodlights on masts light the gate.
  for (double dir : {-1.0, 1.0}) {
    // Masts stand mirrored at x 54 and 246; each beam is drawn first, then its mast and lamp over
    // it.
    const Pt lamp{150 + dir * 96, 120};
    beam(c, lamp, {150 + dir * 20, 190}, 6, 50, rgb(255, 250, 220), rgb(140, 120, 110));
    c.stroke(Poly{{lamp.x, lamp.y}, {lamp.x, 230}}, 3, kInk, false);
    c.shape(rect(lamp.x - 8, lamp.y - 6, 16, 10), solid(rgb(80, 80, 90)), kInk, kFine);
  }
  // The camp: tents, a truck, sandbags, a few soldiers.
  c.fill(rect(0, 210, 300, 90), linear({0, 210}, rgb(150, 120, 80), {0, 300}, rgb(90, 70, 46)));
  c.stroke(Poly{{0, 210}, {300, 210}}, 1.4, kInk, false);
  tent(c, {44, 240}, 80, 50, rgb(110, 120, 70));
  tent(c, {262, 236}, 70, 44, rgb(100, 110, 64));
  c.shape(rect(182, 214, 56, 30), solid(rgb(90, 100, 60)), kInk, kLine);
  c.shape(rect(236, 222, 22, 22), solid(rgb(80, 90, 54)), kInk, kLine);
  c.shape(rect(240, 226, 12, 8), solid(rgb(170, 200, 220)), kInk, kFine);
  // Wheels under the truck body and cab, at x 196 and 244.
  for (const double x : {196.0, 244.0})
    c.shape(circle({x, 246}, 8), solid(rgb(30, 30, 30)), kInk, kFine);
  // Nine sandbags 32 apart from x 20 to 276 across the foreground.
  for (int k = 0; k < 9; ++k) {
    c.shape(ellipse({20 + k * 32.0, 286}, 18, 9),
            linear({0, 278}, rgb(200, 180, 130), {0, 295}, rgb(140, 120, 80)), kInk, kFine);
  }
  FigureLook look;
  look.coat = rgb(100, 110, 64);
  for (const double x : {108.0, 140.0, 170.0}) figure(c, {x, 262}, 34, look);
  c.stroke(Poly{{92, 270}, {92, 200}}, 2, kInk, false);
  c.shape(Poly{{93, 200}, {116, 206}, {93, 212}}, solid(rgb(110, 124, 60)), kInk, kFine);
}

void weaponShop(Canvas& c) {
  const Room r = room(40, 30, 260, 180);
  c.fill(r.ceiling, solid(rgb(60, 50, 44)));
  for (const Poly* wall : {&r.left, &r.right}) c.fill(*wall, solid(rgb(110, 90, 70)));
  c.fill(r.back, linear({40, 30}, rgb(170, 140, 100), {260, 180}, rgb(120, 96, 70)));
  c.fill(r.floor, solid(rgb(70, 56, 46)));
  for (const Poly* p : {&r.back, &r.left, &r.right, &r.ceiling, &r.floor})
    c.stroke(*p, 1.4, kInk, true);
  // Rifles racked on the back wall, pistols on pegs below.
  for (int k = 0; k < 5; ++k) {
    const double y = 48 + k * 14;
    c.shape(rect(60, y, 110, 6), solid(rgb(40, 40, 44)), kInk, kFine);
    c.shape(Poly{{150, y}, {176, y - 2}, {178, y + 10}, {154, y + 8}}, solid(rgb(120, 80, 46)),
            kInk, kFine);
  }
  for (int k = 0; k < 4; ++k) {
    // Pistols in a 2 by 2 grid: k % 2 picks the column (x 194 or 224), k / 2 the row (y 52 or 86).
    const double x = 194 + (k % 2) * 30, y = 52 + (k / 2) * 34;
    c.shape(
        Poly{{x, y}, {x + 24, y}, {x + 24, y + 7}, {x + 9, y + 7}, {x + 7, y + 20}, {x, y + 20}},
        solid(rgb(50, 50, 56)), kInk, kFine);
  }
  // Shelves of ammunition boxes.
  for (int row = 0; row < 2; ++row) {
    const double y = 128 + row * 24;
    c.shape(rect(50, y + 16, 200, 5), solid(rgb(90, 60, 36)), kInk, kFine);
    for (int k = 0; k < 9; ++k) {
      // Each box is red when its hash, keyed by row and place, falls below 0.5, and green
      // otherwise.
      const Rgb box = hash(410, row, k) < 0.5 ? rgb(180, 60, 40) : rgb(90, 110, 60);
      c.shape(rect(54 + k * 21.5, y, 18, 16), solid(box), kInk, kFine);
    }
  }
  // The counter in front with its glass case of knives, and the bell.
  c.shape(rect(0, 210, 300, 90), linear({0, 210}, rgb(140, 94, 56), {0, 300}, rgb(80, 50, 30)),
          kInk, kLine);
  c.shape(rect(0, 204, 300, 12), solid(rgb(170, 120, 76)), kInk, kLine);
  c.shape(rect(60, 226, 180, 50),
          linear({60, 226}, rgb(200, 230, 240), {240, 276}, rgb(110, 140, 160)), kInk, kLine);
  // Four knives 42 apart, each a blade with its handle 10 to the left.
  for (int k = 0; k < 4; ++k) {
    const double x = 80 + k * 42;
    c.shape(Poly{{x, 250}, {x + 26, 246}, {x + 28, 250}, {x + 26, 254}}, solid(rgb(220, 224, 230)),
            kInk, kFine);
    c.shape(rect(x - 10, 246, 12, 8), solid(rgb(60, 40, 30)), kInk, kFine);
  }
  c.shape(arc({262, 198}, 10, 10, kPi, 2 * kPi, 12), solid(rgb(230, 190, 80)), kInk, kFine);
  c.shape(rect(250, 198, 24, 5), solid(rgb(180, 150, 60)), kInk, kFine);
  // A hanging lamp: a cord from the top edge, a dome shade, and the bulb just below it.
  c.stroke(Poly{{150, 0}, {150, 14}}, 1.5, kInk, false);
  c.shape(arc({150, 24}, 18, 10, kPi, 2 * kPi, 12), solid(rgb(60, 90, 60)), kInk, kFine);
  c.fill(ellipse({150, 26}, 8, 3), solid(rgb(255, 240, 180)));
}

void labControlRoom(Canvas& c) {
  const Room r = room(60, 60, 240, 190);
  const Rgb wall = rgb(60, 80, 100);
  c.fill(r.ceiling, solid(shade(wall, 0.6)));
  for (const Poly* side : {&r.left, &r.right}) c.fill(*side, solid(shade(wall, 0.8)));
  c.fill(r.back, solid(wall));
  c.fill(r.floor, linear({0, 190}, rgb(40, 50, 60), {0, 300}, rgb(80, 96, 110)));
  c.pushClip(r.floor);
  // Thirteen lines from 150 + 15k at y 190 to 150 + 50k at y 300 fan across the floor; the clip
  // cuts them at its edges.
  for (int k = -6; k <= 6; ++k)
    c.stroke(Poly{{150 + k * 15.0, 190}, {150 + k * 50.0, 300}}, 1, rgb(90, 220, 250), false);
  c.popClip();
  for (const Poly* p : {&r.back, &r.left, &r.right, &r.ceiling, &r.floor})
    c.stroke(*p, 1.4, kInk, true);
  // The main screen, still running after ten thousand years.
  c.shape(rect(86, 74, 128, 70), linear({86, 74}, rgb(20, 60, 80), {214, 144}, rgb(10, 30, 50)),
          kInk, kLine);
  // Ten glyphs in two rows of five: k % 5 picks the column 25 apart, k / 5 the row 28 apart.
  for (int k = 0; k < 10; ++k)
    glyph(c, {100 + (k % 5) * 25.0, 92 + (k / 5) * 28.0}, 14, 420 + k, rgb(120, 240, 255), 1.3);
  // Stasis capsules on both sides, one with a shape inside.
  for (double dir : {-1.0, 1.0}) {
    const double x = 150 + dir * 110;
    c.shape(rect(x - 24, 40, 48, 16), solid(rgb(90, 100, 120)), kInk, kLine);
    c.shape(rect(x - 20, 56, 40, 180),
            linear({x - 20, 0}, rgb(160, 240, 230), {x + 20, 0}, rgb(40, 120, 130)), kInk, kLine);
    for (int k = 0; k < 6; ++k)
      c.fill(circle({x - 10 + 20 * hash(430, k, static_cast<int>(dir)), 80 + k * 26.0}, 2.5),
             solid(rgb(220, 255, 250)));
    c.shape(rect(x - 24, 236, 48, 20), solid(rgb(90, 100, 120)), kInk, kLine);
  }
  // The dark head and body sit only in the right capsule, at x 260.
  c.fill(ellipse({260, 120}, 10, 16), solid(rgb(30, 80, 90)));
  c.fill(Poly{{250, 134}, {270, 134}, {274, 200}, {246, 200}}, solid(rgb(30, 80, 90)));
  // The consoles in a curve before the screen.
  for (int k = 0; k < 3; ++k) {
    const double x = 90 + k * 60;
    c.shape(Poly{{x, 200}, {x + 50, 200}, {x + 54, 230}, {x - 4, 230}},
            linear({x, 200}, rgb(140, 150, 170), {x, 230}, rgb(70, 76, 96)), kInk, kLine);
    for (int b = 0; b < 5; ++b)
      c.fill(rect(x + 4 + b * 9, 206, 6, 4),
             solid(hash(440, k, b) < 0.3 ? rgb(255, 160, 60) : rgb(100, 230, 255)));
    c.shape(rect(x + 4, 230, 42, 40), solid(rgb(60, 66, 84)), kInk, kLine);
  }
  for (int k = 0; k < 3; ++k) {
    Path cable({40.0 + k * 10, 300});
    cable.quad({120.0 + k * 20, 270}, {200.0 + k * 10, 300});
    c.stroke(cable.poly(), 4, rgb(30, 30, 40), false);
  }
}

void sanctumAltar(Canvas& c) {
  backdrop(c, radial({150, 110}, 220, rgb(110, 30, 40), rgb(10, 4, 8)));
  // Morak's horned sign carved huge on the back wall.
  const Pt sign{150, 90};
  c.stroke(circle(sign, 50), 8, rgb(60, 14, 20), true);
  for (double dir : {-1.0, 1.0}) {
    Path horn({sign.x + dir * 30, sign.y - 40});
    horn.quad({sign.x + dir * 90, sign.y - 70}, {sign.x + dir * 76, sign.y - 120});
    c.stroke(horn.poly(), 8, rgb(60, 14, 20), false);
  }
  c.fill(circle(sign, 16), radial(sign, 16, rgb(255, 120, 80), rgb(120, 20, 20)));
  // Steps up to the altar.
  for (int k = 0; k < 6; ++k) {
    // Six steps 16 tall, their bottoms from y 290 up to 210 and widths from 260 down to 130, each
    // centred on x 150.
    const double y = 290 - k * 16, w = 260 - k * 26;
    c.shape(rect(150 - w / 2, y - 16, w, 16),
            linear({0, y - 16}, rgb(120, 100, 100), {0, y}, rgb(60, 46, 50)), kInk, kLine);
  }
  c.shape(rect(110, 160, 80, 30),
          linear({110, 160}, rgb(150, 130, 130), {190, 190}, rgb(70, 56, 60)), kInk, kLine);
  c.shape(rect(100, 152, 100, 10), solid(rgb(160, 140, 140)), kInk, kLine);
  glyph(c, {150, 176}, 16, 450, rgb(255, 120, 90), 1.6);
  // The pillars and their braziers.
  for (double dir : {-1.0, 1.0}) {
    pillar(c, dir < 0 ? 10 : 250, 20, 40, rgb(110, 90, 92));
    const Pt bowl{dir < 0 ? 90.0 : 210.0, 150};
    c.shape(Poly{{bowl.x - 16, bowl.y},
                 {bowl.x + 16, bowl.y},
                 {bowl.x + 10, bowl.y + 12},
                 {bowl.x - 10, bowl.y + 12}},
            solid(rgb(160, 130, 60)), kInk, kLine);
    c.shape(rect(bowl.x - 3, bowl.y + 12, 6, 40), solid(rgb(120, 96, 50)), kInk, kFine);
    // The flame leans 0.1 times dir, so the two lean in mirror.
    drawFlame(c, Xf{}, bowl, 40, 0.1 * dir);
  }
}

void outsideInDaylight(Canvas& c) {
  backdrop(c, linear({150, 0}, rgb(70, 150, 240), {150, 200}, rgb(200, 230, 255)));
  c.fill(circle({220, 60}, 30), radial({220, 60}, 30, rgb(255, 255, 240), rgb(255, 230, 140)));
  rays(c, {220, 60}, 34, 60, 12, 0.06, rgb(255, 250, 210));
  // Each cloud is four overlapping circles 16 apart, their heights swung by a sine.
  for (const Pt& cloud : {Pt{80, 60}, Pt{160, 100}}) {
    for (int k = 0; k < 4; ++k) {
      c.shape(circle({cloud.x - 24 + k * 16, cloud.y - 8 * std::sin(k * 1.1)}, 14),
              solid(rgb(255, 255, 255)), rgb(170, 190, 220), 1.2);
    }
  }
  Path far({0, 170});
  far.to({60, 130})
      .to({110, 150})
      .to({170, 120})
      .to({240, 150})
      .to({300, 130})
      .to({300, 200})
      .to({0, 200});
  c.fill(far.poly(), solid(rgb(120, 150, 190)));
  c.fill(rect(0, 180, 300, 120), linear({0, 180}, rgb(170, 200, 110), {0, 300}, rgb(90, 140, 60)));
  Path road({140, 180});
  // The road narrows from x 60–200 at the bottom to 140–160 at the horizon at y 180.
  road.quad({120, 240}, {60, 300}).to({200, 300}).quad({170, 240}, {160, 180});
  c.fill(road.poly(), solid(rgb(210, 190, 140)));
  // The mouth of the ruin framing the view, dark against the light.
  Path cave({0, 0});
  // The outline runs along the top and right edges, then back around the opening's rim to the left
  // edge, so the filled shape is a frame open at the bottom between x 50 and 250. It is drawn
  // after the landscape so it covers the edges.
  cave.to({300, 0})
      .to({300, 300})
      .to({250, 300})
      .quad({270, 200}, {240, 120})
      .quad({220, 40}, {150, 30});
  // This second statement continues the same path from the arch top at (150, 30) down the left
  // side.
  cave.quad({80, 34}, {60, 120}).quad({30, 200}, {50, 300}).to({0, 300});
  c.shape(cave.poly(), linear({0, 0}, rgb(70, 56, 50), {300, 300}, rgb(20, 16, 16)), kInk, kLine);
  for (int i = 0; i < 5; ++i) {
    // Five rocks 60 apart along the bottom, their place, size and seed each set from the index.
    rock(c, {20 + i * 60 + 10 * hash(460, i), 290 + 6 * hash(461, i)}, 18 + 8 * hash(462, i),
         470 + i, rgb(90, 76, 66));
  }
}

}  // namespace art::story
