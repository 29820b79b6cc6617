// Close-ups of the side story's streets: the gang's guns, cars, money and
// grenades, laid over the view with the street showing around them.
#include <cmath>

#include "story_art.h"
#include "story_kit.h"

namespace art::story {
namespace {

// Draws close-ups of the side story as free functions on a 300-unit-square Canvas, each painted
// back to front so later shapes cover earlier ones. The shared colours and the pinstripeSleeve
// helper serve the gun picture. The helper fills a sleeve outline, draws diagonal stripes clipped
// to it, then strokes its edge.
const Rgb kGunMetal = rgb(60, 62, 70);
const Rgb kChrome = rgb(214, 220, 230);

void pinstripeSleeve(Canvas& c, const Poly& sleeve) {
  // The gradient runs from vertex 0 to vertex 2, so the sleeve needs at least three points.
  c.fill(sleeve, linear(sleeve[0], rgb(70, 70, 84), sleeve[2], rgb(24, 24, 32)));
  c.pushClip(sleeve);
  // Lines rise from (x, 300) to (x + 300, 0) for x from −300 up to 291, in steps of 9, so
  // diagonals cover the whole square. The clip keeps only the parts inside the sleeve.
  for (double x = -300; x < 300; x += 9)
    c.stroke(Poly{{x, 300}, {x + 300, 0}}, 0.9, rgb(110, 110, 126), false);
  c.popClip();
  c.stroke(sleeve, kLine, kInk, true);
}

}  // namespace

// Paints the sleeve and cuff, the slide with its grip ridges, the grip, the hand and fingers, then
// the muzzle face on top with its bore and a glint.
void gunPointed(Canvas& c) {
  // The arm comes in from the lower right; the muzzle stares at us.
  pinstripeSleeve(c, {{190, 210}, {250, 180}, {300, 250}, {300, 300}, {226, 300}});
  c.shape(Poly{{196, 206}, {240, 184}, {250, 200}, {206, 224}}, solid(rgb(240, 240, 236)), kInk,
          kFine);
  // The pistol's body, receding from the muzzle towards the hand.
  const Poly slide{{110, 106}, {170, 100}, {236, 150}, {230, 176}, {160, 164}, {108, 160}};
  c.shape(slide, linear({110, 100}, shade(kGunMetal, 1.6), {230, 176}, shade(kGunMetal, 0.6)), kInk,
          kLine);
  // Five ridges at x 186 to 218, each leaning 4 units left.
  for (int k = 0; k < 5; ++k) {
    const double x = 186 + k * 8;
    c.stroke(Poly{{x, 130 + k * 3.0}, {x - 4, 160 + k * 2.0}}, 1.4, shade(kGunMetal, 0.5), false);
  }
  c.shape(Poly{{176, 164}, {212, 170}, {226, 240}, {194, 246}},
          linear({176, 164}, rgb(110, 70, 40), {226, 246}, rgb(60, 36, 20)), kInk, kLine);
  // The hand round the grip.
  const Rgb skin = rgb(214, 164, 124);
  c.shape(Poly{{170, 176}, {214, 170}, {234, 216}, {200, 236}, {172, 214}},
          linear({170, 170}, skin, {230, 236}, shade(skin, 0.7)), kInk, kLine);
  // Three fingers wrap the grip at y 184, 198 and 212, each slightly darker than the one above it.
  for (int k = 0; k < 3; ++k) {
    const double y = 184 + k * 14;
    c.shape(ellipse({176, y}, 14, 7, -0.2), solid(shade(skin, 1.05 - k * 0.05)), kInk, kFine);
  }
  c.shape(ellipse({166, 168}, 10, 6, -0.6), solid(skin), kInk, kFine);
  c.shape(rect(210, 172, 10, 8), solid(rgb(240, 200, 80)), kInk, kFine);
  // The muzzle end, face on.
  c.shape(rect(92, 100, 40, 64),
          linear({92, 100}, shade(kGunMetal, 1.4), {132, 164}, shade(kGunMetal, 0.8)), kInk, kLine);
  // The bore goes from black at the centre to dark grey at its rim.
  c.fill(circle({112, 124}, 13), radial({112, 124}, 13, rgb(0, 0, 0), rgb(40, 40, 46)));
  c.stroke(circle({112, 124}, 13), 2, shade(kGunMetal, 1.8), true);
  c.fill(rect(104, 96, 16, 6), solid(shade(kGunMetal, 1.2)));
  rays(c, {112, 124}, 16, 40, 8, 0.03, rgb(250, 250, 250), 0.4);
}

// Paints the wheels first so the body hides their tops. Then come the cabin, the windscreen with
// two figures clipped to it, the body, the grille, the lamps, the bumper, the plate and the hood
// ornament.
void gangCar(Canvas& c) {
  const Rgb paint = rgb(30, 30, 36);
  // Wheels under the body.
  for (double dir : {-1.0, 1.0}) {
    // Wheels are centred at x 54 and 246 and run from y 246 down. The body, drawn later, ends at
    // 250 and covers their top strip.
    c.shape(rect(150 + dir * 96 - 20, 246, 40, 44), solid(rgb(20, 20, 22)), kInk, kLine);
  }
  // The cabin with two shapes in hats behind the windscreen.
  Path cabin({76, 150});
  cabin.to({92, 96}).quad({150, 84}, {208, 96}).to({224, 150});
  c.shape(cabin.poly(), linear({92, 90}, shade(paint, 1.6), {208, 150}, paint), kInk, kLine);
  const Poly screen{{90, 146}, {102, 104}, {198, 104}, {210, 146}};
  c.fill(screen, linear({100, 104}, rgb(120, 150, 180), {200, 146}, rgb(40, 60, 80)));
  c.pushClip(screen);
  // Each figure is a head circle, a hat brim and crown, and a shoulder bar, all in one dark
  // colour.
  for (const double x : {124.0, 176.0}) {
    c.fill(circle({x, 132}, 11), solid(rgb(20, 24, 30)));
    c.fill(Poly{{x - 22, 124},
                {x + 22, 124},
                {x + 14, 118},
                {x + 10, 106},
                {x - 10, 106},
                {x - 14, 118}},
           solid(rgb(20, 24, 30)));
    c.fill(rect(x - 18, 140, 36, 12), solid(rgb(20, 24, 30)));
  }
  // A glare streak across the glass, cut to the windscreen by the clip.
  c.stroke(Poly{{110, 146}, {140, 108}}, 5, rgb(200, 220, 240), false);
  c.popClip();
  c.stroke(screen, kLine, kInk, true);
  // The wide body with fenders, the grille and round lamps.
  Path body({20, 250});
  body.to({20, 180})
      .quad({24, 150}, {70, 146})
      .to({230, 146})
      .quad({276, 150}, {280, 180})
      .to({280, 250});
  c.shape(body.poly(), linear({20, 146}, shade(paint, 1.8), {280, 250}, paint), kInk, kLine);
  c.stroke(Poly{{24, 176}, {276, 176}}, 2, shade(paint, 2.2), false);
  const Poly grille{{110, 186}, {190, 186}, {196, 236}, {104, 236}};
  c.shape(grille, linear({110, 186}, kChrome, {190, 236}, rgb(110, 116, 126)), kInk, kLine);
  // Ten slats from x 116 to 188, 8 apart.
  for (double x = 116; x < 190; x += 8)
    c.stroke(Poly{{x, 190}, {x, 232}}, 2, rgb(60, 60, 70), false);
  for (double dir : {-1.0, 1.0}) {
    // Headlamps at x 58 and 242, and smaller amber lamps at 647 at x 94 and 206.
    const Pt lamp{150 + dir * 92, 198};
    c.shape(circle(lamp, 20), solid(kChrome), kInk, kLine);
    c.fill(circle(lamp, 15),
           radial({lamp.x - 4, lamp.y - 4}, 16, rgb(255, 255, 230), rgb(250, 210, 90)));
    c.shape(circle({150 + dir * 56, 220}, 7), solid(rgb(250, 170, 40)), kInk, kFine);
  }
  c.shape(rect(16, 238, 268, 14), linear({16, 238}, kChrome, {16, 252}, rgb(110, 116, 126)), kInk,
          kLine);
  c.shape(rect(128, 240, 44, 10), solid(rgb(240, 236, 210)), kInk, kFine);
  c.shape(Poly{{142, 146}, {158, 146}, {154, 132}, {146, 132}}, solid(kChrome), kInk, kFine);
}

// Paints the open lid and its lining, three rows of bundles, the case front over their lower part,
// the clasps, and loose notes above.
void moneyCase(Canvas& c) {
  const Rgb leather = rgb(90, 60, 40);
  // The lid standing open behind.
  c.shape(Poly{{40, 60}, {260, 60}, {270, 170}, {30, 170}},
          linear({40, 60}, shade(leather, 1.3), {270, 170}, shade(leather, 0.7)), kInk, kLine);
  c.shape(Poly{{54, 72}, {246, 72}, {254, 162}, {46, 162}}, solid(rgb(140, 30, 40)), kInk, kFine);
  c.stroke(Poly{{70, 80}, {230, 80}}, 1.2, rgb(180, 60, 70), false);
  // The bundles of notes, row behind row.
  const Rgb note = rgb(150, 190, 130);
  for (int row = 0; row < 3; ++row) {
    for (int k = 0; k < 5; ++k) {
      // Rows step down 22 and right 2, at y 168, 190 and 212. The front wall at y 228 covers the
      // bottom of the last row.
      const double x = 36 + k * 46 + row * 2, y = 168 + row * 22;
      c.shape(rect(x, y, 44, 22),
              linear({x, y}, shade(note, 1.15), {x + 44, y + 22}, shade(note, 0.75)), kInk, kFine);
      // A paper band across the middle of each bundle.
      c.fill(rect(x + 17, y + 1, 10, 20), solid(rgb(240, 230, 200)));
      c.stroke(rect(x + 4, y + 4, 36, 14), 0.8, shade(note, 0.6), true);
    }
  }
  c.shape(Poly{{26, 228}, {274, 228}, {280, 280}, {20, 280}},
          linear({20, 228}, shade(leather, 1.2), {280, 280}, shade(leather, 0.6)), kInk, kLine);
  // Clasps at x 80 to 100 and 200 to 220.
  for (double dir : {-1.0, 1.0})
    c.shape(rect(150 + dir * 70 - 10, 232, 20, 12), solid(rgb(220, 190, 90)), kInk, kFine);
  // Loose notes fluttering out.
  for (int k = 0; k < 4; ++k) {
    const Pt p{60 + k * 60 + 20 * hash(320, k), 20 + 24 * hash(321, k)};
    // Each loose note turns by (hash − 0.5) × 1.2 about its own centre.
    c.shape(rotate(rect(p.x - 20, p.y - 10, 40, 20), p, (hash(322, k) - 0.5) * 1.2), solid(note),
            kInk, kFine);
  }
}

// Paints the glow, the shell with grooves and a highlight clipped to it, the outline, then the
// fuse, lever, pull ring and sparks.
void grenade(Canvas& c) {
  const Pt body{140, 176};
  const Rgb olive = rgb(90, 100, 56);
  rays(c, body, 90, 140, 18, 0.03, rgb(250, 230, 150));
  c.fill(ellipse(body, 72, 88),
         linear({90, 100}, shade(olive, 1.4), {200, 260}, shade(olive, 0.5)));
  // The grooves run past the shell on every side, so they are clipped to the body ellipse.
  c.pushClip(ellipse(body, 72, 88));
  // The segmented shell.
  for (int k = -3; k <= 3; ++k) {
    c.stroke(Poly{{body.x + k * 20.0, 80}, {body.x + k * 20.0, 270}}, 3, shade(olive, 0.55), false);
  }
  for (int k = -4; k <= 4; ++k)
    c.stroke(Poly{{60, body.y + k * 20.0}, {220, body.y + k * 20.0}}, 3, shade(olive, 0.55), false);
  c.fill(ellipse({112, 140}, 20, 30, 0.3), solid(shade(olive, 1.6)));
  c.popClip();
  // The outline is stroked again after the clipped grooves so that the edge stays whole.
  c.stroke(ellipse(body, 72, 88), kLine, kInk, true);
  // The fuse, its lever and the pin already pulled out.
  c.shape(rect(120, 70, 40, 24),
          linear({120, 70}, rgb(200, 200, 190), {160, 94}, rgb(110, 110, 100)), kInk, kLine);
  c.shape(Poly{{152, 72}, {164, 66}, {210, 130}, {202, 138}},
          linear({152, 66}, rgb(200, 200, 190), {210, 138}, rgb(110, 110, 100)), kInk, kLine);
  // A wide ink ring under a thin light ring gives the pin's ring a dark border.
  c.stroke(circle({236, 46}, 18), 4, kInk, true);
  c.stroke(circle({236, 46}, 18), 2, rgb(220, 220, 210), true);
  c.stroke(Poly{{220, 56}, {196, 70}}, 3, rgb(220, 220, 210), false);
  for (int k = 0; k < 3; ++k) {
    // Three sparks at −2.2, −1.8 and −1.4 rad around (140, 60), each from radius 40 to 56.
    const double a = -2.2 + k * 0.4;
    c.stroke(Poly{{140 + 40 * std::cos(a), 60 + 40 * std::sin(a)},
                  {140 + 56 * std::cos(a), 60 + 56 * std::sin(a)}},
             3, rgb(250, 200, 60), false);
  }
}

}  // namespace art::story
