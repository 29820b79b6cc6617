// The side story's town: エミリオ, the doctor with the gold and silver
// statues in his clinic, and the boss of the gang that runs the streets.
#include <cmath>

#include "story_art.h"

namespace art::story {
namespace {

// A default-constructed ink shared by every drawing in this file.
const Ink kInk{};

// This matches the army figures' outline with the neck point fixed at y = 210. The half-outline
// starts and ends on x = 120 and is mirrored there, so width 112 takes the bottom corners out to x
// = 120 ± 125.4.
Poly shoulders(double width) {
  Path right({120, 210});
  right.to({142, 204}).cubic({166, 212}, {120 + width * 0.8, 218}, {120 + width * 0.95, 234});
  right.quad({120 + width * 1.08, 252}, {120 + width * 1.12, 300}).to({120, 300});
  return symmetric(right.poly(), 120);
}

// The shirt V narrows from 96–144 at y = 206 to 108–132 at the bottom. The tie blade starts on the
// knot's lower edge (116 to 124 at y = 226), so they join without a gap. The collar points go last
// so they lie over the top of the knot.
void drawShirtAndTie(Canvas& c, const Xf& xf, Rgb shirt, Rgb tie) {
  Path v({96, 206});
  v.to({144, 206}).to({132, 300}).to({108, 300});
  c.shape(xf(v.poly()), solid(shirt), kInk.colour, xf.w(kInk.fine));
  Path knot({113, 214});
  knot.to({127, 214}).to({124, 226}).to({116, 226});
  c.shape(xf(knot.poly()), solid(shade(tie, 0.85)), kInk.colour, xf.w(kInk.fine));
  c.shape(xf(Poly{{116, 226}, {124, 226}, {130, 286}, {120, 298}, {110, 286}}), solid(tie),
          kInk.colour, xf.w(kInk.fine));
  for (double dir : {-1.0, 1.0}) {
    c.shape(xf(Poly{{120, 212}, {120 + dir * 26, 200}, {120 + dir * 22, 222}}), solid(shirt),
            kInk.colour, xf.w(kInk.fine));
  }
}

namespace emilio {

const Skin kSkin{rgb(238, 200, 166), rgb(206, 160, 128), rgb(250, 222, 196), rgb(220, 130, 110)};
const FaceShape kFace{52, 158, 128, 150, 170, 192, 10};
const EyeLook kEyes{132, 22, 11, 8, 5, rgb(90, 60, 40), false, 15, 3.5, rgb(40, 30, 26)};
const MouthLook kMouth{174, 20, false};
const HairLook kHair{rgb(60, 50, 50), rgb(20, 16, 18), rgb(120, 110, 120)};

// The coat goes first, then shirt and tie over it, then lapels over the shirt edges, then
// stethoscope and pen.
void drawCoat(Canvas& c, const Xf& xf) {
  const Poly coat = xf(shoulders(100));
  c.shape(coat, linear(xf({50, 210}), rgb(255, 255, 255), xf({200, 300}), rgb(190, 198, 210)),
          kInk.colour, xf.w(kInk.width));
  drawShirtAndTie(c, xf, rgb(170, 200, 230), rgb(40, 60, 120));
  for (double dir : {-1.0, 1.0}) {
    Path lapel({120 + dir * 24, 204});
    lapel.to({120 + dir * 50, 218})
        .to({120 + dir * 34, 246})
        .to({120 + dir * 14, 300})
        .to({120 + dir * 12, 300});
    lapel.to({120 + dir * 22, 240});
    c.shape(xf(lapel.poly()), solid(rgb(236, 240, 246)), kInk.colour, xf.w(kInk.fine + 0.4));
  }
  // The stethoscope round his neck, and a pen in the breast pocket.
  Path tube({84, 214});
  tube.cubic({80, 250}, {96, 272}, {102, 290});
  c.stroke(xf(tube.poly()), xf.w(4), rgb(40, 40, 48), false);
  // The right tube ends at (150,266), inside the chest piece centred at (150,270), which is drawn
  // afterwards and hides the end.
  Path tube2({156, 214});
  tube2.cubic({162, 240}, {158, 256}, {150, 266});
  c.stroke(xf(tube2.poly()), xf.w(4), rgb(40, 40, 48), false);
  c.shape(xf(circle({150, 270}, 8)), solid(rgb(200, 204, 214)), kInk.colour, xf.w(kInk.fine));
  // A pocket bar 26 wide at y = 250, with a red pen body standing up through it.
  c.shape(xf(rect(160, 250, 26, 4)), solid(rgb(200, 200, 206)), kInk.colour, xf.w(1));
  c.shape(xf(rect(166, 240, 4, 14)), solid(rgb(200, 40, 40)), kInk.colour, xf.w(1));
}

// Inside this namespace this function's name hides the shared helper of the same name, so the call
// is written art::drawHair to reach it.
void drawHair(Canvas& c, const Xf& xf) {
  // Neatly parted on the left, combed across.
  Path mass({64, 118});
  mass.cubic({56, 40}, {170, 30}, {176, 112})
      .to({166, 112})
      .quad({164, 92}, {140, 92})
      .quad({110, 98}, {92, 84});
  mass.quad({80, 96}, {74, 116});
  art::drawHair(c, xf, kInk, kHair, mass.poly(),
                {{{92, 70}, {130, 56}, {160, 70}}, {{104, 84}, {142, 70}}});
}

// The lenses are centred at x = 98 and 142 with radius 13. The bridge runs from 111 to 129 and the
// arms start at 120 ± 35, so each touches a lens edge (142 - 13 = 129, 142 + 13 = 155). A white
// diagonal stroke in each lens is mirrored by dir.
void drawGlasses(Canvas& c, const Xf& xf) {
  for (double dir : {-1.0, 1.0})
    c.stroke(xf(circle({120 + dir * 22, 132}, 13)), xf.w(2.2), rgb(60, 50, 40), true);
  c.stroke(xf(Poly{{111, 130}, {120, 127}, {129, 130}}), xf.w(2), rgb(60, 50, 40), false);
  for (double dir : {-1.0, 1.0}) {
    c.stroke(xf(Poly{{120 + dir * 35, 130}, {120 + dir * 40, 126}}), xf.w(2), rgb(60, 50, 40),
             false);
    c.stroke(xf(Poly{{120 + dir * 28, 124}, {120 + dir * 18, 138}}), xf.w(2.4), rgb(255, 255, 255),
             false);
  }
}

// Filled only, without an outline, in the hair's base colour.
void drawMoustache(Canvas& c, const Xf& xf) {
  Path m({102, 166});
  m.quad({120, 158}, {138, 166}).to({136, 169}).quad({120, 163}, {104, 169});
  c.fill(xf(m.poly()), solid(kHair.base));
}

}  // namespace emilio

namespace boss {

const Skin kSkin{rgb(214, 164, 124), rgb(170, 118, 86), rgb(232, 190, 156), rgb(200, 110, 90)};
const FaceShape kFace{54, 176, 132, 170, 172, 198, 24};
const EyeLook kEyes{128, 26, 10, 6, 4.5, rgb(40, 30, 20), false, 11, 8, rgb(30, 22, 20)};
const MouthLook kMouth{176, 28, true};

// The suit is filled and outlined in two steps, so the pinstripes drawn clipped between them end
// up under the outline.
void drawSuit(Canvas& c, const Xf& xf) {
  const Poly suit = xf(shoulders(112));
  c.fill(suit, linear(xf({50, 210}), rgb(70, 70, 84), xf({200, 300}), rgb(24, 24, 32)));
  c.pushClip(suit);
  // Stripes fall every 10 units from x = 0 to 230, each slanting 4 right over its 100-unit drop.
  // The clip trims them to the suit.
  for (double x = 0; x < 240; x += 10)
    c.stroke(xf(Poly{{x, 200}, {x + 4, 300}}), xf.w(0.9), rgb(110, 110, 126), false);
  c.popClip();
  c.stroke(suit, xf.w(kInk.width), kInk.colour, true);
  drawShirtAndTie(c, xf, rgb(30, 30, 36), rgb(200, 30, 40));
  for (double dir : {-1.0, 1.0}) {
    Path lapel({120 + dir * 24, 204});
    lapel.to({120 + dir * 62, 224})
        .to({120 + dir * 40, 250})
        .to({120 + dir * 16, 300})
        .to({120 + dir * 13, 300});
    lapel.to({120 + dir * 22, 240});
    c.shape(xf(lapel.poly()), solid(rgb(50, 50, 62)), kInk.colour, xf.w(kInk.fine + 0.4));
  }
  // A white carnation and a gold watch chain.
  const Pt flower{166, 236};
  // 1.047 is close to a sixth of a full turn, so six petals of radius 4 sit evenly on a circle of
  // radius 5 around (166,236).
  for (int k = 0; k < 6; ++k) {
    c.fill(xf(circle({flower.x + 5 * std::cos(k * 1.047), flower.y + 5 * std::sin(k * 1.047)}, 4)),
           solid(rgb(250, 250, 246)));
  }
  c.fill(xf(circle(flower, 2.5)), solid(rgb(230, 200, 120)));
  Path chain({60, 276});
  chain.quad({76, 292}, {96, 280});
  c.stroke(xf(chain.poly()), xf.w(2), rgb(240, 200, 70), false);
}

// The brim path is built first but painted last, so it sits in front of the crown and band.
void drawFedora(Canvas& c, const Xf& xf) {
  Path brim({34, 96});
  brim.quad({120, 64}, {206, 96})
      .quad({214, 104}, {196, 104})
      .quad({120, 84}, {44, 104})
      .quad({26, 104}, {34, 96});
  Path crown({66, 88});
  crown.cubic({60, 20}, {180, 20}, {174, 88}).quad({120, 76}, {66, 88});
  c.shape(xf(crown.poly()), linear(xf({70, 30}), rgb(90, 84, 80), xf({170, 90}), rgb(30, 28, 28)),
          kInk.colour, xf.w(kInk.width));
  Path pinch({100, 36});
  pinch.quad({120, 50}, {140, 36});
  c.stroke(xf(pinch.poly()), xf.w(2), rgb(20, 18, 18), false);
  // The band's lower edge bends up to y = 78 in the middle, following the curved base of the
  // crown.
  c.shape(xf(Poly{{66, 72}, {174, 72}, {174, 88}, {120, 78}, {66, 88}}), solid(rgb(150, 30, 36)),
          kInk.colour, xf.w(kInk.fine));
  c.shape(xf(brim.poly()), linear(xf({40, 80}), rgb(80, 76, 72), xf({200, 104}), rgb(24, 22, 22)),
          kInk.colour, xf.w(kInk.width));
}

void drawCigar(Canvas& c, const Xf& xf) {
  // The cigar is rotated by -0.15 about (128,178). The band stroke is rotated about the same pivot
  // by the same angle so it stays across the cigar.
  const Poly cigar = rotate(rect(128, 174, 40, 9), {128, 178}, -0.15);
  c.shape(xf(cigar), solid(rgb(110, 64, 36)), kInk.colour, xf.w(kInk.fine));
  c.stroke(xf(rotate(Poly{{140, 174}, {140, 183}}, {128, 178}, -0.15)), xf.w(3), rgb(200, 160, 60),
           false);
  c.fill(xf(circle({167, 172}, 4.5)), solid(rgb(250, 110, 40)));
}

}  // namespace boss

}  // namespace

// Back to front: coat, neck, head and features, moustache over the mouth, hair, and glasses last
// over eyes and hair.
void paintEmilio(Canvas& c, Mood mood) {
  using namespace emilio;
  const Xf xf;
  drawCoat(c, xf);
  drawNeck(c, xf, kSkin, kInk, 20, 166, 208);
  drawEars(c, xf, kSkin, kInk, kFace);
  drawFace(c, xf, kSkin, kInk, kFace);
  drawNose(c, xf, kSkin, 152, 8);
  drawEyes(c, xf, kInk, kEyes, mood);
  drawBrows(c, xf, kEyes, mood);
  drawMouth(c, xf, kSkin, kInk, kMouth, mood);
  drawMoustache(c, xf);
  drawHair(c, xf);
  drawGlasses(c, xf);
}

void paintGangBoss(Canvas& c, Mood mood) {
  using namespace boss;
  const Xf xf;
  drawSuit(c, xf);
  drawNeck(c, xf, kSkin, kInk, 34, 166, 210);
  drawEars(c, xf, kSkin, kInk, kFace);
  drawFace(c, xf, kSkin, kInk, kFace);
  // A jowly chin and a scar through the left brow.
  Path jowl({92, 186});
  jowl.quad({120, 204}, {148, 186});
  c.stroke(xf(jowl.poly()), xf.w(1.4), kSkin.shadow, false);
  // The brow scar is drawn in a lighter shade of the skin base, 1.15.
  c.stroke(xf(Poly{{86, 104}, {96, 124}, {92, 146}}), xf.w(2.4), shade(kSkin.base, 1.15), false);
  drawNose(c, xf, kSkin, 152, 14);
  drawEyes(c, xf, kInk, kEyes, mood);
  drawBrows(c, xf, kEyes, mood);
  drawMouth(c, xf, kSkin, kInk, kMouth, mood);
  // Angry drops the cigar. The fedora goes last in every mood.
  if (mood != Mood::Angry) drawCigar(c, xf);
  drawFedora(c, xf);
}

}  // namespace art::story
