// Close-ups of the gang's fortress: the key hidden in a drain pipe, what is
// left of someone who crossed the boss, and the machine メシアXX.
#include <cmath>
#include <numbers>

#include "story_art.h"
#include "story_kit.h"

namespace art::story {
namespace {

constexpr double kPi = std::numbers::pi;
const Rgb kBone = rgb(236, 228, 204);

// Draws a bone as an ink stroke 2 kFine wider than a bone-coloured stroke on top, leaving an edge
// kFine wide on each side. The outlined knobs of radius 0.75 width come last so they cover the
// shaft ends.
void bone(Canvas& c, Pt a, Pt b, double width) {
  c.stroke(Poly{a, b}, width + 2 * kFine, kInk, false);
  c.stroke(Poly{a, b}, width, kBone, false);
  for (const Pt& end : {a, b}) c.shape(circle(end, width * 0.75), solid(kBone), kInk, kFine);
}

}  // namespace

void keyInPipe(Canvas& c) {
  const Rgb rust = rgb(150, 90, 60), steel = rgb(120, 126, 130);
  // The pipe runs off towards the top left; its open end faces us.
  const Pt mouth{170, 170};
  // The pipe's side runs from the top and bottom of the rim out to the left edge. It is drawn
  // before the rim so the rim covers where they meet.
  const Poly side{{mouth.x - 74, mouth.y - 86}, {0, 40}, {0, 190}, {mouth.x - 40, mouth.y + 112}};
  c.shape(side, linear({0, 40}, shade(steel, 0.6), {150, 220}, steel), kInk, kLine);
  c.pushClip(side);
  // The rust patches are clipped to the side so none shows outside the pipe.
  for (int k = 0; k < 5; ++k) {
    c.fill(ellipse({30 + k * 26.0, 110 + 30 * hash(330, k)}, 14, 8, 0.5),
           solid(mix(steel, rust, 0.7)));
  }
  c.popClip();
  // The rim and the hole share a centre and a 0.25 tilt, and the hole's radii are 18 smaller,
  // which leaves a band of rim.
  c.shape(ellipse(mouth, 100, 118, 0.25),
          linear({80, 60}, shade(steel, 1.4), {260, 290}, shade(steel, 0.6)), kInk, kLine);
  const Poly hole = ellipse(mouth, 82, 100, 0.25);
  c.fill(hole, radial({mouth.x + 10, mouth.y + 10}, 110, rgb(10, 10, 12), rgb(70, 60, 56)));
  // The contents are clipped to the hole so the rim cuts off the key and grime. The hole's edge is
  // stroked only after the clip is popped, so that outline lies over them.
  c.pushClip(hole);
  // Rust and grime inside, and the key lying in the wet at the bottom.
  c.fill(ellipse({mouth.x + 10, mouth.y + 84}, 70, 26, 0.25), solid(rgb(50, 60, 56)));
  const Pt key{mouth.x + 4, mouth.y + 58};
  const Rgb gold = rgb(230, 190, 80);
  // The shank and both teeth turn by -0.35 about the centre of the bow, so the teeth stay on the
  // shank. The bow is drawn afterwards to cover the end of the shank.
  c.shape(rotate(rect(key.x - 4, key.y - 5, 56, 10), key, -0.35),
          linear({key.x, key.y - 5}, shade(gold, 1.3), {key.x, key.y + 5}, shade(gold, 0.7)), kInk,
          kFine);
  for (int k = 0; k < 2; ++k) {
    c.shape(rotate(rect(key.x + 34 + k * 10, key.y + 4, 6, 12), key, -0.35), solid(gold), kInk,
            kFine);
  }
  c.shape(circle(key, 15), solid(gold), kInk, kLine);
  c.fill(circle(key, 6), solid(rgb(30, 30, 30)));
  // A small four-spoke glint sits above and left of the bow.
  rays(c, {key.x - 8, key.y - 10}, 2, 14, 4, 0.12, rgb(255, 255, 230), 0.3);
  c.popClip();
  c.stroke(hole, kLine, kInk, true);
  // Bolts round the flange.
  for (int k = 0; k < 10; ++k) {
    const double a = 2 * kPi * k / 10, ca = std::cos(a), sa = std::sin(a);
    // The bolts sit on an ellipse of 91 by 109, midway between the rim's 100 by 118 and the hole's
    // 82 by 100. Each point is turned by the same 0.25 as the ellipses, using the standard 2D
    // rotation.
    const double x = 91 * ca, y = 109 * sa;
    c.shape(circle({mouth.x + x * std::cos(0.25) - y * std::sin(0.25),
                    mouth.y + x * std::sin(0.25) + y * std::cos(0.25)},
                   4.5),
            solid(shade(steel, 1.2)), kInk, kFine);
  }
}

void skeleton(Canvas& c) {
  // Propped against the wall, legs out, a gangster's hat still on the skull.
  const Pt pelvis{150, 238};
  // Bones go down from the feet upwards and from the back forwards, so the legs lie under the
  // pelvis, the spine lies under the ribs, and the skull and hat lie over everything.
  bone(c, {pelvis.x - 14, pelvis.y + 6}, {96, 268}, 9);
  bone(c, {96, 268}, {70, 292}, 8);
  bone(c, {pelvis.x + 14, pelvis.y + 6}, {206, 266}, 9);
  bone(c, {206, 266}, {236, 292}, 8);
  c.shape(Poly{{126, 226}, {174, 226}, {168, 252}, {150, 244}, {132, 252}}, solid(kBone), kInk,
          kLine);
  bone(c, {150, 226}, {150, 150}, 7);
  for (int k = 0; k < 5; ++k) {
    const double y = 160 + k * 12, w = 34 - k * 3;
    // Each rib is the lower half of an ellipse, angles 0.15 to pi - 0.15 with y growing downwards.
    // It is stroked in ink at 7 and then in bone at 4.5 for a thin edge, and the ribs narrow from
    // 34 to 22 going down.
    c.stroke(arc({150, y - 6}, w, 10, 0.15, kPi - 0.15, 12), 7, kInk, false);
    c.stroke(arc({150, y - 6}, w, 10, 0.15, kPi - 0.15, 12), 4.5, kBone, false);
  }
  bone(c, {112, 150}, {188, 150}, 7);
  bone(c, {114, 152}, {96, 200}, 7);
  bone(c, {96, 200}, {110, 244}, 6);
  bone(c, {186, 152}, {214, 196}, 7);
  bone(c, {214, 196}, {232, 240}, 6);
  // Four finger bones fan out from the wrist at (232, 240).
  for (int k = 0; k < 4; ++k) bone(c, {232, 240}, {228 + k * 5.0, 256 - k * 1.0}, 2.5);
  // The skull, tipped forward.
  const Pt skull{150, 118};
  Path head({skull.x - 24, skull.y + 4});
  head.cubic({skull.x - 28, skull.y - 36}, {skull.x + 28, skull.y - 36},
             {skull.x + 24, skull.y + 4});
  head.quad({skull.x + 20, skull.y + 18}, {skull.x + 14, skull.y + 26})
      .to({skull.x - 14, skull.y + 26});
  head.quad({skull.x - 20, skull.y + 18}, {skull.x - 24, skull.y + 4});
  c.shape(head.poly(),
          linear({skull.x - 20, skull.y - 30}, rgb(250, 246, 230), {skull.x + 20, skull.y + 26},
                 rgb(190, 180, 150)),
          kInk, kLine);
  for (double dir : {-1.0, 1.0})
    c.fill(ellipse({skull.x + dir * 10, skull.y - 2}, 7, 8), solid(rgb(30, 20, 20)));
  c.fill(Poly{{skull.x, skull.y + 6}, {skull.x + 4, skull.y + 14}, {skull.x - 4, skull.y + 14}},
         solid(rgb(30, 20, 20)));
  for (int k = 0; k < 5; ++k) {
    c.stroke(Poly{{skull.x - 10 + k * 5.0, skull.y + 19}, {skull.x - 10 + k * 5.0, skull.y + 26}},
             1, kInk, false);
  }
  Path brim({skull.x - 44, skull.y - 16});
  brim.quad({skull.x, skull.y - 34}, {skull.x + 44, skull.y - 16})
      .quad({skull.x, skull.y - 24}, {skull.x - 44, skull.y - 16});
  Path crown({skull.x - 26, skull.y - 22});
  crown.cubic({skull.x - 28, skull.y - 64}, {skull.x + 28, skull.y - 64},
              {skull.x + 26, skull.y - 22});
  c.shape(crown.poly(),
          linear({skull.x - 20, skull.y - 60}, rgb(90, 84, 80), {skull.x + 20, skull.y - 22},
                 rgb(30, 28, 28)),
          kInk, kLine);
  // The brim is built before the crown but drawn after it, so it lies over the crown's lower edge.
  c.shape(brim.poly(), solid(rgb(50, 46, 44)), kInk, kLine);
  // Cobweb in the corner of the arm.
  for (int k = 0; k < 4; ++k)
    c.stroke(Poly{{96, 200}, {118 + k * 8.0, 170 + k * 4.0}}, 0.8, rgb(230, 230, 230), false);
}

// The parts are drawn from back to front: body, shoulder guards, cannon barrels, claw, chest,
// lettering, core, neck, helm, crest, visor and eye. Each later piece covers the ones behind it.
void messiahXX(Canvas& c) {
  const Rgb armour = rgb(150, 30, 40), steel = rgb(90, 94, 106), gold = rgb(230, 190, 70);
  // Shoulders and arms: a cannon on one, a claw on the other.
  c.shape(Poly{{10, 300}, {20, 150}, {70, 120}, {230, 120}, {280, 150}, {290, 300}},
          linear({20, 120}, shade(steel, 1.3), {280, 300}, shade(steel, 0.5)), kInk, kLine);
  for (double dir : {-1.0, 1.0}) {
    // The two shoulder guards mirror each other through dir and tilt by 0.3 radians in opposite
    // directions.
    c.shape(ellipse({150 + dir * 110, 140}, 42, 34, dir * 0.3),
            linear({150 + dir * 80, 110}, shade(armour, 1.4), {150 + dir * 140, 170},
                   shade(armour, 0.6)),
            kInk, kLine);
  }
  // Three barrels stand side by side at the left, each with a dark muzzle at its top.
  for (int k = 0; k < 3; ++k) {
    c.shape(rect(6 + k * 10, 190, 10, 100),
            linear({0, 190}, rgb(60, 60, 70), {0, 290}, rgb(30, 30, 36)), kInk, kFine);
    c.fill(circle({11 + k * 10.0, 196}, 3), solid(rgb(10, 10, 10)));
  }
  for (int k = 0; k < 3; ++k) {
    // Three talons are each offset along x and curve out to a point near the bottom edge.
    Path claw({262 + k * 8.0, 220});
    claw.quad({300, 240 + k * 10.0}, {284 - k * 4.0, 290})
        .to({276 - k * 4.0, 286})
        .quad({286, 250 + k * 6.0}, {256 + k * 8.0, 230});
    c.shape(claw.poly(), linear({260, 220}, rgb(220, 220, 230), {280, 290}, rgb(100, 100, 110)),
            kInk, kFine);
  }
  // The chest plate with its name cut into it.
  const Poly chest{{80, 130}, {220, 130}, {210, 250}, {150, 290}, {90, 250}};
  c.shape(chest, linear({80, 130}, shade(armour, 1.3), {220, 290}, shade(armour, 0.55)), kInk,
          kLine);
  // Two crossed pairs of gold strokes, at x0 116 and 154, cut two X shapes into the chest.
  for (double x0 : {116.0, 154.0}) {
    c.stroke(Poly{{x0, 170}, {x0 + 30, 222}}, 7, gold, false);
    c.stroke(Poly{{x0 + 30, 170}, {x0, 222}}, 7, gold, false);
  }
  c.fill(circle({150, 250}, 12), radial({150, 250}, 12, rgb(255, 240, 200), rgb(255, 60, 40)));
  // The head: a narrow helm with one red eye behind a visor slit.
  c.shape(rect(126, 100, 48, 30), solid(shade(steel, 0.8)), kInk, kLine);
  Path helm({150, 10});
  helm.cubic({190, 10}, {196, 60}, {190, 100})
      .to({110, 100})
      .cubic({104, 60}, {110, 10}, {150, 10});
  c.shape(helm.poly(), linear({120, 10}, shade(steel, 1.6), {180, 100}, shade(steel, 0.6)), kInk,
          kLine);
  c.shape(Poly{{150, 0}, {158, 20}, {150, 40}, {142, 20}}, solid(gold), kInk, kFine);
  c.shape(rect(112, 56, 76, 16), solid(rgb(20, 20, 26)), kInk, kFine);
  c.fill(ellipse({160, 64}, 12, 6), radial({160, 64}, 12, rgb(255, 230, 200), rgb(255, 30, 30)));
  // Six short spokes of red light surround the eye.
  rays(c, {160, 64}, 8, 30, 6, 0.05, rgb(255, 80, 60));
  // Four dark lines run across the helm below the visor.
  for (int k = 0; k < 4; ++k)
    c.stroke(Poly{{122, 82 + k * 4.0}, {178, 82 + k * 4.0}}, 1.4, shade(steel, 0.5), false);
}

}  // namespace art::story
