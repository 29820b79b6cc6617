/*
 * Poses jointed figures and paints them. Place is an affine map that carries a part's own points
 * onto the canvas. solve chains such maps from the hip to place the neck, skull, shoulders and hip
 * joints, then bendLimb finds each knee and elbow from where the pose puts the feet and hands.
 * drawFigure calls solve once and passes the same Joints to every part and extra, in a fixed
 * back-to-front order. limb turns two joints and their radii into a rounded outline for the parts
 * to fill.
 */
#include "battle_rig.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art::battle {

// Mirroring negates only the first column, so local +x lands on -(cos, sin). With angle 0 and
// scale 1, (1, 0) maps to at + (-1, 0), while (0, 1) still maps to at + (0, 1).
Place Place::at(Pt at, double angle, double scale, bool mirrored) {
  const double ca = std::cos(angle) * scale, sa = std::sin(angle) * scale;
  const double m = mirrored ? -1 : 1;
  return {ca * m, -sa, sa * m, ca, at.x, at.y};
}

Pt Place::operator()(Pt p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }

Poly Place::operator()(const Poly& p) const {
  Poly m;
  m.reserve(p.size());
  for (const Pt& q : p) m.push_back((*this)(q));
  return m;
}

// The result applies this map first and `outer` after it, outer(this(p)). The 2x2 parts multiply
// as outer times this, and this map's offset is carried through outer before outer's own offset is
// added.
Place Place::within(const Place& o) const {
  return {o.a * a + o.b * c, o.a * b + o.b * d,          o.c * a + o.d * c,
          o.c * b + o.d * d, o.a * tx + o.b * ty + o.tx, o.c * tx + o.d * ty + o.ty};
}

// This is the square root of the absolute determinant, which for a map built by at is its scale.
// The absolute value keeps mirrored maps positive: scale 2 mirrored gives a determinant of -4 and
// a scale of 2.
double Place::scale() const { return std::sqrt(std::abs(a * d - b * c)); }

Poly limb(Pt a, Pt b, double ra, double rb) {
  // The convex hull of the two end circles.
  Poly pts;
  // Twenty samples per circle; the hull of these 40 points is a polygon close to the rounded
  // segment.
  constexpr int kSides = 20;
  for (int k = 0; k < kSides; ++k) {
    const double t = 2 * std::numbers::pi * k / kSides;
    pts.push_back({a.x + ra * std::cos(t), a.y + ra * std::sin(t)});
    pts.push_back({b.x + rb * std::cos(t), b.y + rb * std::sin(t)});
  }
  // This is Andrew's monotone chain. Points are sorted by x then y, a lower chain is built left to
  // right, and an upper chain right to left.
  std::sort(pts.begin(), pts.end(),
            [](const Pt& l, const Pt& r) { return l.x < r.x || (l.x == r.x && l.y < r.y); });
  auto cross = [](const Pt& o, const Pt& p, const Pt& q) {
    return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x);
  };
  // Twice the point count leaves room for both chains before the final trim.
  Poly hull(2 * pts.size());
  std::size_t k = 0;
  // A point stays only while the chain keeps turning one way. A cross product of zero also drops
  // collinear points.
  for (const Pt& p : pts) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
    hull[k++] = p;
  }
  // The upper chain starts from the second-to-last point. Setting lower = k + 1 stops it from
  // popping points of the finished lower chain.
  for (std::size_t i = pts.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
    hull[k++] = pts[i];
  }
  // The last point written repeats the first, so it is cut.
  hull.resize(k - 1);
  return hull;
}

// The joint lies where a circle of radius upper round the root meets one of radius lower round the
// end.
Bend bendLimb(Pt root, Pt target, double upper, double lower, double bend) {
  double dx = target.x - root.x, dy = target.y - root.y;
  double dist = std::hypot(dx, dy);
  // Reach is held to 99.9% of the full length, so a stretched limb keeps a slight bend and the two
  // circles still cross.
  const double reach = (upper + lower) * 0.999;
  if (dist > reach) {
    dx *= reach / dist;
    dy *= reach / dist;
    dist = reach;
  }
  // A target that is too close is treated as just past |upper - lower|, where the circles first
  // meet. This also keeps the divisions below away from zero.
  dist = std::max(dist, std::abs(upper - lower) + 1e-6);
  const Pt end{root.x + dx, root.y + dy};
  // This is the distance from the root, along the root-to-end line, to the foot of the joint. With
  // upper = lower = 50 and dist = 60, along = 30 and off = sqrt(2500 - 900) = 40.
  const double along = (upper * upper - lower * lower + dist * dist) / (2 * dist);
  // Clamped at zero so rounding near the limits never hands the square root a negative.
  const double off = std::sqrt(std::max(0.0, upper * upper - along * along));
  const double ux = dx / dist, uy = dy / dist;
  // (uy, -ux) is the left of the direction of travel on a y-down screen.
  return {{root.x + ux * along + uy * off * bend, root.y + uy * along - ux * off * bend}, end};
}

