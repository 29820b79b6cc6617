// ミロク's frames. Grade 2 burns brighter than grade 1: its energy turns
// from cyan to violet and the blows and the beam grow heavier.
#include <numbers>

#include "battle_effects.h"
#include "battle_figures.h"

namespace art::battle {
namespace {

// Grade 2 and above get the violet energy. Lower grades get the cyan one.
Rgb energy(int grade) { return grade >= 2 ? rgb(190, 120, 255) : rgb(40, 210, 255); }

// Only the feet and hands are set; every other field keeps its Pose default.
Pose standingMiroku() {
  Pose p;
  p.footLead = {104, 238};
  p.footRear = {138, 238};
  p.handLead = {100, 150};
  p.handRear = {140, 150};
  return p;
}

// shift moves the hip and both feet along x by the same amount, so a frame can move the whole
// stance while lean tilts it.
Pose fightingStance(double lean, double shift) {
  Pose p;
  p.hip = {116 + shift, 143};
  p.lean = lean;
  p.footLead = {90 + shift, 238};
  p.footRear = {144 + shift, 238};
  return p;
}

// A burst of light where a blow lands.
void impact(Canvas& c, Pt at, double r, Rgb colour) {
  // Sixteen points alternate between the full radius r and 0.45 r, which gives a star with eight
  // tips.
  Poly star;
  for (int k = 0; k < 16; ++k) {
    const double a = 2 * std::numbers::pi * k / 16, rr = k % 2 ? r * 0.45 : r;
    star.push_back(along(at, a, rr));
  }
  c.fill(star, radial(at, r, 0xFFFFFF, colour));
  c.stroke(star, 1.0, shade(colour, 0.5), true);
}

}  // namespace

// Frames 0, 1 and 2 are fixed poses; any other frame number draws the blow. The charging ball's
// value is 7 + 3 * grade: 10 at grade 1 and 13 at grade 2.
void mirokuStrikeFrame(Canvas& c, const Figure& miroku, int grade, int frame) {
  Pose p;
  Extras extras;
  const Rgb glow = energy(grade);
  switch (frame) {
    case 0:  // guard up
      p = fightingStance(0.1, 0);
      p.handLead = {90, 100};
      p.handRear = {104, 108};
      break;
    case 1:
      p = standingMiroku();
      break;
    case 2:  // the rear fist drawn back, charging
      p = fightingStance(-0.1, 8);
      p.handRear = {166, 108};
      p.elbowRear = -1;
      p.handLead = {88, 104};
      p.face = Face::Grit;
      extras.front = [glow, grade](Canvas& cv, const Joints& j) {
        energyBall(cv, j.handRear, 7 + 3 * grade, glow);
      };
      break;
    default:  // the blow
      p = fightingStance(0.32, -16);
      p.footLead = {58, 238};
      p.footRear = {150, 238};
      p.handRear = {52, 104};
      p.handLead = {130, 124};
      p.elbowLead = -1;
      p.face = Face::Shout;
      extras.behind = [](Canvas& cv, const Joints& j) {
        speedLines(cv, {j.shoulderRear.x + 20, j.shoulderRear.y + 10}, 0.0, 34, 5, 7,
                   rgb(150, 190, 220));
      };
      extras.front = [glow, grade](Canvas& cv, const Joints& j) {
        // Six units to the smaller x side of the rear hand, which is where the ring and the impact
        // are centred.
        const Pt fist{j.handRear.x - 6, j.handRear.y};
        // Only grade 2 and above get the ring around the fist.
        if (grade >= 2) {
          cv.stroke(ellipse({fist.x - 6, fist.y}, 10, 22), 2.5, glow, true);
        }
        impact(cv, {fist.x - 6, fist.y}, 12 + 5 * grade, glow);
        energyBall(cv, j.handRear, 6 + 2 * grade, glow);
      };
      break;
  }
  drawFigure(c, miroku, p, extras);
}

// 0 is the charge, 1 is standing, 2 fires the beam, and any higher frame is the after-glow.
void mirokuBeamFrame(Canvas& c, const Figure& miroku, int grade, int frame) {
  Pose p;
  Extras extras;
  const Rgb glow = energy(grade);
  switch (frame) {
    case 0:  // both hands at the hip, the charge between them
      p = fightingStance(0.05, 4);
      p.handLead = {126, 130};
      p.handRear = {138, 136};
      p.leadArmInFront = true;
      extras.front = [glow, grade](Canvas& cv, const Joints& j) {
        energyBall(cv, {(j.handLead.x + j.handRear.x) / 2 - 2, j.handLead.y - 4}, 5 + 3 * grade,
                   glow);
      };
      break;
    case 1:
      p = standingMiroku();
      break;
    case 2:     // the beam
    default: {  // after-glow
      // Frame 2 and every later frame share this code. firing picks the stronger lean, the hand
      // positions, the face and the beam instead of the trail.
      const bool firing = frame == 2;
      p = fightingStance(firing ? 0.22 : 0.15, -4);
      p.handLead = {firing ? 66.0 : 74.0, firing ? 104.0 : 114.0};
      p.handRear = {firing ? 72.0 : 80.0, firing ? 110.0 : 120.0};
      p.face = firing ? Face::Shout : Face::Set;
      extras.front = [glow, grade, firing](Canvas& cv, const Joints& j) {
        // Starts just past the lead hand, halfway between the heights of the two hands.
        const Pt from{j.handLead.x - 6, (j.handLead.y + j.handRear.y) / 2};
        if (firing) {
          energyBeam(cv, from, std::numbers::pi, from.x - 3, 14 + 8 * grade, glow);
        } else {
          energyBall(cv, from, 4 + grade, glow);
          // The trail has 3 + grade balls, each 10 units further along and 0.3 smaller,
          // alternating below and above the line. At grade 2 that gives four balls of 2.5, 2.2,
          // 1.9 and 1.6.
          for (int i = 0; i < 3 + grade; ++i) {
            energyBall(cv, {from.x - 12 - i * 10, from.y + (i % 2 ? -6 : 5)}, 2.5 - i * 0.3, glow);
          }
        }
      };
      break;
    }
  }
  drawFigure(c, miroku, p, extras);
}

}  // namespace art::battle
