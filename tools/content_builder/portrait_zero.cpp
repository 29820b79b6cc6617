// ゼロ: a girl of fourteen who makes fire with her mind. Crimson hair with a
// side tail held by a flame clip, amber eyes, a white jacket with red piping;
// when angry a flame leaps up beside her.
#include "portraits.h"

namespace art {
namespace {

// Outline colour, then the main outline width, then the finer width; the jacket outlines its body
// with the width and its badge with the fine width plus 0.4.
const Ink kInk{rgb(60, 24, 24), 2.4, 1.4};
const Skin kSkin{rgb(252, 224, 204), rgb(232, 182, 164), rgb(255, 240, 228), rgb(236, 120, 120)};
const FaceShape kFace{56, 160, 132, 147, 166, 186, 5};
const EyeLook kEyes{134, 22, 13, 12, 8, rgb(230, 130, 20), true, 22, 3, rgb(140, 36, 30)};
const MouthLook kMouth{165, 12, false};
const HairLook kHair{rgb(222, 58, 44), rgb(122, 18, 26), rgb(255, 150, 120)};
// The red used for the jacket's seams, its centre strip and the line across the collar.
const Rgb kRed = rgb(200, 36, 40);

// The right half runs from the crown at (120, 28) down the outer edge to a jagged hem and back in
// to (120, 224) on the axis; symmetric mirrors it about x = 120 to close the outline.
Poly backHair() {
  Path right({120, 28});
  right.cubic({160, 26}, {190, 52}, {194, 100});
  right.cubic({198, 150}, {200, 196}, {212, 250});
  right.quad({202, 242}, {196, 246}).quad({190, 238}, {184, 254}).quad({176, 238}, {160, 232});
  right.quad({140, 226}, {120, 224});
  return symmetric(right.poly(), 120);
}

// Given whole rather than mirrored: the points along the lower edge alternate between about y 98
// and y 120, which cuts the fringe into points between x 70 and 176.
Poly fringe() {
  return {{70, 122},  {64, 90},   {70, 60},   {90, 42},   {120, 36},  {150, 42},  {170, 60},
          {176, 90},  {172, 122}, {164, 104}, {156, 120}, {148, 100}, {138, 118}, {130, 98},
          {120, 120}, {110, 98},  {100, 116}, {92, 98},   {82, 114},  {76, 102}};
}

// A positive dir gives the lock right of the face (x 162 to 184); any other value mirrors it about
// 120, so x 182 becomes 58.
Poly sideLock(double dir) {
  Path right({162, 96});
  right.cubic({176, 98}, {184, 130}, {182, 160}).quad({180, 186}, {176, 206});
  right.quad({170, 172}, {166, 150}).quad({164, 120}, {162, 96});
  return dir > 0 ? right.poly() : mirrorX(right.poly(), 120);
}

// Drawn on one side only, starting at (172, 58) near where drawClip puts the clip at (178, 70).
Poly sideTail() {
  Path tail({172, 58});
  tail.cubic({200, 48}, {226, 80}, {228, 130}).cubic({230, 170}, {222, 200}, {212, 230});
  tail.quad({210, 192}, {204, 162}).cubic({200, 128}, {196, 100}, {178, 84});
  return tail.poly();
}

std::vector<Poly> backStrands() {
  return {{{70, 110}, {64, 170}, {58, 230}}, {{170, 110}, {176, 170}, {182, 230}}};
}

std::vector<Poly> fringeStrands() {
  return {{{96, 48}, {92, 80}, {100, 112}},
          {{120, 40}, {118, 80}, {120, 116}},
          {{146, 48}, {148, 80}, {138, 114}}};
}

// The order matters: the body is filled, then clipped so the seams and centre strip cannot spill
// past it, then outlined after popClip so the outline is not limited by that clip; the button,
// badge and collar are drawn over the outline.
void drawJacket(Canvas& c, const Xf& xf) {
  Path right({120, 216});
  right.to({136, 208})
      .cubic({158, 214}, {172, 220}, {184, 234})
      .quad({198, 252}, {204, 300})
      .to({120, 300});
  const Poly body = xf(symmetric(right.poly(), 120));
  c.fill(body, linear(xf({60, 210}), rgb(252, 252, 255), xf({200, 300}), rgb(196, 200, 214)));
  c.pushClip(body);
  // Each seam starts 18 units from the centre and curves out to 70 units, so dir = -1 runs from x
  // 102 to x 50.
  for (double dir : {-1.0, 1.0}) {
    Path seam({120 + dir * 18, 210});
    seam.cubic({120 + dir * 40, 216}, {120 + dir * 58, 222}, {120 + dir * 70, 232});
    c.stroke(xf(seam.poly()), xf.w(4), kRed, false);
  }
  c.fill(xf(rect(115, 214, 10, 90)), solid(kRed));
  c.popClip();
  c.stroke(body, xf.w(kInk.width), kInk.colour, true);
  c.shape(xf(rect(117, 236, 6, 12)), solid(rgb(240, 200, 80)), kInk.colour, xf.w(1));
  // A badge with her flame on the chest.
  c.shape(xf(circle({80, 268}, 14)), solid(rgb(60, 40, 50)), kInk.colour, xf.w(kInk.fine + 0.4));
  drawFlame(c, xf, {80, 279}, 22, 0.1);
  // The high collar.
  Path collar({98, 192});
  collar.to({142, 192})
      .quad({150, 206}, {144, 216})
      .quad({120, 226}, {96, 216})
      .quad({90, 206}, {98, 192});
  c.shape(xf(collar.poly()),
          linear(xf({100, 190}), rgb(255, 255, 255), xf({140, 220}), rgb(210, 214, 226)),
          kInk.colour, xf.w(kInk.width));
  c.stroke(xf(Poly{{97, 200}, {143, 200}}), xf.w(2.5), kRed, false);
}

void drawClip(Canvas& c, const Xf& xf) {
  c.shape(xf(ellipse({178, 70}, 8, 6, 0.4)), solid(rgb(250, 200, 60)), kInk.colour,
          xf.w(kInk.fine));
  drawFlame(c, xf, {180, 74}, 20, 0.3);
}

}  // namespace

// The layers go back to front: back hair, jacket, the side tail over the jacket, neck, the face's
// shadow on the neck, then face and features, fringe and locks, and the clip last so it sits on
// the tail.
void paintZero(Canvas& c, Mood mood) {
  const Xf xf;
  drawHair(c, xf, kInk, kHair, backHair(), backStrands());
  drawJacket(c, xf);
  drawHair(c, xf, kInk, kHair, sideTail(), {{{190, 80}, {210, 120}, {214, 180}}});
  drawNeck(c, xf, kSkin, kInk, 15, 168, 200);
  // The shadow falls on the neck rectangle in the shape of the face outline moved 10 units down.
  castShadow(c, xf(rect(105, 168, 30, 32)), xf(translate(facePoly(kFace), 0, 10)),
             shade(kSkin.shadow, 0.92));
  drawEars(c, xf, kSkin, kInk, kFace);
  drawFace(c, xf, kSkin, kInk, kFace);
  // The blush is drawn only for the smiling frame.
  if (mood == Mood::Smile) drawBlush(c, xf, kSkin, kFace, kEyes);
  drawNose(c, xf, kSkin, 152, 4.5);
  drawEyes(c, xf, kInk, kEyes, mood);
  drawMouth(c, xf, kSkin, kInk, kMouth, mood);
  drawHair(c, xf, kInk, kHair, fringe(), fringeStrands());
  // The side locks go over the fringe with no strand lines.
  for (double dir : {-1.0, 1.0}) drawHair(c, xf, kInk, kHair, sideLock(dir), {}, false);
  // Drawn over the fringe, as such faces are, so her mood stays readable.
  drawBrows(c, xf, kEyes, mood);
  drawClip(c, xf);
  // For the angry frame only, a large flame (size 92) rises from the lower right corner at (192,
  // 298).
  if (mood == Mood::Angry) drawFlame(c, xf, {192, 298}, 92, 0.12);
}

}  // namespace art
