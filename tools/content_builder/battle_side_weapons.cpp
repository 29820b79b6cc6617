// How each weapon is held at rest, when struck and in the attack, and the
// weapons themselves, drawn along the forearm from the hand.
#include <cmath>

#include "battle_side_person.h"

namespace art::foe {

// Rest poses per weapon. Fields a case leaves unset keep the PersonPose defaults, so knife, claw
// and club holders keep the default back arm.
PersonPose standingPose(Weapon w) {
  PersonPose p;
  switch (w) {
    case Weapon::Pistol:
    case Weapon::Smg:
      p.frontUpper = 1.3;
      p.frontFore = 0.2;
      p.backUpper = 1.2;
      p.backFore = 0.4;
      break;
    // Long guns are held up at the shoulder; a negative forearm angle points it slightly upwards.
    case Weapon::Rifle:
    case Weapon::Bayonet:
    case Weapon::Launcher:
      p.frontUpper = 1.25;
      p.frontFore = -0.25;
      p.backUpper = 1.45;
      p.backFore = 0.15;
      break;
    // Clubs and blades are held raised: grip -1.5 added to forearm 0.6 points the weapon at -0.9
    // rad, up and forward.
    case Weapon::Pipe:
    case Weapon::Bat:
    case Weapon::Machete:
      p.frontUpper = 1.5;
      p.frontFore = 0.6;
      p.grip = -1.5;
      break;
    case Weapon::Claw:
    case Weapon::Knife:
      p.frontUpper = 1.35;
      p.frontFore = 0.3;
      break;
    case Weapon::None:
      p.frontUpper = 1.45;
      p.frontFore = 0.5;
      p.backUpper = 1.6;
      p.backFore = 0.8;
      break;
  }
  return p;
}

// Starts from the weapon's rest pose so the hands keep their hold, then leans the body and head
// back and swings the front arm further clockwise. A pistol's 1.3/0.2 become 1.65/0.7.
PersonPose struckPose(Weapon w) {
  PersonPose p = standingPose(w);
  p.lean = -0.12;
  p.headTilt = -0.3;
  p.stride = 0.36;
  p.backUpper = 1.55;
  p.backFore = 1.9;
  p.frontUpper += 0.35;
  p.frontFore += 0.5;
  return p;
}

// Also starts from the rest pose, so fields a case leaves alone, such as grip for guns, keep their
// rest values. Every attack shouts, and only the guns set flash; the bayonet thrusts without
// firing.
PersonPose attackPose(Weapon w) {
  PersonPose p = standingPose(w);
  p.shout = true;
  switch (w) {
    case Weapon::Pistol:
      p.frontUpper = 0.2;
      p.frontFore = -0.1;
      p.backUpper = 0.55;
      p.backFore = -0.1;
      p.flash = true;
      break;
    case Weapon::Smg:
    case Weapon::Rifle:
    case Weapon::Launcher:
      p.frontUpper = 1.1;
      p.frontFore = -0.4;
      p.backUpper = 1.15;
      p.backFore = -0.3;
      p.lean = 0.08;
      p.flash = true;
      break;
    case Weapon::Bayonet:
      p.lean = 0.25;
      p.stride = 0.55;
      p.crouch = 8;
      p.frontUpper = 0.55;
      p.frontFore = 0.0;
      p.backUpper = 0.9;
      p.backFore = -0.05;
      break;
    case Weapon::Pipe:
    case Weapon::Bat:
    case Weapon::Machete:
      // Brought down from overhead.
      p.lean = 0.15;
      p.stride = 0.5;
      p.crouch = 6;
      // The upper arm points up and back at -1.2, while grip 1.6 turns the weapon to -0.6 + 1.6 =
      // 1.0 rad, down and forward, as the swing lands.
      p.frontUpper = -1.2;
      p.frontFore = -0.6;
      p.grip = 1.6;
      p.backUpper = 2.0;
      p.backFore = 2.6;
      break;
    case Weapon::Knife:
    case Weapon::Claw:
    case Weapon::None:
      p.lean = 0.18;
      p.stride = 0.55;
      p.crouch = 8;
      p.frontUpper = 0.45;
      p.frontFore = -0.05;
      p.grip = -0.3;
      p.backUpper = 2.1;
      p.backFore = 2.5;
      break;
  }
  return p;
}

// Shapes are drawn in a frame turned to angle about the hand and scaled by k about it, so each one
// is written as if the weapon lay along +x from the hand. The returned tip is computed in the
// caller's frame with along, using the drawn length times k.
Pt drawWeapon(const Sprite& s, Weapon w, Pt hand, double angle, Rgb colour, double k) {
  const Sprite g = s.turned(hand, angle).through(Affine::scaled(hand, k, k));
  const double x = hand.x, y = hand.y;
  const Rgb dark = shade(colour, 0.55);
  switch (w) {
    // No weapon draws nothing, and the tip is the hand itself.
    case Weapon::None:
      return hand;
    case Weapon::Knife:
      g.shape(rect(x - 4, y - 2.5, 9, 5), solid(rgb(50, 34, 26)), kFine);
      g.shape(Poly{{x + 5, y - 3}, {x + 22, y - 1}, {x + 25, y + 1}, {x + 5, y + 2.5}},
              linear({x, y - 3}, rgb(240, 244, 250), {x, y + 3}, rgb(130, 136, 150)), kFine);
      // 25 matches the blade's far point at x + 25.
      return along(hand, angle, 25 * k);
    case Weapon::Pipe:
      g.shape(rect(x - 8, y - 3, 62, 6),
              linear({x, y - 3}, rgb(170, 160, 150), {x, y + 3}, rgb(80, 70, 64)), kFine);
      g.fill(rect(x + 30, y - 3, 6, 6), solid(rgb(150, 80, 50)));
      // The tube ends at x - 8 + 62 = x + 54.
      return along(hand, angle, 54 * k);
    case Weapon::Bat: {
      const Poly bat{{x - 8, y - 2.5}, {x + 10, y - 3}, {x + 52, y - 6}, {x + 56, y},
                     {x + 52, y + 6},  {x + 10, y + 3}, {x - 8, y + 2.5}};
      g.shape(bat, linear({x, y - 5}, rgb(220, 180, 120), {x, y + 6}, rgb(140, 96, 56)), kFine);
      for (int n = 0; n < 4; ++n)
        g.stroke({{x + 30.0 + 6 * n, y - 5}, {x + 32.0 + 6 * n, y - 9}}, 1.4, rgb(170, 170, 180));
      return along(hand, angle, 56 * k);
    }
    case Weapon::Machete:
      g.shape(rect(x - 6, y - 3, 12, 6), solid(rgb(40, 30, 26)), kFine);
      g.shape(
          Poly{{x + 6, y - 3}, {x + 38, y - 5}, {x + 44, y - 1}, {x + 40, y + 5}, {x + 6, y + 3}},
          linear({x, y - 5}, rgb(236, 240, 246), {x, y + 5}, rgb(120, 126, 140)), kFine);
      return along(hand, angle, 44 * k);
    case Weapon::Pistol:
      g.shape(Poly{{x - 3, y + 8},
                   {x - 5, y - 2},
                   {x + 16, y - 4},
                   {x + 16, y + 1},
                   {x + 3, y + 2},
                   {x + 3, y + 8}},
              lit({{x - 5, y - 4}, {x + 16, y + 8}}, colour), kFine);
      // 17 is just past the barrel's end at x + 16.
      return along(hand, angle, 17 * k);
    case Weapon::Smg:
      g.shape(Poly{{x - 10, y - 6}, {x + 22, y - 6}, {x + 22, y}, {x - 10, y + 1}},
              lit({{x - 10, y - 6}, {x + 22, y + 1}}, colour), kFine);
      g.shape(rect(x + 22, y - 4.5, 9, 2.5), solid(dark), kFine);
      g.shape(Poly{{x + 6, y}, {x + 11, y}, {x + 13, y + 14}, {x + 8, y + 14}}, solid(dark), kFine);
      // 31 is the end of the barrel rect, at 22 + 9.
      return along(hand, angle, 31 * k);
    case Weapon::Rifle:
    case Weapon::Bayonet: {
      g.shape(Poly{{x - 22, y - 3},
                   {x - 4, y - 6},
                   {x + 30, y - 6},
                   {x + 30, y - 1},
                   {x - 4, y + 1},
                   {x - 22, y + 6}},
              lit({{x - 22, y - 6}, {x + 30, y + 6}}, colour), kFine);
      g.shape(rect(x + 30, y - 5, 10, 3), solid(dark), kFine);
      g.shape(Poly{{x + 2, y}, {x + 8, y}, {x + 12, y + 11}, {x + 6, y + 12}}, solid(dark), kFine);
      // The bayonet blade reaches x + 56, past the muzzle, so its tip replaces the rifle's 40.
      if (w == Weapon::Bayonet) {
        g.shape(Poly{{x + 38, y - 6}, {x + 56, y - 4}, {x + 38, y - 2}},
                linear({x, y - 6}, rgb(200, 196, 180), {x, y - 2}, rgb(110, 90, 70)), kFine);
        return along(hand, angle, 56 * k);
      }
      return along(hand, angle, 40 * k);
    }
    case Weapon::Claw:
      // A grafted claw: a scaly fist with three hooked talons.
      g.shape(ellipse({x + 4, y}, 11, 9), lit(ellipse({x + 4, y}, 11, 9), colour), kFine);
      for (int n = 0; n < 3; ++n) {
        Path talon({x + 10, y - 7 + 6.0 * n});
        talon.quad({x + 30, y - 12 + 7.0 * n}, {x + 34, y + 4 + 5.0 * n})
            .quad({x + 24, y - 4 + 6.0 * n}, {x + 10, y - 2 + 6.0 * n});
        g.shape(talon.poly(),
                linear({x + 10, y}, rgb(240, 236, 220), {x + 34, y}, rgb(150, 130, 110)), kFine);
      }
      // 32 lies inside the talons' outermost reach at x + 34.
      return along(hand, angle, 32 * k);
    case Weapon::Launcher:
      g.shape(rect(x - 14, y - 9, 46, 10), lit({{x - 14, y - 9}, {x + 32, y + 1}}, colour), kFine);
      g.shape(ellipse({x + 4, y + 3}, 9, 8), lit(ellipse({x + 4, y + 3}, 9, 8), shade(colour, 0.8)),
              kFine);
      g.shape(rect(x + 32, y - 10, 5, 12), solid(dark), kFine);
      g.shape(rect(x + 12, y - 14, 10, 5), solid(dark), kFine);
      // The tube's centre line lies 4 units above the grip, since its rect spans y - 9 to y + 1.
      // The tip therefore starts 4·k above the hand and runs out to the muzzle end at 32 + 5 = 37.
      return along({hand.x, hand.y - 4 * k}, angle, 37 * k);
  }
  // Reached only for a value outside the listed enumerators; the hand then serves as the tip.
  return hand;
}

}  // namespace art::foe
