// The depths (area 5), where the ancients kept what they made and what they
// feared: beasts of the old world, their grafted chimera, their war engines
// and guardian machine, and the dead who still keep watch.
#include <cmath>
#include <numbers>

#include "battle_enemies_main.h"
#include "fray_bodies.h"
#include "fray_gear.h"

namespace art::fray {
namespace {

// kPi times a value between 1.2 and 1.75 places the beast's plates and the dragon's spines on the
// upper half of the body ellipse, as negative y points up in these drawings.
constexpr double kPi = std::numbers::pi;
// The guardian's one accent colour, shared by its chest glow, the stripe across the chest and its
// eye, so the three always match.
const Rgb kAncientCyan = rgb(70, 230, 250);

// --- 古代獣: a beast of the old world, massive, a horned and tusked head, a
//     ridge of bone plates down the back.

void paintAncientBeast(Canvas& c, int frame) {
  const Brush b = ground(c, 0, 1);
  const QuadBuild build{88, 46, 50, 12, 10, 30, 42, 26, 34, 12};
  // Frame 0's stance; frames 1 and 2 assign a whole new pose rather than adjusting fields, so each
  // must list every value again.
  QuadPose pose{86, 0, 0, 0, 0.1, 0.05, 0};
  if (frame == 1) pose = {78, -0.08, 4, 0, 0.35, -0.35, -0.1};
  if (frame == 2) pose = {88, -0.06, 6, 4, 0.5, 0.3, 0.2};
  const QuadRig rig = quadRig(build, pose);
  const Rgb hide = rgb(120, 70, 56), bone = rgb(226, 214, 180);
  QuadLook look{hide, rgb(160, 110, 86), rgb(70, 50, 44), true};
  // The lambda captures hide and bone by reference; both are locals of this painter and outlive
  // the drawQuad call that uses look.
  look.back = [&](const Brush& t, const QuadRig& r) {
    // Moving to the body centre and then turning by bodyAngle puts the plates in the torso's own
    // frame, so they ride the back as it tilts between poses.
    const Brush body = t.moved(r.body.x, r.body.y).turned(r.bodyAngle);
    for (int i = 0; i < 6; ++i) {
      // i from 0 to 5 gives a from 1.2π to 1.75π; on the 44 by 23 ellipse i = 0 lands near (-35.6,
      // -13.5) and i = 5 near (31.1, -16.3), a row along the upper back.
      const double a = kPi * (1.2 + i * 0.11);
      const Pt p{44 * std::cos(a), 23 * std::sin(a)};
      // Each plate's base spans 14 units, set 3 below its point so it sinks into the hide, and the
      // third argument alternates 12 and 16 with i % 2 so neighbouring plates differ.
      body.shape(spike({p.x + 7, p.y + 3}, {p.x - 7, p.y + 3}, 12 + 4 * (i % 2)), bone, kFine);
    }
    body.stroke(Path({-30, 6}).quad({0, 14}, {30, 6}).poly(), 1.2, shade(hide, 0.7));
  };
  look.head = [&](const Brush& h, const QuadRig& r, Face face) {
    // A frill of bone behind the skull with two horns.
    h.shape(Path({-10, 8}).quad({-16, -24}, {8, -26}).quad({10, -12}, {4, 4}).poly(), bone);
    // The frill and this horn are drawn before drawMuzzle so the skull covers their roots; the
    // snout horn and tusk drawn after it stay on top.
    h.shape(Path({6, -14}).quad({14, -34}, {32, -40}).quad({20, -26}, {14, -10}).poly(), bone);
    // r.jaw comes from the pose, so the mouth opens with each frame, and face carries the
    // expression drawQuad was given.
    drawMuzzle(h,
               {hide,
                shade(hide, 1.15),
                rgb(140, 40, 40),
                42,
                26,
                {4, rgb(250, 200, 40), false, true},
                5,
                false},
               r.jaw, face);
    h.shape(Path({30, -12}).quad({40, -26}, {38, -38}).quad({46, -24}, {40, -8}).poly(), bone);
    h.shape(Path({22, 6}).quad({34, 14}, {30, 26}).quad({26, 16}, {18, 10}).poly(), bone, kFine);
  };
  drawQuad(b, rig, look, faceOf(frame));
  // Only the attack frame adds speed lines, starting 44 left of and 10 above the body centre,
  // behind a beast that faces right.
  if (frame == 2) speedLines(b, {rig.body.x - 44, rig.body.y - 10}, 36, 40, 5, 24);
}

// --- バイオキメラ: the ancients' grafted beast: a lion's body with a dark mane,
//     a goat's head on its back, a serpent for a tail, stitched and tubed.

void paintChimera(Canvas& c, int frame) {
  const Brush b = ground(c, 0, 1);
  const QuadBuild build{76, 38, 46, 10, 10, 26, 34, 22, 40, 8};
  QuadPose pose{88, 0.05, 0, 0, 0.15, 0, 0.4};
  if (frame == 1) pose = {80, -0.1, 4, 0, 0.4, -0.4, 0.2};
  if (frame == 2) pose = {96, 0.32, 0, 16, 0.8, 0.2, 0.8};
  const QuadRig rig = quadRig(build, pose);
  const Rgb lion = rgb(200, 150, 80), mane = rgb(110, 40, 70), scales = rgb(80, 140, 70);
  QuadLook look{lion, rgb(230, 200, 140), rgb(120, 80, 50)};
  look.tail = [&](const Brush& t, const QuadRig& r) {
    // The tail is drawn from rig.tailRoot outwards to a tip 30 left of and 34 above it, and the
    // snake's head is then placed at that tip.
    const Pt o = r.tailRoot;
    const Pt tip{o.x - 30, o.y - 34};
    serpentBody(t, {o, {o.x - 22, o.y + 6}, {o.x - 34, o.y - 14}, tip}, 9, 7, scales,
                rgb(220, 220, 150), shade(scales, 0.6), 25);
    // The snake's head sits 2 left of the tip, turned -0.6, and opens its own jaw to 0.7 in the
    // attack frame and 0.2 otherwise, sharing faceOf(frame) with the lion.
    drawMuzzle(t.moved(tip.x - 2, tip.y).turned(-0.6),
               {scales,
                rgb(220, 220, 150),
                rgb(170, 40, 60),
                16,
                10,
                {2, rgb(250, 220, 40), false, true},
                0,
                true},
               frame == 2 ? 0.7 : 0.2, faceOf(frame));
  };
  look.back = [&](const Brush& t, const QuadRig& r) {
    const Brush body = t.moved(r.body.x, r.body.y).turned(r.bodyAngle);
    // Stitches where the parts were joined, and a feeding tube.
    body.stroke(Path({-6, -18}).quad({-12, 0}, {-4, 16}).poly(), 1.2, rgb(90, 40, 40));
    for (int i = 0; i < 5; ++i) {
      // y runs -14, -7, 0, 7, 14; adding |y| * 0.2 to both ends shifts the outer stitches right,
      // so y = 0 spans x -12 to -4 and y = ±14 spans -9.2 to -1.2, bending the row with the seam.
      const double y = -14 + i * 7.0;
      body.stroke(Poly{{-12 + std::abs(y) * 0.2, y}, {-4 + std::abs(y) * 0.2, y - 1}}, 1,
                  rgb(90, 40, 40));
    }
    body.inked(Path({-26, -10}).quad({-30, -30}, {-10, -28}).poly(), 3, rgb(150, 170, 170));
    // The goat's head rising from the back.
    const Pt root{r.body.x - 4, r.body.y - 16};
    // sway is 0.3 in frame 2, -0.4 in frame 1 and 0 otherwise: it shifts the neck's top by 3 or -4
    // in x and is added to the goat head's -0.2 turn.
    const double sway = frame == 2 ? 0.3 : frame == 1 ? -0.4 : 0;
    const Pt top{root.x - 6 + sway * 10, root.y - 26};
    t.shape(tube({root, {root.x - 6, root.y - 12}, top}, 14, 10), rgb(170, 170, 160));
    const Brush goat = t.moved(top.x, top.y).turned(-0.2 + sway);
    goat.shape(
        Path({-2, -4}).cubic({-14, -16}, {-16, -4}, {-10, 8}).quad({-10, -6}, {2, -4}).poly(),
        rgb(210, 200, 170));
    // The goat's jaw opens 0.4 in the attack frame and 0.1 otherwise, set here rather than from
    // r.jaw, which drives only the lion's mouth.
    drawMuzzle(goat,
               {rgb(190, 190, 180),
                rgb(200, 200, 190),
                rgb(120, 40, 50),
                20,
                13,
                {2.4, rgb(250, 180, 40), false, true},
                0,
                false},
               frame == 2 ? 0.4 : 0.1, faceOf(frame));
    goat.shape(Path({12, 7}).quad({14, 14}, {10, 18}).quad({8, 12}, {8, 7}).poly(),
               rgb(230, 226, 210), kFine);
  };
  look.head = [&](const Brush& h, const QuadRig& r, Face face) {
    h.shape(lump({6, 2}, 24, 24, 31, 0.18, 9), mane);
    drawMuzzle(
        h.moved(2, 0),
        {lion, rgb(236, 214, 160), rgb(150, 30, 40), 34, 22, {3.4, rgb(250, 210, 40)}, 5, true},
        r.jaw, face);
    h.fill(Path({22, -6}).quad({30, -4}, {34, 2}).to({24, 0}).poly(), rgb(150, 110, 70));
  };
  drawQuad(b, rig, look, faceOf(frame));
  if (frame == 2) {
    // Claws out at the end of the pounce.
    for (int k = 0; k < 3; ++k) {
      // Three claws at the near forefoot, 6 right of it and starting 4 above, 3 apart; drawn after
      // drawQuad so they lie over the paw.
      const Pt p{rig.nearFront.x + 6, rig.nearFront.y - 4 + k * 3.0};
      b.inked(Poly{p, {p.x + 8, p.y + 2}}, 1.4, rgb(240, 236, 220));
    }
  }
}

// --- 魔導砲台: an ancient battery of stone and bronze, a crystal in its breech
//     and rings of glyphs round the barrel.

void paintMagicCannon(Canvas& c, int frame) {
  // The emplacement is drawn 48 units right of the ground origin, so the coordinates below are
  // relative to that point.
  const Brush b = ground(c, 4, 1.05).moved(48, 0);
  const Rgb stone = rgb(150, 140, 124), bronze = rgb(190, 140, 70), crystal = rgb(220, 90, 240);
  b.shape(Path({-46, 0}).to({-38, -22}).to({30, -22}).to({40, 0}).poly(), stone);
  for (int i = 0; i < 4; ++i) b.fill(circle({-26 + i * 17.0, -11}, 3), shade(stone, 0.7));
  b.shape(rect(-40, -30, 70, 8), shade(stone, 1.1), kFine);
  // The barrel's pitch per frame: -0.28 when hit, -0.06 while firing and -0.16 at rest; the move
  // applied after turned shifts frame 2 back 4.
  const double pitch = frame == 1 ? -0.28 : frame == 2 ? -0.06 : -0.16;
  const Brush gun = b.moved(-6, -52).turned(pitch).moved(frame == 2 ? -4 : 0, 0);
  gun.shape(Path({-30, -18})
                .quad({-40, 0}, {-30, 18})
                .to({10, 14})
                .to({60, 8})
                .to({60, -8})
                .to({10, -14})
                .poly(),
            bronze);
  gun.shape(rect(56, -11, 10, 22), shade(bronze, 0.8), kFine);
  // Bands at x 14, 32 and 48 stay centred as the barrel tapers: the top is -11 + 0.05x and the
  // height 22 - 0.1x, so x = 14 spans -10.3 to 10.3 and x = 48 spans -8.6 to 8.6.
  for (double x : {14.0, 32.0, 48.0}) {
    gun.shape(rect(x, -11 + x * 0.05, 5, 22 - x * 0.1), shade(bronze, 1.2), kFine);
  }
  b.shape(Poly{{-24, -24}, {-14, -50}, {4, -50}, {14, -24}}, shade(stone, 0.9));
  // The crystal in the breech pulses; while firing it blazes.
  const Face face = faceOf(frame);
  // The crystal's glow radius follows the face: 16 when fierce, 7 when hurt, 11 otherwise.
  const double glow = face == Face::Fierce ? 16 : face == Face::Hurt ? 7 : 11;
  glowDisc(gun, {-18, 0}, glow, rgb(255, 230, 255), shade(crystal, 0.8));
  gun.shape(Poly{{-18, -10}, {-10, 0}, {-18, 10}, {-26, 0}}, crystal, kFine);
  gun.fill(Poly{{-19, -6}, {-15, 0}, {-19, 2}}, rgb(255, 230, 255));
  for (int k = 0; k < 2; ++k) {
    const Poly ring = ellipse({24 + k * 22.0, 0}, 4, 18 - k * 3);
    gun.stroke(ring, 1.6, mix(crystal, 0xFFFFFF, 0.4), true);
  }
  if (frame == 1) {
    for (int i = 0; i < 3; ++i)
      gun.inked(Poly{{i * 12.0, -14}, {i * 12.0 + 3, -22}, {i * 12.0 + 7, -17}}, 1,
                rgb(255, 230, 140));
  }
  if (frame == 2) {
    // At the muzzle x = 70: a glow, then a wide crystal-coloured stroke and a thin near-white one
    // over it, giving the blast a bright core.
    glowDisc(gun, {70, 0}, 10, rgb(255, 255, 255), crystal);
    gun.stroke(Poly{{70, 0}, {76, 0}}, 10, crystal);
    gun.stroke(Poly{{70, 0}, {76, 0}}, 4, rgb(255, 240, 255));
  }
}

// --- シャドウ: a tall shadow with long arms and claws, red eyes, its edges
//     smoking away; it shrieks.

void paintShadow(Canvas& c, int frame) {
  const Brush base = ground(c, 54, 1);
  double dx = 0, tilt = 0;
  if (frame == 1) dx = 0, tilt = -0.16;
  if (frame == 2) dx = 4, tilt = 0.06;
  const Brush b = base.moved(dx, 0).turned(tilt, {0, -20});
  const Rgb dark = rgb(40, 30, 60), edge = rgb(130, 90, 190);
  const Poly body = wispTail({0, -128}, 26, 126, 27, frame == 1 ? 14 : -6);
  b.shape(body, linear({0, -128}, rgb(70, 50, 100), {0, 0}, dark));
  // The streaks are clipped to the body outline; popClip must follow before the arms and head, or
  // they too would be cut to the body.
  b.pushClip(body);
  for (int i = 0; i < 5; ++i) {
    b.stroke(Path({-20 + i * 10.0, -20}).quad({-16 + i * 10.0, -60}, {-22 + i * 10.0, -100}).poly(),
             1.4, shade(edge, 0.7));
  }
  b.popClip();
  const auto arm = [&](Pt shoulder, Pt hand, double tone) {
    // The elbow sits 6 left of and 10 below the shoulder-hand midpoint: shoulder (-10, -112) and
    // hand (-22, -70) give (-22, -81).
    const Pt elbow{(shoulder.x + hand.x) / 2 - 6, (shoulder.y + hand.y) / 2 + 10};
    b.shape(tube({shoulder, elbow, hand}, 10, 5), shade(dark, tone));
    for (int k = 0; k < 4; ++k) {
      // Four claws fan about the forearm's direction at -0.6, -0.2, 0.2 and 0.6; each curve ends
      // 14 out at a further 0.3, so the claws hook.
      const double a = std::atan2(hand.y - elbow.y, hand.x - elbow.x) - 0.6 + k * 0.4;
      b.inked(Path(hand)
                  .quad({hand.x + 8 * std::cos(a), hand.y + 8 * std::sin(a)},
                        {hand.x + 14 * std::cos(a + 0.3), hand.y + 14 * std::sin(a + 0.3)})
                  .poly(),
              1.5, rgb(200, 180, 230));
    }
  };
  Pt far{-22, -70}, near{24, -66};
  if (frame == 1) far = {-20, -116}, near = {12, -120};
  if (frame == 2) far = {-40, -128}, near = {40, -128};
  // The far arm goes before the head and the near arm after it, so the near arm overlaps the face.
  arm({-10, -112}, far, 0.8);
  const Brush head = b.moved(4, -136);
  head.shape(Path({-10, 8})
                 .cubic({-18, -6}, {-12, -26}, {2, -26})
                 .cubic({14, -26}, {18, -8}, {14, 8})
                 .quad({2, 14}, {-10, 8})
                 .poly(),
             rgb(60, 44, 90));
  for (int k = 0; k < 3; ++k) {
    head.shape(spike({-12 + k * 6.0, -14 - k * 4.0}, {-6 + k * 6.0, -16 - k * 4.0}, 10),
               rgb(60, 44, 90), kFine);
  }
  const Face face = faceOf(frame);
  eye(head, {2, -6}, {3.2, rgb(255, 40, 40), true}, face);
  eye(head, {10, -6}, {2.8, rgb(255, 40, 40), true}, face);
  // The calm face has no mouth; fierce opens it to 14 deep, hurt to 6.
  if (face != Face::Calm) {
    head.shape(Path({2, 2}).quad({8, face == Face::Fierce ? 14.0 : 6.0}, {13, 2}).poly(),
               rgb(20, 10, 30), kFine);
  }
  arm({8, -112}, near, 1.1);
  if (frame == 2) {
    for (int k = 0; k < 2; ++k) {
      b.inked(arc({14, -136}, 18 + k * 10, 22 + k * 12, -0.7, 0.7, 14), 2, rgb(170, 120, 230));
    }
  }
}

// --- ガーディアン: the ancients' guardian machine: white and gold plate, one
//     great cyan eye, fists like anvils. It draws back and brings one down.

void paintGuardian(Canvas& c, int frame) {
  const Brush b = ground(c, 84, 0.92);
  double lean = 0, dx = 0;
  Pt fist{46, -74};
  Pt elbow{40, -110};
  // Four frames: frame 2 raises the fist overhead to (-22, -176) and frame 3 brings it down
  // forward to (80, -56), the only frame with speed lines and a swoosh; the table lists 4 frames
  // for this painter.
  if (frame == 1) lean = -0.12, dx = -6, fist = {30, -80}, elbow = {36, -112};
  if (frame == 2) lean = -0.1, dx = -4, fist = {-22, -176}, elbow = {8, -160};
  if (frame == 3) lean = 0.2, dx = 6, fist = {80, -56}, elbow = {60, -104};
  const Brush g = b.moved(dx, 0).turned(lean, {0, -20});
  const Rgb white = rgb(224, 222, 212), gold = rgb(214, 170, 70), joint = rgb(70, 74, 84);
  // Far arm and legs.
  g.shape(tube({{-26, -134}, {-40, -100}, {-36, -70}}, 18, 16), shade(white, 0.7));
  g.shape(lump({-36, -62}, 15, 13, 3, 0.06, 5), shade(gold, 0.7));
  for (double x : {-22.0, 16.0}) {
    const double tone = x < 0 ? 0.75 : 1.0;
    g.shape(rect(x - 9, -70, 18, 30), shade(joint, tone));
    g.shape(Path({x - 14, -44}).to({x + 14, -44}).to({x + 16, -8}).to({x - 12, -8}).poly(),
            shade(white, tone));
    g.shape(Path({x - 16, -10}).to({x + 22, -10}).to({x + 24, 0}).to({x - 16, 0}).poly(),
            shade(gold, tone));
  }
  // Torso: a broad chest with the ancients' ring on it.
  const Poly chest = Path({-36, -150})
                         .to({36, -150})
                         .quad({44, -120}, {26, -80})
                         .to({-26, -80})
                         .quad({-44, -120}, {-36, -150})
                         .poly();
  g.shape(chest, white);
  g.shape(rect(-24, -84, 48, 14), gold);
  g.stroke(circle({2, -120}, 13), 3, gold, true);
  glowDisc(g, {2, -120}, 8, rgb(230, 255, 255), kAncientCyan);
  g.stroke(Poly{{-30, -96}, {30, -96}}, 2, kAncientCyan);
  // The head: a crest, one round eye.
  const Brush head = g.moved(4, -160);
  head.shape(Path({-16, 8}).to({-14, -12}).quad({0, -24}, {16, -12}).to({18, 8}).poly(), white);
  head.shape(Poly{{-4, -20}, {2, -38}, {8, -20}}, gold, kFine);
  head.shape(circle({6, -2}, 8), rgb(30, 34, 44), kFine);
  const Face face = faceOf(frame);
  head.fill(circle({7, -2}, face == Face::Hurt ? 2 : 5.5),
            radial({8, -3}, 6, rgb(240, 255, 255), kAncientCyan));
  // Fierce paints a red disc over the cyan pupil; hurt shrinks the pupil to radius 2.
  if (face == Face::Fierce)
    head.fill(circle({7, -2}, 6), radial({7, -2}, 6, rgb(255, 240, 240), rgb(255, 60, 60)));
  // Shoulder, near arm, fist.
  g.shape(tube({{26, -140}, elbow, fist}, 20, 18), white);
  g.shape(circle(elbow, 10), joint, kFine);
  g.shape(lump(fist, 20, 17, 7, 0.06, 5), gold);
  g.shape(lump({26, -140}, 20, 16, 5, 0.05, 5), gold);
  if (frame == 3) {
    speedLines(g, {fist.x - 24, fist.y - 6}, 30, 34, 4, 28);
    swoosh(g, {10, -110}, 80, -1.9, -0.5, 12);
  }
}

// --- ゴーストナイト: a knight's armour with nobody inside but a cold light,
//     a torn cloak, the legs gone to mist.

void paintGhostKnight(Canvas& c, int frame) {
  const Brush b = ground(c, 56, 1.45);
  HumanPose pose{0.05, 0, 0, 8, 0.6, 1.7, 0.5, 1.2, 0};
  double sword = -1.2;
  if (frame == 1) pose = {-0.2, 0, -3, 8, -0.1, 0.5, 0.1, 0.6, -0.3}, sword = 1.3;
  if (frame == 2) pose = {0.35, 0, 5, 8, 1.5, 1.3, 0.5, 1.3, 0.1}, sword = 0.8;
  const HumanRig rig = humanRig({12, 9, 30, 17, 16, 24, 23, 8.5, 1.15}, pose);
  const Rgb steel = rgb(150, 184, 206), cloak = rgb(40, 50, 90), glow = rgb(120, 230, 255);
  HumanLook look;
  // Every clothing colour is steel, so drawHuman's limbs read as armour.
  look.shirt = steel;
  look.sleeve = steel;
  look.hands = shade(steel, 0.9);
  look.trousers = steel;
  look.boots = steel;
  look.behind = [&](const Brush& t, const HumanRig& r) {
    const Brush back = t.moved(r.chest.x - 4, r.chest.y).turned(r.lean * 0.5);
    back.shape(wispTail({0, 0}, 22, 80, 29, frame == 1 ? 10 : -8),
               linear({0, 0}, cloak, {0, 80}, rgb(20, 24, 50)));
  };
  look.torso = [&](const Brush& t, const HumanRig& r) {
    // No legs: the armour ends in mist at the hips.
    const Brush body = t.moved(r.hip.x, r.hip.y).turned(r.lean);
    // The mist tail is drawn at the hip before the breastplate, which then covers its top.
    body.shape(wispTail({0, 2}, 16, 50, 30, -4),
               linear({0, 0}, mix(steel, glow, 0.3), {0, 50}, rgb(70, 110, 150)));
    body.shape(Path({-12, -32})
                   .to({13, -32})
                   .quad({14, -14}, {9, -2})
                   .to({-9, -2})
                   .quad({-14, -14}, {-12, -32})
                   .poly(),
               steel);
    body.stroke(Poly{{1, -30}, {1, -4}}, 1, shade(steel, 0.7));
    body.shape(rect(-11, -6, 22, 5), rgb(80, 90, 120), kFine);
    t.shape(circle(r.nearShoulder, 7.5), shade(steel, 1.1));
  };
  look.head = [&](const Brush& t, const HumanRig& r, Face face) {
    const Brush h = headAt(t, r);
    h.shape(Path({-9, 8}).cubic({-11, -14}, {10, -14}, {10, -2}).to({10, 9}).to({-9, 9}).poly(),
            steel);
    h.fill(rect(-2, -3, 12, 3), rgb(20, 24, 40));
    eye(h, {5, -1.5}, {2.2, glow, true}, face);
    h.shape(Path({-8, -8}).quad({-20, -18}, {-24, -4}).quad({-16, -10}, {-8, -4}).poly(),
            rgb(120, 40, 60), kFine);
  };
  look.nearHand = [&](const Brush& t, const HumanRig& r) {
    blade(gripAt(t, r.nearHand, sword),
          {42, 5, rgb(200, 240, 255), rgb(40, 50, 90), rgb(150, 184, 206)});
  };
  // The figure is lifted 6 units; the swoosh uses the same offset so it lines up with rig.chest.
  drawHuman(b.moved(0, -6), rig, look, faceOf(frame));
  if (frame == 2) swoosh(b.moved(0, -6), rig.chest, 30, -2.1, 0.5, 8);
}

// --- 古代竜の幼生: a young dragon, red, yellow-bellied, wings half grown; it
//     breathes fire.

void paintDragon(Canvas& c, int frame) {
  const Brush b = ground(c, 0, 1.05);
  const QuadBuild build{74, 38, 38, 11, 26, 18, 34, 20, 56, 16};
  QuadPose pose{82, 0.1, 0, 0, 0.15, 0.05, 0.3};
  if (frame == 1) pose = {82, -0.05, 4, 0, 0.4, -0.5, 0};
  if (frame == 2) pose = {78, 0.1, 0, 6, 0.75, 0.5, 0.5};
  const QuadRig rig = quadRig(build, pose);
  const Rgb red = rgb(196, 60, 40), belly = rgb(240, 200, 90), membrane = rgb(150, 50, 50);
  QuadLook look{red, belly, rgb(120, 40, 30)};
  look.tail = [&](const Brush& t, const QuadRig& r) {
    const Pt o = r.tailRoot;
    serpentBody(t, {o, {o.x - 18, o.y + 14}, {o.x - 32, o.y + 10}, {o.x - 36, o.y - 8}}, 16, 3, red,
                belly, shade(red, 0.75), 30);
    t.shape(Poly{{o.x - 42, o.y - 8}, {o.x - 36, o.y - 22}, {o.x - 30, o.y - 8}}, shade(red, 0.8),
            kFine);
  };
  look.back = [&](const Brush& t, const QuadRig& r) {
    // The far wing opens 0.4 when hit, 1.2 when attacking and 0.9 at rest; the near wing, drawn
    // after drawQuad so it lies over the body, uses 0.2, 1.0 and 0.7.
    const double spread = frame == 1 ? 0.4 : frame == 2 ? 1.2 : 0.9;
    batWing(t, {r.body.x - 4, r.body.y - 16}, 56, spread, shade(red, 0.8), membrane, true);
    const Brush body = t.moved(r.body.x, r.body.y).turned(r.bodyAngle);
    for (int i = 0; i < 5; ++i) {
      const double a = kPi * (1.25 + i * 0.1);
      const Pt p{37 * std::cos(a), 19 * std::sin(a)};
      body.shape(spike({p.x + 4, p.y + 2}, {p.x - 4, p.y + 2}, 8), rgb(250, 220, 120), kFine);
    }
  };
  look.head = [&](const Brush& h, const QuadRig& r, Face face) {
    h.shape(Path({0, -6}).quad({-10, -20}, {-20, -24}).quad({-8, -12}, {-2, 2}).poly(),
            rgb(240, 220, 170));
    h.shape(Path({8, -10}).quad({2, -24}, {-6, -30}).quad({8, -22}, {14, -10}).poly(),
            rgb(250, 236, 190));
    drawMuzzle(
        h, {red, belly, rgb(240, 120, 40), 34, 20, {3.4, rgb(255, 220, 40), false, true}, 5, true},
        r.jaw, face);
    if (frame == 2) {
      // The breath starts at the snout tip (34, 6); the quarter turn lays the standing flame on
      // its side, and r.jaw * 0.3 tips it with the open jaw.
      const Brush fire = h.moved(34, 6).turned(kPi / 2 + r.jaw * 0.3);
      const FlameLook breath{rgb(220, 60, 20), rgb(255, 170, 40), rgb(255, 250, 200)};
      flame(fire, {0, 6}, 34, 0, breath);
    }
  };
  drawQuad(b, rig, look, faceOf(frame));
  const double spread = frame == 1 ? 0.2 : frame == 2 ? 1.0 : 0.7;
  batWing(b, {rig.body.x + 8, rig.body.y - 18}, 50, spread, red, shade(membrane, 1.15), true);
}

}  // namespace

// Names must match the enemy table exactly; each count is the number of frames its painter
// distinguishes, so the guardian alone has 4.
std::vector<EnemyArt> depthEnemies() {
  return {
      {"古代獣", 3, paintAncientBeast},   {"バイオキメラ", 3, paintChimera},
      {"魔導砲台", 3, paintMagicCannon},  {"シャドウ", 3, paintShadow},
      {"ガーディアン", 4, paintGuardian}, {"ゴーストナイト", 3, paintGhostKnight},
      {"古代竜の幼生", 3, paintDragon},
  };
}

}  // namespace art::fray