// Screen angle in radians: 0 points right and, since y grows downward, positive angles turn
// clockwise. along is its inverse.
double angleOf(Pt from, Pt to) { return std::atan2(to.y - from.y, to.x - from.x); }

Pt along(Pt from, double angle, double distance) {
  return {from.x + std::cos(angle) * distance, from.y + std::sin(angle) * distance};
}

// Chest and neck turn by -lean, which for a positive lean carries the neck point (0, -torso) to
// the left. The head keeps 60% of that turn plus its own tilt, so lean 0.2 with tilt 0 gives
// headAngle -0.12.
Joints solve(const Build& b, const Pose& pose) {
  Joints j;
  j.hip = pose.hip;
  j.lean = pose.lean;
  j.headAngle = -pose.lean * 0.6 - pose.headTilt;
  j.headSize = b.headSize;
  j.face = pose.face;
  j.leadArmInFront = pose.leadArmInFront;
  const Place torso = Place::at(pose.hip, -pose.lean);
  j.neck = torso({0, -b.torso});
  const Place neck = Place::at(j.neck, j.headAngle);
  j.skull = neck({-2, -b.headRise});
  // The rear shoulder sits one pixel lower than the lead one.
  j.shoulderLead = torso({-b.shoulderSpread, -b.torso + b.shoulderDrop});
  j.shoulderRear = torso({b.shoulderSpread, -b.torso + b.shoulderDrop + 1});
  // The pelvis turns far less than the chest.
  const Place pelvis = Place::at(pose.hip, -pose.lean * 0.25);
  j.hipLead = pelvis({-b.hipSpread, 2});
  j.hipRear = pelvis({b.hipSpread, 2});
  // Feet and hands are taken from the Bend ends. A target out of reach therefore moves the stored
  // foot or hand as well, not only the knee or elbow.
  const Bend legLead = bendLimb(j.hipLead, pose.footLead, b.thigh, b.shin, pose.kneeLead);
  const Bend legRear = bendLimb(j.hipRear, pose.footRear, b.thigh, b.shin, pose.kneeRear);
  j.kneeLead = legLead.joint;
  j.footLead = legLead.end;
  j.kneeRear = legRear.joint;
  j.footRear = legRear.end;
  const Bend armLead =
      bendLimb(j.shoulderLead, pose.handLead, b.upperArm, b.forearm, pose.elbowLead);
  const Bend armRear =
      bendLimb(j.shoulderRear, pose.handRear, b.upperArm, b.forearm, pose.elbowRear);
  j.elbowLead = armLead.joint;
  j.handLead = armLead.end;
  j.elbowRear = armRear.joint;
  j.handRear = armRear.end;
  return j;
}

// Extras are optional and skipped when empty. The Figure's four parts are called without a check,
// so an empty one throws std::bad_function_call.
void drawFigure(Canvas& c, const Figure& f, const Pose& pose, const Extras& extras) {
  const Joints j = solve(f.build, pose);
  auto run = [&](const std::function<void(Canvas&, const Joints&)>& step) {
    if (step) step(c, j);
  };
  run(extras.behind);
  // The lead arm and what it holds go before the legs and body. When it reaches across the chest,
  // they are drawn after the head instead.
  if (!j.leadArmInFront) {
    run(extras.leadHeld);
    f.arm(c, j, Side::Lead);
  }
  f.leg(c, j, Side::Lead);
  f.leg(c, j, Side::Rear);
  f.body(c, j);
  f.head(c, j);
  // The rear hand's item goes down just before the rear arm, so the fist covers it.
  run(extras.rearHeld);
  if (j.leadArmInFront) {
    run(extras.leadHeld);
    f.arm(c, j, Side::Lead);
  }
  f.arm(c, j, Side::Rear);
  run(extras.front);
}

}  // namespace art::battle
