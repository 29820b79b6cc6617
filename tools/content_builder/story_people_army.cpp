// The soldiers and traders around the hero: the commander who hires him, the
// gruff weapon dealer at the base, and the foreign officer racing him to the
// bottom of the ruin.
#include "story_art.h"

namespace art::story {
namespace {

// A default-constructed ink shared by every drawing in this file.
const Ink kInk{};

// The half starts at (120, neckY), steps to (142,204), ends at (120 + 1.12 * width, 300) and
// returns to (120,300) for the mirror about x = 120. drawTunic passes neckY 212 and width 100,
// which reaches x = 232.
Poly shoulders(double neckY, double width) {
  Path right({120, neckY});
  right.to({142, 204}).cubic({166, 212}, {120 + width * 0.8, 218}, {120 + width * 0.95, 234});
  right.quad({120 + width * 1.08, 252}, {120 + width * 1.12, 300}).to({120, 300});
  return symmetric(right.poly(), 120);
}

// A uniform tunic: body, standing collar with tabs, shoulder boards, ribbons.
struct Uniform {
  // The fields are cloth colour, trim for buttons and board stripes, and the collar tab colour.
  // ribbonRows counts ribbon rows, and zero or fewer draws none.
  Rgb cloth, trim, tab;
  int ribbonRows;
};

// The order is body, lapel lines and buttons clipped to it, collar, tabs and shoulder boards, then
// ribbons on top.
void drawTunic(Canvas& c, const Xf& xf, const Uniform& u) {
  const Poly body = xf(shoulders(212, 100));
  c.shape(body, linear(xf({50, 210}), shade(u.cloth, 1.2), xf({200, 300}), shade(u.cloth, 0.6)),
          kInk.colour, xf.w(kInk.width));
  // The clip keeps lapel lines and buttons inside the body. The buttons fall at y = 262, 280 and
  // 298, and the last is partly cut by the bottom edge.
  c.pushClip(body);
  for (double dir : {-1.0, 1.0}) {
    Path lapel({120 + dir * 16, 212});
    lapel.to({120 + dir * 44, 222}).to({120 + dir * 22, 262}).to({120 + dir * 4, 300});
    c.stroke(xf(lapel.poly()), xf.w(2), shade(u.cloth, 0.55), false);
  }
  for (double y = 262; y < 300; y += 18) c.fill(xf(circle({120, y}, 3.5)), solid(u.trim));
  c.popClip();
  Path collar({96, 196});
  collar.to({144, 196}).to({146, 216}).quad({120, 224}, {94, 216});
  c.shape(xf(collar.poly()), solid(shade(u.cloth, 0.9)), kInk.colour, xf.w(kInk.width));
  for (double dir : {-1.0, 1.0}) {
    c.shape(xf(Poly{{120 + dir * 8, 202},
                    {120 + dir * 22, 200},
                    {120 + dir * 22, 214},
                    {120 + dir * 8, 216}}),
            solid(u.tab), kInk.colour, xf.w(kInk.fine));
    // Each board is a 44 by 12 rectangle centred on x = 120 ± 70 (50 and 190) and turned by dir *
    // 0.2 about (x, 220), so the two tilt opposite ways. The trim stripe turns about the same
    // point by the same amount so it stays on the board.
    const Poly board =
        rotate(rect(120 + dir * 70 - 22, 214, 44, 12), {120 + dir * 70, 220}, dir * 0.2);
    c.shape(xf(board), solid(shade(u.cloth, 1.1)), kInk.colour, xf.w(kInk.fine + 0.4));
    c.stroke(xf(rotate(Poly{{120 + dir * 70 - 18, 220}, {120 + dir * 70 + 18, 220}},
                       {120 + dir * 70, 220}, dir * 0.2)),
             xf.w(2.2), u.trim, false);
  }
  // Index (row + k) % 4 shifts the colours by one per row: row 0 is red, blue, yellow; row 1 blue,
  // yellow, green; row 2 yellow, green, red. The ribbons are 12 by 7 at x 62, 74 and 86, with one
  // row every 8 units down from y = 246.
  const Rgb ribbons[] = {rgb(200, 40, 40), rgb(40, 90, 180), rgb(230, 200, 60), rgb(40, 140, 80)};
  for (int row = 0; row < u.ribbonRows; ++row) {
    for (int k = 0; k < 3; ++k) {
      c.shape(xf(rect(62 + k * 12, 246 + row * 8, 12, 7)), solid(ribbons[(row + k) % 4]),
              kInk.colour, xf.w(0.9));
    }
  }
}

// The peak is drawn after the band so its top edge lies over the band's lower edge. The star badge
// goes last so it overlaps crown and band.
void drawPeakedCap(Canvas& c, const Xf& xf, Rgb cloth, Rgb band, Rgb badge) {
  Path crown({58, 70});
  crown.cubic({50, 30}, {190, 30}, {182, 70}).to({176, 84}).to({64, 84});
  c.shape(xf(crown.poly()),
          linear(xf({70, 36}), shade(cloth, 1.25), xf({180, 84}), shade(cloth, 0.7)), kInk.colour,
          xf.w(kInk.width));
  c.shape(xf(rect(64, 72, 112, 14)), solid(band), kInk.colour, xf.w(kInk.width));
  Path peak({66, 86});
  peak.quad({120, 80}, {174, 86}).quad({150, 104}, {120, 104}).quad({90, 104}, {66, 86});
  c.shape(xf(peak.poly()), linear(xf({90, 84}), rgb(70, 70, 76), xf({150, 104}), rgb(14, 14, 18)),
          kInk.colour, xf.w(kInk.width));
  c.stroke(xf(Poly{{92, 92}, {112, 88}}), xf.w(2), rgb(140, 140, 150), false);
  // The star has ten points alternating outer tips and inner corners, symmetric about x = 120.
  const Poly star{{120, 48}, {126, 60}, {138, 62}, {128, 70}, {130, 82},
                  {120, 76}, {110, 82}, {112, 70}, {102, 62}, {114, 60}};
  c.shape(xf(star), linear(xf({110, 50}), shade(badge, 1.4), xf({130, 80}), shade(badge, 0.7)),
          kInk.colour, xf.w(kInk.fine));
}

namespace commander {

const Skin kSkin{rgb(222, 176, 140), rgb(182, 132, 100), rgb(238, 200, 168), rgb(200, 120, 100)};
const FaceShape kFace{56, 164, 128, 156, 170, 196, 16};
const EyeLook kEyes{130, 24, 12, 8, 5.5, rgb(70, 80, 90), false, 14, 6, rgb(150, 150, 150)};
const MouthLook kMouth{176, 26, false};

// Short grey hair under the cap, seen beside the face.
void drawGreyHair(Canvas& c, const Xf& xf) {
  // The half-outline runs from the centre at y = 80 out to x = 170 and down to y = 128, mirrored
  // about x = 120. paintCommander draws it before the face, so only the parts beside the face stay
  // visible.
  Path right({120, 80});
  right.to({170, 80}).quad({174, 104}, {168, 128}).to({160, 128});
  drawHair(c, xf, kInk, {rgb(190, 190, 196), rgb(120, 120, 128), rgb(230, 230, 236)},
           symmetric(right.poly(), 120), {}, false);
}

void drawMoustache(Canvas& c, const Xf& xf) {
  // One closed outline goes from (120,162) round the right wing to (146,178) and back to
  // (120,170). The mirrored points then go round the left wing to the start.
  Path m({120, 162});
  m.quad({134, 158}, {148, 168}).quad({152, 176}, {146, 178}).quad({134, 168}, {120, 170});
  m.quad({106, 168}, {94, 178}).quad({88, 176}, {92, 168}).quad({106, 158}, {120, 162});
  c.shape(xf(m.poly()),
          linear(xf({100, 158}), rgb(210, 210, 214), xf({140, 178}), rgb(130, 130, 138)),
          kInk.colour, xf.w(kInk.fine));
}

}  // namespace commander

namespace shopkeeper {

const Skin kSkin{rgb(200, 140, 100), rgb(160, 100, 70), rgb(226, 172, 134), rgb(190, 100, 90)};
const FaceShape kFace{40, 172, 126, 164, 168, 192, 20};
const EyeLook kEyes{124, 26, 11, 7, 5, rgb(50, 40, 30), false, 12, 8, rgb(40, 30, 26)};
const MouthLook kMouth{170, 28, true};
const HairLook kBeard{rgb(70, 56, 50), rgb(26, 20, 18), rgb(120, 100, 90)};

// Bare shoulders, a vest and the leather apron over it.
void drawApron(Canvas& c, const Xf& xf) {
  // Bare skin fills the shoulder shape, with the neck at 210 and width 112. Vest, bib, straps and
  // pocket go over it in that order.
  const Poly body = xf(shoulders(210, 112));
  c.shape(body, linear(xf({60, 210}), kSkin.light, xf({200, 300}), kSkin.shadow), kInk.colour,
          xf.w(kInk.width));
  Path vest({84, 214});
  vest.quad({120, 236}, {156, 214}).to({176, 236}).to({184, 300}).to({56, 300}).to({64, 236});
  c.shape(xf(vest.poly()), linear(xf({60, 214}), rgb(90, 90, 96), xf({180, 300}), rgb(40, 40, 46)),
          kInk.colour, xf.w(kInk.width));
  Path bib({86, 240});
  bib.to({154, 240}).to({164, 300}).to({76, 300});
  c.shape(xf(bib.poly()), linear(xf({80, 240}), rgb(120, 80, 50), xf({160, 300}), rgb(70, 44, 26)),
          kInk.colour, xf.w(kInk.width));
  // Each strap runs from the bib top at x = 120 ± 32 up to 120 ± 26 at y = 214. Its buckle dot
  // sits at y = 244, just below the bib's top edge.
  for (double dir : {-1.0, 1.0}) {
    c.stroke(xf(Poly{{120 + dir * 32, 240}, {120 + dir * 26, 214}}), xf.w(5), rgb(90, 60, 36),
             false);
    c.fill(xf(circle({120 + dir * 32, 244}, 3)), solid(rgb(200, 190, 150)));
  }
  c.shape(xf(rect(100, 264, 40, 22)), solid(rgb(96, 62, 38)), kInk.colour, xf.w(kInk.fine));
  c.shape(xf(Poly{{134, 256}, {140, 256}, {138, 278}, {136, 278}}), solid(rgb(180, 180, 186)),
          kInk.colour, xf.w(kInk.fine));
  // A tattoo of crossed rifles on the left shoulder.
  for (double dir : {-1.0, 1.0}) {
    // Two strokes centred on x = 40, (50,246) to (30,270) and (30,246) to (50,270), crossing at
    // (40,258).
    c.stroke(xf(Poly{{40 + dir * 10, 246}, {40 - dir * 10, 270}}), xf.w(2.4), rgb(60, 80, 110),
             false);
  }
}

// A fixed 15-point outline, symmetric about x = 120. The upper edge dips around the mouth between
// y 142 and 178, and the lower edge reaches y = 230 at the centre.
Poly beard() {
  return {{78, 142},  {90, 168},  {104, 178}, {136, 178}, {150, 168},
          {162, 142}, {166, 170}, {158, 204}, {146, 222}, {132, 216},
          {120, 230}, {108, 216}, {94, 222},  {82, 204},  {74, 170}};
}

void drawEyePatchScar(Canvas& c, const Xf& xf) {
  // A single stroke right of centre, in the skin base shaded to 0.7.
  c.stroke(xf(Poly{{146, 96}, {158, 118}, {150, 146}}), xf.w(2.4), shade(kSkin.base, 0.7), false);
}

void drawCigar(Canvas& c, const Xf& xf, Mood mood) {
  // Angry draws neither cigar nor smoke.
  if (mood == Mood::Angry) return;
  // A 34 by 7 rectangle turned by 0.25 about (134,174), the middle of its left end, so the lit end
  // at (166,183) hangs lower.
  const Poly cigar = rotate(rect(134, 170, 34, 7), {134, 174}, 0.25);
  c.shape(xf(cigar), solid(rgb(120, 70, 40)), kInk.colour, xf.w(kInk.fine));
  c.fill(xf(circle({166, 183}, 3.5)), solid(rgb(250, 120, 40)));
  // The smoke is three arcs stepping 4 right and 10 up, from (170,170) to (178,150).
  for (int k = 0; k < 3; ++k) {
    c.stroke(xf(arc({170 + k * 4.0, 170 - k * 10.0}, 5, 5, 1.5, 4.6)), xf.w(1.5),
             rgb(200, 200, 204), false);
  }
}

}  // namespace shopkeeper

namespace officer {

const Skin kSkin{rgb(246, 214, 190), rgb(214, 170, 146), rgb(255, 232, 214), rgb(220, 130, 120)};
const FaceShape kFace{58, 158, 130, 148, 170, 194, 9};
const EyeLook kEyes{130, 22, 13, 8, 5.5, rgb(80, 130, 180), false, 13, 3.5, rgb(200, 170, 100)};
const MouthLook kMouth{172, 20, true};
const HairLook kHair{rgb(236, 210, 140), rgb(170, 130, 70), rgb(255, 244, 200)};

// Each side is its own polygon built from mirrored coordinates, not one symmetric outline, so
// nothing covers the crown. The cap drawn later covers the top.
void drawSlickHair(Canvas& c, const Xf& xf) {
  for (double dir : {-1.0, 1.0}) {
    Path side({120 + dir * 38, 84});
    side.quad({120 + dir * 42, 110}, {120 + dir * 40, 124}).to({120 + dir * 34, 124});
    side.quad({120 + dir * 34, 104}, {120 + dir * 30, 88});
    drawHair(c, xf, kInk, kHair, side.poly(), {}, false);
  }
}

// The ring is centred at (142,130) with radius 13. The chain starts at x = 155 = 142 + 13, on the
// ring's right edge, and curves down to (160,210).
void drawMonocle(Canvas& c, const Xf& xf) {
  c.stroke(xf(circle({142, 130}, 13)), xf.w(2.6), rgb(210, 180, 90), true);
  Path chain({155, 134});
  chain.quad({166, 170}, {160, 210});
  c.stroke(xf(chain.poly()), xf.w(1.2), rgb(210, 180, 90), false);
}

void drawScar(Canvas& c, const Xf& xf) {
  // A short stroke on the left cheek in a darkened shadow tone.
  c.stroke(xf(Poly{{84, 146}, {100, 166}}), xf.w(2.2), shade(kSkin.shadow, 0.8), false);
}

}  // namespace officer

}  // namespace

// Layering runs back to front: tunic, neck, hair, ears, face, features, moustache over the mouth,
// age lines, and the cap last over the top of the hair.
void paintCommander(Canvas& c, Mood mood) {
  using namespace commander;
  const Xf xf;
  // Olive cloth, gold trim and red tabs with three ribbon rows. The cap reuses the same olive and
  // gold.
  drawTunic(c, xf, {rgb(86, 96, 62), rgb(222, 186, 80), rgb(170, 40, 40), 3});
  drawNeck(c, xf, kSkin, kInk, 24, 168, 206);
  drawGreyHair(c, xf);
  drawEars(c, xf, kSkin, kInk, kFace);
  drawFace(c, xf, kSkin, kInk, kFace);
  drawNose(c, xf, kSkin, 150, 10);
  drawEyes(c, xf, kInk, kEyes, mood);
  drawBrows(c, xf, kEyes, mood);
  drawMouth(c, xf, kSkin, kInk, kMouth, mood);
  drawMoustache(c, xf);
  // Lines of age at the eyes and cheeks.
  for (double dir : {-1.0, 1.0}) {
    // Each side gets a crease at the outer eye corner and one down the cheek, mirrored through
    // dir.
    c.stroke(xf(Poly{{120 + dir * 38, 134}, {120 + dir * 44, 138}}), xf.w(1.1), kSkin.shadow,
             false);
    c.stroke(xf(Poly{{120 + dir * 20, 158}, {120 + dir * 28, 176}}), xf.w(1.1), kSkin.shadow,
             false);
  }
  drawPeakedCap(c, xf, rgb(86, 96, 62), rgb(60, 40, 30), rgb(222, 186, 80));
}

// The apron and body come first, then the head. The beard lies over the lower face, the moustache
// over the beard, and mouth and cigar go on top.
void paintShopkeeper(Canvas& c, Mood mood) {
  using namespace shopkeeper;
  const Xf xf;
  drawApron(c, xf);
  drawNeck(c, xf, kSkin, kInk, 30, 160, 214);
  drawEars(c, xf, kSkin, kInk, kFace);
  drawFace(c, xf, kSkin, kInk, kFace);
  // The shaven crown catches the lamp.
  c.pushClip(xf(facePoly(kFace)));
  // The highlight arc is clipped to the face outline, so its wide stroke stays on the head.
  c.stroke(xf(arc({110, 90}, 42, 42, 3.7, 4.6)), xf.w(6), kSkin.light, false);
  c.popClip();
  drawEyePatchScar(c, xf);
  drawNose(c, xf, kSkin, 148, 13);
  drawEyes(c, xf, kInk, kEyes, mood);
  drawBrows(c, xf, kEyes, mood);
  drawHair(c, xf, kInk, kBeard, beard(), {{{100, 190}, {106, 210}}, {{140, 190}, {134, 210}}},
           false);
  Path moustache({90, 160});
  moustache.quad({120, 146}, {150, 160}).quad({154, 172}, {146, 170}).quad({120, 158}, {94, 170});
  moustache.quad({86, 172}, {90, 160});
  c.shape(xf(moustache.poly()), solid(kBeard.base), kInk.colour, xf.w(kInk.fine));
  // A local copy of kMouth is changed so the shared constant stays as it is. Smirk is on for every
  // mood except Angry.
  MouthLook mouth = kMouth;
  mouth.smirk = mood != Mood::Angry;
  drawMouth(c, xf, kSkin, kInk, mouth, mood);
  drawCigar(c, xf, mood);
}

// A tunic with two ribbon rows, then the armband, the head, and hair, monocle and cap last so the
// cap covers the hair's top.
void paintRivalOfficer(Canvas& c, Mood mood) {
  using namespace officer;
  const Xf xf;
  drawTunic(c, xf, {rgb(52, 58, 74), rgb(200, 200, 210), rgb(30, 30, 36), 2});
  // A red band with the foreign army's winged emblem on the right arm.
  c.shape(xf(Poly{{192, 250}, {222, 256}, {226, 280}, {196, 274}}), solid(rgb(170, 30, 36)),
          kInk.colour, xf.w(kInk.fine));
  // A three-point chevron inside the band.
  c.stroke(xf(Poly{{200, 266}, {210, 258}, {218, 268}}), xf.w(2), rgb(240, 230, 220), false);
  drawNeck(c, xf, kSkin, kInk, 18, 170, 204);
  drawEars(c, xf, kSkin, kInk, kFace);
  drawFace(c, xf, kSkin, kInk, kFace);
  drawScar(c, xf);
  drawNose(c, xf, kSkin, 152, 9);
  drawEyes(c, xf, kInk, kEyes, mood);
  drawBrows(c, xf, kEyes, mood);
  drawMouth(c, xf, kSkin, kInk, kMouth, mood);
  drawSlickHair(c, xf);
  drawMonocle(c, xf);
  drawPeakedCap(c, xf, rgb(40, 44, 58), rgb(170, 30, 36), rgb(200, 200, 214));
}

}  // namespace art::story
