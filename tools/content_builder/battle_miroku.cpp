// ミロク in battle, as in its portrait: a dark helmet with a gold crest fin,
// a pale face plate with a glowing visor slit and forehead gem, gold ear
// discs, big white shoulder plates rimmed in gold and the glowing core in
// its chest; dark jointed limbs with white armour on forearms and shins.
#include "battle_figures.h"
#include "battle_kit.h"

namespace art::battle {
namespace {

const Rgb kShell = rgb(66, 78, 104);
const Rgb kPlate = rgb(232, 236, 244);
const Rgb kGold = rgb(214, 170, 70);
const Rgb kGlow = rgb(30, 210, 255);

void glowDot(Canvas& c, Pt at, double r, Rgb glow) {
  c.fill(circle(at, r), radial({at.x - r * 0.3, at.y - r * 0.3}, r * 1.3, 0xFFFFFF, glow));
  c.stroke(circle(at, r), 0.9, shade(glow, 0.45), true);
}

void drawHead(Canvas& c, const Joints& j) {
  const Place head = headPlace(j);
  part(c, limb(j.neck, head({1, 14}), 5, 5), rgb(90, 100, 120));
  // The crest fin sweeps up and back from the brow.
  part(c, head({{-8, -16}, {2, -30}, {12, -34}, {8, -24}, {4, -15}}), kGold);
  const Poly shell = head(ellipse({1, -1}, 16.5, 19));
  part(c, shell, kShell);
  c.pushClip(shell);
  c.stroke(head(arc({-2, -2}, 12, 15, 3.6, 4.6)), 2.5, shade(kShell, 1.6), false);
  c.popClip();
  // The face plate, turned to the left, with the visor across it.
  Path face({-12, -9});
  face.quad({-14, 4}, {-11, 12}).quad({-7, 19}, {-1, 19}).quad({4, 17}, {5, 8});
  face.to({5, -9}).quad({-4, -13}, {-12, -9});
  const Poly plate = head(face.poly());
  c.fill(plate, linear(head({-12, -8}), rgb(250, 252, 255), head({4, 18}), rgb(170, 180, 200)));
  c.stroke(plate, kPen.line, kPen.ink, true);
  const bool fierce = j.face != Face::Set;
  const Poly visor = fierce ? Poly{{-14, -3}, {3, -0.5}, {3, 3}, {-13, 1.5}}
                            : Poly{{-14, -2}, {3, -2}, {3, 2}, {-13, 2}};
  c.fill(head(visor), linear(head({0, -2}), mix(kGlow, 0xFFFFFF, 0.6), head({0, 3}), kGlow));
  c.stroke(head(visor), 1.0, rgb(30, 40, 60), true);
  part(c, head(rect(-10, 9, 9, 3)), rgb(60, 66, 84), kPen.fine);
  const Poly gem{{-5, -13}, {-2, -9.5}, {-5, -6}, {-8, -9.5}};
  part(c, head(scale(gem, {-5, -9.5}, 1.4, 1.3)), kGold, kPen.fine);
  c.fill(head(gem), linear(head({-7, -12}), 0xFFFFFF, head({-3, -7}), kGlow));
  part(c, head(circle({9, 2}, 5)), kGold);
  glowDot(c, head({9, 2}), 2.4 * head.scale(), kGlow);
}

void drawBody(Canvas& c, const Joints& j) {
  const Place torso = torsoPlace(j);
  part(c, torso(hipsPoly(1.12)), kShell);
  c.stroke(torso(Poly{{-18, -6}, {17, -6}}), 2.5, kGold, false);
  const Poly chest = torso(torsoPoly(1.22));
  part(c, chest, kShell);
  c.pushClip(chest);
  part(c, torso({{-20, -66}, {12, -68}, {18, -50}, {10, -30}, {-8, -26}, {-22, -34}}), kPlate);
  for (double y : {-20.0, -13.0}) {
    c.stroke(torso(Poly{{-20, y}, {18, y}}), 1.2, shade(kShell, 1.5), false);
  }
  c.popClip();
  c.stroke(chest, kPen.line, kPen.ink, true);
  part(c, torso(circle({-4, -48}, 7.5)), kGold);
  glowDot(c, torso({-4, -48}), 5, kGlow);
}

void drawLimb(Canvas& c, Pt a, Pt b, double ra, double rb, Rgb colour) {
  part(c, limb(a, b, ra, rb), colour);
}

void drawMirokuArm(Canvas& c, const Joints& j, Side side) {
  const bool lead = side == Side::Lead;
  const Pt shoulder = lead ? j.shoulderLead : j.shoulderRear;
  const Pt elbow = lead ? j.elbowLead : j.elbowRear;
  const Pt hand = lead ? j.handLead : j.handRear;
  drawLimb(c, shoulder, elbow, 6.5, 5.5, farSide(kShell, side));
  drawLimb(c, elbow, hand, 8, 7, farSide(kPlate, side));
  part(c, circle(elbow, 4), farSide(kGold, side));
  drawFist(c, hand, angleOf(elbow, hand), farSide(kShell, side), 6.5);
  // The shoulder plate rides on the upper arm.
  const double a = angleOf(shoulder, elbow);
  const Place pad = Place::at(shoulder, a);
  part(c, pad(ellipse({4, -1}, 15, 12)), farSide(kPlate, side));
  c.stroke(pad(arc({4, -1}, 11.5, 8.5, 2.6, 4.6)), 2.4, farSide(kGold, side), false);
}

void drawMirokuLeg(Canvas& c, const Joints& j, Side side) {
  const bool lead = side == Side::Lead;
  const Pt hip = lead ? j.hipLead : j.hipRear;
  const Pt knee = lead ? j.kneeLead : j.kneeRear;
  const Pt foot = lead ? j.footLead : j.footRear;
  drawLimb(c, hip, knee, 10, 8.5, farSide(kShell, side));
  drawLimb(c, knee, foot, 9.5, 7.5, farSide(kPlate, side));
  part(c, circle(knee, 5), farSide(kGold, side));
  drawBoot(c, foot, farSide(kShell, side), farSide(kGold, side), 1.05);
}

}  // namespace

Figure miroku() {
  Figure f;
  f.build.torso = 72;
  f.build.upperArm = 34;
  f.build.forearm = 34;
  f.build.shoulderSpread = 17;
  f.build.hipSpread = 9;
  f.build.headRise = 24;
  f.leg = drawMirokuLeg;
  f.arm = drawMirokuArm;
  f.body = drawBody;
  f.head = drawHead;
  return f;
}

}  // namespace art::battle
