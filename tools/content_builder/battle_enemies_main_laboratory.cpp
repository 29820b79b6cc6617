// The laboratory (area 4): the foreign army got here first. Its machines,
// dogs and soldiers, each squad in its own gear: black for the special
// forces, grey-blue with the red armband for the guards, olive plate for
// the armoured troopers.
#include <cmath>

#include "battle_enemies_main.h"
#include "fray_bodies.h"
#include "fray_gear.h"

namespace art::fray {
namespace {

// The army's red, shared by the drone's stripe, the dog's vest patch, the guard's armband and cap
// band, and the armoured trooper's chest mark.
const Rgb kArmyRed = rgb(190, 36, 36);

// --- セキュリティドローン: a hovering pod on two rotors, a red camera eye and
//     a shock emitter underneath.

void paintDrone(Canvas& c, int frame) {
  const Brush base = ground(c, 60, 1);
  double tilt = 0, dx = 0;
  if (frame == 1) tilt = -0.35, dx = 0;
  if (frame == 2) tilt = 0.12, dx = 2;
  // Everything is drawn about the pod centre, 62 units up, so the hit and attack tilts turn the
  // whole drone at once.
  const Brush b = base.moved(dx, -62).turned(tilt);
  const Rgb hull = rgb(76, 86, 80), light = rgb(200, 204, 196);
  // Rotor arms with blurred discs.
  for (double side : {-1.0, 1.0}) {
    // Rotors at x = ±34; the left one is shaded to 0.75, and each blurred disc is a flat 20 by 3.5
    // ellipse.
    const double x = side * 34, tone = side < 0 ? 0.75 : 1.0;
    b.inked(Poly{{side * 10, -6}, {x, -14}}, 3, shade(hull, tone));
    b.shape(rect(x - 3, -20, 6, 8), shade(hull, tone), kFine);
    b.shape(ellipse({x, -22}, 20, 3.5), rgb(190, 200, 210), kFine);
    b.stroke(Poly{{x - 16, -22}, {x + 16, -22}}, 1.2, rgb(120, 130, 140));
  }
  // The emitter under the pod.
  b.shape(rect(2, 8, 16, 6), rgb(50, 54, 58), kFine);
  b.shape(Poly{{16, 8}, {26, 9}, {26, 13}, {16, 14}}, rgb(70, 74, 80), kFine);
  b.fill(circle({26, 11}, 2.2), frame == 2 ? rgb(200, 250, 255) : rgb(80, 160, 200));
  const Poly pod = ellipse({0, 0}, 24, 14);
  b.shape(pod, hull);
  // Hazard stripes alternate yellow and black with i % 2 and are clipped to the pod; the clip is
  // popped before the lens so the eye is not cut.
  b.pushClip(pod);
  for (int i = 0; i < 5; ++i) {
    b.fill(Poly{{-24 + i * 8.0, 6}, {-20 + i * 8.0, 6}, {-24 + i * 8.0, 14}, {-28 + i * 8.0, 14}},
           i % 2 ? rgb(230, 190, 40) : rgb(30, 30, 30));
  }
  b.fill(ellipse({-6, -8}, 14, 4), light);
  b.popClip();
  b.shape(circle({14, -1}, 7), rgb(30, 30, 34), kFine);
  const Face face = faceOf(frame);
  // The pupil shrinks to radius 2 in the hurt face.
  b.fill(circle({15, -1}, face == Face::Hurt ? 2 : 4.5),
         radial({16, -2}, 5, rgb(255, 200, 190), rgb(220, 20, 20)));
  b.fill(rect(-16, -4, 10, 2), kArmyRed);
  if (frame == 1) {
    for (int i = 0; i < 3; ++i) {
      b.inked(
          Poly{{-4 + i * 8.0, -12}, {-1 + i * 8.0, -18}, {2 + i * 8.0, -14}, {5 + i * 8.0, -22}}, 1,
          rgb(255, 240, 120));
    }
  }
  if (frame == 2) {
    // The shock arcs forward.
    const Brush beam = b.moved(28, 11);
    beam.stroke(Poly{{0, 0}, {32, 2}}, 7, rgb(80, 200, 255));
    beam.stroke(Poly{{0, 0}, {32, 2}}, 3, rgb(240, 255, 255));
    beam.inked(Poly{{0, 0}, {7, -5}, {13, 3}, {19, -4}, {26, 4}, {32, 0}}, 1.2, rgb(230, 250, 255));
  }
}

// --- 軍用犬: a tan and black war dog in a plated vest.

void paintWarDog(Canvas& c, int frame) {
  const Brush b = ground(c, 0, 1);
  const QuadBuild build{58, 28, 36, 7.5, 14, 16, 28, 16, 28, 7};
  QuadPose pose{64, 0.05, 0, 0, 0.12, 0, 0.3};
  if (frame == 1) pose = {56, -0.1, 3, 0, 0.45, -0.4, -0.1};
  if (frame == 2) pose = {74, 0.25, 0, 14, 0.85, 0.1, 0.6};
  const QuadRig rig = quadRig(build, pose);
  const Rgb tan = rgb(190, 136, 76), black = rgb(52, 42, 38);
  QuadLook look{tan, rgb(220, 180, 120), rgb(80, 60, 40)};
  look.back = [&](const Brush& t, const QuadRig& r) {
    const Brush body = t.moved(r.body.x, r.body.y).turned(r.bodyAngle);
    body.shape(Path({-24, -8}).quad({0, -20}, {22, -8}).to({18, 6}).quad({0, 10}, {-20, 6}).poly(),
               rgb(72, 84, 60));
    // A white patch with a red line on the vest, in the body's turned frame so it follows the
    // tilt.
    body.fill(rect(-4, -6, 12, 5), rgb(220, 220, 200));
    body.stroke(Poly{{-2, -3.5}, {6, -3.5}}, 1, kArmyRed);
    body.stroke(Poly{{14, -8}, {12, 8}}, 1.6, rgb(40, 40, 36));
    // The collar strap is set at the neck base and turned 0.9 less than the body.
    t.moved(r.neckBase.x + 4, r.neckBase.y - 2)
        .turned(r.bodyAngle - 0.9)
        .shape(rect(-8, -2.5, 16, 5), black, kFine);
  };
  look.head = [&](const Brush& h, const QuadRig& r, Face face) {
    h.shape(Poly{{-2, -6}, {3, -22}, {9, -6}}, black);
    h.fill(Poly{{1, -7}, {3.5, -17}, {6.5, -7}}, rgb(190, 120, 110));
    drawMuzzle(h,
               {tan, rgb(230, 200, 150), rgb(170, 40, 50), 28, 16, {3, rgb(120, 70, 30)}, 5, true},
               r.jaw, face);
    h.fill(Path({16, -8}).quad({26, -6}, {29, 0}).to({18, 0}).poly(), black);
  };
  drawQuad(b, rig, look, faceOf(frame));
  // Only the attack frame adds speed lines, from 28 left of the body centre.
  if (frame == 2) speedLines(b, {rig.body.x - 28, rig.body.y}, 30, 26, 4, 19);
}

// --- Soldiers of the foreign army.

void helmetedHead(const Brush& h, double R, Rgb shell, Rgb skin, Face face, bool goggles) {
  personHead(h, R, {skin}, face);
  Path helm({-R * 1.15, R * 0.15});
  helm.cubic({-R * 1.25, -R * 1.45}, {R * 1.15, -R * 1.5}, {R * 1.1, -R * 0.35});
  helm.to({R * 0.6, -R * 0.5}).to({-R * 0.3, -R * 0.2}).to({-R * 0.6, R * 0.3});
  h.shape(helm.poly(), shell);
  if (goggles) {
    h.shape(rect(-R * 0.1, -R * 1.25, R * 0.8, R * 0.5), rgb(40, 44, 40), kFine);
    h.fill(circle({R * 0.5, -R * 1.0}, R * 0.17), rgb(120, 255, 140));
  }
}

void paintSpecialForces(Canvas& c, int frame) {
  const Brush b = ground(c, 32, 1.42);
  HumanPose pose{0.05, 2, 0, 12, 0.3, 1.9, 0.9, 1.75, 0.05};
  // aim turns the rifle at gripAt: -0.35 at rest, -1.1 when hit, -0.02 when firing.
  double aim = -0.35;
  if (frame == 1) pose = {-0.16, 2, -2, 9, -0.1, 0.9, 0.3, 1.1, -0.35}, aim = -1.1;
  if (frame == 2) pose = {0.14, 5, 0, 16, 0.35, 1.9, 1.0, 1.75, 0.1}, aim = -0.02;
  const HumanRig rig = humanRig({12, 9, 31, 17, 16, 24, 23, 8.5, 1.1}, pose);
  const Rgb black = rgb(46, 48, 54);
  HumanLook look;
  look.skin = rgb(40, 40, 46);
  look.shirt = black;
  look.sleeve = black;
  look.hands = rgb(30, 30, 34);
  look.trousers = rgb(56, 58, 64);
  look.boots = rgb(30, 30, 32);
  look.torso = [&](const Brush& t, const HumanRig& r) {
    const Brush body = t.moved(r.hip.x, r.hip.y).turned(r.lean);
    body.shape(Poly{{-11, -30}, {11, -30}, {12, -4}, {-11, -4}}, rgb(70, 74, 66), kFine);
    // Two grenades on the vest at x -5 and 3.
    for (int i = 0; i < 2; ++i) handGrenade(body.moved(-5 + i * 8.0, -16), 3, false);
    body.shape(rect(-12, -4, 24, 4), rgb(30, 30, 32), kFine);
    t.shape(ellipse({r.nearKnee.x + 1, r.nearKnee.y}, 4, 4.5), rgb(30, 30, 32), kFine);
  };
  look.head = [&](const Brush& t, const HumanRig& r, Face face) {
    const Brush h = headAt(t, r);
    helmetedHead(h, 8.5, rgb(60, 64, 58), rgb(40, 40, 46), face, true);
    // A skin-coloured strip across the face, drawn over the dark helmeted head, on which the eye
    // is then placed.
    h.fill(rect(2, -3.5, 7.5, 3), rgb(200, 170, 140));
    eye(h, {4.2, -2}, {1.7, rgb(60, 60, 70)}, face);
  };
  look.nearHand = [&](const Brush& t, const HumanRig& r) {
    // The last argument is true only in frame 2, the firing frame.
    longGun(gripAt(t, r.nearHand, aim), {rgb(50, 52, 56), rgb(70, 56, 44), 27, true, false, true},
            frame == 2);
  };
  drawHuman(b, rig, look, faceOf(frame));
}

void paintGuard(Canvas& c, int frame) {
  // Frames 0 and 2 alternate while he sprays the party: the same aim, the
  // second one with the flash and the kick.
  const Brush b = ground(c, 32, 1.42);
  HumanPose pose{0.08, 3, 0, 14, 0.35, 1.9, 0.95, 1.75, 0.05};
  double aim = -0.03;
  // The hit pose matches the special forces' hit pose field for field; frames 0 and 2 differ only
  // slightly so the spray reads as one stance.
  if (frame == 1) pose = {-0.16, 2, -2, 9, -0.1, 0.9, 0.3, 1.1, -0.35}, aim = -1.0;
  if (frame == 2) pose = {0.02, 3, -1, 14, 0.3, 1.95, 0.9, 1.8, -0.02}, aim = -0.1;
  const HumanRig rig = humanRig({11.5, 9, 31, 17, 16, 24, 23, 8.5, 1.05}, pose);
  const Rgb uniform = rgb(92, 104, 122);
  HumanLook look;
  look.skin = rgb(226, 186, 150);
  look.shirt = uniform;
  look.sleeve = uniform;
  look.hands = rgb(60, 56, 52);
  look.trousers = shade(uniform, 0.85);
  look.boots = rgb(36, 34, 34);
  look.torso = [&](const Brush& t, const HumanRig& r) {
    const Brush body = t.moved(r.hip.x, r.hip.y).turned(r.lean);
    body.shape(rect(-11, -4, 22, 4), rgb(40, 40, 40), kFine);
    body.stroke(Poly{{-2, -30}, {-2, -4}}, 0.8, shade(uniform, 0.7));
    body.shape(rect(2, -26, 6, 5), shade(uniform, 0.8), kFine);
  };
  look.head = [&](const Brush& t, const HumanRig& r, Face face) {
    const Brush h = headAt(t, r);
    const double R = 8.5;
    // look.skin is read through the by-reference capture when the head is drawn, so it must be set
    // before drawHuman runs, as it is above.
    personHead(h, R, {look.skin}, face);
    h.shape(Poly{{-R * 1.05, -R * 0.35},
                 {-R * 0.9, -R * 1.2},
                 {R * 0.8, -R * 1.3},
                 {R * 1.0, -R * 0.45}},
            shade(uniform, 0.9));
    h.shape(Poly{{R * 0.2, -R * 0.5}, {R * 1.6, -R * 0.35}, {R * 1.05, -R * 0.15}}, rgb(36, 36, 40),
            kFine);
    // A red band across the cap, at y -6.4 to -4.7 with R = 8.5.
    h.fill(rect(-R * 0.9, -R * 0.75, R * 1.8, R * 0.2), kArmyRed);
  };
  look.nearHand = [&](const Brush& t, const HumanRig& r) {
    longGun(gripAt(t, r.nearHand, aim),
            {rgb(36, 38, 40), rgb(36, 38, 40), 28, true, true, false, true}, frame == 2);
  };
  look.front = [&](const Brush& t, const HumanRig& r) {
    // The armband on the near sleeve.
    const Pt a{(r.nearShoulder.x * 2 + r.nearElbow.x) / 3,
               (r.nearShoulder.y * 2 + r.nearElbow.y) / 3};
    // A short stroke 4 wide makes the band across the sleeve.
    t.inked(Poly{{a.x - 2, a.y - 1}, {a.x + 2, a.y + 1}}, 4, kArmyRed);
  };
  drawHuman(b, rig, look, faceOf(frame));
}

// --- 自動銃座: a twin-barrelled gun turret on a tripod, an ammunition box
//     feeding it a belt.

void paintTurret(Canvas& c, int frame) {
  const Brush b = ground(c, 46, 1);
  const Rgb steel = rgb(110, 118, 110);
  // Three tripod legs from the hub at (0, -46) to the ground at x -36, 34 and -6.
  for (const Poly& leg :
       {Poly{{0, -46}, {-36, 0}}, Poly{{0, -46}, {34, 0}}, Poly{{0, -46}, {-6, 0}}}) {
    b.inked(leg, 5, shade(steel, 0.8));
  }
  b.shape(rect(-30, -28, 24, 18), rgb(90, 100, 70));
  b.fill(rect(-26, -24, 10, 4), rgb(230, 200, 60));
  b.shape(rect(-5, -56, 10, 14), shade(steel, 0.8));
  double pitch = 0;
  if (frame == 1) pitch = -0.3;
  // The gun head sits 66 up, pitches -0.3 when hit and moves back 3 when firing.
  const Brush head = b.moved(frame == 2 ? -3 : 0, -66).turned(pitch);
  for (double y : {-5.0, 5.0}) {
    head.shape(rect(20, y - 2.2, 46, 4.4), shade(steel, 1.1), kFine);
    head.shape(rect(58, y - 3, 8, 6), shade(steel, 0.7), kFine);
    // One flash per barrel at y = ±5; y * 0.03 gives them different last arguments, ±0.15.
    if (frame == 2) muzzleFlash(head, {66, y}, 14, y * 0.03);
  }
  // The belt runs up from the box into the housing.
  b.stroke(Path({-20, -28}).quad({-30, -50}, {-10, -64}).poly(), 5, rgb(200, 160, 60));
  head.shape(Path({-22, -14})
                 .to({18, -16})
                 .quad({30, -10}, {30, 0})
                 .quad({30, 12}, {18, 14})
                 .to({-22, 14})
                 .poly(),
             steel);
  head.fill(rect(-18, -10, 30, 3), rgb(80, 88, 80));
  head.fill(rect(-18, 6, 30, 3), rgb(80, 88, 80));
  head.shape(circle({8, -18}, 5), rgb(40, 40, 44), kFine);
  const Face face = faceOf(frame);
  // The sensor light shrinks to radius 1.2 in the hurt face.
  head.fill(circle({9, -18}, face == Face::Hurt ? 1.2 : 3), rgb(255, 50, 40));
  if (frame == 1) {
    for (int i = 0; i < 3; ++i) {
      head.inked(Poly{{-10 + i * 10.0, -16}, {-7 + i * 10.0, -24}, {-3 + i * 10.0, -19}}, 1,
                 rgb(255, 240, 120));
    }
  }
}

// --- 装甲兵: a trooper in powered plate armour, a glowing visor, a rocket pod
//     on the shoulder and gauntlets that hit like hammers.

void paintArmouredSoldier(Canvas& c, int frame) {
  const Brush b = ground(c, 62, 1.55);
  HumanPose pose{0.06, 3, 0, 14, 0.35, 0.8, -0.2, 0.4, 0};
  if (frame == 1) pose = {-0.14, 3, -2, 11, -0.1, 0.3, -0.4, 0.1, -0.3};
  if (frame == 2) pose = {0.3, 6, 6, 18, 1.55, 1.6, -0.6, 0.3, 0.1};
  const HumanRig rig = humanRig({15, 11, 30, 16, 15, 23, 23, 8, 1.6}, pose);
  const Rgb plate = rgb(96, 110, 80), dark = rgb(52, 58, 48);
  HumanLook look;
  look.shirt = plate;
  look.sleeve = plate;
  look.hands = dark;
  look.trousers = plate;
  look.boots = dark;
  look.bulk = 1.25;
  look.behind = [&](const Brush& t, const HumanRig& r) {
    // The pack sits 10 behind and 6 below the chest and turns with the lean, drawn behind the
    // body.
    const Brush pack = t.moved(r.chest.x - 10, r.chest.y + 6).turned(r.lean);
    pack.shape(rect(-8, -8, 12, 24), dark);
    pack.shape(rect(-6, -20, 20, 12), rgb(80, 90, 70));
    // Three dark vents at x -2, 4 and 10 on the pack's top.
    for (int i = 0; i < 3; ++i) pack.fill(circle({-2 + i * 6.0, -14}, 2), rgb(30, 30, 30));
  };
  look.torso = [&](const Brush& t, const HumanRig& r) {
    const Brush body = t.moved(r.hip.x, r.hip.y).turned(r.lean);
    body.shape(Poly{{-14, -32}, {15, -32}, {13, -12}, {-12, -12}}, shade(plate, 1.1), kFine);
    body.stroke(Poly{{-10, -22}, {12, -22}}, 1, dark);
    body.shape(rect(-13, -12, 26, 7), dark, kFine);
    body.fill(rect(4, -30, 6, 4), kArmyRed);
    t.shape(circle(r.nearShoulder, 8.5), shade(plate, 1.05));
    t.shape(ellipse({r.nearKnee.x + 1, r.nearKnee.y}, 5.5, 6), shade(plate, 1.05), kFine);
  };
  look.head = [&](const Brush& t, const HumanRig& r, Face face) {
    const Brush h = headAt(t, r);
    h.shape(Path({-9, 6}).cubic({-11, -14}, {10, -14}, {10, -2}).to({11, 7}).to({-9, 8}).poly(),
            plate);
    // The visor dims to a dull red-brown in the hurt face and glows orange otherwise.
    const Rgb visor = face == Face::Hurt ? rgb(120, 60, 40) : rgb(255, 160, 40);
    h.shape(rect(-1, -4, 12, 4.5), visor, kFine);
    h.shape(rect(2, 2, 8, 4), dark, kFine);
  };
  look.front = [&](const Brush& t, const HumanRig& r) {
    // The gauntlet.
    t.shape(lump(r.nearHand, 7, 6.5, 23, 0.08, 5), shade(plate, 0.9));
    if (frame == 2) speedLines(t, {r.nearHand.x - 8, r.nearHand.y}, 26, 16, 3, 23);
  };
  drawHuman(b, rig, look, faceOf(frame));
}

}  // namespace

// Names must match the enemy table exactly; each painter here draws frames 0 to 2, so every entry
// lists 3.
std::vector<EnemyArt> laboratoryEnemies() {
  return {
      {"セキュリティドローン", 3, paintDrone},
      {"軍用犬", 3, paintWarDog},
      {"特殊部隊員", 3, paintSpecialForces},
      {"警備兵", 3, paintGuard},
      {"自動銃座", 3, paintTurret},
      {"装甲兵", 3, paintArmouredSoldier},
  };
}

}  // namespace art::fray
