// The laboratory's machines: guards on wheels and legs, turrets, drones,
// the combat android, and メシアXX with its prototype and its two arms.
#include <cmath>

#include "battle_side_enemies.h"

namespace art::foe {
namespace {

constexpr Rgb kSteel = rgb(120, 126, 138), kDark = rgb(50, 52, 60);
constexpr Rgb kMessiahRed = rgb(160, 32, 44), kGold = rgb(230, 190, 70);

// Puts a rivet at the midpoint of each of count equal spans, so neither end gets one: five from y
// -90 to -30 land at -84, -72, -60, -48 and -36. A count of zero draws none.
void bolts(const Sprite& s, Pt from, Pt to, int count) {
  for (int k = 0; k < count; ++k) {
    const double t = (k + 0.5) / count;
    s.fill(circle({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}, 1.6),
           solid(rgb(40, 40, 46)));
  }
}

// One red lens behind a slit; it flares white when struck.
void monoEye(const Sprite& s, Pt at, double r, Rgb colour) {
  // In the struck frame the lens is white whatever colour is passed.
  glow(s, at, r, s.hurt() ? rgb(255, 255, 255) : colour);
}

// Draws dark parallelograms every 10 units from x0 to below x1, each 5 wide and leaning 20 units
// over 40 of height centred on y. The clip trims them to the band, and the push must be paired
// with the pop before other parts are drawn.
void hazardStripes(const Sprite& s, const Poly& band, double x0, double x1, double y) {
  s.pushClip(band);
  for (double x = x0; x < x1; x += 10) {
    s.fill(Poly{{x, y - 20}, {x + 5, y - 20}, {x + 25, y + 20}, {x + 20, y + 20}},
           solid(rgb(30, 30, 30)));
  }
  s.popClip();
}

void drawSecurityRobot(const Sprite& base, int frame) {
  const Rgb shell = rgb(230, 226, 210);
  // Only the struck frame tilts the upper body, about a point above the wheels; the negative angle
  // turns its top towards the rear.
  const Sprite s = frame == 1 ? base.turned({0, -40}, -0.06) : base;
  // A wheeled base and a barrel body with a sensor dome.
  base.shape(rect(-34, -26, 68, 16), lit(rect(-34, -26, 68, 16), kDark));
  for (double x : {-22.0, 0.0, 22.0}) {
    base.shape(circle({x, -11}, 11), radial({x - 3, -14}, 14, rgb(90, 90, 96), rgb(20, 20, 24)));
    base.fill(circle({x, -11}, 3.5), solid(kSteel));
  }
  const Poly body{{-30, -30}, {-34, -96}, {-24, -110}, {24, -110}, {32, -96}, {30, -30}};
  // Parts paint in order, so the body covers the tops of the wheels and everything after covers
  // the body.
  s.body(body, shell);
  const Poly band = rect(-34, -58, 68, 12);
  s.fill(band, solid(rgb(240, 200, 40)));
  // The stripes start left of the band so the slanted strips still reach its left end.
  hazardStripes(s, band, -44, 40, -52);
  // The outline is stroked after the stripes so they cannot cover it.
  s.stroke(band, 1.4, kInk, true);
  s.shape(rect(-16, -92, 20, 24), solid(rgb(40, 60, 80)), kFine);
  for (int k = 0; k < 3; ++k)
    s.fill(rect(-12, -88 + 7.0 * k, 12, 3), solid(k == 1 ? rgb(80, 255, 120) : rgb(60, 140, 200)));
  Path dome({-20, -110});
  dome.cubic({-20, -140}, {22, -140}, {22, -110});
  s.body(dome.poly(), shade(shell, 0.95));
  s.shape(rect(0, -126, 22, 8), solid(rgb(20, 20, 26)), kFine);
  monoEye(s, {14, -122}, 4, rgb(255, 40, 30));
  s.limb({{0, -142}, {0, -134}}, 2, kDark);
  // The antenna lamp is red on every attack frame, 2 and on.
  s.fill(circle({0, -144}, 3), solid(frame >= 2 ? rgb(255, 60, 40) : rgb(80, 200, 255)));
  // The gun arm comes up level to fire.
  const double a = frame >= 2 ? 0.0 : frame == 1 ? 1.2 : 0.9;
  // Turned from s, so the arm also follows the struck tilt.
  const Sprite arm = s.turned({26, -84}, a);
  arm.limb({{26, -84}, {52, -84}}, 9, kSteel);
  arm.shape(rect(48, -92, 22, 12), lit(rect(48, -92, 22, 12), kDark), kFine);
  arm.shape(rect(70, -89, 10, 5), solid(rgb(30, 30, 34)), kFine);
  // The flash sits at the barrel's tip, x 80, and turns with the arm.
  if (frame >= 2) muzzleFlash(arm, {80, -86}, 0, 14);
}

void drawAndroid(const Sprite& base, int frame) {
  const Rgb plate = rgb(226, 232, 240), joint = rgb(40, 44, 56), visor = rgb(60, 220, 255);
  const bool fire = frame >= 2;
  // On attack frames the upper body leans 0.08 forward about the hips and moves 4 units ahead;
  // legs and feet go through base and stay put.
  const Sprite s = fire ? base.turned({0, -90}, 0.08, 4, 0) : base;
  // A limb with a dark joint disc at its starting end.
  auto segment = [&](const Sprite& sp, Pt a, Pt b, double w) {
    sp.limb({a, b}, w, plate);
    sp.shape(circle(a, w * 0.42), solid(joint), kFine);
  };
  // Firing widens the stride: the rear foot ends at x -14 - 18 = -32 and the front near 14 + 7.2.
  const double stride = fire ? 18 : 12;
  // Far leg and far arm come first so the near leg, torso and near arm cover them.
  segment(base, {-6, -92}, {-10 - stride * 0.3, -48}, 13);
  segment(base, {-10 - stride * 0.3, -48}, {-14 - stride, -8}, 11);
  base.shape(Poly{{-24 - stride, -10}, {-2 - stride, -10}, {-4 - stride, 0}, {-24 - stride, 0}},
             solid(shade(plate, 0.7)), kFine);
  segment(s, {-8, -146}, {-16, -118}, 11);
  segment(s, {-16, -118}, {-6, -96}, 10);
  segment(base, {6, -92}, {12 + stride * 0.3, -48}, 13);
  segment(base, {12 + stride * 0.3, -48}, {14 + stride * 0.4, -8}, 11);
  base.shape(Poly{{6 + stride * 0.4, -10},
                  {28 + stride * 0.4, -10},
                  {28 + stride * 0.4, 0},
                  {6 + stride * 0.4, 0}},
             solid(plate), kFine);
  s.shape(rect(-12, -98, 24, 12), solid(joint), kFine);
  const Poly chest{{-20, -150}, {20, -152}, {24, -130}, {12, -100}, {-12, -100}, {-20, -126}};
  s.body(chest, plate);
  s.stroke({{-6, -146}, {0, -120}, {8, -146}}, 1.4, shade(plate, 0.6));
  glow(s, {4, -128}, 5, visor);
  s.shape(rect(-4, -162, 8, 12), solid(joint), kFine);
  const Poly head{{-10, -184}, {10, -186}, {16, -172}, {12, -160}, {-8, -160}, {-12, -172}};
  s.body(head, plate);
  s.shape(Poly{{0, -178}, {17, -176}, {15, -170}, {0, -170}},
          linear({0, -178}, s.hurt() ? rgb(255, 255, 255) : visor, {0, -170}, rgb(20, 60, 90)),
          kFine);
  // The firing arm: a palm that opens into an emitter.
  const double a1 = fire ? -0.05 : frame == 1 ? 1.9 : 1.4, a2 = fire ? -0.05 : 1.0;
  const Pt sh{10, -144};
  const Pt el{sh.x + 28 * std::cos(a1), sh.y + 28 * std::sin(a1)};
  const Pt hand{el.x + 26 * std::cos(a2), el.y + 26 * std::sin(a2)};
  segment(s, sh, el, 11);
  segment(s, el, hand, 10);
  s.shape(circle(hand, 6), solid(joint), kFine);
  if (fire) {
    glow(s, {hand.x + 4, hand.y}, 9, visor);
    // The beam starts 8 units past the hand and runs 52 ahead: a wide visor-coloured stroke under
    // a thin pale core.
    s.stroke({{hand.x + 8, hand.y}, {hand.x + 60, hand.y}}, 5, visor);
    s.stroke({{hand.x + 8, hand.y}, {hand.x + 60, hand.y}}, 2, rgb(240, 255, 255));
  }
}

// メシアXX and the prototype it grew from share a frame; the prototype is
// bare grey with cables hanging out.
struct MessiahLook {
  // The defaults give the finished red machine.
  Rgb armour = kMessiahRed;
  bool prototype = false;
};

void drawMessiah(const Sprite& base, const MessiahLook& m, int frame) {
  const Rgb armour = m.armour;
  // The struck frame leans the upper body back about the waist; the legs stay on base.
  const Sprite s = frame == 1 ? base.turned({0, -60}, -0.04) : base;
  // Heavy legs planted wide.
  for (int side : {-1, 1}) {
    // The far leg, side -1, is drawn first and darkened to 0.75 so the near one reads in front.
    const double x = side * 30, dim = side < 0 ? 0.75 : 1.0;
    base.shape(Poly{{x - 14, -70}, {x + 14, -70}, {x + 18, -26}, {x - 18, -26}},
               lit(rect(x - 18, -70, 36, 44), shade(kSteel, dim)));
    base.shape(Poly{{x - 24, -26}, {x + 26, -26}, {x + 30, 0}, {x - 28, 0}},
               lit(rect(x - 28, -26, 58, 26), shade(armour, dim)));
  }
  // The torso with "XX" cut into its chest.
  const Poly chest{{-48, -150}, {48, -150}, {40, -88}, {20, -68}, {-20, -68}, {-40, -88}};
  s.body(chest, armour);
  // Each letter is two crossed strokes 16 units wide, starting at x -20 and x 2.
  for (double x0 : {-20.0, 2.0}) {
    s.stroke({{x0, -134}, {x0 + 16, -104}}, 5, kGold);
    s.stroke({{x0 + 16, -134}, {x0, -104}}, 5, kGold);
  }
  glow(s, {0, -84}, 8, rgb(255, 70, 40));
  // Prototype extras: three hanging cables, the middle one red, an ink line and a yellow plate
  // with a stroke across it.
  if (m.prototype) {
    for (int k = 0; k < 3; ++k) {
      Path cable({-30.0 + 24 * k, -70});
      // Ends are spaced 26 apart against 24 at the top, so the cables splay slightly; cable 2 runs
      // from x 18 to 26.
      cable.cubic({-34.0 + 24 * k, -50}, {-20.0 + 24 * k, -44}, {-26.0 + 26 * k, -30});
      s.limb(cable.poly(), 3, k == 1 ? rgb(200, 60, 40) : rgb(60, 120, 200));
    }
    s.stroke({{-40, -120}, {-26, -112}}, 1.5, kInk);
    s.fill(rect(24, -146, 18, 10), solid(rgb(240, 200, 40)));
    s.stroke({{27, -141}, {39, -141}}, 2, kInk);
  }
  // Head: a narrow helm, the red eye behind a slit.
  Path helm({-16, -150});
  helm.cubic({-20, -196}, {20, -196}, {18, -150});
  s.body(helm.poly(), shade(kSteel, 1.2));
  s.shape(Poly{{0, -200}, {5, -186}, {0, -176}, {-5, -186}}, solid(kGold), kFine);
  s.shape(rect(-8, -174, 30, 10), solid(rgb(20, 20, 26)), kFine);
  monoEye(s, {12, -169}, 6, rgb(255, 40, 30));
  // Shoulders: the machine gun on the near one, the rocket pod behind.
  const bool podOpen = frame == 4;
  const Poly pod = rect(-70, -176, 40, 32);
  s.body(pod, shade(armour, 0.8));
  for (int k = 0; k < 4; ++k) {
    // k % 2 picks the column and k / 2 the row: a 2 x 2 grid at x -52 or -40 and y -168 or -154.
    // When the pod is open, hole 1, the upper right, glows.
    const Pt hole{-62 + 12.0 * (k % 2) + 10, -168 + 14.0 * (k / 2)};
    s.fill(circle(hole, 4), solid(podOpen && k == 1 ? rgb(255, 200, 80) : rgb(20, 20, 24)));
  }
  s.body(ellipse({40, -146}, 22, 16), armour);
  // Level on frames 2 and 3, drooping 0.5 otherwise, frame 4 included.
  const double aim = frame == 2 || frame == 3 ? 0.0 : 0.5;
  const Sprite gun = s.turned({46, -140}, aim);
  gun.shape(rect(40, -150, 40, 18), lit(rect(40, -150, 40, 18), kDark), kFine);
  for (int k = 0; k < 3; ++k)
    gun.shape(rect(80, -148 + 5.0 * k, 16, 3.5), solid(rgb(70, 72, 80)), kFine);
  // Only frame 3 fires: a flash past the barrel tips, which end at x 96, and three spent casings
  // drawn through s so they do not turn with the gun.
  if (frame == 3) {
    muzzleFlash(gun, {97, -141}, 0, 18);
    for (int k = 0; k < 3; ++k) {
      s.shape(Poly{{50.0 + 6 * k, -128},
                   {55.0 + 6 * k, -128},
                   {54.0 + 6 * k, -120},
                   {49.0 + 6 * k, -120}},
              solid(kGold), 0.8);
    }
  }
  if (podOpen) {
    // Smoke boils out of the pod as a rocket climbs away past the helm.
    for (int k = 0; k < 5; ++k) {
      // Odd puffs step back by -0.3 of their offset and even ones forward, each lower and larger:
      // puff 1 sits at x -76.7, puff 2 at -56 with radius 13.
      s.shape(circle({-74.0 + 9 * k * (k % 2 ? -0.3 : 1), -150.0 + 7 * k}, 9 + 2.0 * k),
              solid(shade(rgb(214, 210, 204), 1 - 0.04 * k)), kFine);
    }
    // The negative turn tips the rocket's nose up; its flash points back along pi, out of the tail
    // at x -40.
    const Sprite r = s.turned({-36, -170}, -0.38);
    muzzleFlash(r, {-40, -170}, 3.14159, 14);
    r.shape(Poly{{-36, -177}, {12, -177}, {26, -170}, {12, -163}, {-36, -163}},
            linear({0, -177}, rgb(240, 240, 240), {0, -163}, rgb(150, 150, 156)), kFine);
    r.fill(rect(2, -177, 4, 14), solid(armour));
    for (int side : {-1, 1}) {
      r.shape(Poly{{-36, -170 + side * 7.0}, {-44, -170 + side * 14.0}, {-26, -170 + side * 7.0}},
              solid(armour), kFine);
    }
  }
}

void drawMessiahBody(const Sprite& s, int f) { drawMessiah(s, MessiahLook{}, f); }

void drawPrototype(const Sprite& s, int f) {
  MessiahLook m;
  m.armour = rgb(128, 132, 126);
  m.prototype = true;
  // The prototype's attack frame 2 reuses frame 3, the gun firing; every other frame passes
  // through unchanged.
  drawMessiah(s, m, f == 2 ? 3 : f);
}

// Each arm stands on its own mounting, a pylon from the floor.
void armMount(const Sprite& s) {
  // The hub at (0, -104) is the joint both arms turn about.
  s.shape(Poly{{-40, 0}, {-30, -24}, {30, -24}, {40, 0}}, lit(rect(-40, -24, 80, 24), kDark));
  s.body(rect(-14, -96, 28, 74), kSteel);
  bolts(s, {-8, -90}, {-8, -30}, 5);
  s.body(circle({0, -104}, 18), kMessiahRed);
  s.fill(circle({0, -104}, 6), solid(kGold));
}

void drawDrillArm(const Sprite& base, int frame) {
  armMount(base);
  // Negative angles raise the arm: -0.35 at rest, -0.7 when struck, level on attack, where it also
  // thrusts 6 units forward.
  const double a = frame >= 2 ? 0.0 : frame == 1 ? -0.7 : -0.35;
  const double thrust = frame >= 2 ? 6 : 0;
  const Sprite s = base.turned({0, -104}, a, thrust, 0);
  s.limb({{0, -104}, {34, -104}}, 22, kMessiahRed);
  s.shape(rect(30, -118, 16, 28), lit(rect(30, -118, 16, 28), kSteel));
  const Poly bit{{46, -122}, {100, -104}, {46, -86}};
  s.shape(bit, linear({46, -122}, rgb(240, 240, 250), {46, -86}, rgb(110, 116, 130)));
  // The thread; it has turned on between the frames when it spins.
  s.pushClip(bit);
  for (int k = 0; k < 7; ++k) {
    const double x = 46 + 9.0 * k + (frame >= 2 ? 4 : 0);
    s.stroke({{x, -124}, {x + 10, -84}}, 2.4, rgb(80, 84, 96));
  }
  s.popClip();
  if (frame >= 2) {
    for (int k = 0; k < 4; ++k) {
      s.stroke(arc({70, -104}, 8 + 6.0 * k, 20 + 2.0 * k, -1.2 + 0.3 * k, 1.2 - 0.3 * k), 1.4,
               rgb(250, 250, 255));
    }
    // Five sparks fan over 2.4 radians from just past the bit's tip at x 100.
    for (int k = 0; k < 5; ++k) {
      const double ang = -1.2 + 0.6 * k;
      s.stroke({{102 + 4 * std::cos(ang), -104 + 4 * std::sin(ang)},
                {102 + 14 * std::cos(ang), -104 + 14 * std::sin(ang)}},
               2, rgb(255, 220, 80));
    }
  }
}

void drawShockArm(const Sprite& base, int frame) {
  armMount(base);
  // All three angles raise the arm: -0.45 at rest, -0.8 struck, -0.2 on attack. Unlike the drill,
  // there is no thrust.
  const double a = frame >= 2 ? -0.2 : frame == 1 ? -0.8 : -0.45;
  const Sprite s = base.turned({0, -104}, a);
  s.limb({{0, -104}, {40, -104}}, 22, kMessiahRed);
  // Two prongs with coils between them.
  for (int side : {-1, 1}) {
    s.shape(Poly{{38, -104 + side * 5.0},
                 {80, -104 + side * 24.0},
                 {88, -104 + side * 19.0},
                 {48, -104 + side * 2.0}},
            lit(rect(38, -130, 50, 52), kSteel), kFine);
  }
  for (int k = 0; k < 4; ++k) {
    s.shape(ellipse({46 + 8.0 * k, -104}, 3.5, 9), solid(rgb(200, 130, 50)), kFine);
  }
  // On attack, a glow at the prong tips and three bolts fanning to y -150, -104 and -58, each with
  // its own seed. Otherwise a faint arc runs across the tips, its seed 7 + frame making frames 0
  // and 1 differ.
  if (frame >= 2) {
    glow(s, {84, -104}, 15, rgb(120, 200, 255));
    for (int k = 0; k < 3; ++k) {
      bolt(s, {84, -104}, {104, -150 + 46.0 * k}, 2.4, rgb(90, 160, 255), 40 + k);
    }
  } else {
    bolt(s, {84, -124}, {84, -84}, 1, rgb(90, 160, 255), 7 + frame);
  }
}

void drawHeavyRobot(const Sprite& base, int frame) {
  const Rgb hull = rgb(90, 100, 80);
  const Sprite s = frame == 1 ? base.turned({0, -60}, -0.05) : base;
  // Tracks.
  const Poly track{{-66, -8}, {-60, -40}, {62, -40}, {70, -8}, {60, 0}, {-58, 0}};
  // The tracks and road wheels go through base and stay level when the hull recoils.
  base.shape(track, lit(track, rgb(50, 50, 54)));
  // Six wheels 20 apart, at x -48 to 52.
  for (int k = 0; k < 6; ++k)
    base.shape(circle({-48 + 20.0 * k, -18}, 8), solid(rgb(90, 90, 96)), kFine);
  const Poly hullShape{{-60, -40}, {-56, -120}, {-30, -140}, {40, -140}, {56, -110}, {60, -40}};
  s.body(hullShape, hull);
  const Poly band = rect(-60, -66, 120, 12);
  s.fill(band, solid(rgb(240, 200, 40)));
  hazardStripes(s, band, -70, 70, -60);
  s.stroke(band, 1.4, kInk, true);
  bolts(s, {-50, -126}, {50, -126}, 8);
  s.shape(rect(-20, -168, 50, 30), lit(rect(-20, -168, 50, 30), shade(hull, 1.1)));
  s.shape(rect(4, -160, 26, 8), solid(rgb(20, 20, 26)), kFine);
  monoEye(s, {20, -156}, 4.5, rgb(255, 150, 30));
  // A missile rack on top and the twin guns in front.
  s.shape(rect(-56, -168, 30, 26), lit(rect(-56, -168, 30, 26), hull));
  for (int k = 0; k < 3; ++k)
    s.shape(Poly{{-52.0 + 9 * k, -168}, {-48.0 + 9 * k, -180}, {-44.0 + 9 * k, -168}},
            solid(rgb(220, 60, 40)), kFine);
  for (int k = 0; k < 2; ++k) {
    // Attack frames pull both barrels back 4 units and put the flash at the moved tip; the shading
    // box stays at the rest position.
    const double y = -110 + 18.0 * k, recoil = frame >= 2 ? -4 : 0;
    s.shape(rect(50 + recoil, y - 6, 30, 12), lit(rect(50, y - 6, 30, 12), kDark), kFine);
    s.shape(rect(80 + recoil, y - 3, 12, 6), solid(rgb(30, 30, 34)), kFine);
    if (frame >= 2) muzzleFlash(s, {92 + recoil, y}, 0, 13);
  }
}

void drawGuardMachine(const Sprite& base, int frame) {
  const Rgb shell = rgb(70, 110, 150);
  const Sprite s = frame == 1 ? base.turned({0, -50}, -0.08) : base;
  // Four legs, jointed like a spider's.
  for (int k = 0; k < 4; ++k) {
    // Legs at x -40, -14, 12 and 38, alternate ones dimmer. Each runs hip (0.5 x, -60), knee (1.1
    // x, -78), foot (1.3 x, 0), so k = 0 goes (-20, -60), (-44, -78), (-52, 0).
    const double x = -40 + 26.0 * k, dim = k % 2 ? 0.75 : 1.0;
    base.limb({{x * 0.5, -60}, {x * 1.1, -78}, {x * 1.3, 0}}, 7, shade(kSteel, dim));
  }
  const Poly dome = ellipse({0, -66}, 42, 24);
  s.body(dome, shell);
  s.shape(ellipse({0, -58}, 44, 8), solid(kDark), kFine);
  s.shape(ellipse({14, -74}, 14, 10), solid(rgb(20, 24, 30)), kFine);
  monoEye(s, {18, -74}, 5, rgb(255, 40, 40));
  s.shape(rect(30, -66, 24, 8), lit(rect(30, -66, 24, 8), kDark), kFine);
  if (frame >= 2) {
    s.stroke({{54, -62}, {110, -60}}, 6, rgb(255, 60, 60));
    s.stroke({{54, -62}, {110, -60}}, 2, rgb(255, 240, 240));
    glow(s, {56, -62}, 7, rgb(255, 60, 60));
  }
}

void drawDrone(const Sprite& base, int frame) {
  // Nothing is drawn through base, so the whole drone moves. Attack frames dive, turning 0.4
  // nose-down and moving 10 forward and 10 down; the struck frame tips it back.
  const Sprite s = frame >= 2   ? base.turned({0, -60}, 0.4, 10, 10)
                   : frame == 1 ? base.turned({0, -60}, -0.3)
                                : base;
  const Rgb shell = rgb(60, 64, 72);
  for (int side : {-1, 1}) {
    s.limb({{0, -66}, {side * 40.0, -74}}, 4, shell);
    s.shape(ellipse({side * 40.0, -80}, 20, 3), solid(rgb(180, 190, 200)), kFine);
    s.shape(rect(side * 40.0 - 3, -80, 6, 8), solid(shell), kFine);
  }
  s.body(Poly{{-20, -70}, {20, -70}, {14, -56}, {-14, -56}}, shell);
  // The bomb slung underneath, its lamp red when it dives.
  s.limb({{0, -56}, {0, -48}}, 2, kDark);
  s.body(ellipse({0, -34}, 14, 16), rgb(70, 80, 60));
  s.fill(rect(-14, -38, 28, 4), solid(rgb(240, 200, 40)));
  // The lamp doubles in radius and brightens on attack frames.
  glow(s, {8, -44}, frame >= 2 ? 6 : 3, frame >= 2 ? rgb(255, 30, 20) : rgb(120, 30, 20));
  s.fill(circle({14, -64}, 2.5), solid(rgb(80, 220, 255)));
}

void drawTurret(const Sprite& base, int frame) {
  const Rgb shell = rgb(110, 116, 100);
  // The footing and post stay on base; only the head tilts when struck.
  base.shape(Poly{{-44, 0}, {-36, -30}, {36, -30}, {44, 0}}, lit(rect(-44, -30, 88, 30), kDark));
  base.body(rect(-12, -58, 24, 30), kSteel);
  const Sprite s = frame == 1 ? base.turned({0, -64}, -0.2) : base;
  const Poly head{{-34, -60}, {-28, -92}, {20, -92}, {30, -74}, {30, -60}};
  s.body(head, shell);
  s.shape(rect(-20, -86, 22, 6), solid(rgb(20, 24, 30)), kFine);
  monoEye(s, {-4, -83}, 3, rgb(255, 60, 40));
  // Attack frames pull both barrels back 5 units, and the flashes follow the moved tips.
  const double recoil = frame >= 2 ? -5 : 0;
  for (int k = 0; k < 2; ++k) {
    const double y = -80 + 12.0 * k;
    s.shape(rect(28 + recoil, y - 3, 38, 6), lit(rect(28, y - 3, 38, 6), kDark), kFine);
    if (frame >= 2) muzzleFlash(s, {66 + recoil, y}, 0, 12);
  }
}

}  // namespace

// Each size is the art's design cell. The two arms set originX 0.3, so in a 150-wide cell 45 units
// lie behind the pylon's centre and 105 ahead, where the arm reaches.
std::vector<EnemyArt> machineArt() {
  return {
      {"警備ロボット", 130, 150, drawSecurityRobot},
      {"戦闘アンドロイド", 145, 192, drawAndroid},
      {"メシアXX・本体", 200, 200, drawMessiahBody},
      {"メシアXX・右腕", 150, 165, drawDrillArm, 0.3},
      {"メシアXX・左腕", 150, 165, drawShockArm, 0.3},
      {"重装警備ロボ", 180, 190, drawHeavyRobot},
      {"ガードマシン", 140, 130, drawGuardMachine},
      {"プロトタイプXX", 180, 200, drawPrototype},
      {"自爆ドローン", 120, 110, drawDrone},
      {"防衛タレット", 140, 130, drawTurret},
  };
}

}  // namespace art::foe
