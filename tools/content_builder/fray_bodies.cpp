/*
 * Turns a build and a pose into rig points, then paints a figure from them: humanRig and quadRig
 * place hips, knees, shoulders, feet and heads in a frame where y grows down and feet stand on y =
 * 0, and drawHuman and drawQuad paint limbs, body and head back to front from that rig. Look
 * callbacks add or replace parts at fixed points in that order. The other functions paint parts
 * the same way: muzzles, wings, serpent bodies and ragged tails.
 */
#include "fray_bodies.h"

#include <algorithm>
#include <cmath>

namespace art::fray {
namespace {

Pt add(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
Pt turn(Pt v, double r) {
  return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}
// A step of `len` in the arm-angle convention: 0 down, pi/2 forward.
Pt along(Pt from, double angle, double len) {
  // sin for x and cos for y make angle 0 point straight down and pi/2 forward along +x.
  return {from.x + len * std::sin(angle), from.y + len * std::cos(angle)};
}

// The knee between hip and foot, bent towards `bend` (+1 forward, -1 back).
Pt joint(Pt top, Pt end, double l1, double l2, double bend) {
  const double dx = end.x - top.x, dy = end.y - top.y;
  // Clamping turns a foot out of reach into an almost straight leg and avoids dividing by zero
  // when foot and hip meet.
  const double d = std::clamp(std::hypot(dx, dy), 1e-6, l1 + l2 - 1e-6);
  // Law of cosines gives the angle at the hip between the hip-foot line and the thigh: with thigh,
  // shin and distance all 10 it is acos(0.5), 60°.
  const double a = std::acos(std::clamp((l1 * l1 + d * d - l2 * l2) / (2 * l1 * d), -1.0, 1.0));
  const Pt dir{dx / d, dy / d};
  // Turning the thigh by -a moves a knee below the hip towards +x when bend is 1: turning (0, l1)
  // by -a gives (l1·sin a, l1·cos a).
  return add(top, turn({dir.x * l1, dir.y * l1}, -bend * a));
}

void boot(const Brush& b, Pt ankle, Rgb colour, double size) {
  Path p({ankle.x - size * 0.45, ankle.y - size * 0.55});
  p.to({ankle.x + size * 0.4, ankle.y - size * 0.55})
      .quad({ankle.x + size * 1.2, ankle.y - size * 0.35}, {ankle.x + size * 1.25, ankle.y})
      .to({ankle.x - size * 0.55, ankle.y});
  b.shape(p.poly(), colour, kLine);
}

}  // namespace

HumanRig humanRig(const HumanBuild& hb, const HumanPose& pose) {
  HumanRig r;
  r.build = hb;
  r.lean = pose.lean;
  const double leg = hb.thigh + hb.shin;
  // The hip sits at 96% of the full leg above the ground, so the knees stay a little bent; thigh
  // and shin of 20 put it at -38.4 before crouch lowers it.
  r.hip = {pose.shift, -leg * 0.96 + pose.crouch};
  r.nearFoot = {pose.shift + pose.stride * 0.7, 0};
  r.farFoot = {pose.shift - pose.stride * 0.7, 0};
  r.nearKnee = joint(r.hip, r.nearFoot, hb.thigh, hb.shin, 1);
  r.farKnee = joint(r.hip, r.farFoot, hb.thigh, hb.shin, 1);
  // Torso, shoulders, neck and head turn with lean, but the arm angles below are absolute, so
  // leaning moves the shoulders without turning the arms.
  r.chest = add(r.hip, turn({0, -hb.torso}, pose.lean));
  r.nearShoulder = add(r.chest, turn({2.5, 2}, pose.lean));
  r.farShoulder = add(r.chest, turn({-3.5, 1}, pose.lean));
  r.nearElbow = along(r.nearShoulder, pose.nearUpper, hb.upperArm);
  r.nearHand = along(r.nearElbow, pose.nearLower, hb.foreArm);
  r.farElbow = along(r.farShoulder, pose.farUpper, hb.upperArm);
  r.farHand = along(r.farElbow, pose.farLower, hb.foreArm);
  r.nearAim = std::atan2(r.nearHand.y - r.nearElbow.y, r.nearHand.x - r.nearElbow.x);
  r.farAim = std::atan2(r.farHand.y - r.farElbow.y, r.farHand.x - r.farElbow.x);
  r.neck = add(r.chest, turn({1, -3}, pose.lean));
  // The head's centre sits 1.05 head radii above the neck along the head's own tilt.
  r.head = add(r.neck, turn({1.5, -hb.headR * 1.05}, pose.lean + pose.headTilt));
  r.headAngle = pose.lean + pose.headTilt;
  return r;
}

// Draws in head-local coordinates facing +x: ear behind the centre, eye and mouth ahead of it;
// f.jaw stretches the chin's curve down.
void personHead(const Brush& h, double r, const FaceLook& f, Face face) {
  Path skull({-r * 0.95, -r * 0.1});
  skull.cubic({-r * 1.0, -r * 1.25}, {r * 0.9, -r * 1.3}, {r * 0.98, -r * 0.2});
  skull.quad({r * 1.12, r * 0.1}, {r * 0.95, r * 0.3});
  skull.quad({r * 0.9, r * (0.85 * f.jaw)}, {r * 0.45, r * (0.95 * f.jaw)});
  skull.quad({-r * 0.3, r * f.jaw}, {-r * 0.7, r * 0.55})
      .quad({-r * 1.0, r * 0.35}, {-r * 0.95, -r * 0.1});
  h.shape(skull.poly(), f.skin);
  h.shape(ellipse({-r * 0.2, r * 0.05}, r * 0.2, r * 0.28), shade(f.skin, 0.9), kFine);
  eye(h, {r * 0.5, -r * 0.15}, {r * 0.2, f.eyes, false, false, 0.6}, face);
  const Pt m{r * 0.66, r * 0.55};
  switch (face) {
    case Face::Calm:
      h.stroke(Poly{{m.x - r * 0.18, m.y}, {m.x + r * 0.15, m.y - r * 0.02}}, r * 0.08, kInk);
      break;
    case Face::Hurt: {
      const Poly grit = ellipse(m, r * 0.22, r * 0.13);
      h.shape(grit, rgb(250, 246, 236), kFine);
      h.stroke(Poly{{m.x - r * 0.2, m.y}, {m.x + r * 0.2, m.y}}, r * 0.05, kInk);
      break;
    }
    case Face::Fierce:
      h.shape(ellipse({m.x, m.y + r * 0.04}, r * 0.2, r * 0.18), rgb(110, 30, 30), kFine);
      break;
  }
}

Brush headAt(const Brush& b, const HumanRig& rig) {
  return b.moved(rig.head.x, rig.head.y).turned(rig.headAngle);
}

Brush gripAt(const Brush& b, Pt hand, double angle) {
  return b.moved(hand.x, hand.y).turned(angle);
}

void drawHuman(const Brush& b, const HumanRig& r, const HumanLook& look, Face face) {
  const HumanBuild& hb = r.build;
  // Legs run from the hip to an ankle 4 above the foot, tapering from 9.5 to 7 limb units, and the
  // boot covers the ankle.
  const auto leg = [&](Pt knee, Pt foot, double tone) {
    const Pt ankle{foot.x, foot.y - 4};
    b.shape(tube({r.hip, knee, ankle}, 9.5 * hb.limb, 7 * hb.limb), shade(look.trousers, tone));
    boot(b, ankle, shade(look.boots, tone), 8 * hb.limb);
  };
  const auto arm = [&](Pt shoulder, Pt elbow, Pt hand, double tone) {
    b.shape(tube({shoulder, elbow, hand}, 7.5 * hb.limb, 6 * hb.limb), shade(look.sleeve, tone));
    b.shape(circle(hand, 3.6 * hb.limb), shade(look.hands, tone));
  };
  // Paint order: behind callback, far hand callback and far arm, far then near leg, torso, torso
  // callback, head, near hand callback and near arm, front callback; far limbs are darkened to
  // 0.72 and 0.75.
  if (look.behind) look.behind(b, r);
  if (look.farHand) look.farHand(b, r);
  arm(r.farShoulder, r.farElbow, r.farHand, 0.72);
  leg(r.farKnee, r.farFoot, 0.75);
  leg(r.nearKnee, r.nearFoot, 1.0);
  // The torso is drawn in a frame at the hip turned by lean: hip width at y = 3, shoulders near
  // -torso, with rounded top corners.
  const Brush body = b.moved(r.hip.x, r.hip.y).turned(r.lean);
  const double sw = hb.shoulder * look.bulk, hw = hb.hip * look.bulk, t = hb.torso;
  Path torso({-hw, 3});
  torso.to({hw, 3}).quad({hw + 2, -t * 0.5}, {sw, -t + 4});
  torso.quad({sw, -t - 1.5}, {sw - 5, -t - 1.5}).to({-sw + 5, -t - 1.5});
  torso.quad({-sw, -t - 1.5}, {-sw, -t + 4}).quad({-hw - 2, -t * 0.5}, {-hw, 3});
  body.shape(torso.poly(), look.shirt);
  if (look.torso) look.torso(b, r);
  if (look.head) {
    // A head callback replaces the default head entirely; the default takes only the skin from the
    // look.
    look.head(b, r, face);
  } else {
    personHead(headAt(b, r), hb.headR, {look.skin}, face);
  }
  if (look.nearHand) look.nearHand(b, r);
  arm(r.nearShoulder, r.nearElbow, r.nearHand, 1.0);
  if (look.front) look.front(b, r);
}

QuadRig quadRig(const QuadBuild& qb, const QuadPose& pose) {
  QuadRig r;
  r.build = qb;
  // Negating rise makes a positive rise lift the front: turning (L, 0) by -rise gives a negative
  // y.
  r.bodyAngle = -pose.rise;
  r.body = {pose.shift, -qb.height + pose.crouch};
  r.shoulder = add(r.body, turn({qb.length * 0.3, qb.depth * 0.1}, r.bodyAngle));
  r.haunch = add(r.body, turn({-qb.length * 0.32, qb.depth * 0.05}, r.bodyAngle));
  const double frontLeg = qb.height * 1.05;
  // Front feet rest on y = 0 unless the reared shoulder is too high: height 30 with the shoulder
  // at -40 leaves them at -8.5, in the air.
  const double frontY = std::min(0.0, r.shoulder.y + frontLeg);
  // reach moves the near front foot fully and the far one by 70%; the hind feet stay planted
  // beside the haunch.
  r.nearFront = {r.shoulder.x + 3 + pose.reach, frontY};
  r.farFront = {r.shoulder.x - 6 + pose.reach * 0.7, frontY};
  r.nearBack = {r.haunch.x - 3, 0};
  r.farBack = {r.haunch.x + 6, 0};
  r.neckBase = add(r.body, turn({qb.length * 0.42, -qb.depth * 0.2}, r.bodyAngle));
  r.head = add(r.neckBase, turn({qb.neck * 0.75, -qb.neck * 0.6}, r.bodyAngle));
  r.headAngle = r.bodyAngle + pose.headTilt;
  r.jaw = pose.jaw;
  r.tailRoot = add(r.body, turn({-qb.length * 0.48, -qb.depth * 0.2}, r.bodyAngle));
  // The tail tip is offset without the body's turn, so rearing does not swing it; tailLift raises
  // it further.
  r.tailTip = add(r.tailRoot, {-qb.tail * 0.8, -qb.tail * (0.15 + pose.tailLift)});
  return r;
}

Brush quadHeadAt(const Brush& b, const QuadRig& rig) {
  return b.moved(rig.head.x, rig.head.y).turned(rig.headAngle);
}

void drawQuad(const Brush& b, const QuadRig& r, const QuadLook& look, Face face) {
  const QuadBuild& qb = r.build;
  const auto paw = [&](Pt foot, double tone) {
    if (look.hooves) {
      b.shape(rect(foot.x - qb.leg * 0.45, foot.y - qb.leg * 0.6, qb.leg * 0.95, qb.leg * 0.6),
              shade(look.paws, tone), kFine);
    } else {
      b.shape(
          ellipse({foot.x + qb.leg * 0.25, foot.y - qb.leg * 0.3}, qb.leg * 0.65, qb.leg * 0.35),
          shade(look.paws, tone), kFine);
    }
  };
  const auto front = [&](Pt foot, double tone) {
    // The leg top shifts by half the foot's offset from the near front foot, so the near leg
    // starts right at the shoulder; the knee is pulled back 0.25 leg.
    const Pt top{r.shoulder.x + (foot.x - r.nearFront.x) * 0.5, r.shoulder.y};
    const Pt knee{(top.x + foot.x) / 2 - qb.leg * 0.25, (top.y + foot.y) / 2};
    b.shape(tube({top, knee, {foot.x, foot.y - qb.leg * 0.3}}, qb.leg * 1.15, qb.leg * 0.6),
            shade(look.coat, tone));
    paw(foot, tone);
  };
  const auto hind = [&](Pt foot, double tone) {
    const Pt top{r.haunch.x + (foot.x - r.nearBack.x) * 0.5, r.haunch.y};
    const double h = foot.y - top.y;
    // Knee ahead of the leg top and hock behind the foot give the hind leg its bend; the thigh
    // ellipse is drawn after leg and paw, over their top.
    const Pt knee{top.x + qb.leg * 0.9, top.y + h * 0.4};
    const Pt hock{foot.x - qb.leg * 0.8, foot.y - h * 0.3};
    b.shape(tube({knee, hock, {foot.x, foot.y - qb.leg * 0.3}}, qb.leg * 0.95, qb.leg * 0.55),
            shade(look.coat, tone));
    paw(foot, tone);
    b.shape(ellipse({top.x + qb.leg * 0.2, top.y + h * 0.12}, qb.leg * 1.5, h * 0.42, 0.3),
            shade(look.coat, tone));
  };
  front(r.farFront, 0.7);
  hind(r.farBack, 0.7);
  if (look.tail) {
    look.tail(b, r);
  } else {
    const Pt mid{(r.tailRoot.x + r.tailTip.x) / 2,
                 (r.tailRoot.y + r.tailTip.y) / 2 - qb.tail * 0.1};
    b.shape(tube({r.tailRoot, mid, r.tailTip}, qb.tailW, qb.tailW * 0.3), look.coat);
  }
  const Brush body = b.moved(r.body.x, r.body.y).turned(r.bodyAngle);
  const Poly trunk = ellipse({0, 0}, qb.length / 2, qb.depth / 2);
  body.fill(trunk, body.lit(trunk, look.coat));
  // The belly is clipped to the trunk so only its lower part shows.
  body.pushClip(trunk);
  body.fill(ellipse({qb.length * 0.05, qb.depth * 0.45}, qb.length * 0.42, qb.depth * 0.28),
            look.belly);
  body.popClip();
  body.stroke(trunk, kLine / b.map().scale(), kInk, true);
  hind(r.nearBack, 1.0);
  front(r.nearFront, 1.0);
  b.shape(tube({r.neckBase, r.head}, qb.neckW, qb.neckW * 0.8), look.coat);
  if (look.back) look.back(b, r);
  if (look.head) look.head(quadHeadAt(b, r), r, face);
}

void drawMuzzle(const Brush& h, const MuzzleLook& m, double jaw, Face face) {
  const double len = m.len, hh = m.h;
  const Pt hinge{len * 0.2, hh * 0.2};
  // The lower jaw gets its own brush turned by jaw about the hinge; lowTip is where that brush's
  // point (0.74 len, 0) lands, so the mouth triangle joins hinge, upper tip and the dropped jaw.
  const Brush low = h.moved(hinge.x, hinge.y).turned(jaw);
  // The mouth's inside, seen when the jaw drops.
  const Pt lowTip{hinge.x + len * 0.74 * std::cos(jaw), hinge.y + len * 0.74 * std::sin(jaw)};
  h.fill(Poly{hinge, {len * 0.95, hh * 0.12}, lowTip}, m.mouth);
  Path lower({0, -1});
  lower.to({len * 0.74, -1}).quad({len * 0.8, hh * 0.3}, {len * 0.5, hh * 0.4});
  lower.quad({len * 0.1, hh * 0.45}, {-2, hh * 0.25});
  // Lower teeth, one fewer than the upper, go before the jaw that overlaps their roots; the upper
  // teeth and fangs likewise go before the upper muzzle.
  if (m.teeth > 0) teeth(low, {len * 0.15, -0.5}, {len * 0.72, -0.5}, m.teeth - 1, hh * 0.18);
  low.shape(lower.poly(), m.jawSkin);
  Path upper({-len * 0.12, -hh * 0.05});
  upper.cubic({-len * 0.1, -hh * 0.7}, {len * 0.2, -hh * 0.8}, {len * 0.45, -hh * 0.5});
  upper.quad({len * 0.8, -hh * 0.35}, {len * 0.97, -hh * 0.05});
  upper.quad({len * 1.02, hh * 0.15}, {len * 0.9, hh * 0.2}).to({hinge.x + 2, hh * 0.25});
  upper.quad({0, hh * 0.45}, {-len * 0.12, hh * 0.2});
  if (m.teeth > 0) {
    teeth(h, {len * 0.9, hh * 0.18}, {hinge.x + 3, hh * 0.24}, m.teeth, hh * 0.2);
    if (m.fangs) {
      h.shape(spike({len * 0.78, hh * 0.18}, {len * 0.68, hh * 0.2}, hh * 0.45), rgb(250, 246, 230),
              kFine);
    }
  }
  h.shape(upper.poly(), m.skin);
  h.fill(ellipse({len * 0.92, -hh * 0.05}, len * 0.035, hh * 0.07), rgb(30, 18, 16));
  eye(h, {len * 0.3, -hh * 0.3}, m.eye, face);
}

void batWing(const Brush& b, Pt shoulder, double span, double spread, Rgb skin, Rgb membrane,
             bool back) {
  // The back wing uses a mirrored frame at the shoulder, so one set of numbers draws both wings.
  const Brush w = back ? b.sub(Affine::at(shoulder).flippedX()) : b.sub(Affine::at(shoulder));
  const Pt wrist = {span * 0.42 * std::cos(-spread), span * 0.42 * std::sin(-spread)};
  Poly edge{{0, 0}};
  std::vector<Poly> bones;
  const int fingers = 4;
  for (int i = 0; i < fingers; ++i) {
    // Four fingers fan out from -spread + 0.35 in steps of 0.42, with lengths 0.62, 0.53, 0.44 and
    // 0.35 of the span.
    const double a = -spread + 0.35 + i * 0.42;
    const double l = span * (0.62 - i * 0.09);
    const Pt tip{wrist.x + l * std::cos(a), wrist.y + l * std::sin(a)};
    bones.push_back({wrist, tip});
    // Between each pair of tips a scallop point is pulled back by (0.04, 0.02) span from their
    // midpoint.
    if (i > 0) {
      const Pt prev = bones[static_cast<std::size_t>(i) - 1][1];
      edge.push_back({(prev.x + tip.x) / 2 - span * 0.04, (prev.y + tip.y) / 2 - span * 0.02});
    }
    edge.push_back(tip);
  }
  edge.push_back({span * 0.08, span * 0.28});
  w.shape(edge, w.lit(edge, membrane));
  for (const Poly& bone : bones) w.stroke(bone, span * 0.025, shade(skin, 0.8));
  w.inked(Poly{{0, 0}, wrist}, span * 0.06, skin);
  w.shape(spike({wrist.x - span * 0.03, wrist.y}, {wrist.x + span * 0.03, wrist.y}, span * 0.08),
          rgb(240, 230, 210), kFine);
}

void insectWing(const Brush& b, Pt root, double length, double angle, Rgb tint) {
  const Pt tip{root.x + length * std::cos(angle), root.y + length * std::sin(angle)};
  const Poly wing = leaf(root, tip, length * 0.38);
  b.shape(wing, linear(root, mix(tint, 0xFFFFFF, 0.75), tip, mix(tint, 0xFFFFFF, 0.45)), kFine);
  const Pt mid{(root.x + tip.x) / 2, (root.y + tip.y) / 2};
  b.stroke(Poly{root, mid, tip}, length * 0.02, shade(tint, 0.7));
  for (double side : {-1.0, 1.0}) {
    // tip - root has length `length`, so dividing gives a unit normal, flipped by side for the two
    // veins.
    const Pt n{-(tip.y - root.y) / length * side, (tip.x - root.x) / length * side};
    b.stroke(Poly{mid,
                  {mid.x + n.x * length * 0.12 + (tip.x - root.x) * 0.2,
                   mid.y + n.y * length * 0.12 + (tip.y - root.y) * 0.2}},
             length * 0.015, shade(tint, 0.7));
  }
}

void serpentBody(const Brush& b, const Poly& spine, double w0, double w1, Rgb back, Rgb belly,
                 Rgb pattern, int seed) {
  const Poly body = tube(spine, w0, w1);
  b.fill(body, b.lit(body, back));
  b.pushClip(body);
  const Poly s = smooth(spine);
  // The belly runs along the side that faces down and forward.
  Poly under;
  double mean = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Neighbours clamp at the ends, so the first and last points use one-sided differences; the
    // 1e-9 floor guards coinciding neighbours.
    const Pt prev = s[i == 0 ? 0 : i - 1], next = s[std::min(i + 1, s.size() - 1)];
    const double len = std::max(std::hypot(next.x - prev.x, next.y - prev.y), 1e-9);
    Pt n{-(next.y - prev.y) / len, (next.x - prev.x) / len};
    // Flips each normal so n.y + 0.5·n.x is not negative, keeping the belly line below and
    // slightly forward of the spine.
    if (n.y + 0.5 * n.x < 0) n = {-n.x, -n.y};
    // Width tapers linearly from w0 at the first point to w1 at the last; max with 1 guards a
    // single-point spine.
    const double w =
        w0 + (w1 - w0) * static_cast<double>(i) / std::max<std::size_t>(1, s.size() - 1);
    under.push_back({s[i].x + n.x * w * 0.3, s[i].y + n.y * w * 0.3});
    mean += w / s.size();
  }
  b.stroke(under, mean * 0.38, belly);
  // Pattern spots on every fifth point from 2, stopping two short of the end, each set 0.6 of its
  // size above the spine.
  for (std::size_t i = 2; i + 2 < s.size(); i += 5) {
    const double t = static_cast<double>(i) / s.size();
    const double w = (w0 + (w1 - w0) * t) * (0.18 + 0.08 * noise(seed, static_cast<int>(i)));
    b.fill(ellipse({s[i].x, s[i].y - w * 0.6}, w, w * 0.7, 0.3), pattern);
  }
  b.popClip();
  b.stroke(body, kLine / b.map().scale(), kInk, true);
}

Poly wispTail(Pt top, double hw, double length, int seed, double sway) {
  // Narrow at the shoulders, flaring out and tattered at the hem.
  const double bottom = top.y + length, tw = hw * 0.6;
  // The top is 0.6 of the half width, so the tail flares from there to hw at the hem, which sway
  // shifts sideways.
  Path p({top.x - tw, top.y});
  p.cubic({top.x - hw * 1.05, top.y + length * 0.35},
          {top.x - hw + sway * 0.5, bottom - length * 0.2}, {top.x - hw + sway, bottom});
  constexpr int kTatters = 4;
  for (int i = 0; i < kTatters; ++i) {
    // Four tatters across the hem: with hw 10, notches at -7.5, -2.5, 2.5, 7.5 and hem points at
    // -5, 0, 5, 10 from top.x + sway; each notch rises 12% of the length plus a noise share.
    const double x0 = top.x - hw + sway + (hw * 2) * (i + 0.5) / kTatters;
    const double x1 = top.x - hw + sway + (hw * 2) * (i + 1.0) / kTatters;
    p.to({x0, bottom - length * (0.12 + 0.12 * noise(seed, i))});
    p.to({x1, bottom - length * 0.05 * noise(seed, i, 1)});
  }
  p.cubic({top.x + hw + sway * 0.5, bottom - length * 0.2},
          {top.x + hw * 1.05, top.y + length * 0.35}, {top.x + tw, top.y});
  // The closing curve bows up through a control point tw/2 above the top, rounding the shoulders.
  p.quad({top.x, top.y - tw * 0.5}, {top.x - tw, top.y});
  return p.poly();
}

}  // namespace art::fray
