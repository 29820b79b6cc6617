// ゼロ's frames. Her grade (0..3) is the strength of her fire: the balls
// grow and burn hotter, from orange to a white-blue heart, and at the higher
// grades flames rise round her feet while she gathers.
#include <algorithm>

#include "battle_effects.h"
#include "battle_figures.h"

namespace art::battle {
namespace {

// This resting pose is reused as frame 1 by both spells.
Pose standingZero() {
  Pose p;
  p.hip = {118, 148};
  p.footLead = {106, 238};
  p.footRear = {132, 238};
  p.handLead = {106, 152};
  p.handRear = {130, 152};
  return p;
}

// shift moves the hip and both feet sideways together. The feet stand 46 apart, wider than the
// resting stance.
Pose castingStance(double lean, double shift) {
  Pose p;
  p.hip = {116 + shift, 150};
  p.lean = lean;
  p.footLead = {94 + shift, 238};
  p.footRear = {140 + shift, 238};
  return p;
}

}  // namespace

void zeroFireballFrame(Canvas& c, const Figure& zero, int grade, int frame) {
  Pose p;
  Extras extras;
  switch (frame) {
    case 0:  // a flame dancing over her raised palm
      p = castingStance(0.08, 0);
      p.handRear = {98, 110};
      p.handLead = {86, 130};
      extras.front = [grade](Canvas& cv, const Joints& j) {
        // The flame grows 3 per grade, from 12 at grade 0 to 21 at grade 3. grade is captured by
        // value for the stored lambda.
        flame(cv, {j.handRear.x - 2, j.handRear.y - 5}, 12 + 3 * grade, -0.1, grade);
      };
      break;
    case 1:
      p = standingZero();
      break;
    case 2:  // winding up, the ball forming behind her
      p = castingStance(-0.15, 8);
      p.handRear = {168, 98};
      p.elbowRear = -1;
      p.handLead = {92, 112};
      p.face = Face::Grit;
      extras.front = [grade](Canvas& cv, const Joints& j) {
        fireball(cv, {j.handRear.x + 2, j.handRear.y - 8}, 6 + 2 * grade, grade, 2);
      };
      break;
    default:  // the throw
      p = castingStance(0.3, -14);
      p.footLead = {64, 238};
      p.footRear = {150, 236};
      p.handRear = {62, 112};
      p.handLead = {140, 128};
      p.elbowLead = -1;
      p.face = Face::Shout;
      extras.front = [grade](Canvas& cv, const Joints& j) {
        const double r = 9 + 3 * grade;
        // The ball's x is r + 6 from the canvas's left, not the hand, so it always sits near the
        // left edge. r runs from 9 at grade 0 to 18 at grade 3.
        fireball(cv, {r + 6, j.handRear.y - 6}, r, grade, 3);
      };
      extras.behind = [](Canvas& cv, const Joints& j) {
        speedLines(cv, {j.hip.x + 26, j.hip.y - 50}, 0.05, 30, 4, 10, rgb(220, 200, 190));
      };
      break;
  }
  drawFigure(c, zero, p, extras);
}

void zeroGreatFlameFrame(Canvas& c, const Figure& zero, int grade, int frame) {
  Pose p;
  Extras extras;
  switch (frame) {
    case 0:  // palms together, an ember between them
      p = castingStance(0.08, 0);
      p.handLead = {92, 120};
      p.handRear = {98, 126};
      extras.front = [grade](Canvas& cv, const Joints& j) {
        fireball(cv, {j.handLead.x - 6, j.handLead.y - 4}, 4 + grade, grade, 1);
      };
      break;
    case 1:
      p = standingZero();
      break;
    case 2:
    case 3: {  // arms up, the great flame gathering overhead
      // Frames 2 and 3 share one pose; frame 3 raises both hands 6 higher and makes the ball and
      // ring larger.
      const bool more = frame == 3;
      p = castingStance(-0.05, 2);
      p.handLead = {98, more ? 44.0 : 50.0};
      p.handRear = {140, more ? 42.0 : 48.0};
      p.elbowLead = -1;
      p.elbowRear = -1;
      p.headTilt = -0.15;
      p.face = Face::Grit;
      extras.behind = [grade, more](Canvas& cv, const Joints&) {
        // The ring of flames is skipped only on frame 2 at grade 0. Its size is 11 or 16 plus 3
        // per grade.
        if (grade > 0 || more) {
          flameRing(cv, {120, 222}, 30, 3 + grade, (more ? 16 : 11) + 3 * grade, grade, grade);
        }
      };
      extras.front = [grade, more, frame](Canvas& cv, const Joints& j) {
        const double r = more ? 10 + 3 * grade : 6 + 2 * grade;
        // The ball sits over the midpoint of the hands, r + 2 above the higher one, so its bottom
        // clears the hands by 2. At grade 2 on frame 3, r = 16.
        const Pt top{(j.handLead.x + j.handRear.x) / 2, std::min(j.handLead.y, j.handRear.y)};
        fireball(cv, {top.x, top.y - r - 2}, r, grade, frame);
      };
      break;
    }
    case 4:  // released
      p = castingStance(0.25, -10);
      p.footLead = {70, 238};
      p.handLead = {64, 112};
      p.handRear = {72, 118};
      p.face = Face::Shout;
      extras.front = [grade](Canvas& cv, const Joints& j) {
        const Pt from{j.handLead.x - 4, j.handLead.y + 2};
        flameWave(cv, from, 2, 22 + 8 * grade, grade, 4);
        fireball(cv, {from.x - 30, from.y}, 10 + 2 * grade, grade, 5);
      };
      break;
    default:  // follow-through, embers and smoke
      p = castingStance(0.15, -6);
      p.handLead = {80, 138};
      p.handRear = {88, 142};
      extras.front = [grade](Canvas& cv, const Joints& j) {
        smoke(cv, {j.handLead.x - 14, j.handLead.y - 14}, 12 + 2 * grade, 6);
        // Embers number 2 + grade, at x 30, 46, 62 and so on, alternating between y 150 and 120.
        for (int i = 0; i < 2 + grade; ++i) {
          flame(cv, {30.0 + i * 16, 150.0 - (i % 2) * 30}, 8 + grade * 2, 0.2, grade);
        }
      };
      break;
  }
  drawFigure(c, zero, p, extras);
}

}  // namespace art::battle
