// The voices of the ruin itself: an ancient scientist's hologram in the
// buried laboratory, the spirit of the sage Meryl, and a hooded cultist who
// serves Morak.
#include <cmath>

#include "story_art.h"
#include "story_kit.h"

namespace art::story {
namespace {

// The right half-outline starts on the centre line at (120,200) and ends back on it at (120,300),
// so the mirror about x = 120 in symmetric closes a whole robe. Width moves only the outer points:
// width 98 puts the lower outer corner at x = 120 + 1.12 * 98 ≈ 229.8.
Poly robeShoulders(double width) {
  Path right({120, 200});
  right.to({146, 200}).cubic({170, 208}, {120 + width * 0.85, 216}, {120 + width, 236});
  right.quad({120 + width * 1.1, 256}, {120 + width * 1.12, 300}).to({120, 300});
  return symmetric(right.poly(), 120);
}

namespace hologram {

// Everything in the light of the projector: cyan, or red while it fails.
struct Palette {
  Rgb light, mid, dark, line;
};
// Only Mood::Angry selects the red set; every other mood falls through to the cyan one.
Palette palette(Mood mood) {
  if (mood == Mood::Angry)
    return {rgb(255, 200, 210), rgb(240, 90, 110), rgb(120, 20, 50), rgb(80, 10, 30)};
  return {rgb(210, 250, 255), rgb(90, 200, 240), rgb(20, 80, 130), rgb(10, 50, 90)};
}

// Bars start every 5 units from y = 0 up to 295, sixty bars of height 1.4 across the full 240
// width. They are drawn between pushClip(inside) and popClip, and those two calls must stay
// paired.
void scanLines(Canvas& c, const Poly& inside, const Palette& p) {
  c.pushClip(inside);
  for (double y = 0; y < 300; y += 5) c.fill(rect(0, y, 240, 1.4), solid(mix(p.mid, p.light, 0.6)));
  c.popClip();
}

// Drawing order sets the layering: ring, robe with scan lines, collar and circuit traces, hair
// behind the head, face parts, beard, mouth, circlet, scan lines over the face, and the Angry tear
// bands last so they lie over everything.
void paint(Canvas& c, Mood mood) {
  const Xf xf;
  const Palette p = palette(mood);
  const Ink ink{p.line, 2.4, 1.3};
  const Skin skin{mix(p.light, p.mid, 0.3), p.mid, p.light, p.mid};
  const FaceShape face{58, 156, 128, 148, 168, 190, 10};
  const EyeLook eyes{130, 22, 11, 7, 5, p.dark, false, 13, 4, p.light};
  const HairLook hair{p.light, p.mid, rgb(255, 255, 255)};
  // The projector's ring under the figure.
  c.shape(ellipse({120, 292}, 100, 10), linear({20, 286}, p.light, {220, 300}, p.dark), ink.colour,
          ink.width);
  const Poly robe = robeShoulders(98);
  c.shape(robe, linear({40, 200}, p.mid, {200, 300}, p.dark), ink.colour, ink.width);
  // The scan lines go on before the collar, so the collar stays unstriped.
  scanLines(c, robe, p);
  // A high collar with the ancients' circuit lines.
  Path collar({78, 176});
  collar.to({96, 220}).to({144, 220}).to({162, 176}).to({168, 230}).quad({120, 250}, {72, 230});
  c.shape(collar.poly(), linear({80, 176}, p.light, {160, 240}, p.mid), ink.colour, ink.width);
  // Each k gives one trace and its mirror at 240 - x. For k = 0 the left trace runs from (70,260)
  // down to (70,272) and bends to (78,280), and the right one runs (170,260), (170,272),
  // (162,280). Later traces step 10 inward and 4 lower.
  for (int k = 0; k < 4; ++k) {
    const double x = 70 + k * 10, y = 272 + k * 4;
    c.stroke(Poly{{x, 260}, {x, y}, {x + 8, y + 8}}, 1.2, p.light, false);
    c.stroke(Poly{{240 - x, 260}, {240 - x, y}, {232 - x, y + 8}}, 1.2, p.light, false);
  }
  // Long hair swept back, and a long beard.
  // White hair from the sides of a bald crown, falling behind the shoulders.
  Path back({120, 76});
  // The hair outline is drawn before ears and face, so the face covers its middle and only the
  // sides and the part below stay visible.
  back.cubic({178, 70}, {184, 110}, {178, 190}).to({62, 190}).cubic({56, 110}, {62, 70}, {120, 76});
  drawHair(c, xf, ink, hair, back.poly(), {}, false);
  drawEars(c, xf, skin, ink, face);
  drawFace(c, xf, skin, ink, face);
  drawNose(c, xf, skin, 152, 9);
  drawEyes(c, xf, ink, eyes, mood);
  drawBrows(c, xf, eyes, mood);
  Path beard({90, 162});
  beard.quad({120, 176}, {150, 162}).quad({152, 200}, {132, 226}).quad({120, 240}, {108, 226});
  beard.quad({88, 200}, {90, 162});
  drawHair(c, xf, ink, hair, beard.poly(), {{{112, 190}, {116, 220}}, {{128, 190}, {124, 220}}},
           false);
  drawMouth(c, xf, skin, ink, {168, 18, false}, mood);
  // The circlet with the lens over one eye that ancient scholars wore.
  c.stroke(arc({120, 100}, 40, 18, 3.3, 6.1), 3.5, p.light, false);
  c.shape(circle({120, 84}, 6), solid(p.light), ink.colour, ink.fine);
  // A second pass of scan lines, clipped this time to the face outline from facePoly, so the
  // stripes also cross the face that was painted over the robe's stripes.
  scanLines(c, facePoly(face), p);
  if (mood == Mood::Angry) {
    // The projection tears: bands slip sideways off the figure.
    const double bands[][3] = {{70, 6, 18}, {146, 4, -14}, {214, 7, 22}, {250, 3, -20}};
    for (const auto& b : bands) {
      c.fill(rect(60 + b[2], b[0], 120, b[1]), solid(p.light));
      c.fill(rect(60 + b[2] + 30, b[0] + 1, 40, b[1] - 2), solid(p.mid));
    }
  }
}

}  // namespace hologram

namespace meryl {

// These constants are shared by backHair, fringe, sadFace and paint in this namespace.
const Ink kInk{rgb(60, 50, 100), 2.4, 1.3};
const Skin kSkin{rgb(236, 236, 250), rgb(196, 196, 226), rgb(250, 250, 255), rgb(220, 170, 200)};
const FaceShape kFace{56, 158, 132, 146, 168, 188, 5};
const EyeLook kEyes{134, 22, 12, 10, 7, rgb(120, 90, 200), true, 20, 3, rgb(170, 160, 210)};
const HairLook kHair{rgb(230, 226, 250), rgb(150, 140, 200), rgb(255, 255, 255)};

// The half-outline sweeps from (120,36) out to (226,300) at the bottom and back to the centre
// line, then is mirrored about x = 120. It is drawn first, so robe and face sit over it.
Poly backHair() {
  Path right({120, 36});
  right.cubic({170, 34}, {196, 80}, {196, 140})
      .cubic({198, 200}, {214, 250}, {226, 300})
      .to({120, 300});
  return symmetric(right.poly(), 120);
}

// The fringe half ends at (120,102) on the centre line after two inward scallops, so the mirrored
// shape meets itself in the middle. It is drawn after the face, so it overlaps the forehead.
Poly fringe() {
  Path right({120, 44});
  right.cubic({160, 42}, {180, 80}, {176, 150})
      .quad({162, 112}, {150, 96})
      .quad({140, 110}, {124, 96});
  right.quad({122, 100}, {120, 102});
  return symmetric(right.poly(), 120);
}

// Downcast eyes for her sorrow: the lids lowered over the calm eyes.
void sadFace(Canvas& c, const Xf& xf) {
  // For each side the eye centre is 120 ± kEyes.spacing. The lid fill covers from 14 above the eye
  // down to an edge that bows to ey + 3, hiding the upper part of the eyes drawn beneath. The brow
  // runs from 22 above the eye at its inner end to 14 above at its outer end, falling 8 units
  // outward.
  for (double dir : {-1.0, 1.0}) {
    const double ex = 120 + dir * kEyes.spacing, ey = kEyes.y;
    Path lid({ex - 14, ey - 14});
    lid.to({ex + 14, ey - 14}).to({ex + 14, ey + 1}).quad({ex, ey + 3}, {ex - 14, ey + 1});
    c.fill(xf(lid.poly()), solid(kSkin.base));
    // The lid line's inner end sits at ey + 1.5 and its outer end at ey - 0.5.
    Path edge({ex - dir * 12, ey + 1.5});
    edge.quad({ex, ey + 4}, {ex + dir * 12, ey - 0.5});
    c.stroke(xf(edge.poly()), xf.w(kInk.width), kInk.colour, false);
    Path brow({ex - dir * 11, ey - 22});
    brow.quad({ex, ey - 20}, {ex + dir * 13, ey - 14});
    c.stroke(xf(brow.poly()), xf.w(2.4), kEyes.brow, false);
  }
  // The mouth's middle rises toward y = 164 between ends at 168, and it is stroked a little wider
  // than kInk.fine.
  Path mouth({111, 168});
  mouth.quad({120, 164}, {129, 168});
  c.stroke(xf(mouth.poly()), xf.w(kInk.fine + 0.4), kInk.colour, false);
  // A tear on her cheek.
  Path tear({100, 146});
  // The tear sits at fixed coordinates left of centre and is not derived from kEyes, so moving the
  // eyes leaves it where it is.
  tear.quad({104, 152}, {101, 156}).quad({97, 152}, {100, 146});
  c.shape(xf(tear.poly()), solid(rgb(200, 230, 255)), kInk.colour, xf.w(1));
}

// Back hair with two strand lines per side comes first, then robe, neckline, gem, neck and face.
// The motes of light are drawn last across the whole 240 by 300 frame, so they lie over the
// figure.
void paint(Canvas& c, Mood mood) {
  const Xf xf;
  drawHair(c, xf, kInk, kHair, backHair(),
           {{{80, 120}, {70, 220}, {60, 296}}, {{160, 120}, {170, 220}, {180, 296}}});
  const Poly robe = robeShoulders(92);
  c.shape(robe, linear({40, 200}, rgb(250, 250, 255), {200, 300}, rgb(160, 160, 210)), kInk.colour,
          kInk.width);
  Path neckline({96, 206});
  neckline.quad({120, 240}, {144, 206});
  c.stroke(neckline.poly(), 3, rgb(190, 170, 90), false);
  c.shape(Poly{{120, 238}, {128, 250}, {120, 262}, {112, 250}}, solid(rgb(160, 120, 230)),
          kInk.colour, kInk.fine);
  drawNeck(c, xf, kSkin, kInk, 14, 170, 212);
  drawFace(c, xf, kSkin, kInk, kFace);
  drawNose(c, xf, kSkin, 152, 4.5);
  // Angry shows sorrow here. The eyes are drawn calm and sadFace paints lids, brows, mouth and
  // tear over them, so drawMouth and, below, drawBrows are skipped for that mood.
  if (mood == Mood::Angry) {
    drawEyes(c, xf, kInk, kEyes, Mood::Calm);
    sadFace(c, xf);
  } else {
    drawEyes(c, xf, kInk, kEyes, mood);
    drawMouth(c, xf, kSkin, kInk, {166, 12, false}, mood);
  }
  drawHair(c, xf, kInk, kHair, fringe(),
           {{{110, 50}, {100, 80}, {94, 110}}, {{130, 50}, {140, 80}, {146, 110}}});
  // For Angry, the brows from sadFace already lie under the fringe. Other moods get their brows
  // after the fringe, on top of it.
  if (mood != Mood::Angry) drawBrows(c, xf, kEyes, mood);
  // A silver circlet with a violet stone.
  c.stroke(arc({120, 90}, 54, 26, 3.4, 6.0), 3, rgb(220, 220, 236), false);
  c.shape(Poly{{120, 58}, {128, 68}, {120, 78}, {112, 68}}, solid(rgb(170, 130, 240)), kInk.colour,
          kInk.fine);
  // Motes of light drift about her.
  stars(c, 0, 0, 240, 300, 26, 71, rgb(200, 190, 255));
}

}  // namespace meryl

namespace cultist {

const Rgb kRobe = rgb(56, 36, 62);
const Skin kSkin{rgb(190, 160, 150), rgb(130, 100, 100), rgb(210, 180, 170), rgb(170, 100, 100)};
const Ink kInk{rgb(20, 10, 20), 2.6, 1.4};

// The sigil is a ring of radius 11 with two horns and a solid centre dot. The horns rise from 6
// either side of and 8 above the centre to tips 12 out and 28 up. At (120,262) the tips land at
// (108,234) and (132,234).
void sigil(Canvas& c, Pt centre, Rgb colour) {
  c.stroke(circle(centre, 11), 2.4, colour, true);
  for (double dir : {-1.0, 1.0}) {
    Path horn({centre.x + dir * 6, centre.y - 8});
    horn.quad({centre.x + dir * 16, centre.y - 18}, {centre.x + dir * 12, centre.y - 28});
    c.stroke(horn.poly(), 2.4, colour, false);
  }
  c.fill(circle(centre, 3.5), solid(colour));
}

// Robe and runes come first and the hood goes over them. Everything inside the hood opening is
// then drawn under a clip to it.
void paint(Canvas& c, Mood mood) {
  const Poly robe = robeShoulders(104);
  c.shape(robe, linear({40, 200}, shade(kRobe, 1.3), {200, 300}, shade(kRobe, 0.5)), kInk.colour,
          kInk.width);
  // Runes down the front edges of the robe.
  for (int k = 0; k < 4; ++k) {
    // There are two runes per row, at x 84 and 156, with rows at y 236, 254, 272 and 290. Each
    // call gets a different integer: 80 to 83 on the left and 90 to 93 on the right.
    glyph(c, {84, 236 + k * 18.0}, 12, 80 + k, rgb(190, 40, 40), 1.3);
    glyph(c, {156, 236 + k * 18.0}, 12, 90 + k, rgb(190, 40, 40), 1.3);
  }
  // The hood is one closed outline starting and ending at (120,20). Its points reach down to y =
  // 236 on both sides, so it overlaps the robe's shoulders.
  Path hood({120, 20});
  hood.cubic({186, 20}, {200, 100}, {190, 170})
      .quad({186, 210}, {206, 236})
      .quad({160, 226}, {150, 214});
  hood.to({90, 214})
      .quad({80, 226}, {34, 236})
      .quad({54, 210}, {50, 170})
      .cubic({40, 100}, {54, 20}, {120, 20});
  c.shape(hood.poly(), linear({60, 20}, shade(kRobe, 1.5), {190, 230}, shade(kRobe, 0.6)),
          kInk.colour, kInk.width);
  // The face inside the hood's shadow: only the jaw catches any light.
  Path opening({120, 70});
  opening.cubic({160, 70}, {166, 130}, {160, 176})
      .quad({140, 204}, {120, 206})
      .quad({100, 204}, {80, 176});
  opening.cubic({74, 130}, {80, 70}, {120, 70});
  const Poly open = opening.poly();
  // The opening is filled dark first, so any area the face gradient leaves uncovered reads as
  // shadow.
  c.fill(open, solid(rgb(16, 8, 18)));
  c.pushClip(open);
  const FaceShape face{80, 150, 136, 142, 172, 200, 8};
  // The face fill starts at the opening's dark colour at y = 150 and reaches kSkin.shadow at y =
  // 200, so only the lower face shows.
  c.fill(facePoly(face), linear({120, 150}, rgb(16, 8, 18), {120, 200}, kSkin.shadow));
  if (mood == Mood::Smile) {
    Path grin({102, 178});
    grin.quad({120, 196}, {140, 176}).quad({120, 186}, {102, 178});
    c.shape(grin.poly(), solid(rgb(230, 220, 200)), kInk.colour, kInk.fine);
  } else {
    c.stroke(Poly{{108, 184}, {132, 184}}, 1.6, kInk.colour, false);
  }
  // Angry gets a red glow; every other mood gets orange.
  const Rgb glow = mood == Mood::Angry ? rgb(255, 60, 40) : rgb(250, 150, 60);
  for (double dir : {-1.0, 1.0}) {
    // The eyes sit at (100,136) and (140,136). For Angry the rays go down first and the slit over
    // them. The slit is then a triangle pointing outward, for the right eye (130,132), (150,135),
    // (132,139). Other moods use a flat ellipse.
    const Pt eye{120 + dir * 20, 136};
    if (mood == Mood::Angry) rays(c, eye, 5, 22, 8, 0.08, rgb(200, 30, 20), 0.3);
    const Poly slit = mood == Mood::Angry ? Poly{{eye.x - dir * 10, eye.y - 4},
                                                 {eye.x + dir * 10, eye.y - 1},
                                                 {eye.x - dir * 8, eye.y + 3}}
                                          : ellipse(eye, 9, 3);
    c.fill(slit, solid(glow));
  }
  // popClip comes before the outline stroke, so the rim of the opening is not limited by the clip.
  c.popClip();
  c.stroke(open, kInk.width, kInk.colour, true);
  sigil(c, {120, 262}, rgb(220, 180, 80));
}

}  // namespace cultist

}  // namespace

// Each of these three functions forwards to the paint in its namespace. The anonymous namespace
// keeps those helpers and constants internal to this file.
void paintHologram(Canvas& c, Mood mood) { hologram::paint(c, mood); }
void paintMerylSpirit(Canvas& c, Mood mood) { meryl::paint(c, mood); }
void paintCultist(Canvas& c, Mood mood) { cultist::paint(c, mood); }

}  // namespace art::story
