// The hero's four blade frames. Long blades are turned as far as needed to
// keep their tips inside the frame, so one set of poses serves the combat
// knife and the two-handed swords alike.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle_effects.h"
#include "battle_figures.h"

namespace art::battle {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDeg = kPi / 180;

// A blade held at `hand`, its tip raised `elevation` above pointing left.
Place bladeAt(Pt hand, double elevation) { return Place::at(hand, elevation, 1, true); }

bool inside(Pt p) { return p.x > 3 && p.x < 197 && p.y > 3 && p.y < 247; }

// Whether the whole blade, hilt to tip and edge to back, is inside the frame.
bool bladeInside(const arms::BladeArt& blade, Pt hand, double elevation) {
  const Place at = bladeAt(hand, elevation);
  const arms::Box& b = blade.box;
  for (const Pt& corner :
       {Pt{b.left, b.top}, Pt{b.right, b.top}, Pt{b.left, b.bottom}, Pt{b.right, b.bottom}}) {
    if (!inside(at(corner))) return false;
  }
  return true;
}

// Turns the blade by `step` until it is inside the frame.
double keepInside(const arms::BladeArt& blade, Pt hand, double elevation, double step) {
  for (int i = 0; i < 60 && !bladeInside(blade, hand, elevation); ++i) elevation += step;
  return elevation;
}

struct Frame {
  Pose pose;
  double elevation;
};

Frame bladePose(const arms::BladeArt& blade, int frame) {
  Pose p;
  double e = 0;
  switch (frame) {
    case 0:  // ready, the blade up before him
      p.hip = {114, 146};
      p.lean = 0.12;
      p.footLead = {84, 238};
      p.footRear = {142, 238};
      p.handRear = {100, 110};
      p.handLead = {86, 120};
      e = keepInside(blade, p.handRear, 58 * kDeg, 4 * kDeg);
      break;
    case 1:  // standing, the blade low
      p.handRear = {124, 148};
      p.handLead = {104, 148};
      e = keepInside(blade, p.handRear, -40 * kDeg, -4 * kDeg);
      break;
    case 2:  // wound up over the shoulder
      p.hip = {126, 144};
      p.lean = -0.12;
      p.footLead = {92, 238};
      p.footRear = {150, 238};
      p.handRear = {158, 92};
      p.handLead = {92, 104};
      p.elbowRear = -1;
      p.face = Face::Grit;
      e = keepInside(blade, p.handRear, 125 * kDeg, -4 * kDeg);
      break;
    default:  // the cut, lunging
      p.hip = {94, 150};
      p.lean = 0.38;
      p.headTilt = -0.1;
      p.footLead = {54, 238};
      p.footRear = {158, 238};
      p.handRear = {62, 136};
      p.handLead = {132, 118};
      p.elbowLead = -1;
      p.face = Face::Shout;
      e = keepInside(blade, p.handRear, -25 * kDeg, -4 * kDeg);
      break;
  }
  if (blade.twoHanded) p.handLead = bladeAt(p.handRear, e)({-9, 0});
  return {p, e};
}

}  // namespace

void heroBladeFrame(Canvas& c, const Figure& hero, const arms::BladeArt& blade, int frame) {
  const Frame f = bladePose(blade, frame);
  Extras extras;
  const Pen pen;
  const auto held = [&](Canvas& cv, const Joints& j) {
    blade.draw(cv, bladeAt(j.handRear, f.elevation), pen);
  };
  // Wound up, the blade is behind his head and shoulders.
  (frame == 2 ? extras.behind : extras.rearHeld) = held;
  if (frame == 3) {
    extras.behind = [&](Canvas& cv, const Joints& j) {
      const Pt tip = bladeAt(j.handRear, f.elevation)(blade.tip);
      // The streak follows the blade but stays inside the frame.
      const Pt centre = j.shoulderRear;
      const double r = std::min(
          {std::hypot(tip.x - centre.x, tip.y - centre.y) + 4, centre.x - 4, centre.y + 20});
      double a1 = angleOf(centre, tip);
      if (a1 > -kPi / 2) a1 -= 2 * kPi;
      streak(cv, centre, r, -kPi / 2 - 0.2, a1, 18, blade.streak);
      speedLines(cv, {j.hip.x + 30, j.hip.y - 40}, 0.05, 36, 4, 12, rgb(200, 200, 200));
    };
  }
  drawFigure(c, hero, f.pose, extras);
}

}  // namespace art::battle
