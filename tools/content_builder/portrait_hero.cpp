// The hero: a soldier of fortune with spiky hair and a stubbled jaw, in field
// gear for the main game and in a loud holiday shirt for the side story.
#include "portraits.h"

namespace art {
namespace {

// Default Ink, so the outlines use the kit's standard colour and widths.
const Ink kInk{};
const Skin kSkin{rgb(226, 170, 128), rgb(188, 126, 90), rgb(242, 198, 158), rgb(200, 110, 100)};
// In field order: crown at y 50; cheeks out to x 166 at y 126; jaw at x 155, y 170; chin at y 193
// with half-width 13.
const FaceShape kFace{50, 166, 126, 155, 170, 193, 13};
// Eyes at y 128, each 23 from the centre line, opening half-width 12 and height 9, iris radius 6,
// no lashes, brow 14 above the eye and 5 thick.
const EyeLook kEyes{128, 23, 12, 9, 6, rgb(96, 74, 40), false, 14, 5, rgb(46, 30, 22)};
// smirk is set, so the Smile mood draws the lopsided grin instead of the open mouth.
const MouthLook kMouth{169, 24, true};
const HairLook kHair{rgb(92, 62, 42), rgb(40, 26, 20), rgb(140, 100, 70)};

// The spiky hair outline in design coordinates. It runs from the left temple up over the crown
// spikes, down the right side, and back along the zigzag fringe.
Poly hairMass() {
  return {{72, 124},  {66, 96},  {60, 74},   {44, 62},   {64, 54},   {56, 34},  {80, 38},
          {86, 16},   {106, 30}, {122, 8},   {136, 28},  {158, 14},  {160, 38}, {186, 32},
          {176, 56},  {196, 64}, {178, 80},  {174, 124}, {165, 122}, {163, 98}, {153, 90},
          {147, 106}, {139, 88}, {127, 104}, {117, 86},  {105, 102}, {99, 86},  {87, 100},
          {81, 90},   {78, 98},  {77, 122}};
}

// Open strands; drawHair clips them to the mass, so ends past the outline are hidden.
std::vector<Poly> hairStrands() {
  return {{{80, 60}, {96, 40}, {104, 34}},
          {{112, 58}, {120, 30}, {122, 14}},
          {{140, 56}, {150, 36}, {156, 20}},
          {{160, 70}, {176, 56}, {186, 40}},
          {{96, 80}, {104, 66}},
          {{132, 78}, {138, 64}}};
}

// Both shadows are clipped to the face, so the beard shape, which reaches from cheek to below the
// chin, only tints skin. The thin second shape just above the mouth line darkens the upper lip.
void drawStubble(Canvas& c, const Xf& xf) {
  const Poly face = xf(facePoly(kFace));
  Path beard({84, 150});
  beard.cubic({92, 176}, {104, 200}, {120, 200});
  beard.cubic({136, 200}, {148, 176}, {156, 150});
  beard.quad({140, 176}, {120, 180});
  beard.quad({100, 176}, {84, 150});
  castShadow(c, face, xf(beard.poly()), mix(kSkin.base, rgb(90, 80, 80), 0.22));
  Path lip({104, 166});
  lip.quad({120, 160}, {136, 166});
  lip.to({134, 167});
  lip.quad({120, 163}, {106, 167});
  castShadow(c, face, xf(lip.poly()), mix(kSkin.base, rgb(90, 80, 80), 0.25));
}

void drawScar(Canvas& c, const Xf& xf) {
  const Poly scar{{84, 138}, {92, 150}};
  c.stroke(xf(scar), xf.w(2), shade(kSkin.base, 1.12), false);
  for (double t : {0.3, 0.7}) {
    // Points 30% and 70% along the scar; for t = 0.3 that is (86.4, 141.6). Each stitch runs 3
    // either side of it across the scar.
    const Pt p{84 + 8 * t, 138 + 12 * t};
    c.stroke(xf(Poly{{p.x - 3, p.y + 1.5}, {p.x + 3, p.y - 1.5}}), xf.w(1), kSkin.shadow, false);
  }
}

void drawBandana(Canvas& c, const Xf& xf) {
  const Rgb red = rgb(184, 32, 30);
  Path tail1({172, 76});
  // The two tails hang off the right side at about x 172. tail2 is drawn first and darker, so
  // tail1 lies over it.
  tail1.quad({196, 78}, {216, 96}).to({210, 104}).quad({192, 90}, {170, 88});
  Path tail2({172, 80});
  tail2.quad({190, 96}, {202, 122}).to({194, 124}).quad({184, 104}, {168, 90});
  c.shape(xf(tail2.poly()), solid(shade(red, 0.7)), kInk.colour, xf.w(kInk.width));
  c.shape(xf(tail1.poly()), solid(shade(red, 0.85)), kInk.colour, xf.w(kInk.width));
  Path band({62, 76});
  band.quad({120, 50}, {178, 76}).to({177, 92}).quad({120, 68}, {63, 92});
  // The band is painted after the tails so it covers their roots.
  c.fill(xf(band.poly()), linear(xf({70, 60}), shade(red, 1.15), xf({170, 90}), shade(red, 0.75)));
  c.pushClip(xf(band.poly()));
  // Four dots along y 72, clipped so any dot crossing the band's curved edges is trimmed.
  for (double x : {80.0, 104.0, 128.0, 152.0})
    c.fill(xf(circle({x, 72}, 2.2)), solid(rgb(240, 220, 200)));
  c.popClip();
  // The outline follows the clipped dots so the ink covers their cut edges; the knot comes last,
  // over the band's end.
  c.stroke(xf(band.poly()), xf.w(kInk.width), kInk.colour, true);
  c.shape(xf(ellipse({175, 82}, 7, 9)), solid(shade(red, 0.8)), kInk.colour, xf.w(kInk.width));
}

void drawSunglasses(Canvas& c, const Xf& xf) {
  c.stroke(xf(Poly{{72, 70}, {96, 58}, {144, 58}, {168, 70}}), xf.w(3), rgb(30, 30, 34), false);
  for (double dir : {-1.0, 1.0}) {
    // dir −1 puts a lens at x 100 and +1 at x 140, with the ±0.08 tilt mirrored.
    const Poly lens = xf(ellipse({120 + dir * 20, 60}, 15, 10, dir * 0.08));
    c.fill(lens, linear(xf({100, 50}), rgb(70, 110, 140), xf({140, 70}), rgb(20, 26, 40)));
    c.pushClip(lens);
    // The reflection streak is clipped to its lens.
    c.stroke(xf(Poly{{120 + dir * 20 - 12, 62}, {120 + dir * 20 + 2, 50}}), xf.w(3),
             rgb(170, 210, 230), false);
    c.popClip();
    // The rim is stroked after the fill and streak, covering the streak's clipped ends.
    c.stroke(lens, xf.w(2.4), rgb(24, 24, 28), true);
  }
}

// The head from the neck up; bandana for the field, sunglasses on leave.
void drawHead(Canvas& c, const Xf& xf, Mood mood, bool onLeave) {
  // The neck comes first so the face drawn later covers its top edge.
  drawNeck(c, xf, kSkin, kInk, 22, 160, 222);
  // The face outline moved down 14 and clipped to a rectangle over the neck paints the shadow
  // under the chin.
  castShadow(c, xf(rect(96, 160, 48, 62)), xf(translate(facePoly(kFace), 0, 14)),
             shade(kSkin.shadow, 0.88));
  drawEars(c, xf, kSkin, kInk, kFace);
  drawFace(c, xf, kSkin, kInk, kFace);
  // Stubble and scar go after the face fill but before the features, so the eyes, nose and mouth
  // draw over them.
  drawStubble(c, xf);
  drawScar(c, xf);
  drawNose(c, xf, kSkin, 152, 9);
  drawEyes(c, xf, kInk, kEyes, mood);
  drawBrows(c, xf, kEyes, mood);
  drawMouth(c, xf, kSkin, kInk, kMouth, mood);
  // Hair comes after the features so the fringe covers the forehead; the headgear is drawn last,
  // on top of the hair.
  drawHair(c, xf, kInk, kHair, hairMass(), hairStrands());
  if (onLeave) {
    drawSunglasses(c, xf);
  } else {
    drawBandana(c, xf);
  }
}

// Right half of the torso, from the neck at x 120 out to the shoulder and down to the frame bottom
// at y 300, mirrored about x 120. neckY only sets where the centre line starts.
Poly shoulders(double neckY) {
  Path right({120, neckY});
  right.to({144, 206})
      .cubic({170, 214}, {196, 220}, {212, 236})
      .quad({228, 252}, {234, 300})
      .to({120, 300});
  return symmetric(right.poly(), 120);
}

void drawFieldGear(Canvas& c, const Xf& xf) {
  const Rgb olive = rgb(98, 106, 58);
  const Poly shirt = xf(shoulders(214));
  c.shape(shirt, linear(xf({60, 210}), rgb(70, 72, 78), xf({200, 300}), rgb(30, 31, 36)),
          kInk.colour, xf.w(kInk.width));
  Path collar({96, 208});
  collar.quad({120, 232}, {144, 208});
  c.stroke(xf(collar.poly()), xf.w(3), rgb(24, 24, 28), false);
  // Dog tags on a ball chain.
  Path chain({100, 212});
  chain.quad({112, 244}, {124, 250});
  c.stroke(xf(chain.poly()), xf.w(1.4), rgb(190, 190, 196), false);
  Path vestRight({146, 208});
  vestRight.cubic({170, 214}, {190, 220}, {200, 232})
      .quad({204, 262}, {208, 300})
      .to({136, 300})
      .to({136, 258});
  vestRight.quad({140, 230}, {146, 208});
  // The vest is two separate halves, the right one and its mirror about x 120, leaving a gap
  // between x 104 and 136 where the shirt shows.
  for (const Poly& half : {vestRight.poly(), mirrorX(vestRight.poly(), 120)}) {
    c.shape(xf(half), linear(xf({60, 210}), shade(olive, 1.15), xf({190, 300}), shade(olive, 0.75)),
            kInk.colour, xf.w(kInk.width));
  }
  for (double dir : {-1.0, 1.0}) {
    // Pockets at x 148 and 62 mirror each other about 120: 120 − (178 − 120) = 62. Each gets a
    // flap over its top and a button at its middle.
    const double x = dir > 0 ? 148 : 62;
    c.shape(xf(rect(x, 262, 30, 30)), solid(shade(olive, 0.9)), kInk.colour, xf.w(kInk.fine));
    c.shape(xf(rect(x - 1, 258, 32, 10)), solid(shade(olive, 1.05)), kInk.colour, xf.w(kInk.fine));
    c.fill(xf(circle({x + 15, 264}, 2)), solid(rgb(40, 40, 36)));
  }
  // Two tags offset by 4; the second is drawn later and darker, so it overlaps the first.
  c.shape(xf(Poly{{118, 246}, {130, 246}, {130, 262}, {118, 262}}), solid(rgb(200, 204, 210)),
          kInk.colour, xf.w(kInk.fine));
  c.shape(xf(Poly{{122, 250}, {133, 250}, {133, 266}, {122, 266}}), solid(rgb(176, 180, 188)),
          kInk.colour, xf.w(kInk.fine));
  // The rifle sling across the chest.
  Poly sling{{56, 222}, {74, 216}, {186, 300}, {162, 300}};
  // The sling runs from the left shoulder to the lower right, drawn over the vest and tags; the
  // buckle follows on top.
  c.shape(xf(sling), linear(xf({60, 220}), rgb(110, 80, 50), xf({180, 300}), rgb(70, 50, 30)),
          kInk.colour, xf.w(kInk.width));
  c.shape(xf(rect(112, 268, 18, 12)), solid(rgb(150, 150, 150)), kInk.colour, xf.w(kInk.fine));
}

void drawHibiscus(Canvas& c, const Xf& xf, Pt centre, double r) {
  for (int k = 0; k < 5; ++k) {
    // Each petal is an ellipse above the centre rotated by k·1.2566 rad, about 2π/5, so five
    // petals spread evenly around it.
    const Poly petal =
        rotate(ellipse({centre.x, centre.y - r * 0.55}, r * 0.42, r * 0.6), centre, k * 1.2566);
    c.fill(xf(petal), solid(rgb(252, 240, 226)));
  }
  c.fill(xf(circle(centre, r * 0.22)), solid(rgb(250, 200, 60)));
}

void drawHolidayShirt(Canvas& c, const Xf& xf) {
  const Poly body = xf(shoulders(214));
  // Flowers and leaves are clipped to the shirt, and the outline is stroked afterwards to cover
  // their cut edges.
  c.fill(body, linear(xf({60, 210}), rgb(214, 50, 44), xf({200, 300}), rgb(140, 24, 28)));
  c.pushClip(body);
  const Pt flowers[] = {{40, 250},  {78, 282},  {70, 232},  {166, 240},
                        {200, 276}, {150, 292}, {212, 236}, {28, 294}};
  // All flowers are drawn before any leaves, so each leaf, 14 right of and 10 below its flower,
  // lies over the petals.
  for (const Pt& f : flowers) drawHibiscus(c, xf, f, 13);
  for (const Pt& f : flowers) {
    c.fill(xf(ellipse({f.x + 14, f.y + 10}, 7, 3, 0.5)), solid(rgb(40, 130, 70)));
  }
  c.popClip();
  c.stroke(body, xf.w(kInk.width), kInk.colour, true);
  // Open collar showing the chest.
  Path chest({102, 210});
  // An open V of skin from the collar at x 102–138 down to a point at (120, 262).
  chest.to({138, 210}).quad({132, 240}, {120, 262}).quad({108, 240}, {102, 210});
  c.shape(xf(chest.poly()), linear(xf({110, 210}), kSkin.base, xf({130, 262}), kSkin.shadow),
          kInk.colour, xf.w(kInk.fine));
  for (double dir : {-1.0, 1.0}) {
    // One lapel per side, mirrored by dir.
    Path lapel({120 + dir * 18, 208});
    lapel.to({120 + dir * 40, 216}).to({120 + dir * 16, 262}).to({120 + dir * 2, 264});
    lapel.quad({120 + dir * 12, 240}, {120 + dir * 18, 208});
    c.shape(xf(lapel.poly()), solid(rgb(228, 70, 60)), kInk.colour, xf.w(kInk.fine + 0.4));
  }
  Path necklace({104, 214});
  necklace.quad({120, 250}, {136, 214});
  c.stroke(xf(necklace.poly()), xf.w(1.6), rgb(240, 230, 200), false);
  // The pendant's top at y 232 is the necklace's lowest point: 0.25·214 + 0.5·250 + 0.25·214.
  c.shape(xf(Poly{{116, 232}, {124, 232}, {120, 242}}), solid(rgb(250, 250, 250)), kInk.colour,
          xf.w(1));
}

}  // namespace

// A default Xf draws at design scale. The clothes go first so the neck and chin lie over the
// collar.
void paintHero(Canvas& c, Mood mood) {
  const Xf xf;
  drawFieldGear(c, xf);
  drawHead(c, xf, mood, false);
}

void paintHeroOnLeave(Canvas& c, Mood mood) {
  const Xf xf;
  // Same order as paintHero, with the holiday shirt and sunglasses instead of field gear and
  // bandana.
  drawHolidayShirt(c, xf);
  drawHead(c, xf, mood, true);
}

}  // namespace art
