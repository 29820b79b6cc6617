// The powers of the ruin: the statue that guards the warp gate, the demon
// Baal bound in the blood orb, the shadow of the destroyer god at the
// sanctum's door, and Morak himself, the horned god-machine of the opening.
#include <cmath>
#include <numbers>

#include "battle_enemies_main.h"
#include "fray_bodies.h"
#include "fray_gear.h"

namespace art::fray {
namespace {

constexpr double kPi = std::numbers::pi;
const Rgb kAncientCyan = rgb(70, 230, 250);
const Rgb kBlood = rgb(200, 20, 30);

// --- 守護神像: a warrior god in green bronze on a pedestal, a halo of glyphs
//     behind the head, a great spear and a shield with the Ω.

void paintStatue(Canvas& c, int frame) {
  const Brush b = ground(c, 76, 1.0);
  const Rgb bronze = rgb(92, 150, 126), gold = rgb(220, 180, 70), stone = rgb(150, 140, 124);
  b.shape(rect(-60, -22, 110, 22), stone);
  b.shape(rect(-66, -28, 122, 8), shade(stone, 1.1), kFine);
  for (int i = 0; i < 5; ++i)
    b.stroke(Poly{{-50 + i * 22.0, -18}, {-50 + i * 22.0, -4}}, 1, shade(stone, 0.7));
  HumanPose pose{0.0, 0, 0, 12, 0.5, 2.6, 0.9, 1.6, 0};
  double spear = -1.45;
  if (frame == 1) pose = {-0.12, 1, -2, 10, 0.3, 2.2, 0.6, 1.2, -0.3}, spear = -1.8;
  if (frame == 2) pose = {0.3, 5, 6, 18, 1.55, 1.6, 1.0, 1.5, 0.1}, spear = 0.05;
  const Brush s = b.moved(0, -28).sub(Affine{}.scaled(1.45, 1.45));
  const HumanRig rig = humanRig({13, 10, 30, 17, 16, 24, 23, 8.5, 1.2}, pose);
  HumanLook look;
  look.shirt = bronze;
  look.sleeve = bronze;
  look.hands = bronze;
  look.trousers = shade(bronze, 0.9);
  look.boots = gold;
  look.bulk = 1.1;
  look.behind = [&](const Brush& t, const HumanRig& r) {
    // The halo, its glyphs lit.
    const Pt h = r.head;
    t.shape(circle(h, 20), shade(gold, 0.85));
    t.fill(circle(h, 15), rgb(60, 70, 60));
    for (int i = 0; i < 8; ++i) {
      const double a = 2 * kPi * i / 8;
      t.fill(circle({h.x + 17.5 * std::cos(a), h.y + 17.5 * std::sin(a)}, 1.4), kAncientCyan);
    }
  };
  look.farHand = [&](const Brush& t, const HumanRig& r) {
    const Brush shield = t.moved(r.farHand.x + 3, r.farHand.y - 4);
    roundShield(shield, 17, shade(bronze, 1.1), gold, gold);
    shield.stroke(
        Path({-4, 6}).to({-2, 6}).quad({-6, -4}, {1, -5}).quad({7, -4}, {4, 6}).to({6, 6}).poly(),
        1.2, kAncientCyan);
  };
  look.torso = [&](const Brush& t, const HumanRig& r) {
    const Brush body = t.moved(r.hip.x, r.hip.y).turned(r.lean);
    body.shape(Poly{{-12, -4}, {12, -4}, {14, 16}, {0, 20}, {-14, 16}}, shade(bronze, 0.85), kFine);
    body.shape(rect(-12, -6, 24, 5), gold, kFine);
    body.stroke(Path({-8, -28}).quad({0, -20}, {9, -28}).poly(), 1.4, gold);
    body.fill(circle({1, -16}, 3), kAncientCyan);
  };
  look.head = [&](const Brush& t, const HumanRig& r, Face face) {
    const Brush h = headAt(t, r);
    personHead(h, 8.5, {bronze, rgb(20, 40, 40), 1.1}, Face::Calm);
    h.shape(Path({-9, -2}).quad({-10, -14}, {2, -14}).quad({10, -13}, {10, -4}).to({-9, -2}).poly(),
            gold, kFine);
    h.shape(Poly{{-4, -12}, {0, -24}, {4, -12}}, gold, kFine);
    eye(h, {4.2, -1.3}, {2, kAncientCyan, true}, face);
  };
  look.nearHand = [&](const Brush& t, const HumanRig& r) {
    const Brush g = gripAt(t, r.nearHand, spear);
    g.inked(Poly{{-26, 0}, {34, 0}}, 2.6, rgb(120, 90, 50));
    g.shape(leaf({32, 0}, {44, 0}, 7), gold, kFine);
    g.shape(rect(28, -3, 4, 6), gold, kFine);
  };
  drawHuman(s, rig, look, faceOf(frame));
  if (frame == 2) speedLines(s, {rig.nearHand.x, rig.nearHand.y}, 26, 14, 3, 35);
}

// --- バール: the demon of the blood orb: a horned red torso rising out of the
//     orb itself, bat wings, yellow eyes. It raises a claw and strikes.

void paintBaal(Canvas& c, int frame) {
  const Brush b = ground(c, 92, 0.92);
  double lean = 0, dx = 0, wing = 0.8;
  Pt claw{40, -80}, elbow{34, -104};
  if (frame == 1) lean = -0.14, dx = -6, claw = {24, -118}, elbow = {30, -110}, wing = 0.3;
  if (frame == 2) lean = -0.12, dx = -4, claw = {-6, -186}, elbow = {20, -160}, wing = 1.3;
  if (frame == 3) lean = 0.15, dx = 6, claw = {76, -76}, elbow = {56, -116}, wing = 1.1;
  const Brush g = b.moved(dx, 0).turned(lean, {0, -40});
  const Rgb skin = rgb(150, 40, 56), dark = rgb(90, 20, 40), horn = rgb(236, 220, 190);
  batWing(g, {-12, -132}, 68, wing, dark, rgb(110, 30, 50), true);
  // The far arm and the orb he rises from.
  g.shape(tube({{-20, -128}, {-34, -100}, {-30, -78}}, 14, 11), shade(skin, 0.7));
  const Poly orb = circle({0, -44}, 44);
  b.moved(dx * 0.5, 0).shape(orb, radial({-14, -62}, 70, rgb(255, 120, 120), rgb(110, 0, 10)));
  b.moved(dx * 0.5, 0).fill(ellipse({-16, -66}, 12, 7, -0.5), rgb(255, 210, 210));
  b.moved(dx * 0.5, 0)
      .stroke(Path({18, -70}).quad({10, -50}, {24, -30}).poly(), 1.4, rgb(120, 0, 20));
  // The torso out of the orb.
  // Broad shoulders narrowing to the waist where he grows out of the orb.
  const Poly torso = Path({-22, -66})
                         .quad({-26, -100}, {-38, -126})
                         .quad({-40, -146}, {-14, -148})
                         .to({18, -148})
                         .quad({40, -146}, {34, -124})
                         .quad({22, -100}, {22, -66})
                         .poly();
  g.shape(torso, skin);
  for (int i = 0; i < 3; ++i)
    g.stroke(Path({-10, -120 + i * 14.0}).quad({2, -114 + i * 14.0}, {14, -120 + i * 14.0}).poly(),
             1.2, dark);
  const Brush head = g.moved(6, -158).turned(frame == 1 ? -0.3 : 0);
  head.shape(
      Path({-4, -6}).cubic({-20, -14}, {-26, -32}, {-14, -44}).quad({-14, -26}, {4, -14}).poly(),
      horn);
  head.shape(Path({8, -8}).cubic({18, -22}, {14, -38}, {4, -44}).quad({24, -36}, {18, -8}).poly(),
             horn);
  drawMuzzle(head.moved(-8, 0),
             {skin, dark, rgb(60, 0, 10), 26, 20, {3.2, rgb(255, 220, 40), true}, 5, true},
             frame >= 2   ? 0.6
             : frame == 1 ? 0.4
                          : 0.15,
             faceOf(frame));
  g.shape(tube({{20, -134}, elbow, claw}, 16, 12), skin);
  for (int k = 0; k < 4; ++k) {
    const double a = std::atan2(claw.y - elbow.y, claw.x - elbow.x) - 0.6 + k * 0.4;
    g.shape(leaf(claw, {claw.x + 16 * std::cos(a), claw.y + 16 * std::sin(a)}, 4), horn, kFine);
  }
  g.shape(circle(claw, 7), skin, kFine);
  if (frame == 3) swoosh(g, {10, -120}, 84, -1.7, -0.3, 12);
  if (frame == 2) {
    for (int i = 0; i < 6; ++i) {
      const double a = 2 * kPi * i / 6;
      g.shape(spike({claw.x + 12 * std::cos(a), claw.y + 12 * std::sin(a)},
                    {claw.x + 12 * std::cos(a + 0.4), claw.y + 12 * std::sin(a + 0.4)}, -8),
              kBlood, 0.8);
    }
  }
}

// --- 破壊神の影: the destroyer's shadow: Morak's horned shape in smoke and
//     violet light, a red eye-slit, a heart of red fire.

void hornPair(const Brush& h, double size, Rgb colour) {
  for (double side : {-1.0, 1.0}) {
    const Poly horn =
        Path({side * size * 0.35, -size * 0.2})
            .cubic({side * size * 1.1, -size * 0.4}, {side * size * 1.0, -size * 1.2},
                   {side * size * 0.55, -size * 1.45})
            .cubic({side * size * 0.75, -size * 1.0}, {side * size * 0.6, -size * 0.55},
                   {side * size * 0.2, -size * 0.45})
            .poly();
    h.shape(horn, colour);
  }
}

void paintDestroyerShadow(Canvas& c, int frame) {
  const Brush b = ground(c, 88, 0.9);
  double dx = 0, tilt = 0;
  if (frame == 1) dx = -6, tilt = -0.14;
  if (frame == 2) dx = 4, tilt = 0.06;
  const Brush g = b.moved(dx, 0).turned(tilt, {0, -60});
  const Rgb smoke = rgb(50, 30, 70), violet = rgb(150, 90, 220);
  const Poly body = wispTail({0, -150}, 58, 148, 37, frame == 1 ? 16 : -8);
  g.shape(body, linear({0, -150}, rgb(80, 50, 110), {0, 0}, rgb(24, 14, 34)));
  g.pushClip(body);
  for (int i = 0; i < 6; ++i) {
    g.stroke(Path({-40 + i * 16.0, -10}).quad({-34 + i * 16.0, -70}, {-44 + i * 16.0, -130}).poly(),
             1.6, shade(violet, 0.6));
  }
  g.popClip();
  // Shoulders like the god-machine's, the burning heart between them.
  for (double side : {-1.0, 1.0})
    g.shape(lump({side * 44, -140}, 20, 14, 40 + static_cast<int>(side), 0.1, 5), smoke);
  const double heart = frame == 2 ? 16 : frame == 1 ? 7 : 11;
  glowDisc(g, {0, -106}, heart + 6, rgb(255, 200, 160), rgb(120, 0, 20));
  g.shape(circle({0, -106}, heart * 0.6), rgb(255, 80, 60), kFine);
  Pt far{-56, -96}, near{56, -92};
  if (frame == 1) far = {-60, -150}, near = {40, -150};
  if (frame == 2) far = {-64, -166}, near = {72, -128};
  for (const auto& [from, to] :
       {std::pair<Pt, Pt>{{-44, -136}, far}, std::pair<Pt, Pt>{{44, -136}, near}}) {
    g.shape(tube({from, {(from.x + to.x) / 2, (from.y + to.y) / 2 + 14}, to}, 16, 8), smoke);
    for (int k = 0; k < 4; ++k) {
      const double a = std::atan2(to.y - from.y, to.x - from.x) - 0.7 + k * 0.45;
      g.inked(Poly{to, {to.x + 14 * std::cos(a), to.y + 14 * std::sin(a)}}, 2, violet);
    }
  }
  const Brush head = g.moved(0, -166);
  hornPair(head, 30, rgb(70, 44, 100));
  head.shape(Path({-18, 10})
                 .to({-16, -14})
                 .quad({0, -26}, {16, -14})
                 .to({18, 10})
                 .quad({0, 20}, {-18, 10})
                 .poly(),
             smoke);
  const Face face = faceOf(frame);
  const double slit = face == Face::Hurt ? 1 : face == Face::Fierce ? 4 : 2.5;
  head.fill(Poly{{-12, -4 - slit}, {12, -4 - slit}, {8, -4 + slit}, {-8, -4 + slit}},
            rgb(255, 40, 40));
  head.fill(rect(-6, -5, 12, 2), rgb(255, 220, 200));
  if (frame == 2) {
    // The curse gathers in its hand.
    glowDisc(g, near, 14, rgb(230, 200, 255), rgb(80, 20, 120));
    g.shape(star(near, 5, 12, 6), violet, kFine);
  }
}

// --- 破壊神モラク: the destroyer god: the horned god-machine of the opening,
//     broken chains on its wrists, red light in its joints and eyes, a red
//     core in the chest that blazes when it strikes.

void paintMorak(Canvas& c, int frame) {
  const Brush b = ground(c, 100, 0.86);
  double lean = 0, dx = 0;
  if (frame == 1) lean = -0.1, dx = -6;
  if (frame == 2) lean = 0.06, dx = 4;
  const Brush g = b.moved(dx, 0).turned(lean, {0, -40});
  const Rgb armour = rgb(86, 84, 92), dark = rgb(46, 44, 52), red = rgb(230, 30, 30);
  const Face face = faceOf(frame);
  // Arms first: both spread to the sides, hands open, chains hanging.
  Pt farHand{-84, -64}, nearHand{84, -60};
  if (frame == 1) farHand = {-78, -40}, nearHand = {70, -40};
  if (frame == 2) farHand = {-90, -130}, nearHand = {88, -128};
  const auto arm = [&](Pt shoulder, Pt hand, double tone) {
    const Pt elbow{(shoulder.x + hand.x) / 2 + (hand.x > 0 ? 6 : -6),
                   (shoulder.y + hand.y) / 2 + 16};
    g.shape(tube({shoulder, elbow, hand}, 24, 18), shade(armour, tone));
    g.shape(circle(elbow, 9), shade(dark, tone), kFine);
    g.fill(circle(elbow, 3), red);
    g.shape(lump(hand, 13, 12, static_cast<int>(hand.x), 0.08, 5), shade(dark, tone));
    for (int k = 0; k < 4; ++k) {
      const Pt p{hand.x + (hand.x > 0 ? 3 : -3) * k, hand.y + 10 + k * 7.0};
      g.stroke(ellipse(p, 2.4, 3.6), 1.4, rgb(150, 150, 160), true);
    }
  };
  arm({-50, -138}, farHand, 0.72);
  // The body: a tapering trunk of plates over the legs' stumps.
  g.shape(Path({-34, 0}).to({-30, -40}).to({30, -40}).to({34, 0}).poly(), dark);
  const Poly trunk = Path({-58, -150})
                         .to({58, -150})
                         .quad({62, -90}, {34, -40})
                         .to({-34, -40})
                         .quad({-62, -90}, {-58, -150})
                         .poly();
  g.shape(trunk, armour);
  // Plates over the chest and a skirt of them over the hips.
  g.pushClip(trunk);
  for (double y : {-124.0, -100.0, -76.0}) {
    g.stroke(Path({-60, y}).quad({0, y + 10}, {60, y}).poly(), 1.4, shade(armour, 0.6));
  }
  g.popClip();
  for (int i = 0; i < 5; ++i) {
    const double x = -34 + i * 17.0;
    g.shape(Poly{{x - 9, -46}, {x + 9, -46}, {x + 7, -22}, {x, -18}, {x - 7, -22}},
            shade(armour, 0.85 + 0.05 * (i % 2)), kFine);
  }
  g.stroke(Path({-40, -128}).quad({0, -112}, {40, -128}).poly(), 2, red);
  g.stroke(Poly{{-16, -70}, {-30, -110}}, 1.6, red);
  g.stroke(Poly{{16, -70}, {30, -110}}, 1.6, red);
  const double core = face == Face::Fierce ? 16 : face == Face::Hurt ? 7 : 11;
  glowDisc(g, {0, -92}, core + 6, rgb(255, 200, 180), rgb(100, 0, 10));
  g.shape(circle({0, -92}, core * 0.55), red, kFine);
  for (double side : {-1.0, 1.0}) {
    const Pt s{side * 56, -148};
    for (int k = 0; k < 3; ++k) {
      const double x = s.x + side * (k * 9.0 - 6);
      g.shape(Poly{{x - 5, s.y - 8}, {x + side * 6, s.y - 30 + k * 4.0}, {x + 5, s.y - 8}},
              rgb(150, 146, 156), kFine);
    }
    g.shape(lump(s, 22, 16, 50 + static_cast<int>(side), 0.06, 5), dark);
  }
  // The head: great horns, a visor with a red slit and the gem above it.
  const Brush head = g.moved(0, -164).turned(frame == 1 ? -0.1 : 0);
  hornPair(head, 34, rgb(120, 116, 126));
  head.shape(Path({-20, 14})
                 .to({-18, -16})
                 .quad({0, -30}, {18, -16})
                 .to({20, 14})
                 .quad({0, 24}, {-20, 14})
                 .poly(),
             armour);
  head.shape(Poly{{0, -26}, {5, -18}, {0, -10}, {-5, -18}}, red, kFine);
  const double slit = face == Face::Hurt ? 1 : face == Face::Fierce ? 4 : 2.5;
  head.fill(Path({-14, -2 - slit})
                .quad({0, 2 - slit}, {14, -2 - slit})
                .to({12, -2 + slit})
                .quad({0, 2 + slit}, {-12, -2 + slit})
                .poly(),
            red);
  head.fill(rect(-8, 8, 16, 4), dark);
  arm({50, -138}, nearHand, 1.0);
  if (frame == 2) {
    // Power gathering between the raised hands.
    for (const Pt& hand : {farHand, nearHand}) {
      glowDisc(g, hand, 16, rgb(255, 230, 200), rgb(180, 20, 20));
      g.shape(star(hand, 6, 14, 7), rgb(255, 120, 60), kFine);
    }
  }
}

}  // namespace

std::vector<EnemyArt> ruinPowers() {
  return {
      {"守護神像", 3, paintStatue},
      {"バール", 4, paintBaal},
      {"破壊神の影", 3, paintDestroyerShadow},
      {"破壊神モラク", 3, paintMorak},
  };
}

}  // namespace art::fray
