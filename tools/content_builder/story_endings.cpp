// The last pictures of both stories, and the gold and silver statues the
// side story's ending hangs on the DJ Brothers' wall (they first stand in
// Emilio's clinic).
#include <cmath>
#include <numbers>

#include "story_art.h"
#include "story_kit.h"

namespace art::story {
namespace {

constexpr double kPi = std::numbers::pi;

// The three of the party from behind, walking away into the depth.
void heroFromBehind(Canvas& c, Pt feet, double s) {
  auto at = [&](double x, double y) { return Pt{feet.x + x * s, feet.y + y * s}; };
  // The left leg (dir -1) is lifted 4 units along with its boot, so the figure is caught
  // mid-stride.
  for (double dir : {-1.0, 1.0}) {
    const double step = dir < 0 ? -4 : 0;
    c.shape(
        Poly{at(dir * 3, -52), at(dir * 16, -52), at(dir * 14, -8 + step), at(dir * 3, -8 + step)},
        solid(dir < 0 ? rgb(56, 58, 64) : rgb(40, 42, 48)), kInk, kFine);
    c.shape(Poly{at(dir * 2, -10 + step), at(dir * 16, -10 + step), at(dir * 17, step),
                 at(dir * 1, step)},
            solid(rgb(60, 44, 30)), kInk, kFine);
  }
  for (double dir : {-1.0, 1.0}) {
    c.shape(Poly{at(dir * 20, -98), at(dir * 28, -94), at(dir * 30, -58), at(dir * 22, -56)},
            solid(dir < 0 ? rgb(70, 72, 78) : rgb(46, 48, 54)), kInk, kFine);
  }
  const Poly vest{at(-22, -100), at(22, -100), at(20, -50), at(-20, -50)};
  c.shape(vest, linear(at(-20, -100), rgb(118, 126, 70), at(20, -50), rgb(70, 76, 40)), kInk,
          kLine);
  c.shape(rect(feet.x - 20 * s, feet.y - 56 * s, 40 * s, 6 * s), solid(rgb(70, 50, 30)), kInk,
          kFine);
  // The rifle across his back.
  c.shape(rotate(rect(feet.x - 30 * s, feet.y - 84 * s, 62 * s, 6 * s), at(0, -81), -0.7),
          solid(rgb(40, 38, 40)), kInk, kFine);
  c.shape(circle(at(0, -112), 12 * s), solid(rgb(226, 170, 128)), kInk, kFine);
  Poly hair;
  // There are 13 points from angle pi to 2 pi, which is the top of the head since y grows
  // downward. Even k uses radius 18 and odd k uses 13, giving a spiky edge; the two points at y
  // -104 close the shape under the head's centre.
  for (int k = 0; k <= 12; ++k) {
    const double a = kPi + kPi * k / 12, r = (k % 2 ? 13.0 : 18.0) * s;
    hair.push_back({feet.x + r * std::cos(a), feet.y - 112 * s + r * std::sin(a) * 0.95});
  }
  hair.push_back(at(12, -104));
  hair.push_back(at(-12, -104));
  c.shape(hair, linear(at(-10, -130), rgb(110, 76, 52), at(10, -104), rgb(40, 26, 20)), kInk,
          kFine);
  c.shape(rect(feet.x - 13 * s, feet.y - 116 * s, 26 * s, 5 * s), solid(rgb(184, 32, 30)), kInk,
          kFine);
  c.shape(Poly{at(4, -114), at(12, -96), at(8, -95), at(2, -112)}, solid(rgb(150, 24, 24)), kInk,
          kFine);
}

void zeroFromBehind(Canvas& c, Pt feet, double s) {
  auto at = [&](double x, double y) { return Pt{feet.x + x * s, feet.y + y * s}; };
  for (double dir : {-1.0, 1.0}) {
    // Here the right leg (dir +1) is the lifted one, the opposite of the hero.
    const double step = dir > 0 ? -4 : 0;
    c.shape(
        Poly{at(dir * 2, -40), at(dir * 11, -40), at(dir * 10, -6 + step), at(dir * 3, -6 + step)},
        solid(rgb(252, 224, 204)), kInk, kFine);
    c.shape(Poly{at(dir * 2, -10 + step), at(dir * 12, -10 + step), at(dir * 12, step),
                 at(dir * 2, step)},
            solid(rgb(120, 30, 34)), kInk, kFine);
  }
  c.shape(Poly{at(-16, -50), at(16, -50), at(20, -36), at(-20, -36)}, solid(rgb(50, 40, 60)), kInk,
          kFine);
  const Poly jacket{at(-17, -82), at(17, -82), at(18, -48), at(-18, -48)};
  c.shape(jacket, linear(at(-16, -80), rgb(252, 252, 255), at(16, -48), rgb(190, 196, 212)), kInk,
          kLine);
  // Red piping down the jacket's back and along its hem.
  c.stroke(Poly{at(0, -82), at(0, -48)}, 1.6 * s, rgb(200, 36, 40), false);
  c.stroke(Poly{at(-18, -50), at(18, -50)}, 2 * s, rgb(200, 36, 40), false);
  // Crimson hair down her back with the side tail.
  Path hair(at(0, -108));
  hair.cubic(at(16, -108), at(18, -90), at(16, -70))
      .to(at(-16, -70))
      .cubic(at(-18, -90), at(-16, -108), at(0, -108));
  c.shape(hair.poly(), linear(at(-10, -108), rgb(222, 58, 44), at(10, -70), rgb(122, 18, 26)), kInk,
          kFine);
  // The tail curls out to the right and back in. The ellipse at (15, -98) is the clip where it
  // starts.
  Path tail(at(14, -98));
  tail.quad(at(30, -92), at(26, -66)).quad(at(22, -80), at(12, -90));
  c.shape(tail.poly(), solid(rgb(190, 40, 36)), kInk, kFine);
  c.shape(ellipse(at(15, -98), 4 * s, 3 * s), solid(rgb(250, 200, 60)), kInk, kFine);
}

void mirokuFromBehind(Canvas& c, Pt feet, double s) {
  auto at = [&](double x, double y) { return Pt{feet.x + x * s, feet.y + y * s}; };
  const Rgb shell = rgb(66, 78, 104), plate = rgb(226, 230, 240), gold = rgb(214, 170, 70);
  for (double dir : {-1.0, 1.0}) {
    const double step = dir < 0 ? -4 : 0;
    c.shape(Poly{at(dir * 3, -60), at(dir * 17, -60), at(dir * 15, step), at(dir * 4, step)},
            linear(at(0, -60), shell, at(0, 0), shade(shell, 0.6)), kInk, kFine);
    // The shin plates span x -16 to -4 and 4 to 16, one on each leg.
    c.shape(rect(feet.x + (dir < 0 ? -16 : 4) * s, feet.y - 36 * s, 12 * s, 10 * s), solid(plate),
            kInk, kFine);
  }
  const Poly body{at(-22, -112), at(22, -112), at(18, -58), at(-18, -58)};
  c.shape(body, linear(at(-20, -112), shade(shell, 1.2), at(20, -58), shade(shell, 0.6)), kInk,
          kLine);
  c.stroke(Poly{at(0, -108), at(0, -62)}, 1.4 * s, rgb(30, 210, 255), false);
  for (double dir : {-1.0, 1.0}) {
    // The shoulder pads are tilted by dir times 0.35 radians, so they lean in mirror image.
    const Poly pad = ellipse(at(dir * 24, -106), 14 * s, 10 * s, dir * 0.35);
    c.shape(pad, linear(at(dir * 14, -116), plate, at(dir * 34, -96), rgb(150, 160, 182)), kInk,
            kFine);
    c.shape(Poly{at(dir * 30, -100), at(dir * 36, -98), at(dir * 32, -64), at(dir * 26, -66)},
            solid(shell), kInk, kFine);
  }
  // The gold spike is drawn before the helmet ellipse, which covers its base.
  c.shape(Poly{at(-4, -150), at(0, -166), at(4, -150)}, solid(gold), kInk, kFine);
  c.shape(ellipse(at(0, -134), 16 * s, 18 * s),
          linear(at(-12, -150), shade(shell, 1.3), at(12, -118), shell), kInk, kLine);
  for (double dir : {-1.0, 1.0})
    c.shape(circle(at(dir * 16, -130), 5 * s), solid(gold), kInk, kFine);
}

// The army's flag planted on a heap of rubble.
void expeditionBanner(Canvas& c, Pt foot) {
  // Six rocks run from foot.x - 26 to foot.x + 24 in steps of 10; hash values of each index raise
  // the rock and enlarge it.
  for (int i = 0; i < 6; ++i) {
    rock(c, {foot.x - 26 + i * 10.0, foot.y - 4 - 6 * hash(40, i)}, 10 + 4 * hash(41, i), 42 + i,
         rgb(130, 120, 110));
  }
  // The pole stands 156 units tall, ending 4 above the foot. Its gradient runs across its 4-unit
  // width, so the y given in the gradient points has no effect.
  c.shape(rect(foot.x - 2, foot.y - 160, 4, 156),
          linear({foot.x - 2, 0}, rgb(220, 220, 226), {foot.x + 2, 0}, rgb(120, 120, 130)), kInk,
          kFine);
  c.shape(circle({foot.x, foot.y - 162}, 4), solid(rgb(230, 190, 80)), kInk, kFine);
  Path cloth({foot.x + 2, foot.y - 156});
  cloth.cubic({foot.x + 24, foot.y - 166}, {foot.x + 40, foot.y - 146},
              {foot.x + 64, foot.y - 154});
  cloth.to({foot.x + 62, foot.y - 108})
      .cubic({foot.x + 40, foot.y - 100}, {foot.x + 24, foot.y - 120}, {foot.x + 2, foot.y - 110});
  c.shape(cloth.poly(),
          linear({foot.x, foot.y - 156}, rgb(110, 124, 60), {foot.x + 64, foot.y - 108},
                 rgb(60, 70, 30)),
          kInk, kLine);
  const Pt star{foot.x + 32, foot.y - 132};
  Poly points;
  for (int k = 0; k < 10; ++k) {
    // There are ten points, each pi/5 apart, starting straight up: even k reaches radius 12 and
    // odd k radius 5, so k = 0 is (star.x, star.y - 12). The star is filled without an outline
    // over a pale disc.
    const double a = -kPi / 2 + kPi * k / 5, r = k % 2 ? 5.0 : 12.0;
    points.push_back({star.x + r * std::cos(a), star.y + r * std::sin(a)});
  }
  c.shape(circle(star, 15), solid(rgb(240, 236, 220)), kInk, kFine);
  c.fill(points, solid(rgb(190, 40, 36)));
}

// A statue of a strongman raising one arm; `metal` is its base colour.
void statue(Canvas& c, Pt foot, double s, Rgb metal, bool mirrored) {
  // With mirrored set, d = -1 flips every x about foot.x inside at, which also flips the sheen
  // gradient's ends.
  const double d = mirrored ? -1 : 1;
  auto at = [&](double x, double y) { return Pt{foot.x + d * x * s, foot.y + y * s}; };
  // One gradient is shared by every part, so the light runs unbroken across the figure from bright
  // at the top left to dark at the bottom right.
  const Paint sheen = linear(at(-30, -150), shade(metal, 1.5), at(30, 0), shade(metal, 0.45));
  c.shape(Poly{at(-30, -14), at(30, -14), at(34, 0), at(-34, 0)}, solid(shade(metal, 0.7)), kInk,
          kLine);
  for (double dir : {-1.0, 1.0}) {
    c.shape(Poly{at(dir * 3, -64), at(dir * 15, -64), at(dir * 18, -14), at(dir * 6, -14)}, sheen,
            kInk, kFine);
  }
  c.shape(Poly{at(-20, -114), at(20, -114), at(14, -62), at(-14, -62)}, sheen, kInk, kLine);
  // One fist raised, the other on the hip.
  c.shape(Poly{at(18, -112), at(28, -118), at(36, -150), at(28, -154), at(22, -126)}, sheen, kInk,
          kFine);
  c.shape(circle(at(32, -156), 6 * s), sheen, kInk, kFine);
  c.shape(
      Poly{at(-18, -112), at(-30, -96), at(-18, -80), at(-14, -86), at(-22, -96), at(-14, -104)},
      sheen, kInk, kFine);
  c.shape(circle(at(0, -128), 12 * s), sheen, kInk, kLine);
  // Highlight strokes, lighter than any part of the sheen, along the face and the chest.
  c.stroke(Poly{at(-6, -134), at(-2, -124), at(-8, -112)}, 1.2 * s, shade(metal, 1.7), false);
  c.stroke(Poly{at(-14, -106), at(-8, -80), at(-10, -66)}, 2.2 * s, shade(metal, 1.7), false);
}

void shelf(Canvas& c, double x, double y, double w) {
  c.shape(rect(x, y, w, 7), linear({x, y}, rgb(150, 100, 60), {x, y + 7}, rgb(90, 56, 30)), kInk,
          kFine);
  // Triangular brackets under the 7-unit board, 10 units in from the left end and 16 in from the
  // right.
  for (double bx : {x + 10, x + w - 16}) {
    c.shape(Poly{{bx, y + 7}, {bx + 6, y + 7}, {bx + 6, y + 26}}, solid(rgb(60, 60, 66)), kInk,
            kFine);
  }
}

// A 33 rpm record hanging on the wall.
void record(Canvas& c, Pt centre, double r, Rgb label) {
  c.shape(circle(centre, r), solid(rgb(20, 20, 24)), kInk, kFine);
  // Grooves are drawn at 0.55, 0.67, 0.79 and 0.91 of the radius; the next step, 1.03, fails the
  // test.
  for (double k = 0.55; k < 0.95; k += 0.12)
    c.stroke(circle(centre, r * k), 0.7, rgb(60, 60, 70), true);
  c.fill(circle(centre, r * 0.35), solid(label));
  c.fill(circle(centre, r * 0.06), solid(rgb(240, 230, 210)));
}

}  // namespace

void expeditionFlag(Canvas& c) {
  // Later figures overlap earlier ones: the banner is behind everything, and the hero in the
  // middle is drawn last and slightly larger (0.92 against 0.85).
  expeditionBanner(c, {250, 296});
  zeroFromBehind(c, {92, 246}, 0.85);
  mirokuFromBehind(c, {204, 244}, 0.85);
  heroFromBehind(c, {148, 256}, 0.92);
}

void djRoomWall(Canvas& c) {
  // Brick wall under a warm lamp, a neon "DJ" and the brothers' records.
  backdrop(c, radial({150, 110}, 230, rgb(120, 70, 50), rgb(26, 10, 8)));
  // There are 22 rows of 14 units and columns every 34 units. Starting at col -1 keeps the left
  // edge covered on rows shifted by 17. Each brick is inset by 1.2, so 2.4-unit gaps of backdrop
  // show as mortar; the tone from a hash of row and column varies each brick's brightness.
  for (int row = 0; row < 22; ++row) {
    for (int col = -1; col < 10; ++col) {
      const double x = col * 34 + (row % 2 ? 17 : 0), y = row * 14,
                   tone = 0.85 + 0.3 * hash(51, row, col);
      c.fill(
          rect(x + 1.2, y + 1.2, 31.6, 11.6),
          radial({150, 110}, 230, shade(rgb(255, 196, 150), tone), shade(rgb(60, 20, 14), tone)));
    }
  }
  record(c, {34, 44}, 22, rgb(220, 60, 60));
  record(c, {268, 40}, 20, rgb(240, 200, 60));
  record(c, {272, 100}, 16, rgb(80, 160, 220));
  // The neon sign.
  Path d({124, 10});
  d.to({124, 44}).quad({150, 44}, {150, 27}).quad({150, 10}, {124, 10});
  Path j({172, 10});
  j.to({172, 36}).quad({172, 46}, {160, 44});
  // Each letter is stroked twice, first a wide pink line and then a thin pale one over it. The D
  // is closed and the J is left open.
  for (const double w : {5.0, 2.0}) {
    const Rgb col = w > 3 ? rgb(255, 40, 140) : rgb(255, 210, 240);
    c.stroke(d.poly(), w, col, true);
    c.stroke(j.poly(), w, col, false);
  }
  // A band poster by the door.
  c.shape(rotate(rect(2, 110, 40, 64), {22, 142}, -0.06),
          linear({2, 110}, rgb(40, 40, 90), {42, 174}, rgb(120, 40, 120)), kInk, kFine);
  c.fill(circle({22, 132}, 11), solid(rgb(250, 200, 70)));
  scribble(c, {8, 162}, 28, 4, 52, rgb(250, 250, 250), 1.2);
  // The sofa back along the bottom.
  Path sofa({0, 250});
  // The top edge sags to y 243 midway (a quadratic from 250 through a control at 236), and the two
  // strokes at x 100 and 200 divide it into three cushions.
  sofa.quad({150, 236}, {300, 250}).to({300, 300}).to({0, 300});
  c.shape(sofa.poly(), linear({0, 240}, rgb(140, 40, 40), {0, 300}, rgb(60, 14, 18)), kInk, kLine);
  for (const double x : {100.0, 200.0})
    c.stroke(Poly{{x, 246}, {x, 300}}, 1.5, rgb(60, 14, 18), false);
}

void statuesOnWall(Canvas& c) {
  // Shelves at y 204 span x 44 to 140 and 160 to 256. Each statue stands at its shelf's centre,
  // with the right one mirrored so the raised fists face each other.
  shelf(c, 44, 204, 96);
  shelf(c, 160, 204, 96);
  statue(c, {92, 204}, 0.95, rgb(214, 170, 50), false);
  statue(c, {208, 204}, 0.95, rgb(190, 196, 210), true);
}

void clinicStatues(Canvas& c) {
  // Each plinth is 88 wide and runs from y 232 to 296, with a 10-unit cap starting at y 224. The
  // statues stand on that top edge at a larger scale of 1.15.
  for (const double x : {90.0, 210.0}) {
    c.shape(rect(x - 44, 232, 88, 64),
            linear({x - 44, 232}, rgb(240, 240, 236), {x + 44, 296}, rgb(170, 170, 166)), kInk,
            kLine);
    c.shape(rect(x - 50, 224, 100, 10), solid(rgb(220, 220, 214)), kInk, kFine);
  }
  statue(c, {90, 224}, 1.15, rgb(214, 170, 50), false);
  statue(c, {210, 224}, 1.15, rgb(190, 196, 210), true);
}

}  // namespace art::story
