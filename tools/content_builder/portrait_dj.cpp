// DJブラザーズ: the side story's second party member is a pair. ディック,
// the elder, shaven-headed in shades and a leather jacket, stands behind;
// ジミー, the younger, in a knit cap with headphones round his neck, in front.
#include <cmath>

#include "portraits.h"

namespace art {
namespace {

// A default Ink shared by both brothers. Its colour and widths set every outline drawn here.
const Ink kInk{};

// Builds the right half of a torso outline from the neck point (120, 212) and mirrors it about x =
// 120. width sets how far the shoulder reaches from the centre line, and bottom sets where the
// outline ends. For example, width 104 puts the shoulder point at x 224 and its mirror at x 16.
Poly shoulders(double width, double bottom) {
  Path right({120, 212});
  right.to({140, 206})
      .cubic({150 + width * 0.3, 212}, {120 + width * 0.9, 222}, {120 + width, 240});
  right.quad({120 + width * 1.1, 262}, {120 + width * 1.12, bottom}).to({120, bottom});
  return symmetric(right.poly(), 120);
}

namespace dick {

const Skin kSkin{rgb(196, 140, 104), rgb(150, 98, 70), rgb(220, 168, 130), rgb(180, 100, 90)};
const FaceShape kFace{42, 168, 124, 158, 170, 196, 16};
const EyeLook kEyes{126, 23, 13, 8, 5, rgb(60, 40, 30), false, 16, 6, rgb(40, 26, 20)};
const MouthLook kMouth{172, 26, true};

// The jacket body comes first, then the two mirrored lapels (dir -1 and +1). The shirt strip is
// drawn last, so it lies over the lapels' inner edges at x 120 ± 6.
void drawJacket(Canvas& c, const Xf& xf) {
  const Poly body = xf(shoulders(104, 420));
  c.shape(body, linear(xf({40, 210}), rgb(70, 64, 66), xf({200, 400}), rgb(20, 18, 22)),
          kInk.colour, xf.w(kInk.width));
  for (double dir : {-1.0, 1.0}) {
    Path lapel({120 + dir * 20, 206});
    lapel.to({120 + dir * 56, 226}).to({120 + dir * 30, 300}).to({120 + dir * 6, 300});
    c.shape(xf(lapel.poly()), solid(rgb(50, 46, 50)), kInk.colour, xf.w(kInk.width));
  }
  c.shape(xf(Poly{{106, 206}, {134, 206}, {128, 300}, {112, 300}}), solid(rgb(220, 220, 214)),
          kInk.colour, xf.w(kInk.fine));
}

// Both lenses are one filled shape. The two highlight strokes are clipped to that shape so they
// stay inside it, and the outline is drawn after popClip so it sits over them.
void drawShades(Canvas& c, const Xf& xf) {
  Path frame({70, 118});
  frame.quad({120, 110}, {170, 118}).to({168, 132}).quad({146, 146}, {124, 134}).to({116, 134});
  frame.quad({94, 146}, {72, 132});
  const Poly lenses = xf(frame.poly());
  c.fill(lenses, linear(xf({80, 112}), rgb(60, 70, 90), xf({160, 146}), rgb(10, 10, 16)));
  c.pushClip(lenses);
  c.stroke(xf(Poly{{84, 138}, {100, 116}}), xf.w(4), rgb(150, 170, 200), false);
  c.stroke(xf(Poly{{130, 138}, {146, 116}}), xf.w(4), rgb(150, 170, 200), false);
  c.popClip();
  c.stroke(lenses, xf.w(kInk.width), kInk.colour, true);
}

// The goatee is filled and outlined. The moustache is only filled.
void drawGoatee(Canvas& c, const Xf& xf) {
  Path beard({108, 182});
  beard.quad({120, 178}, {132, 182}).quad({132, 198}, {120, 204}).quad({108, 198}, {108, 182});
  c.shape(xf(beard.poly()), solid(rgb(40, 26, 20)), kInk.colour, xf.w(kInk.fine));
  Path moustache({100, 168});
  moustache.quad({120, 158}, {140, 168}).to({136, 170}).quad({120, 164}, {104, 170});
  c.fill(xf(moustache.poly()), solid(rgb(40, 26, 20)));
}

// Drawn back to front: jacket and neck, ears, a small yellow circle at (76, 144), then the face
// over them. Dick gets brows but no drawEyes call, because the shades are drawn where the eyes
// would be. The goatee comes last, over the mouth.
void paint(Canvas& c, const Xf& xf, Mood mood) {
  drawJacket(c, xf);
  drawNeck(c, xf, kSkin, kInk, 26, 160, 216);
  drawEars(c, xf, kSkin, kInk, kFace);
  c.shape(xf(circle({76, 144}, 3.5)), solid(rgb(240, 210, 90)), kInk.colour, xf.w(1.2));
  drawFace(c, xf, kSkin, kInk, kFace);
  // The shaven scalp catches the light.
  c.pushClip(xf(facePoly(kFace)));
  // The clip to the face outline keeps this highlight arc inside the head.
  c.stroke(xf(arc({110, 92}, 40, 40, 3.7, 4.6)), xf.w(6), kSkin.light, false);
  c.popClip();
  drawNose(c, xf, kSkin, 152, 10);
  drawBrows(c, xf, kEyes, mood);
  drawShades(c, xf);
  drawMouth(c, xf, kSkin, kInk, kMouth, mood);
  drawGoatee(c, xf);
}

}  // namespace dick

namespace jimmy {

const Skin kSkin{rgb(250, 214, 186), rgb(222, 168, 140), rgb(255, 232, 212), rgb(236, 130, 120)};
const FaceShape kFace{54, 162, 130, 150, 168, 190, 8};
const EyeLook kEyes{132, 22, 12, 11, 7, rgb(60, 120, 70), false, 17, 4, rgb(120, 60, 30)};
const MouthLook kMouth{168, 20, false};
const HairLook kHair{rgb(176, 92, 44), rgb(96, 44, 20), rgb(220, 140, 90)};

// An orange body shaded from lighter at the top to darker lower down, then the hood bunched at the
// neck and two light drawstrings over it.
void drawHoodie(Canvas& c, const Xf& xf) {
  const Rgb orange = rgb(236, 128, 36);
  c.shape(xf(shoulders(100, 390)),
          linear(xf({40, 210}), shade(orange, 1.1), xf({200, 380}), shade(orange, 0.65)),
          kInk.colour, xf.w(kInk.width));
  Path hood({70, 214});
  hood.quad({120, 250}, {170, 214}).quad({176, 230}, {160, 240}).quad({120, 266}, {80, 240});
  hood.quad({64, 230}, {70, 214});
  c.shape(xf(hood.poly()), solid(shade(orange, 0.85)), kInk.colour, xf.w(kInk.width));
  for (double dir : {-1.0, 1.0}) {
    c.stroke(xf(Poly{{120 + dir * 12, 250}, {120 + dir * 14, 290}}), xf.w(2.5), rgb(250, 240, 220),
             false);
  }
}

// The band is stroked twice, wide in ink and then narrower in grey, which leaves an outline. Each
// ear cup is a dark ellipse with a red one inside, tilted by dir * 0.3 so the two sides lean
// opposite ways.
void drawHeadphones(Canvas& c, const Xf& xf) {
  Path band({78, 214});
  band.quad({120, 250}, {162, 214});
  c.stroke(xf(band.poly()), xf.w(7), kInk.colour, false);
  c.stroke(xf(band.poly()), xf.w(4), rgb(80, 80, 90), false);
  for (double dir : {-1.0, 1.0}) {
    const Pt centre{120 + dir * 46, 216};
    c.shape(xf(ellipse(centre, 16, 20, dir * 0.3)), solid(rgb(40, 40, 48)), kInk.colour,
            xf.w(kInk.width));
    c.shape(xf(ellipse(centre, 9, 12, dir * 0.3)), solid(rgb(220, 40, 50)), kInk.colour,
            xf.w(kInk.fine));
  }
}

void drawCurls(Canvas& c, const Xf& xf) {
  // A mop of curls under the knit cap, bulging out over the ears.
  Poly curls;
  // The 28 points alternate between radius factors 1.08 and 1.0 on an ellipse centred at (120, 96)
  // with radii 58 and 46, which gives 14 outward bumps.
  constexpr int kBumps = 28;
  for (int k = 0; k < kBumps; ++k) {
    const double t = 2 * 3.14159265358979 * k / kBumps;
    const double r = k % 2 ? 1.0 : 1.08;
    curls.push_back({120 + 58 * r * std::cos(t), 96 + 46 * r * std::sin(t)});
  }
  drawHair(c, xf, kInk, kHair, curls, {}, false);
}

// The knit crown gets a gradient, then ribbing strokes every 9 units from x 76 to 166 (eleven
// strokes), clipped to the crown. The brim goes across its lower edge, with a small circle on top.
void drawCap(Canvas& c, const Xf& xf) {
  const Rgb knit = rgb(214, 186, 60);
  Path cap({66, 92});
  cap.cubic({64, 30}, {176, 30}, {174, 92}).quad({120, 80}, {66, 92});
  c.shape(xf(cap.poly()), linear(xf({80, 40}), shade(knit, 1.2), xf({170, 92}), shade(knit, 0.7)),
          kInk.colour, xf.w(kInk.width));
  c.pushClip(xf(cap.poly()));
  for (double x = 76; x < 170; x += 9) {
    c.stroke(xf(Poly{{x, 44}, {x + 2, 92}}), xf.w(1.2), shade(knit, 0.75), false);
  }
  c.popClip();
  Path brim({64, 84});
  brim.quad({120, 70}, {176, 84}).to({176, 98}).quad({120, 86}, {64, 98});
  c.shape(xf(brim.poly()), solid(shade(knit, 0.9)), kInk.colour, xf.w(kInk.width));
  c.shape(xf(circle({120, 30}, 10)), solid(shade(knit, 1.1)), kInk.colour, xf.w(kInk.fine + 0.4));
}

// Six fixed spots, three on each cheek.
void drawFreckles(Canvas& c, const Xf& xf) {
  const Pt spots[] = {{92, 150}, {98, 154}, {88, 156}, {142, 150}, {148, 154}, {152, 148}};
  for (const Pt& p : spots) c.fill(xf(circle(p, 1.3)), solid(rgb(200, 130, 90)));
}

// The curls go before the ears and face, so the face covers their middle. The cap goes after the
// face and brows, so it covers the hairline. The headphones come last, over the hoodie and neck.
void paint(Canvas& c, const Xf& xf, Mood mood) {
  drawHoodie(c, xf);
  drawNeck(c, xf, kSkin, kInk, 18, 166, 212);
  drawCurls(c, xf);
  drawEars(c, xf, kSkin, kInk, kFace);
  drawFace(c, xf, kSkin, kInk, kFace);
  drawFreckles(c, xf);
  drawNose(c, xf, kSkin, 153, 6);
  drawEyes(c, xf, kInk, kEyes, mood);
  drawBrows(c, xf, kEyes, mood);
  drawMouth(c, xf, kSkin, kInk, kMouth, mood);
  drawCap(c, xf);
  drawHeadphones(c, xf);
}

}  // namespace jimmy

}  // namespace

// Dick is painted first, so Jimmy, painted second, overlaps him. Each brother gets his own Xf, and
// both use the same mood.
void paintDjBrothers(Canvas& c, Mood mood) {
  dick::paint(c, Xf{78, 12, 0.74}, mood);
  jimmy::paint(c, Xf{166, 74, 0.66}, mood);
}

// Jimmy alone, with a larger Xf, using the same jimmy::paint as the pair picture.
void paintJimmy(Canvas& c, Mood mood) { jimmy::paint(c, Xf{120, 16, 0.95}, mood); }

}  // namespace art
