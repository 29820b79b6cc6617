// ディック of the DJ Brothers in battle, as in the pair's portrait: shaven
// head, wrap-around shades, goatee and a gold earring, a black leather
// jacket open over a white shirt, dark jeans and brown boots. His frames are
// smaller than the others', so the whole figure comes in a size.
#include "battle_figures.h"
#include "battle_kit.h"

namespace art::battle {
namespace {

const FaceLook kFace{
    rgb(196, 140, 104), rgb(150, 98, 70), rgb(60, 40, 30), rgb(40, 26, 20), 1.9, false, false};
const Rgb kLeather = rgb(52, 48, 54);

void drawHead(Canvas& c, const Joints& j) {
  const Place head = headPlace(j);
  drawNeck(c, j, kFace.skin, 5.5 * head.scale() / 1.12);
  part(c, head(ellipse({1.5, -5}, 14, 13.5)), kFace.skin);
  drawFace(c, head, kFace, j.face);
  // The shaven scalp catches the light.
  c.pushClip(head(facePoly()));
  c.stroke(head(arc({-1, -3}, 10, 10, 3.7, 4.7)), 2.6, rgb(226, 178, 140), false);
  c.popClip();
  const Poly shades{{-15.5, -3.5}, {4, -4.5}, {4, 1}, {-2, 2.8}, {-8, 1.8}, {-14.5, 1.8}};
  c.fill(head(shades), linear(head({-12, -4}), rgb(70, 80, 100), head({2, 3}), rgb(10, 10, 16)));
  c.stroke(head(Poly{{-12, 0.5}, {-8, -3}}), 1.2, rgb(150, 170, 200), false);
  c.stroke(head(shades), 1.2, kPen.ink, true);
  c.stroke(head(Poly{{4, -3}, {9, -1}}), 1.2, kPen.ink, false);
  const Rgb beard = rgb(40, 26, 20);
  c.fill(head(Poly{{-12.5, 9.5}, {-5, 8.5}, {-3, 10.2}, {-11.5, 11}}), solid(beard));
  c.fill(head(Poly{{-10.5, 14}, {-4.5, 13.5}, {-2.5, 16.5}, {-4.5, 21.5}, {-8.5, 21}}),
         solid(beard));
  part(c, head(circle({8.8, 7.5}, 1.4)), rgb(240, 210, 90), 0.8);
}

LimbLook limbs(double size) {
  LimbLook l;
  l.upperArm = l.forearm = kLeather;
  l.hand = kFace.skin;
  l.thigh = l.shin = rgb(60, 66, 86);
  l.boot = rgb(96, 62, 36);
  l.armWidth = 6.8 * size;
  l.legWidth = 9.6 * size;
  return l;
}

}  // namespace

Figure dick(double size) {
  Figure f;
  Build& b = f.build;
  for (double* length : {&b.thigh, &b.shin, &b.upperArm, &b.forearm, &b.torso, &b.shoulderSpread,
                         &b.shoulderDrop, &b.hipSpread, &b.headRise, &b.headSize}) {
    *length *= size;
  }
  b.shoulderSpread *= 1.08;
  const LimbLook l = limbs(size);
  f.leg = [l](Canvas& c, const Joints& j, Side s) { drawLeg(c, j, s, l); };
  f.arm = [l](Canvas& c, const Joints& j, Side s) { drawArm(c, j, s, l); };
  f.body = [size](Canvas& c, const Joints& j) {
    const Place torso = Place::at(j.hip, -j.lean, size);
    part(c, torso(hipsPoly(1.05)), rgb(60, 66, 86));
    const Poly jacket = torso(torsoPoly(1.12));
    part(c, jacket, kLeather);
    c.pushClip(jacket);
    part(c, torso({{-15, -70}, {-4, -70}, {-6, -4}, {-14, -4}}), rgb(226, 226, 220));
    for (const Poly& lapel : {Poly{{-16, -72}, {-12, -72}, {-10, -48}, {-17, -40}},
                              Poly{{-5, -72}, {2, -70}, {-2, -46}, {-7, -52}}}) {
      part(c, torso(lapel), shade(kLeather, 1.2), kPen.fine);
    }
    c.popClip();
    c.stroke(jacket, kPen.line, kPen.ink, true);
    part(c, torso(rect(-17, -6, 34, 4.5)), rgb(40, 30, 26), kPen.fine);
  };
  f.head = drawHead;
  return f;
}

}  // namespace art::battle
