/*
 * Draws the figures by painter's order: each part is filled and outlined on the pen's plane, later
 * parts covering earlier ones. drawPerson builds a Body from the look's height and pose, then
 * hands it to the leg, arm and head helpers, which express every point in a 170-tall design and
 * pass it through the Body before the pen sees it. The skeleton and the beasts skip the Body and
 * draw straight in the pen's design units, with their own size factor where they take one.
 */
#include "field_figures.h"

#include <cmath>
#include <numbers>

namespace art {
namespace {

// Outline width in design units, shared by every shape below.
constexpr double kInk = 1.8;

// Scales the figure's design to its height and lowers the upper body for
// the poses that bend the legs.
struct Body {
  double k = 1, drop = 0;
  // Points above b = -60 sink by the whole drop; lower points sink in proportion, so the feet stay
  // on the floor. With drop 44, a point at -30 moves 22 down and one at -150 moves 44, before both
  // are scaled by k.
  Pt operator()(Pt p) const { return {p.x * k, (p.y + (p.y < -60 ? drop : drop * -p.y / 60)) * k}; }
  Poly operator()(const Poly& p) const {
    Poly m;
    for (const Pt& q : p) m.push_back((*this)(q));
    return m;
  }
};

Paint across(const Body& b, double x0, double x1, Rgb c) {
  // A sideways shading across x0..x1, lighter at x0 and darker at x1, with both ends placed
  // through the Body.
  return linear(b({x0, -100}), shade(c, 1.12), b({x1, -100}), shade(c, 0.78));
}

void limb(Pen& pen, const Poly& line, double width, Rgb colour) {
  // A wider ink stroke first and the colour on top leaves an outline of kInk * 0.8 on each side.
  pen.stroke(line, width + kInk * 1.6, kFieldInk);
  pen.stroke(line, width, colour);
}

void legs(Pen& pen, const Body& body, const FigureLook& l, Pose pose) {
  const Body& b = body;
  if (l.robe) {
    // A robe replaces the legs entirely: one trapezoid from the waist to the floor and a fold
    // line.
    pen.shape(b({{-19, -92}, {19, -92}, {30, 0}, {-30, 0}}), across(b, -30, 30, l.coat), kFieldInk,
              kInk);
    pen.stroke(b({{0, -80}, {0, -4}}), 1.2, shade(l.coat, 0.6));
    return;
  }
  if (pose == Pose::Kneeling || pose == Pose::Sitting) {
    // Thighs towards the eye, shins down to the floor; the legs keep their
    // length while the body above them drops.
    const Body b{body.k, 0};
    for (int s : {-1, 1}) {
      // Each side gets a shin, a knee cap at its top and a foot; the thigh itself is hidden behind
      // the knee.
      const Poly shin{{s * 14.0, -40}, {s * 18.0, -2}};
      limb(pen, b(shin), 12 * b.k, l.legs);
      pen.shape(b(ellipse({s * 14.0, -42}, 11, 9)), shade(l.legs, 1.05), kFieldInk, kInk);
      pen.shape(b(ellipse({s * 20.0, -3}, 9, 4)), rgb(40, 32, 30), kFieldInk, kInk * 0.8);
    }
    return;
  }
  for (int s : {-1, 1}) {
    // Standing legs run from -90 to -6, leaving the shoes below them.
    const Poly leg{{s * 2.0, -90}, {s * 16.0, -90}, {s * 14.0, -6}, {s * 4.0, -6}};
    pen.shape(b(leg), across(b, s * 2.0, s * 16.0, l.legs), kFieldInk, kInk);
    pen.shape(b(ellipse({s * 10.0, -3}, 9, 4.5)), rgb(40, 32, 30), kFieldInk, kInk * 0.8);
  }
}

void arms(Pen& pen, const Body& b, const FigureLook& l, Pose pose) {
  // Without arms only small shoulder stumps are drawn.
  if (l.armless) {
    for (int s : {-1, 1})
      pen.shape(b(ellipse({s * 22.0, -134}, 6, 7)), shade(l.coat, 0.8), kFieldInk, kInk);
    return;
  }
  // Every arm starts at the shoulder (±21, -138); the pose sets its bend and where the hand goes.
  for (int s : {-1, 1}) {
    Poly arm;
    Pt hand;
    switch (pose) {
      case Pose::Raised:
        arm = {{s * 21.0, -138}, {s * 34.0, -160}, {s * 40.0, -190}};
        hand = arm.back();
        break;
      case Pose::Guard:
        // The right-hand arm ends at (36, -120) on the spear drawn at x = 36 in drawPerson; the
        // other hangs at the side.
        arm = s > 0 ? Poly{{21, -138}, {32, -116}, {36, -120}}
                    : Poly{{-21, -138}, {-28, -112}, {-27, -92}};
        hand = arm.back();
        break;
      case Pose::Kneeling:
        arm = {{s * 21.0, -138}, {s * 18.0, -112}, {s * 4.0, -122}};
        // The hand is set apart from the arm's end, so both hands close in together at x = ±3 in
        // front of the chest.
        hand = {s * 3.0, -124};
        break;
      case Pose::Sitting:
        arm = {{s * 21.0, -138}, {s * 28.0, -115}, {s * 20.0, -100}};
        hand = arm.back();
        break;
      case Pose::Standing:
        arm = {{s * 21.0, -138}, {s * 27.0, -114}, {s * 27.0, -92}};
        hand = arm.back();
        break;
    }
    // The width is scaled by k because Body scales only the points, not the stroke width.
    limb(pen, b(arm), 10 * b.k, l.coat);
    pen.shape(b(circle(hand, 5.5)), l.skin, kFieldInk, kInk * 0.8);
  }
}

void head(Pen& pen, const Body& b, const FigureLook& l) {
  if (l.headless) {
    // A jagged stump in place of neck and face.
    pen.shape(b(Poly{{-6, -146}, {6, -146}, {5, -152}, {1, -149}, {-3, -154}, {-6, -150}}),
              shade(l.skin, 0.85), kFieldInk, kInk);
    return;
  }
  // Neck first, so the face drawn next covers its top.
  pen.shape(b(rect(-5, -152, 10, 8)), shade(l.skin, 0.85), kFieldInk, kInk * 0.8);
  const Poly face = b(ellipse({0, -162}, 11.5, 13.5));
  pen.shape(face, linear(b({-10, -170}), shade(l.skin, 1.1), b({10, -150}), shade(l.skin, 0.82)),
            kFieldInk, kInk);
  if (l.helmet) {
    Path dome(b({-13, -160}));
    dome.cubic(b({-14, -182}), b({14, -182}), b({13, -160}));
    pen.shape(concat(dome.poly(), b(Poly{{14, -158}, {-14, -158}})), across(b, -14, 14, l.trim),
              kFieldInk, kInk);
  } else if (!l.glasses || !l.hat) {
    Path hair(b({-12, -160}));
    hair.cubic(b({-14, -180}), b({14, -180}), b({12, -160})).quad(b({2, -172}), b({-12, -160}));
    pen.shape(hair.poly(), l.hair, kFieldInk, kInk * 0.8);
  }
  if (l.hat) {
    pen.shape(b(ellipse({0, -171}, 20, 4)), shade(l.trim, 0.8), kFieldInk, kInk);
    pen.shape(b(Poly{{-11, -171}, {-9, -186}, {9, -186}, {11, -171}}), across(b, -11, 11, l.trim),
              kFieldInk, kInk);
    // A band at the foot of the crown in a darkened coat colour.
    pen.fill(b(rect(-10.5, -175, 21, 3)), shade(l.coat, 0.6));
  }
  if (l.glasses) {
    // Dark glasses cover the eyes; a helmet leaves the face without eyes.
    pen.fill(b(rect(-10, -165, 20, 5)), rgb(20, 20, 26));
  } else if (!l.helmet) {
    for (int s : {-1, 1}) pen.fill(b(circle({s * 4.5, -162}, 1.4)), kFieldInk);
  }
}

}  // namespace

FigureLook statueLook(Rgb stone) {
  // Fields in order skin, coat, legs, hair, trim; flags stay false and height 170.
  return {stone, stone, shade(stone, 0.92), shade(stone, 0.85), stone};
}

void drawPerson(Pen& pen, const FigureLook& look, Pose pose) {
  // A 170 look gives k = 1, so the design is drawn at its own size.
  Body b{look.height / 170, 0};
  if (pose == Pose::Kneeling) b.drop = 44;
  if (pose == Pose::Sitting) b.drop = 58;
  if (pose == Pose::Guard) {
    // The spear, held upright.
    limb(pen, b(Poly{{36, -8}, {36, -192}}), 3 * b.k, rgb(120, 84, 50));
    pen.shape(b(Poly{{36, -210}, {41, -192}, {36, -188}, {31, -192}}), rgb(200, 200, 210),
              kFieldInk, kInk * 0.8);
  }
  // Seated, the knees come up in front of the body.
  if (pose != Pose::Sitting) legs(pen, b, look, pose);
  const Poly torso{{-22, -144}, {22, -144}, {18, -86}, {-18, -86}};
  pen.shape(b(torso), across(b, -22, 22, look.coat), kFieldInk, kInk);
  pen.stroke(b(Poly{{-18, -92}, {18, -92}}), 3 * b.k, look.trim);
  pen.stroke(b(Poly{{-6, -144}, {0, -132}, {6, -144}}), 1.6, shade(look.coat, 0.6));
  // Drawn after the torso, so the knees cover its lower part.
  if (pose == Pose::Sitting) legs(pen, b, look, pose);
  arms(pen, b, look, pose);
  head(pen, b, look);
}

void drawSkeleton(Pen& pen, bool sitting, Rgb bone, Rgb rags) {
  const double w = 4.5;
  const Rgb dark = shade(bone, 0.5);
  // The same ink-under-colour layering as limb, with a slightly narrower outline.
  auto bones = [&](const Poly& p, double width) {
    pen.stroke(p, width + kInk * 1.4, kFieldInk);
    pen.stroke(p, width, bone);
  };
  // Sitting: the spine leans back against the wall, knees drawn up.
  const double hipY = sitting ? -16 : -86, neckY = sitting ? -78 : -146, lean = sitting ? 5 : 0;
  if (sitting) {
    for (int s : {-1, 1}) {
      bones({{s * 8.0, -14}, {s * 20.0, -44}}, w);
      bones({{s * 20.0, -44}, {s * 24.0, -2}}, w * 0.85);
      pen.shape(ellipse({s * 26.0, -2}, 7, 3), bone, kFieldInk, 1);
    }
  } else {
    for (int s : {-1, 1}) {
      bones({{s * 8.0, -84}, {s * 10.0, -46}}, w);
      bones({{s * 10.0, -46}, {s * 11.0, -6}}, w * 0.85);
      pen.shape(ellipse({s * 13.0, -3}, 7, 3), bone, kFieldInk, 1);
    }
  }
  // Rags come before the spine, pelvis and arms, so those bones show over them; the ribs are left
  // out because the rags would hide them.
  if (rags) {
    pen.shape(Poly{{-20 + lean, neckY + 4},
                   {20 + lean, neckY + 4},
                   {24, hipY + 14},
                   {12, hipY + 6},
                   {4, hipY + 16},
                   {-8, hipY + 8},
                   {-22, hipY + 14}},
              across(Body{}, -22, 24, rags), kFieldInk, kInk);
  }
  bones({{0, hipY}, {lean, neckY}}, w);
  pen.shape(ellipse({0, hipY}, 14, 7), bone, kFieldInk, kInk * 0.8);
  pen.fill(ellipse({-5, hipY}, 3.5, 3), dark);
  pen.fill(ellipse({5, hipY}, 3.5, 3), dark);
  if (!rags) {
    // Four ribs spaced 8 apart, starting 10 below the neck, each 1.5 narrower than the one above.
    for (int i = 0; i < 4; ++i) {
      const double y = neckY + 10 + i * 8;
      bones(arc({lean, y}, 16 - i * 1.5, 5, 0.1, std::numbers::pi - 0.1), 2.4);
    }
  }
  for (int s : {-1, 1}) {
    const Pt shoulder{s * 17.0 + lean, neckY + 4};
    const Pt elbow{s * 24.0, sitting ? neckY + 34 : neckY + 34};
    const Pt hand{s * (sitting ? 30.0 : 26.0), sitting ? -8 : neckY + 62};
    bones({shoulder, elbow}, w * 0.8);
    bones({elbow, hand}, w * 0.7);
  }
  const Pt skull{lean + (sitting ? 4 : 0), neckY - 12};
  // A sitting skull tilts by 0.3 and sits 4 further out along the lean.
  pen.shape(ellipse(skull, 11, 12, sitting ? 0.3 : 0),
            linear({skull.x - 10, skull.y - 10}, shade(bone, 1.1), {skull.x + 10, skull.y + 10},
                   shade(bone, 0.8)),
            kFieldInk, kInk);
  pen.fill(ellipse({skull.x - 4.5, skull.y}, 3.2, 3.6), rgb(30, 22, 20));
  pen.fill(ellipse({skull.x + 4.5, skull.y}, 3.2, 3.6), rgb(30, 22, 20));
  pen.fill(Poly{{skull.x, skull.y + 4}, {skull.x - 1.5, skull.y + 7}, {skull.x + 1.5, skull.y + 7}},
           dark);
  pen.shape(rect(skull.x - 6, skull.y + 9, 12, 5), bone, kFieldInk, 1);
  for (double x = -3; x <= 3; x += 3)
    pen.stroke(Poly{{skull.x + x, skull.y + 9}, {skull.x + x, skull.y + 14}}, 0.8, dark);
}

Pen lyingPen(Canvas& c, double x, double z) {
  // Design b runs along +x and design a runs deeper and slightly up, from just above the floor at
  // y = 0.97. A figure 170 tall reaches from b = 0 at x + 0.85 to b = -170 at x - 0.85, so it lies
  // centred on x, head to the left.
  return Pen(c, PlaneMap({x + 0.85, 0.97, z - 0.05}, {0, -0.0055, 0.0084}, {0.01, 0, 0}));
}

void drawRat(Pen& pen, double size) {
  // Size 100 draws the design as given; the design is scaled about the feet at (0, 0).
  const double k = size / 100;
  auto s = [k](Poly p) { return scale(p, {0, 0}, k, k); };
  Path tail(Pt{-40 * k, -16 * k});
  tail.cubic({-70 * k, -10 * k}, {-80 * k, -40 * k}, {-100 * k, -30 * k});
  // Ink under pink, as limb does, for a tail with an outline.
  pen.stroke(tail.poly(), 3 * k, kFieldInk);
  pen.stroke(tail.poly(), 1.8 * k, rgb(200, 150, 150));
  const Rgb fur = rgb(96, 84, 78);
  // Legs first, so the body covers their tops.
  for (double x : {-24.0, 20.0})
    pen.shape(s(rect(x - 4, -12, 8, 12)), shade(fur, 0.8), kFieldInk, kInk);
  pen.shape(s(ellipse({-4, -28}, 40, 22)),
            linear({0, -50 * k}, shade(fur, 1.2), {0, 0}, shade(fur, 0.6)), kFieldInk, kInk);
  const Poly headShape{{26, -44}, {44, -40}, {64, -24}, {60, -18}, {30, -14}};
  pen.shape(s(headShape), shade(fur, 1.05), kFieldInk, kInk);
  pen.shape(s(ellipse({32, -46}, 8, 10)), rgb(200, 150, 150), kFieldInk, kInk);
  pen.fill(s(circle({46, -32}, 3)), rgb(230, 30, 30));
  pen.fill(s(circle({62, -21}, 2.5)), kFieldInk);
  for (int i = -1; i <= 1; ++i)
    pen.stroke(s(Poly{{60, -22}, {74.0, -24.0 + i * 5}}), 0.8, kFieldInk);
}

void drawCrocodile(Pen& pen) {
  const Rgb hide = rgb(70, 96, 58);
  Poly body{{-120, -8}, {-90, -18}, {-40, -30}, {10, -32}, {50, -28}, {74, -24}, {110, -16},
            {124, -10}, {120, -4},  {80, -6},   {40, -4},  {-40, -6}, {-100, -4}};
  // The two legs are drawn before the body, which covers their tops.
  for (double x : {-50.0, 30.0})
    pen.shape(rect(x - 6, -12, 12, 12), shade(hide, 0.7), kFieldInk, kInk);
  pen.shape(body, linear({0, -32}, shade(hide, 1.2), {0, 0}, shade(hide, 0.65)), kFieldInk, kInk);
  for (int i = 0; i < 9; ++i) {
    const double x = -80 + i * 16;
    // Nine spikes 16 apart from x = -80; their bases drop by 0.06 per unit from the centre,
    // following the body's lower outline towards the ends.
    pen.shape(Poly{{x - 5, -24 + std::abs(x) * 0.06},
                   {x, -33 + std::abs(x) * 0.06},
                   {x + 5, -24 + std::abs(x) * 0.06}},
              shade(hide, 0.8), kFieldInk, 0.9);
  }
  // Six teeth, at x = 84 to 114.
  for (double x = 84; x < 120; x += 6) pen.fill(Poly{{x, -8}, {x + 2, -4}, {x + 4, -8}}, 0xFFFFFF);
  pen.shape(ellipse({62, -30}, 5, 4), rgb(230, 210, 60), kFieldInk, 1);
  // A narrow slit pupil over the yellow eye.
  pen.fill(ellipse({62, -30}, 1.2, 3.5), kFieldInk);
}

void drawCat(Pen& pen, Rgb fur) {
  // The tail comes first, so the body covers its root.
  Path tail(Pt{12, -4});
  tail.cubic({30, -2}, {30, -24}, {22, -34});
  pen.stroke(tail.poly(), 5, kFieldInk);
  pen.stroke(tail.poly(), 3, fur);
  pen.shape(ellipse({0, -14}, 13, 15), linear({0, -30}, shade(fur, 1.15), {0, 0}, shade(fur, 0.7)),
            kFieldInk, kInk);
  const Poly headShape{{-11, -30}, {-12, -46}, {-5, -38}, {5, -38}, {12, -46}, {11, -30}, {0, -24}};
  pen.shape(headShape, fur, kFieldInk, kInk);
  // Yellow eyes only; the cat is drawn without a mouth or nose.
  for (int s : {-1, 1}) pen.fill(ellipse({s * 4.5, -33}, 2, 2.5), rgb(220, 230, 60));
}

void drawSlime(Pen& pen, Rgb colour, double size) {
  const double k = size / 100;
  // Two cubics rise from (-50k, 0) to a peak at (0, -72k) and come down to (50k, 0); the base
  // closes back along the floor.
  Path blob(Pt{-50 * k, 0});
  blob.cubic({-56 * k, -40 * k}, {-20 * k, -70 * k}, {0, -72 * k})
      .cubic({20 * k, -70 * k}, {56 * k, -40 * k}, {50 * k, 0});
  const Poly p = blob.poly();
  // A radial shading from the upper left, half-whitened at its centre and darkened towards the
  // rim.
  pen.shape(p, radial({-14 * k, -46 * k}, 70 * k, mix(colour, 0xFFFFFF, 0.5), shade(colour, 0.55)),
            kFieldInk, kInk);
  pen.fill(ellipse({-18 * k, -52 * k}, 9 * k, 6 * k, -0.5), mix(colour, 0xFFFFFF, 0.8));
  for (int s : {-1, 1}) {
    pen.fill(ellipse({s * 13 * k, -34 * k}, 5 * k, 8 * k), kFieldInk);
    // A white glint up and to the left in each eye.
    pen.fill(circle({s * 13 * k - 1.5 * k, -37 * k}, 1.8 * k), 0xFFFFFF);
  }
}

}  // namespace art
