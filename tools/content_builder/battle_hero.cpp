// The hero in battle, as in his portraits: spiky brown hair, stubble and the
// scar; in the ruin a red bandana, dark shirt, olive vest with the rifle
// sling, khaki trousers and boots; on holiday in town sunglasses pushed up
// into his hair, the red flowered shirt, jeans and white sneakers.
#include <cmath>

#include "battle_figures.h"
#include "battle_kit.h"

namespace art::battle {
namespace {

// The fields follow FaceLook order: skin, shadow, iris, brow, a brow weight of 1.7 against the
// default 1.6, no lashes and stubble on. drawScar takes its tint from this skin.
const FaceLook kFace{
    rgb(226, 170, 128), rgb(188, 126, 90), rgb(96, 74, 40), rgb(46, 30, 22), 1.7, false, true};
const Rgb kHair = rgb(92, 62, 42), kHairDark = rgb(40, 26, 20);
const Rgb kBandana = rgb(184, 32, 30);

// The hair outline is in the head frame, with negative y above the skull centre. Its points
// alternate between tips and notches so the edge zigzags into spikes, and it also clips the
// highlight and strands.
Poly hairMass() {
  return {{-14, -6}, {-18, -12}, {-13, -15}, {-17, -23}, {-9, -20}, {-8, -30},  {-2, -22}, {3, -31},
          {6, -22},  {14, -28},  {12, -19},  {21, -21},  {15, -13}, {22, -8},   {15, -5},  {17, 2},
          {12, 3},   {12.5, 9},  {9, 5},     {10, -4},   {4, -8},   {-4, -9.5}, {-9, -8}};
}

void drawHair(Canvas& c, const Place& head) {
  const Poly mass = head(hairMass());
  c.fill(mass, linear(head({-10, -28}), kHair, head({14, 6}), kHairDark));
  // The outline is drawn only after popClip, so it lies over the clipped ends of the highlight and
  // strand strokes.
  c.pushClip(mass);
  c.stroke(head(arc({0, -8}, 12, 12, 3.6, 5.0)), 2.4, rgb(140, 100, 70), false);
  for (const Poly& s : {Poly{{-6, -12}, {-6, -22}}, Poly{{2, -12}, {4, -24}},
                        Poly{{8, -10}, {14, -20}}, Poly{{10, -4}, {17, -7}}}) {
    c.stroke(head(s), 0.9, shade(kHairDark, 0.9), false);
  }
  c.popClip();
  c.stroke(mass, kPen.line, kPen.ink, true);
}

// The bandana's tails stream back harder the more he throws himself forward.
void drawBandanaTails(Canvas& c, const Place& head, double flutter) {
  // flutter comes from j.lean * 2.5. At a lean of 0 the tips lift by 4; at a lean of 0.4 flutter
  // is 1 and they lift by 10.
  const double lift = -4 - 6 * flutter;
  // There are two tails; the second sits lower by dy = 5 (scaled 1.4 at the tip and 0.3 at the
  // knot) and is darker.
  for (int k = 0; k < 2; ++k) {
    const double dy = k * 5;
    Path tail({12, -10 + dy * 0.3});
    tail.quad({20, -10 + lift * 0.3 + dy}, {27, -6 + lift + dy * 1.4});
    tail.to({26, -2 + lift + dy * 1.4});
    tail.quad({19, -5 + dy}, {12, -6 + dy * 0.3});
    part(c, head(tail.poly()), shade(kBandana, k ? 0.7 : 0.85));
  }
}

void drawBandana(Canvas& c, const Place& head) {
  const Poly band = head({{-15.5, -12.5}, {13.5, -13}, {14, -7.5}, {-14.5, -6.5}});
  part(c, band, kBandana);
  for (double x : {-11.0, -4.0, 3.0, 10.0}) {
    c.fill(head(circle({x, -9.8}, 0.9)), solid(rgb(240, 220, 200)));
  }
  part(c, head(ellipse({14, -9.5}, 2.8, 3.4)), shade(kBandana, 0.8));
}

void drawSunglasses(Canvas& c, const Place& head) {
  c.stroke(head(Poly{{-12, -19}, {4, -22}, {12, -17}}), 1.4, rgb(24, 24, 28), false);
  // The lenses sit at y near -20, well above the eyes at -0.5, so the glasses read as pushed up
  // into the hair.
  for (const Pt& centre : {Pt{-11, -19.5}, Pt{-2, -21.5}}) {
    const Poly lens = head(ellipse(centre, 4.2, 2.8, -0.2));
    c.fill(lens, linear(head({centre.x - 3, centre.y - 2}), rgb(80, 120, 150),
                        head({centre.x + 3, centre.y + 2}), rgb(20, 26, 40)));
    c.stroke(lens, 1.2, rgb(20, 20, 24), true);
  }
}

void drawScar(Canvas& c, const Place& head) {
  c.stroke(head(Poly{{-9, 4}, {-6, 8}}), 1.1, shade(kFace.skin, 1.12), false);
}

// The draw order sets the layering: the neck goes behind everything, and the tails come before the
// face so they trail behind the head. The scar lies on the skin, the hair goes over the face and
// the headgear comes last over the hair.
void drawHead(Canvas& c, const Joints& j, bool onLeave) {
  const Place head = headPlace(j);
  drawNeck(c, j, kFace.skin);
  if (!onLeave) drawBandanaTails(c, head, j.lean * 2.5);
  drawFace(c, head, kFace, j.face);
  drawScar(c, head);
  drawHair(c, head);
  if (onLeave) {
    drawSunglasses(c, head);
  } else {
    drawBandana(c, head);
  }
}

// The field gear: dark shirt, olive vest, sling and belt.
void drawFieldBody(Canvas& c, const Joints& j) {
  const Place torso = torsoPlace(j);
  const Rgb olive = rgb(98, 106, 58);
  part(c, torso(hipsPoly()), rgb(120, 110, 78));
  const Poly chest = torso(torsoPoly());
  part(c, chest, rgb(64, 66, 72));
  // The vest panels, pockets and sling are clipped to the chest. The belt and buckle come after
  // popClip so they overhang its outline.
  c.pushClip(chest);
  for (const Poly& panel : {Poly{{-22, -2}, {-9, -2}, {-9, -66}, {-22, -60}},
                            Poly{{-3, -2}, {22, -2}, {22, -68}, {4, -72}, {-3, -56}}}) {
    part(c, torso(panel), olive);
  }
  for (double x : {0.0, 9.0}) {
    part(c, torso(rect(x, -24, 8, 10)), shade(olive, 0.9), kPen.fine);
    part(c, torso(rect(x - 0.5, -26, 9, 3.5)), shade(olive, 1.05), kPen.fine);
  }
  part(c, torso({{10, -72}, {16, -68}, {-16, -8}, {-22, -12}}), rgb(110, 80, 50));
  c.popClip();
  c.stroke(chest, kPen.line, kPen.ink, true);
  part(c, torso(rect(-16.5, -6, 32, 5)), rgb(84, 60, 40));
  part(c, torso(rect(-8, -6.5, 6, 6)), rgb(200, 190, 150), kPen.fine);
}

// The holiday shirt: red with white flowers, open at the neck.
void drawHolidayBody(Canvas& c, const Joints& j) {
  const Place torso = torsoPlace(j);
  part(c, torso(hipsPoly()), rgb(70, 96, 150));
  const Poly chest = torso(torsoPoly());
  part(c, chest, rgb(214, 50, 44));
  c.pushClip(chest);
  const Pt flowers[] = {{-12, -54}, {6, -60}, {-4, -38}, {12, -42},
                        {-13, -22}, {3, -18}, {14, -10}, {-6, -6}};
  for (const Pt& f : flowers) {
    // 1.2566 is 2π/5, so the five petals sit 72 degrees apart around each flower centre.
    for (int k = 0; k < 5; ++k) {
      c.fill(torso(rotate(ellipse({f.x, f.y - 1.6}, 1.2, 1.8), f, k * 1.2566)),
             solid(rgb(252, 240, 226)));
    }
    c.fill(torso(circle(f, 0.7)), solid(rgb(250, 200, 60)));
  }
  // A triangle of skin forms the open collar, drawn inside the clip so it stays within the shirt.
  part(c, torso({{-10, -71}, {2, -71}, {-3, -56}}), kFace.skin, kPen.fine);
  c.popClip();
  c.stroke(chest, kPen.line, kPen.ink, true);
}

LimbLook fieldLimbs() {
  LimbLook l;
  l.upperArm = rgb(64, 66, 72);
  l.forearm = kFace.skin;
  l.hand = rgb(44, 42, 44);
  l.cuff = rgb(44, 42, 44);
  l.thigh = l.shin = rgb(120, 110, 78);
  l.boot = rgb(66, 48, 34);
  return l;
}

LimbLook holidayLimbs() {
  LimbLook l;
  l.upperArm = rgb(214, 50, 44);
  l.forearm = l.hand = kFace.skin;
  l.thigh = l.shin = rgb(70, 96, 150);
  // These are white sneakers with a red top band. No cuff is set, so the bare forearm runs
  // straight into the bare hand.
  l.boot = rgb(232, 232, 226);
  l.bootTop = rgb(200, 40, 40);
  return l;
}

}  // namespace

Figure hero(bool onLeave) {
  Figure f;
  // The look is picked once and copied into the leg and arm lambdas, so the returned Figure keeps
  // no reference into this call.
  const LimbLook limbs = onLeave ? holidayLimbs() : fieldLimbs();
  f.leg = [limbs](Canvas& c, const Joints& j, Side s) { drawLeg(c, j, s, limbs); };
  f.arm = [limbs](Canvas& c, const Joints& j, Side s) { drawArm(c, j, s, limbs); };
  f.body = onLeave ? drawHolidayBody : drawFieldBody;
  f.head = [onLeave](Canvas& c, const Joints& j) { drawHead(c, j, onLeave); };
  return f;
}

}  // namespace art::battle
