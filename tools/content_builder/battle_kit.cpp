/*
 * Draws the body parts the party figures share, each from a Joints pose and a LimbLook or FaceLook
 * of colours and sizes. Most filled shapes go through part, which shades across the shape's
 * bounding box and outlines it. drawArm and drawLeg pick the lead or rear joints and pass every
 * colour through farSide. The torso and face outlines are built in local frames, so they are
 * mapped through torsoPlace or headPlace before drawing.
 */
#include "battle_kit.h"

#include <algorithm>

namespace art::battle {

// Lead-side colours are scaled by 0.78; any other side comes back unchanged.
Rgb farSide(Rgb c, Side side) { return side == Side::Lead ? shade(c, 0.78) : c; }

void part(Canvas& c, const Poly& p, Rgb colour, const Pen& pen) {
  part(c, p, colour, pen.line, pen);
}

void part(Canvas& c, const Poly& p, Rgb colour, double width, const Pen& pen) {
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (const Pt& q : p) {
    x0 = std::min(x0, q.x);
    y0 = std::min(y0, q.y);
    x1 = std::max(x1, q.x);
    y1 = std::max(y1, q.y);
  }
  c.fill(p, linear({x0, y0}, shade(colour, 1.18), {x1, y1}, shade(colour, 0.78)));
  if (width > 0) c.stroke(p, width, pen.ink, true);
}

void drawFist(Canvas& c, Pt at, double angle, Rgb colour, double size) {
  const Place hand = Place::at(at, angle);
  part(c, hand(ellipse({0, 0}, size, size * 0.82)), colour);
  for (double y : {-0.3, 0.25}) {
    c.stroke(hand(Poly{{size * 0.25, y * size}, {size * 0.85, y * size}}), kPen.fine * 0.8,
             shade(colour, 0.55), false);
  }
}

// With the default armWidth of 6.3, the upper arm tapers from 6.93 to 5.67 and the forearm from
// 5.54 to 4.41. The forearm is drawn second so it covers the elbow end of the upper arm.
void drawArm(Canvas& c, const Joints& j, Side side, const LimbLook& look) {
  const bool lead = side == Side::Lead;
  const Pt shoulder = lead ? j.shoulderLead : j.shoulderRear;
  const Pt elbow = lead ? j.elbowLead : j.elbowRear;
  const Pt hand = lead ? j.handLead : j.handRear;
  const double w = look.armWidth;
  part(c, limb(shoulder, elbow, w * 1.1, w * 0.9), farSide(look.upperArm, side));
  part(c, limb(elbow, hand, w * 0.88, w * 0.7), farSide(look.forearm, side));
  const double angle = angleOf(elbow, hand);
  // A cuff of 0 means no band; otherwise the band runs from 1.6w to 0.7w behind the hand.
  if (look.cuff) {
    const Pt a = along(hand, angle, -w * 1.6), b = along(hand, angle, -w * 0.7);
    part(c, limb(a, b, w * 0.85, w * 0.85), farSide(look.cuff, side));
  }
  if (look.openHands) {
    drawOpenHand(c, hand, angle, farSide(look.hand, side), w * 0.8);
  } else {
    drawFist(c, hand, angle, farSide(look.hand, side), w * 0.83);
  }
}

void drawOpenHand(Canvas& c, Pt at, double angle, Rgb colour, double size) {
  const Place hand = Place::at(at, angle);
  part(c,
       hand(Poly{{-size * 0.6, -size * 0.8},
                 {size * 0.4, -size * 0.9},
                 {size * 1.5, -size * 0.5},
                 {size * 1.7, 0},
                 {size * 1.4, size * 0.6},
                 {size * 0.2, size * 0.8},
                 {-size * 0.6, size * 0.7}}),
       colour);
  part(c, hand(ellipse({size * 0.2, -size * 0.95}, size * 0.6, size * 0.35, -0.5)), colour,
       kPen.fine);
}

void drawBoot(Canvas& c, Pt ankle, Rgb colour, Rgb top, double size) {
  // The shapes are in ankle coordinates at scale size: the sole line sits at y 8.5 and the top
  // band just above the ankle.
  const Place foot = Place::at(ankle, 0, size);
  const Poly boot{{-6, -10}, {6, -10}, {7, 3},   {8, 8},  {6, 10},
                  {-15, 10}, {-17, 7}, {-15, 3}, {-8, 0}, {-6, -4}};
  part(c, foot(boot), colour);
  c.stroke(foot(Poly{{-16, 8.5}, {7.5, 8.5}}), 1.8, shade(colour, 0.45), false);
  if (top) part(c, foot(Poly{{-7, -12}, {7, -12}, {7.5, -6}, {-7.5, -6}}), top);
}

void drawLeg(Canvas& c, const Joints& j, Side side, const LimbLook& look) {
  const bool lead = side == Side::Lead;
  const Pt hip = lead ? j.hipLead : j.hipRear;
  const Pt knee = lead ? j.kneeLead : j.kneeRear;
  const Pt foot = lead ? j.footLead : j.footRear;
  const double w = look.legWidth;
  // The shin goes before the thigh so the thigh covers the knee. The boot scale of w / 9.2 is
  // exactly 1 at the default legWidth of 9.2.
  part(c, limb(knee, foot, w * 0.85, w * 0.62), farSide(look.shin, side));
  part(c, limb(hip, knee, w, w * 0.85), farSide(look.thigh, side));
  drawBoot(c, foot, farSide(look.boot, side), look.bootTop ? farSide(look.bootTop, side) : 0,
           w / 9.2);
}

Place torsoPlace(const Joints& j) { return Place::at(j.hip, -j.lean); }

Poly torsoPoly(double width) {
  const Poly half{{-17, 0},  {-19, -30},  {-21, -50},  {-19.5, -62}, {-12, -69}, {0, -71},
                  {12, -70}, {19.5, -64}, {20.5, -50}, {18, -28},    {16, 0}};
  // Only x is scaled, about the hip centre, so a wider build keeps the torso's height of about 70.
  return scale(half, {0, 0}, width, 1);
}

Poly hipsPoly(double width) {
  const Poly p{{-18, -12}, {17, -12}, {18, 4}, {11, 12}, {0, 9}, {-10, 12}, {-19, 4}};
  return scale(p, {0, 0}, width, 1);
}

Place headPlace(const Joints& j) { return Place::at(j.skull, j.headAngle, j.headSize); }

Poly facePoly() {
  Path p({-8, -15});
  p.quad({-13, -12}, {-13.5, -4});
  p.quad({-15, 2}, {-13, 6});
  p.quad({-12, 14}, {-5, 18.5});
  p.quad({-1, 19.5}, {3, 17});
  p.quad({9, 14}, {11.5, 6});
  p.to({12.5, -4});
  p.quad({11, -14}, {0, -16});
  return p.poly();
}

void drawNeck(Canvas& c, const Joints& j, Rgb skin, double width) {
  // The neck runs to a point 12 below the skull centre in the head frame, so it follows the head's
  // tilt and size.
  const Pt top = headPlace(j)({2, 12});
  part(c, limb(j.neck, top, width, width * 0.9), shade(skin, 0.88));
}

namespace {

void drawEye(Canvas& c, const Place& head, Pt centre, double halfWidth, const FaceLook& look,
             Face face) {
  // Set gets the taller opening, 2.4 against 2.0. The iris and pupil are clipped to the opening
  // and shifted left by 0.3 of the half width, so the gaze points left.
  const double h = face == Face::Set ? 2.4 : 2.0;
  const Poly opening = head(ellipse(centre, halfWidth, h));
  c.fill(opening, solid(rgb(250, 250, 246)));
  c.pushClip(opening);
  const Pt iris{centre.x - halfWidth * 0.3, centre.y + 0.2};
  c.fill(head(circle(iris, 1.8)), solid(look.iris));
  c.fill(head(circle(iris, 0.8)), solid(rgb(20, 14, 14)));
  c.popClip();
  c.stroke(head(arc(centre, halfWidth, h, 3.3, 6.1, 10)), 1.3, kPen.ink, false);
  if (look.lashes) {
    const Pt outer = head({centre.x - halfWidth, centre.y - 0.5});
    c.stroke(Poly{outer, {outer.x - 1.6, outer.y - 1.2}}, 1.0, kPen.ink, false);
  }
}

void drawBrow(Canvas& c, const Place& head, Pt inner, Pt outer, const FaceLook& look, bool angry) {
  // An angry brow drops its inner end by 1.6 and lifts its outer end by 0.6. The midpoint sits 0.6
  // above the straight line, giving a slight arch.
  const Pt in{inner.x, inner.y + (angry ? 1.6 : 0)};
  const Pt out{outer.x, outer.y - (angry ? 0.6 : 0)};
  c.stroke(head(Poly{in, {(in.x + out.x) / 2, (in.y + out.y) / 2 - 0.6}, out}), look.browWeight,
           look.brow, false);
}

}  // namespace

void drawFace(Canvas& c, const Place& head, const FaceLook& look, Face face) {
  const Poly skin = head(facePoly());
  c.fill(skin, linear(head({-12, -10}), shade(look.skin, 1.08), head({10, 16}), look.skin));
  // The side of the head turned from the light.
  c.pushClip(skin);
  c.fill(head(Poly{{6, -16}, {14, -16}, {14, 20}, {-2, 21}, {6, 12}, {8, 2}}),
         solid(look.skinShadow));
  // Stubble is a patch over the jaw and chin, tinted by mixing the skin with grey at 0.25 and
  // clipped to the face like the shadow.
  if (look.stubble) {
    c.fill(head(Poly{{-14, 9}, {-8, 13}, {-2, 14}, {6, 10}, {9, 6}, {12, 10}, {4, 21}, {-8, 21}}),
           solid(mix(look.skin, rgb(90, 80, 80), 0.25)));
  }
  c.popClip();
  c.stroke(skin, kPen.line, kPen.ink, true);
  // Ear.
  c.fill(head(ellipse({8.5, 2}, 2.8, 4.2, 0.2)), solid(look.skinShadow));
  c.stroke(head(ellipse({8.5, 2}, 2.8, 4.2, 0.2)), kPen.fine, kPen.ink, true);
  const bool angry = face != Face::Set;
  // The nearer eye at x -0.5 is wider (half width 3.3) than the far one at -10.2 (half width 2.2),
  // which gives the three-quarter turn.
  drawEye(c, head, {-0.5, -0.5}, 3.3, look, face);
  drawEye(c, head, {-10.2, -0.5}, 2.2, look, face);
  drawBrow(c, head, {-4, -4.5}, {3.5, -5.2}, look, angry);
  drawBrow(c, head, {-8.2, -4.5}, {-12.8, -4.2}, look, angry);
  c.stroke(head(Poly{{-11, 2}, {-13, 6.5}, {-10, 7.2}}), 1.0, shade(look.skinShadow, 0.7), false);
  switch (face) {
    case Face::Set:
      c.stroke(head(Poly{{-10, 11.5}, {-7, 11.8}, {-4, 11.2}}), 1.0, kPen.ink, false);
      break;
    case Face::Shout: {
      const Poly mouth = head(ellipse({-7, 12}, 2.8, 2.6));
      c.fill(mouth, solid(rgb(110, 24, 30)));
      c.pushClip(mouth);
      c.fill(head(rect(-10, 9, 6, 1.6)), solid(0xFFFFFF));
      c.popClip();
      c.stroke(mouth, 1.0, kPen.ink, true);
      break;
    }
    case Face::Grit: {
      const Poly teeth = head(rect(-10, 10.6, 6, 2.4));
      c.fill(teeth, solid(rgb(250, 248, 240)));
      c.stroke(teeth, 0.9, kPen.ink, true);
      c.stroke(head(Poly{{-10, 11.8}, {-4, 11.8}}), 0.6, rgb(120, 110, 100), false);
      break;
    }
  }
}

}  // namespace art::battle
