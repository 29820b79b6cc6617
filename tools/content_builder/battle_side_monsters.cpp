// What the laboratory made and lost: slimes, mutants, the Beast, the
// creatures of its culture tanks and its greenhouse.
#include <cmath>
#include <numbers>

#include "battle_side_enemies.h"

namespace art::foe {
namespace {

// A face of beady eyes that squeeze shut when struck.
void beadyEye(const Sprite& s, Pt at, double r, Rgb iris) {
  // A struck eye is drawn as one ink chevron whose three points open to the left. The early return
  // skips the white, the iris and the pupil, so hurt frames show the eye squeezed shut.
  if (s.hurt()) {
    s.stroke({{at.x - r, at.y - r * 0.6}, {at.x + r * 0.6, at.y}, {at.x - r, at.y + r * 0.6}}, 1.5,
             kInk);
    return;
  }
  // The open eye is a white disc of radius r, then an iris of 0.55r shifted 0.3r right, then a
  // pupil of 0.25r shifted 0.35r right. For r = 6 the iris has radius 3.3 at x+1.8 and the pupil
  // radius 1.5 at x+2.1, so the gaze points right.
  s.shape(circle(at, r), solid(rgb(250, 250, 236)), kFine);
  s.fill(circle({at.x + r * 0.3, at.y}, r * 0.55), solid(iris));
  s.fill(circle({at.x + r * 0.35, at.y}, r * 0.25), solid(kInk));
}

// Lines the segment from→to with count triangular teeth, one in each equal slice. The tip sits at
// the slice's midpoint, pushed size toward +y when down is true and toward −y otherwise. With
// from.x 2, to.x 14 and count 3 each base is 4 wide. A count of 0 or less draws nothing, because
// the loop never runs and the division is never reached.
void teeth(const Sprite& s, Pt from, Pt to, int count, double size, bool down) {
  for (int k = 0; k < count; ++k) {
    const double t0 = static_cast<double>(k) / count, t1 = (k + 1.0) / count;
    const Pt a{from.x + (to.x - from.x) * t0, from.y + (to.y - from.y) * t0};
    const Pt b{from.x + (to.x - from.x) * t1, from.y + (to.y - from.y) * t1};
    s.fill(Poly{a, {(a.x + b.x) / 2, (a.y + b.y) / 2 + (down ? size : -size)}, b},
           solid(rgb(250, 246, 226)));
  }
}

// Frame 0 rests, frame 1 is squashed flat, and every frame from 2 on leans the top 16 to the right
// and spits.
void drawSlime(const Sprite& s, int frame) {
  const bool spit = frame >= 2;
  const Rgb goo = rgb(110, 200, 80);
  // squash scales only the heights of the upper control points. The end points at y 0 and the
  // control point at y −30 stay put, so the blob sags without leaving the floor.
  const double lean = spit ? 16 : 0, squash = frame == 1 ? 0.8 : 1.0;
  Path blob({-50, 0});
  blob.cubic({-54, -40 * squash}, {-20 + lean, -70 * squash}, {6 + lean, -66 * squash})
      .cubic({34 + lean * 1.5, -62 * squash}, {54 + lean, -30}, {52, 0});
  const Poly shape = blob.poly();
  s.shape(shape, radial({-10 + lean, -50}, 80, shade(goo, 1.5), shade(goo, 0.6)));
  // The bubbles are clipped to the blob so none pokes past its outline. The clip is popped before
  // the highlight and eyes, so keep pushClip and popClip paired.
  s.pushClip(shape);
  // There are six bubbles spaced 14 apart from x −34. Each bubble's height and radius come from
  // scatter with seeds 21 and 22.
  for (int k = 0; k < 6; ++k) {
    s.shape(circle({-34 + 14.0 * k, -12 - 26 * scatter(k, 21)}, 2 + 3 * scatter(k, 22)),
            solid(shade(goo, 1.35)), kFine);
  }
  s.popClip();
  s.fill(ellipse({-14 + lean, -50 * squash}, 14, 6, -0.5), solid(shade(goo, 1.7)));
  beadyEye(s, {10 + lean, -40 * squash}, 6, rgb(200, 40, 30));
  beadyEye(s, {28 + lean, -38 * squash}, 5, rgb(200, 40, 30));
  // Spitting frames add an open mouth and three drops at x 56, 66 and 76. Each drop rises 3 and
  // shrinks by 1, giving radii 5, 4 and 3.
  if (spit) {
    s.shape(ellipse({30 + lean, -20}, 10, 7), solid(rgb(60, 30, 30)), kFine);
    for (int k = 0; k < 3; ++k) {
      s.shape(circle({56 + 10.0 * k, -26 - 3.0 * k}, 5 - k), solid(rgb(190, 250, 90)), kFine);
    }
  }
}

void drawMutant(const Sprite& base, int frame) {
  const bool swing = frame >= 2;
  const Rgb skin = rgb(150, 130, 160), cloth = rgb(200, 200, 190);
  // Swinging frames, from 2 on, draw every part, legs included, through the turned sprite. Frames
  // 0 and 1 draw straight on base.
  const Sprite s = swing ? base.turned({0, -80}, 0.08, 3, 0) : base;
  // Legs in torn hospital trousers.
  s.limb({{-10, -70}, {-18, -36}, {-22, -4}}, 18, shade(cloth, 0.8));
  s.limb({{8, -70}, {16, -36}, {18, -4}}, 18, cloth);
  for (double x : {-20.0, 20.0}) s.shape(ellipse({x + 4, -4}, 12, 5), solid(shade(skin, 0.7)));
  // A hunched back and a small head thrust forwards.
  Path torso({-30, -120});
  torso.cubic({-34, -150}, {10, -160}, {24, -136}).quad({30, -100}, {14, -70}).to({-22, -68});
  torso.quad({-36, -92}, {-30, -120});
  s.body(torso.poly(), skin);
  s.stroke({{-8, -132}, {-2, -112}, {-10, -92}}, 1.3, shade(skin, 0.5));
  for (int k = 0; k < 4; ++k) {
    s.stroke({{-12.0 + 2 * k, -128 + 10.0 * k}, {-4.0 + 2 * k, -128 + 10.0 * k}}, 1.2, kInk);
  }
  // The small arm, then the head.
  s.limb({{-12, -128}, {-22, -104}, {-12, -86}}, 10, shade(skin, 0.75));
  const Pt h{26, -136};
  s.body(ellipse(h, 14, 12, 0.2), skin);
  beadyEye(s, {h.x + 6, h.y - 4}, 4.5, rgb(240, 200, 40));
  s.shape(Poly{{h.x + 2, h.y + 5}, {h.x + 14, h.y + 3}, {h.x + 12, h.y + 10}},
          solid(rgb(80, 20, 30)), kFine);
  teeth(s, {h.x + 2, h.y + 5}, {h.x + 14, h.y + 3}, 3, 3, true);
  // The one huge arm, swung down in the attack.
  const Pt shoulder{10, -126};
  // a1 aims the upper arm and a2 the forearm, in radians with +y pointing down. Frame 0 hangs the
  // arm at 1.25, frame 1 pulls it to 2.0, and swinging frames raise it to −0.1 with the forearm at
  // 0.7.
  const double a1 = swing ? -0.1 : frame == 1 ? 2.0 : 1.25, a2 = swing ? 0.7 : 1.65;
  // The elbow lies 34 along a1 and the fist 32 along a2. In a swing the elbow is near (43.8,
  // −129.4) and the fist near (68.3, −108.8).
  const Pt elbow{shoulder.x + 34 * std::cos(a1), shoulder.y + 34 * std::sin(a1)};
  const Pt fist{elbow.x + 32 * std::cos(a2), elbow.y + 32 * std::sin(a2)};
  // The huge arm is drawn after the head and the small arm, so it is painted over both.
  s.limb({shoulder, elbow}, 24, skin);
  s.limb({elbow, fist}, 28, shade(skin, 1.05));
  s.body(circle(fist, 17), shade(skin, 1.1));
  for (int k = 0; k < 3; ++k) {
    s.shape(Poly{{fist.x + 8 + 4.0 * k, fist.y + 10},
                 {fist.x + 12 + 4.0 * k, fist.y + 22},
                 {fist.x + 14 + 4.0 * k, fist.y + 10}},
            solid(rgb(230, 220, 200)), kFine);
  }
}

// The Beast: a horned, maned hulk on all fours that rears and rampages.
void drawBeast(const Sprite& base, int frame) {
  const Rgb fur = rgb(150, 60, 40), mane = rgb(60, 30, 30), horn = rgb(230, 220, 190);
  double rear = 0, open = 0.1;
  double shift = 0;
  // Each frame sets rear, the turn of the body about {−40, 0}, and open, the width of the jaw, and
  // frames 3 and 5 also set a shift passed to turned. Frame 0 and any frame outside 1–5 keep rear
  // 0, open 0.1 and shift 0.
  switch (frame) {
    case 1:
      rear = -0.1;
      open = 0.4;
      break;
    case 2:
      rear = -0.35;  // rears up on its hind legs
      open = 0.7;
      break;
    case 3:
      rear = 0.04;  // the claws come down
      open = 0.9;
      shift = 3;
      break;
    case 4:
      rear = -0.2;  // a roar that shakes the room
      open = 1.2;
      break;
    case 5:
      rear = 0.06;  // charging through everyone
      open = 0.8;
      shift = 5;
      break;
    default:
      break;
  }
  const Sprite s = base.turned({-40, 0}, rear, shift, 0);
  // Hind legs and tail.
  Path tail({-60, -90});
  tail.quad({-90, -110}, {-84, -150});
  base.limb(tail.poly(), 10, fur);
  base.shape(Poly{{-88, -148}, {-80, -160}, {-76, -146}}, solid(mane), kFine);
  base.limb({{-50, -84}, {-36, -50}, {-52, -26}, {-44, -4}}, 26, shade(fur, 0.85));
  base.shape(ellipse({-38, -5}, 16, 7), solid(shade(fur, 0.5)));
  // The body and mane.
  const Poly torso = ellipse({-6, -100}, 62, 40, -0.15);
  s.body(torso, fur);
  // The belly highlight and the rib arcs are clipped to the torso ellipse.
  s.pushClip(torso);
  s.fill(ellipse({0, -64}, 54, 16), solid(shade(fur, 1.3)));
  for (int k = 0; k < 4; ++k) {
    s.stroke(arc({-20 + 12.0 * k, -100}, 10, 24, -1.9, -1.2), 2.5, shade(fur, 0.6));
  }
  s.popClip();
  Poly maneShape;
  // The mane is 17 points on an arc about (34, −118), running from 3.6 to 6.4 radians. Even k use
  // radius 58 and odd k use 44, which makes the spikes. For example, k 0 lands near (−18.0,
  // −143.7). The extra point at (50, −80) closes the mane down the neck.
  for (int k = 0; k <= 16; ++k) {
    const double a = 3.6 + 2.8 * k / 16;
    const double r = k % 2 ? 44 : 58;
    maneShape.push_back({34 + r * std::cos(a), -118 + r * std::sin(a)});
  }
  maneShape.push_back({50, -80});
  s.body(maneShape, mane);
  // Front legs, the near one with its claws.
  const double reach = frame == 3 || frame == 5 ? 18 : 0, lift = frame == 2 || frame == 4 ? 40 : 0;
  s.limb({{20, -86}, {40 + reach * 0.6, -50 - lift}, {46 + reach, -10 - lift}}, 24,
         shade(fur, 0.85));
  s.limb({{36, -84}, {54 + reach * 0.8, -48 - lift}, {62 + reach, -8 - lift}}, 28, fur);
  for (int k = 0; k < 3; ++k) {
    const Pt c{66 + reach + 6.0 * k, -6 - lift};
    s.shape(Poly{{c.x - 3, c.y - 4}, {c.x + 8, c.y + 2}, {c.x, c.y + 4}}, solid(horn), kFine);
  }
  // The head with curled horns and a jaw that opens wider frame by frame.
  const Pt h{70, -122};
  // The lower jaw uses a sprite turned about the hinge by half of open, so frame 4 turns it 0.6.
  // It is drawn before the skull, so the skull covers the hinge. Its teeth point up.
  const Sprite jaw = s.turned({h.x - 6, h.y + 8}, open * 0.5);
  const Poly lower{
      {h.x - 8, h.y + 6}, {h.x + 32, h.y + 10}, {h.x + 28, h.y + 22}, {h.x - 4, h.y + 20}};
  jaw.body(lower, fur);
  jaw.fill(Poly{{h.x - 2, h.y + 8}, {h.x + 30, h.y + 11}, {h.x + 26, h.y + 15}, {h.x, h.y + 14}},
           solid(rgb(150, 30, 40)));
  teeth(jaw, {h.x + 4, h.y + 10}, {h.x + 28, h.y + 12}, 5, 5, false);
  const Poly skull{{h.x - 18, h.y - 12},
                   {h.x + 6, h.y - 24},
                   {h.x + 30, h.y - 6},
                   {h.x + 36, h.y + 8},
                   {h.x - 6, h.y + 10}};
  s.body(skull, fur);
  // The upper teeth hang down from the skull's lower edge toward the jaw's upward teeth.
  teeth(s, {h.x + 6, h.y + 9}, {h.x + 34, h.y + 8}, 5, 6, true);
  Path hornPath({h.x - 6, h.y - 18});
  hornPath.cubic({h.x - 30, h.y - 50}, {h.x + 10, h.y - 66}, {h.x + 14, h.y - 40})
      .quad({h.x - 2, h.y - 50}, {h.x + 6, h.y - 18});
  s.body(hornPath.poly(), horn);
  // Hurt frames replace the glowing eye with a shut chevron.
  if (s.hurt()) {
    s.stroke({{h.x + 6, h.y - 12}, {h.x + 14, h.y - 8}, {h.x + 6, h.y - 4}}, 2, kInk);
  } else {
    glow(s, {h.x + 12, h.y - 9}, 5, rgb(255, 200, 40));
  }
  // Only the roar frame, 4, adds three arcs in front of the mouth, each wider than the last.
  if (frame == 4) {
    for (int k = 0; k < 3; ++k) {
      s.stroke(arc({h.x + 40, h.y + 10}, 14 + 9.0 * k, 20 + 10.0 * k, -0.7, 0.7), 2.2,
               rgb(255, 250, 230));
    }
  }
}

// 実験体β: a pale giant grown in a tank, tubes still in its back.
void drawSubjectBeta(const Sprite& base, int frame) {
  const Rgb skin = rgb(214, 206, 196), vein = rgb(90, 200, 150);
  const bool smash = frame >= 2;
  // Smash frames, from 2 on, draw the upper body through a turned copy. The tubes, legs and feet
  // go straight on base, so they do not tilt.
  const Sprite s = smash ? base.turned({0, -80}, 0.1, 4, 0) : base;
  for (int k = 0; k < 3; ++k) {
    Path tube({-20.0 + 8 * k, -150});
    tube.cubic({-50.0 - 10 * k, -170}, {-70, -120 + 14.0 * k}, {-62.0 - 8 * k, -60 + 10.0 * k});
    base.limb(tube.poly(), 6, rgb(120, 130, 140));
  }
  base.limb({{-16, -80}, {-26, -40}, {-24, -4}}, 26, shade(skin, 0.8));
  base.limb({{14, -80}, {20, -40}, {22, -4}}, 26, skin);
  for (double x : {-20.0, 26.0}) base.shape(ellipse({x, -6}, 16, 7), solid(shade(skin, 0.7)));
  // The far arm is drawn before the torso, so the torso covers its shoulder.
  s.limb({{-28, -150}, {-40, -110}, {-30, -74}}, 22, shade(skin, 0.8));
  Path torso({-40, -150});
  torso.cubic({-40, -186}, {40, -186}, {40, -148}).quad({36, -100}, {22, -74}).to({-26, -74});
  torso.quad({-44, -110}, {-40, -150});
  s.body(torso.poly(), skin);
  s.stroke({{-24, -160}, {-10, -130}, {-20, -100}}, 2, vein);
  s.stroke({{14, -166}, {6, -140}, {18, -118}}, 2, vein);
  // The tag of its batch, stitched to the chest.
  s.shape(rect(8, -134, 22, 16), solid(rgb(240, 240, 240)), kFine);
  s.stroke({{13, -130}, {13, -120}}, 1.8, kInk);
  s.stroke(arc({16, -128}, 3, 2.5, -2.6, 1.6), 1.6, kInk);
  s.stroke(arc({16, -123}, 3.4, 2.8, -1.6, 2.4), 1.6, kInk);
  const Pt h{2, -182};
  s.body(ellipse(h, 16, 15), skin);
  glow(s, {h.x + 8, h.y - 3}, 4.5, rgb(80, 255, 160));
  glow(s, {h.x - 2, h.y - 4}, 3.5, rgb(80, 255, 160));
  s.shape(Poly{{h.x, h.y + 6}, {h.x + 15, h.y + 4}, {h.x + 12, h.y + 12}, {h.x + 2, h.y + 12}},
          solid(rgb(60, 20, 30)), kFine);
  teeth(s, {h.x + 1, h.y + 6}, {h.x + 14, h.y + 5}, 4, 3, true);
  // Arm angles work as in drawMutant, with +y pointing down. When smashing, a1 −0.6 and a2 0.2 put
  // the elbow near (47.7, −168.3) and the hand near (83.0, −161.1).
  const double a1 = smash ? -0.6 : frame == 1 ? 2.1 : 1.3, a2 = smash ? 0.2 : 1.6;
  const Pt sh{18, -148};
  const Pt el{sh.x + 36 * std::cos(a1), sh.y + 36 * std::sin(a1)};
  const Pt hand{el.x + 36 * std::cos(a2), el.y + 36 * std::sin(a2)};
  s.limb({sh, el, hand}, 26, skin);
  // Four fingers, each 22 long, fan out at a2 −0.6, −0.2, +0.2 and +0.6 around the forearm's
  // direction. The hand disc is drawn last and covers their roots.
  for (int k = 0; k < 4; ++k) {
    const double a = a2 - 0.6 + 0.4 * k;
    s.limb({hand, {hand.x + 22 * std::cos(a), hand.y + 22 * std::sin(a)}}, 5, rgb(60, 50, 50));
  }
  s.body(circle(hand, 13), skin);
}

// The culture tank's creature: a heaving mass of flesh and eyes spilling
// out of its broken tank.
void drawTankCreature(const Sprite& s, int frame) {
  const Rgb flesh = rgb(200, 110, 150), glass = rgb(170, 220, 230);
  const bool lash = frame >= 2;
  s.shape(Poly{{-58, 0}, {-60, -22}, {58, -22}, {60, 0}},
          linear({0, -22}, rgb(140, 150, 160), {0, 0}, rgb(60, 66, 76)));
  // Three broken glass shards stand 46 apart on the tank base. Their tip heights vary with scatter
  // seed 31.
  for (int k = 0; k < 3; ++k) {
    const double x = -50 + 46.0 * k;
    s.shape(Poly{{x, -22}, {x + 6, -70 - 20 * scatter(k, 31)}, {x + 14, -22}},
            linear({x, -80}, shade(glass, 1.2), {x, -22}, shade(glass, 0.7)), kFine);
  }
  Poly mass;
  // These 25 points trace the upper half of an ellipse. a runs from π to 2π, so sin a ≤ 0 and
  // every point is at or above y −22. The width is 0.95r and the height 1.33r, so for r 60 the top
  // point (k 12) is near y −101.8. Lashing frames add 6 to r and move the mass 8 to the right.
  for (int k = 0; k <= 24; ++k) {
    const double a = std::numbers::pi * (1 + k / 24.0);
    const double r = 56 + 10 * scatter(k, 32) + (lash ? 6 : 0);
    mass.push_back({(lash ? 8 : 0) + r * std::cos(a) * 0.95, -22 + r * 1.9 * std::sin(a) * 0.7});
  }
  s.shape(mass, radial({-10, -90}, 110, shade(flesh, 1.3), shade(flesh, 0.55)));
  s.pushClip(mass);
  for (int k = 0; k < 6; ++k) {
    s.stroke(arc({-30 + 14.0 * k, -60}, 8, 30, 2.0, 4.0), 2, shade(flesh, 0.65));
  }
  s.popClip();
  const Pt eyes[] = {{-20, -100}, {10, -84}, {24, -110}, {-30, -60}, {0, -50}};
  // The eyes sit at fixed spots on the mass. Each radius is 5 plus 3·scatter(k, 33).
  for (int k = 0; k < 5; ++k) beadyEye(s, eyes[k], 5 + 3 * scatter(k, 33), rgb(240, 200, 40));
  // Tentacles: curled at rest, lashing out in the attack.
  for (int k = 0; k < 3; ++k) {
    Path t({30, -60 - 22.0 * k});
    if (lash) {
      t.cubic({60, -80 - 20.0 * k}, {70, -40 - 30.0 * k}, {92, -70 - 24.0 * k});
    } else {
      t.cubic({50, -70 - 20.0 * k}, {66, -50 - 20.0 * k}, {56, -36 - 22.0 * k});
    }
    s.limb(t.poly(), 9 - 2.0 * k, shade(flesh, 0.9));
  }
}

void drawPlant(const Sprite& s, int frame) {
  const Rgb leaf = rgb(70, 140, 60), stalk = rgb(90, 120, 50), lips = rgb(200, 40, 60);
  const bool snap = frame >= 2;
  // A cracked planter, leaves about its foot.
  s.shape(Poly{{-44, 0}, {-50, -36}, {40, -36}, {34, 0}},
          linear({-50, -36}, rgb(170, 100, 70), {40, 0}, rgb(110, 60, 44)));
  s.stroke({{-20, -36}, {-14, -20}, {-22, -6}}, 1.4, kInk);
  // Four leaves splay from the pot's top at angles −2.8, −2.2, −1.6 and −1.0. Each path goes out
  // to its tip on one bulge and returns to (−6, −36) on another, which forms the leaf. Later
  // leaves are lighter.
  for (int k = 0; k < 4; ++k) {
    const double a = -2.8 + 0.6 * k;
    Path l({-6, -36});
    l.quad({-6 + 40 * std::cos(a - 0.3), -36 + 40 * std::sin(a - 0.3)},
           {-6 + 56 * std::cos(a), -36 + 30 * std::sin(a)});
    l.quad({-6 + 30 * std::cos(a + 0.3), -36 + 30 * std::sin(a + 0.3)}, {-6, -36});
    s.body(l.poly(), shade(leaf, 0.8 + 0.1 * k));
  }
  // The stalk bends to carry the head forwards when it bites.
  const Pt head = snap ? Pt{50, -120} : frame == 1 ? Pt{-4, -150} : Pt{14, -156};
  Path st({-4, -36});
  st.cubic({-30, -90}, {head.x - 40, head.y + 30}, head);
  s.limb(st.poly(), 12, stalk);
  for (int k = 0; k < 3; ++k) {
    Path vine({-10, -50 - 20.0 * k});
    vine.quad({-40 - 6.0 * k, -60 - 26.0 * k}, {-56 + 8.0 * k, -40 - 30.0 * k});
    s.limb(vine.poly(), 4, stalk);
  }
  // Two jaws lined with teeth, gaping when it strikes.
  const double gape = snap ? 0.75 : 0.3;
  // Each jaw is the same path mirrored by side and turned about the head by side·gape, so the two
  // open symmetrically and wider when biting. The upper jaw (side −1) gets downward teeth and the
  // lower jaw upward ones.
  for (int side : {-1, 1}) {
    const Sprite j = s.turned(head, side * gape);
    Path jaw({head.x, head.y});
    jaw.cubic({head.x + 10, head.y + side * 30}, {head.x + 40, head.y + side * 26},
              {head.x + 50, head.y + side * 2});
    jaw.quad({head.x + 26, head.y + side * 8}, {head.x, head.y});
    j.body(jaw.poly(), side < 0 ? leaf : shade(leaf, 0.85));
    j.stroke({{head.x + 4, head.y + side * 4}, {head.x + 48, head.y + side * 3}}, 3, lips);
    teeth(j, {head.x + 8, head.y + side * 4}, {head.x + 46, head.y + side * 3}, 6, 6, side < 0);
  }
  // The eye glows only when the plant is not hurt.
  if (!s.hurt()) glow(s, {head.x + 6, head.y}, 3, rgb(250, 240, 90));
}

}  // namespace

// The table holds six entries. Each pairs a name and two numbers with the draw function that
// receives the frame index.
std::vector<EnemyArt> monsterArt() {
  return {
      {"スライム", 130, 90, drawSlime},
      {"ミュータント", 170, 185, drawMutant},
      {"ビースト", 250, 250, drawBeast},
      {"実験体β", 205, 210, drawSubjectBeta},
      {"培養槽の怪物", 160, 180, drawTankCreature},
      {"変異植物", 200, 200, drawPlant},
  };
}

}  // namespace art::foe
