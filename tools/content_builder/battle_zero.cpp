// ゼロ in battle, as in her portrait: a slight girl with long crimson hair,
// a side tail held by a flame clip, amber eyes, the white jacket with red
// piping and stripe; below it a red pleated skirt, dark tights and white
// boots. She casts with open hands.
#include "battle_effects.h"
#include "battle_figures.h"
#include "battle_kit.h"

namespace art::battle {
namespace {

const FaceLook kFace{
    rgb(252, 224, 204), rgb(232, 182, 164), rgb(230, 130, 20), rgb(140, 36, 30), 1.2, true, false};
const Rgb kHair = rgb(222, 58, 44), kHairDark = rgb(122, 18, 26);
const Rgb kRed = rgb(200, 36, 40), kWhite = rgb(240, 240, 246);

void hairFill(Canvas& c, const Place& head, const Poly& mass) {
  const Poly m = head(mass);
  c.fill(m, linear(head({-10, -20}), kHair, head({16, 40}), kHairDark));
  c.stroke(m, kPen.line, kPen.ink, true);
}

// The long hair down her back and the side tail, behind everything else.
void drawBackHair(Canvas& c, const Place& head, double flutter) {
  const double f = flutter * 6;
  Path tail({10, -16});
  tail.cubic({26, -20}, {34 + f, -4}, {34 + f * 1.4, 18});
  tail.quad({33 + f * 1.6, 34}, {28 + f * 2, 46}).quad({28 + f, 30}, {22, 20});
  tail.quad({22, 0}, {10, -8});
  hairFill(c, head, tail.poly());
  Path back({0, -19});
  back.cubic({14, -20}, {20, -8}, {19, 8});
  back.cubic({19 + f * 0.3, 24}, {22 + f, 40}, {26 + f * 1.5, 54});
  back.to({19 + f, 50}).to({16 + f, 58}).to({10 + f * 0.5, 50}).to({4, 54});
  back.quad({6, 30}, {4, 18}).to({-2, 0});
  hairFill(c, head, back.poly());
}

void drawFrontHair(Canvas& c, const Place& head) {
  const Poly fringe{{-15, -4}, {-16, -12}, {-10, -19}, {0, -21.5}, {10, -19},
                    {14, -12}, {13, -4},   {9, -9},    {6, -4},    {3, -10},
                    {0, -4},   {-3, -10},  {-6, -3.5}, {-9, -9},   {-12, -3}};
  hairFill(c, head, fringe);
  // A lock in front of the ear down to the jaw.
  hairFill(c, head, {{6, -8}, {11, -8}, {12, 6}, {10, 16}, {7, 8}});
  c.pushClip(head(fringe));
  c.stroke(head(arc({0, -6}, 11, 10, 3.7, 5.2)), 2.2, rgb(255, 150, 120), false);
  c.popClip();
  flame(c, head({12, -14}), 7 * head.scale(), 0.3, 0);
}

void drawHead(Canvas& c, const Joints& j) {
  const Place head = headPlace(j);
  drawNeck(c, j, kFace.skin, 4);
  drawFace(c, head, kFace, j.face);
  drawFrontHair(c, head);
}

void drawBody(Canvas& c, const Joints& j) {
  drawBackHair(c, headPlace(j), j.lean * 2);
  const Place torso = torsoPlace(j);
  // The pleated skirt.
  const Poly skirt{{-17, -8}, {16, -8}, {24, 22}, {-26, 24}};
  part(c, torso(skirt), kRed);
  for (double x : {-14.0, -6.0, 2.0, 10.0}) {
    c.stroke(torso(Poly{{x * 0.8, -6}, {x * 1.3, 22}}), kPen.fine, shade(kRed, 0.6), false);
  }
  const Poly jacket = torso(scale(torsoPoly(0.86), {0, 0}, 1, 0.86));
  part(c, jacket, kWhite);
  c.pushClip(jacket);
  c.fill(torso(rect(-11, -62, 4.5, 70)), solid(kRed));
  c.stroke(torso(Poly{{-16, -48}, {-4, -54}, {12, -56}}), 2.2, kRed, false);
  c.popClip();
  c.stroke(jacket, kPen.line, kPen.ink, true);
  // The flame badge and the high collar.
  part(c, torso(circle({4, -38}, 4.5)), rgb(60, 40, 50), kPen.fine);
  flame(c, torso({4, -34.5}), 6, 0.1, 0);
  part(c, torso({{-10, -58}, {8, -60}, {10, -66}, {-9, -64}}), kWhite);
  c.stroke(torso(Poly{{-10, -61}, {9, -63}}), 1.4, kRed, false);
}

LimbLook limbs() {
  LimbLook l;
  l.upperArm = l.forearm = kWhite;
  l.cuff = kRed;
  l.hand = kFace.skin;
  l.thigh = l.shin = rgb(56, 46, 62);
  l.boot = kWhite;
  l.bootTop = kRed;
  l.armWidth = 5.2;
  l.legWidth = 7.4;
  l.openHands = true;
  return l;
}

}  // namespace

Figure zero() {
  Figure f;
  f.build.thigh = f.build.shin = 45;
  f.build.torso = 60;
  f.build.upperArm = 28;
  f.build.forearm = 27;
  f.build.shoulderSpread = 10.5;
  f.build.shoulderDrop = 7;
  f.build.hipSpread = 6.5;
  f.build.headRise = 22;
  f.build.headSize = 1.08;
  const LimbLook l = limbs();
  f.leg = [l](Canvas& c, const Joints& j, Side s) { drawLeg(c, j, s, l); };
  f.arm = [l](Canvas& c, const Joints& j, Side s) { drawArm(c, j, s, l); };
  f.body = drawBody;
  f.head = drawHead;
  return f;
}

}  // namespace art::battle
