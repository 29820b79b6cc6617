/*
 * Draws one person sprite from a PersonLook and a PersonPose by layering legs, arms, torso, head,
 * hat and weapon through a Sprite. drawPerson is the only function outside the anonymous
 * namespace. It scales the figure by height and places the hip and feet. It then hands a Sprite
 * turned by the lean to everything above the legs, and one turned further by the head tilt to
 * drawHead. The helpers only draw, so call order alone decides what covers what: back limbs first
 * at dim 0.78, then the front arm, weapon and hand last. Many helpers check the bones flag and
 * swap flesh and clothing for bone shapes.
 */
#include "battle_side_person.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art::foe {
namespace {

constexpr double kPi = std::numbers::pi;
// Limb segment lengths in design units; knee() relies on the thigh and shin being equal.
constexpr double kThigh = 44, kShin = 44, kUpperArm = 29, kForearm = 27;

// The knee between hip and foot, bent forwards.
Pt knee(Pt hip, Pt foot) {
  // Clamping the hip-to-foot distance half a unit short of the full leg keeps the acos argument
  // below 1, so a foot out of reach gives a nearly straight leg rather than NaN.
  const double d = std::min(std::hypot(foot.x - hip.x, foot.y - hip.y), kThigh + kShin - 0.5);
  const double toFoot = std::atan2(foot.y - hip.y, foot.x - hip.x);
  // With equal segments the hip-knee-foot triangle is isosceles, so the thigh sits acos(d/88) off
  // the hip-foot line. Subtracting that turns it anticlockwise on screen, towards the right the
  // figure faces. Example: front hip (5,-90) and foot (19.2,-5) give d≈86.2 and an offset of about
  // 0.20 rad.
  return along(hip, toFoot - std::acos(d / (kThigh + kShin)), kThigh);
}

void leg(const Sprite& s, const PersonLook& l, Pt hip, Pt foot, double dim) {
  // Skeletons take bone white and a fixed 6-unit width whatever the bulk; otherwise trousers are
  // 17 units wide at bulk 1.
  const Rgb cloth = shade(l.bones ? kBoneWhite : l.legs, dim);
  const double w = l.bones ? 6 : 17 * l.bulk;
  const Pt k = knee(hip, foot);
  s.limb({hip, k, foot}, w, cloth);
  // Skeletons get a knee knob and a foot bone and return before the shoe is drawn.
  if (l.bones) {
    s.shape(circle(k, 4.5), solid(cloth), kFine);
    s.shape(ellipse({foot.x + 5, foot.y + 1}, 9, 3.5), solid(cloth), kFine);
    return;
  }
  s.shape(ellipse({foot.x + 5, foot.y}, 11, 5.5), solid(shade(l.shoes, dim)), kLine);
}

Rgb sleeve(const PersonLook& l) {
  if (l.bones) return kBoneWhite;
  // Tank tops and rags leave the arm bare, so the limb takes the skin colour.
  return l.top == Top::TankTop || l.top == Top::Rags ? l.skin : l.topColour;
}

struct Arm {
  Pt shoulder, elbow, hand;
};

Arm arm(Pt shoulder, double upper, double fore) {
  // Both angles are absolute screen angles, not relative to the parent segment: the elbow lies
  // kUpperArm from the shoulder at upper, and the hand kForearm from the elbow at fore.
  const Pt elbow = along(shoulder, upper, kUpperArm);
  return {shoulder, elbow, along(elbow, fore, kForearm)};
}

void drawArm(const Sprite& s, const PersonLook& l, const Arm& a, double dim) {
  const double w = l.bones ? 6 : 13 * l.bulk;
  s.limb({a.shoulder, a.elbow, a.hand}, w, shade(sleeve(l), dim));
  // Rags keep a torn stub of sleeve. It is a strip 12 units along the upper arm's direction, 2
  // units wider than the arm so it shows around it.
  if (l.top == Top::Rags && !l.bones) {
    s.limb({a.shoulder,
            along(a.shoulder, std::atan2(a.elbow.y - a.shoulder.y, a.elbow.x - a.shoulder.x), 12)},
           w + 2, shade(l.topColour, dim));
  }
}

void drawHand(const Sprite& s, const PersonLook& l, Pt hand, double dim) {
  const Rgb skin = shade(l.bones ? kBoneWhite : l.skin, dim);
  // Hand radius grows with the square root of bulk, so bulk 1.44 gives 6.6 rather than 7.9.
  s.shape(circle(hand, l.bones ? 4 : 5.5 * std::sqrt(l.bulk)), solid(skin), kFine + 0.3);
}

Poly torsoPoly(const PersonLook& l, Pt hip) {
  const double b = l.bulk, y = hip.y;
  // Shoulder and chest x values scale with bulk while the waist stays at ±12, so a heavier build
  // widens only the upper torso; at bulk 1 the shoulders span -15 to 13.
  Path p({-15 * b, y - 48});
  p.quad({0, y - 54}, {13 * b, y - 48})
      .quad({19 * b, y - 36}, {12 * b, y - 14})
      .to({12, y + 4})
      .to({-12, y + 4})
      .to({-12, y - 14})
      .quad({-19 * b, y - 32}, {-15 * b, y - 48});
  return p.poly();
}

void drawTorso(const Sprite& s, const PersonLook& l, Pt hip) {
  const Poly torso = torsoPoly(l, hip);
  const double y = hip.y, b = l.bulk;
  // Skeletons draw a spine, four ribs 8 units apart and a pelvis, then return before any clothing,
  // belt or chains.
  if (l.bones) {
    // Spine and ribs.
    s.limb({{-2, y}, {-3, y - 50}}, 5, kBoneWhite);
    for (int r = 0; r < 4; ++r) {
      Path rib({-3, y - 44 + r * 8.0});
      rib.quad({10, y - 48 + r * 8.0}, {9, y - 36 + r * 7.0});
      s.limb(rib.poly(), 3.2, kBoneWhite);
    }
    s.shape(ellipse({0, y - 2}, 13, 6), solid(kBoneWhite), kFine);
    return;
  }
  s.body(torso, l.topColour);
  // Clipping to the torso outline keeps each top's details inside the body; the popClip after the
  // switch must pair with this push.
  s.pushClip(torso);
  switch (l.top) {
    case Top::TankTop:
      // Bare shoulders above the vest.
      s.fill(
          Poly{{-20, y - 60}, {20, y - 60}, {20, y - 46}, {6, y - 40}, {-6, y - 44}, {-20, y - 44}},
          lit(torso, l.skin));
      break;
    case Top::Jacket:
      s.fill(Poly{{6 * b, y - 50}, {14 * b, y - 46}, {12, y}, {4, y}}, solid(l.shirt));
      s.stroke({{6 * b, y - 50}, {4, y}}, 2.2, shade(l.topColour, 0.6));
      break;
    case Top::Hoodie:
      s.shape(ellipse({-3, y - 30}, 9, 6), lit(torso, shade(l.topColour, 0.9)), kFine);
      s.stroke({{6, y - 50}, {8, y - 34}}, 1.6, rgb(240, 235, 225));
      break;
    case Top::Uniform:
      s.fill(rect(-20, y - 52, 40, 5), solid(shade(l.topColour, 0.7)));
      s.shape(Poly{{4, y - 38}, {10, y - 38}, {10, y - 31}, {7, y - 29}, {4, y - 31}},
              solid(rgb(220, 190, 80)), kFine);
      s.stroke({{-2, y - 48}, {6, y - 26}}, 2.5, shade(l.topColour, 0.65));
      break;
    case Top::Suit:
      s.fill(Poly{{3 * b, y - 51}, {14 * b, y - 47}, {8, y - 22}}, solid(l.shirt));
      s.shape(Poly{{9 * b, y - 48}, {11 * b, y - 47}, {10, y - 28}, {8, y - 30}},
              solid(rgb(170, 30, 40)), kFine);
      s.stroke({{3 * b, y - 51}, {8, y - 22}, {6, y}}, 1.6, shade(l.topColour, 0.5));
      break;
    // The poncho's cape comes from drawPoncho, which drawPerson calls after the head, so nothing
    // is added here.
    case Top::Poncho:
      break;
    case Top::Camo:
      // Nine blotches take position, size and tilt from scatter, using a different second argument
      // for each property. Odd k is shaded to 0.62 and even k to 1.35 of the top colour.
      for (int k = 0; k < 9; ++k) {
        const Pt c{-16 + 32 * scatter(k, 3), y - 50 + 52 * scatter(k, 4)};
        s.fill(ellipse(c, 5 + 3 * scatter(k, 5), 3 + 2 * scatter(k, 6), scatter(k, 7) * 3),
               solid(shade(l.topColour, k % 2 ? 0.62 : 1.35)));
      }
      break;
    case Top::Rags:
      // Three darkened skin patches step 9 units across and alternate 9 units down and back up.
      for (int k = 0; k < 3; ++k) {
        s.fill(ellipse({-8 + 9.0 * k, y - 22 + 9.0 * (k % 2)}, 4, 6, 0.4),
               solid(shade(l.skin, 0.8)));
      }
      break;
  }
  s.popClip();
  // Every top but the poncho gets a belt with a buckle, drawn after the clip is removed so it can
  // reach a unit past the ±12 waist.
  if (l.top != Top::Poncho) {
    s.shape(rect(-13, y - 6, 26, 6), solid(rgb(40, 32, 26)), kFine);
    s.shape(rect(6, y - 6, 5, 6), solid(rgb(200, 180, 110)), kFine);
  }
  if (l.chains) {
    Path chain({-10, y - 50});
    chain.quad({4, y - 30}, {12, y - 48});
    s.stroke(chain.poly(), 2.4, rgb(200, 200, 210));
  }
}

void drawPoncho(const Sprite& s, const PersonLook& l, Pt hip) {
  const double y = hip.y;
  Poly cape{{-4, y - 54}, {8, y - 54},  {28, y - 14}, {14, y - 8},
            {0, y - 2},   {-14, y - 8}, {-26, y - 14}};
  s.body(cape, l.topColour);
  // Three stripes, each 3 units lower and narrower than the last; only the middle one (k == 1)
  // takes the second colour.
  for (int k = 0; k < 3; ++k) {
    s.stroke({{-20.0 + 6 * k, y - 18 + 3.0 * k}, {18.0 - 4 * k, y - 16 + 3.0 * k}}, 2.4,
             k == 1 ? rgb(220, 190, 90) : rgb(170, 50, 40));
  }
}

void drawHat(const Sprite& s, const PersonLook& l, Pt c) {
  const Rgb h = l.hatColour;
  switch (l.hat) {
    case Headwear::None:
      break;
    case Headwear::Mohawk: {
      Poly crest{{c.x - 10, c.y - 6}};
      // Each of the seven steps adds a point at radius 14 and one at radius 25 slightly further
      // round, making seven spikes. The angles run from 1.05π to 1.83π, the upper side of the head
      // in this clockwise screen system.
      for (int k = 0; k <= 6; ++k) {
        const double a = kPi * (1.05 + 0.13 * k);
        crest.push_back({c.x + 14 * std::cos(a), c.y + 14 * std::sin(a)});
        crest.push_back({c.x + 25 * std::cos(a + 0.09), c.y - 2 + 25 * std::sin(a + 0.09)});
      }
      crest.push_back({c.x + 9, c.y - 9});
      s.body(crest, h, kFine);
      break;
    }
    case Headwear::Cap:
      s.body(Poly{{c.x - 12, c.y - 4},
                  {c.x - 11, c.y - 13},
                  {c.x - 2, c.y - 17},
                  {c.x + 9, c.y - 14},
                  {c.x + 12, c.y - 6}},
             h);
      s.shape(
          Poly{{c.x + 6, c.y - 7}, {c.x + 22, c.y - 4}, {c.x + 20, c.y - 1}, {c.x + 5, c.y - 3}},
          solid(shade(h, 0.75)), kFine);
      break;
    case Headwear::Beret:
      s.body(ellipse({c.x - 3, c.y - 11}, 15, 6, -0.25), h);
      s.fill(circle({c.x + 6, c.y - 10}, 2.2), solid(rgb(230, 200, 90)));
      break;
    case Headwear::Fedora:
      s.shape(ellipse({c.x + 1, c.y - 8}, 21, 4.5, -0.05), solid(shade(h, 0.8)), kLine);
      s.body(Poly{{c.x - 11, c.y - 9},
                  {c.x - 9, c.y - 24},
                  {c.x, c.y - 21},
                  {c.x + 10, c.y - 24},
                  {c.x + 12, c.y - 9}},
             h);
      s.fill(rect(c.x - 11, c.y - 13, 23, 3.5), solid(rgb(150, 30, 36)));
      break;
    case Headwear::Helmet: {
      Path dome({c.x - 14, c.y - 2});
      dome.cubic({c.x - 16, c.y - 24}, {c.x + 14, c.y - 26}, {c.x + 14, c.y - 4})
          .to({c.x + 17, c.y - 2})
          .to({c.x - 14, c.y});
      s.body(dome.poly(), h);
      break;
    }
    case Headwear::CowboyHat: {
      Path brim({c.x - 24, c.y - 12});
      brim.quad({c.x, c.y - 2}, {c.x + 24, c.y - 12}).quad({c.x, c.y - 6}, {c.x - 24, c.y - 12});
      s.shape(brim.poly(), solid(shade(h, 0.85)), kLine);
      s.body(Poly{{c.x - 10, c.y - 8},
                  {c.x - 10, c.y - 22},
                  {c.x - 3, c.y - 27},
                  {c.x + 1, c.y - 23},
                  {c.x + 5, c.y - 27},
                  {c.x + 11, c.y - 22},
                  {c.x + 11, c.y - 8}},
             h);
      s.fill(rect(c.x - 10, c.y - 12, 21, 3), solid(shade(h, 0.5)));
      break;
    }
    case Headwear::KnitCap: {
      Path cap({c.x - 13, c.y - 2});
      cap.cubic({c.x - 14, c.y - 26}, {c.x + 14, c.y - 26}, {c.x + 13, c.y - 4});
      s.body(cap.poly(), h);
      s.shape(Poly{{c.x - 14, c.y - 6}, {c.x + 14, c.y - 8}, {c.x + 14, c.y - 2}, {c.x - 14, c.y}},
              solid(shade(h, 0.85)), kFine);
      s.shape(circle({c.x - 2, c.y - 22}, 4), solid(shade(h, 1.1)), kFine);
      break;
    }
    case Headwear::Bandana:
      s.body(Poly{{c.x - 12, c.y - 4},
                  {c.x - 10, c.y - 12},
                  {c.x, c.y - 15},
                  {c.x + 11, c.y - 10},
                  {c.x + 12, c.y - 5}},
             h, kFine);
      s.shape(Poly{{c.x - 11, c.y - 6}, {c.x - 22, c.y - 2}, {c.x - 20, c.y + 4}},
              solid(shade(h, 0.8)), kFine);
      break;
  }
}

void drawHair(const Sprite& s, const PersonLook& l, Pt c) {
  const Rgb h = l.hairColour;
  switch (l.hair) {
    case Hair::Bald:
      return;
    case Hair::Short:
      s.body(Poly{{c.x + 9, c.y - 9},
                  {c.x + 4, c.y - 14},
                  {c.x - 6, c.y - 14},
                  {c.x - 12, c.y - 6},
                  {c.x - 11, c.y + 4},
                  {c.x - 5, c.y - 4}},
             h, kFine);
      return;
    case Hair::Slick:
      s.shape(Poly{{c.x + 10, c.y - 8},
                   {c.x + 4, c.y - 15},
                   {c.x - 7, c.y - 14},
                   {c.x - 13, c.y - 4},
                   {c.x - 11, c.y + 6},
                   {c.x - 4, c.y - 6}},
              linear({c.x, c.y - 15}, shade(h, 1.8), {c.x - 6, c.y}, h), kFine);
      return;
    case Hair::Long:
      s.body(Poly{{c.x + 9, c.y - 9},
                  {c.x + 2, c.y - 16},
                  {c.x - 9, c.y - 13},
                  {c.x - 15, c.y + 2},
                  {c.x - 14, c.y + 22},
                  {c.x - 6, c.y + 16},
                  {c.x - 5, c.y - 4}},
             h, kFine);
      return;
    case Hair::Curly:
    case Hair::Wild: {
      Poly mop;
      const bool wild = l.hair == Hair::Wild;
      for (int k = 0; k <= 14; ++k) {
        // Fifteen points from 0.72π to 1.92π alternate a radius of 13.5 (odd k) with 16.5, or 20
        // for wild hair, to give the bumpy outline. The two points added after the loop close the
        // mop against the face.
        const double a = kPi * (0.72 + 1.2 * k / 14.0);
        const double r = (k % 2 ? 13.5 : (wild ? 20 : 16.5));
        mop.push_back({c.x - 2 + r * std::cos(a), c.y - 2 + r * std::sin(a)});
      }
      mop.push_back({c.x + 4, c.y - 6});
      mop.push_back({c.x - 4, c.y});
      s.body(mop, h, kFine);
      return;
    }
  }
}

void drawFace(const Sprite& s, const PersonLook& l, const PersonPose& p, Pt c) {
  const Rgb skin = l.bones ? kBoneWhite : l.skin;
  // The back of the head, then the face with its nose and jaw towards us.
  Path head({c.x + 11, c.y - 6});
  head.cubic({c.x + 8, c.y - 18}, {c.x - 14, c.y - 18}, {c.x - 12, c.y + 2})
      .quad({c.x - 10, c.y + 12}, {c.x + 2, c.y + 14})
      .to({c.x + 10, c.y + 11})
      .to({c.x + 12, c.y + 5})
      .to({c.x + 16, c.y + 2})
      .to({c.x + 12, c.y - 3});
  // The gradient runs from 1.12 times the skin at the upper front to 0.72 at the lower back.
  s.shape(head.poly(),
          linear({c.x + 10, c.y - 12}, shade(skin, 1.12), {c.x - 12, c.y + 10}, shade(skin, 0.72)));
  if (!l.bones) s.shape(ellipse({c.x - 3, c.y + 1}, 3.2, 4.6), solid(shade(skin, 0.85)), kFine);
  const Pt eye{c.x + 6, c.y - 2};
  const bool angry = p.shout;
  // The first matching case sets the eyes: skeleton or dead hollows with a coloured pupil, then
  // sunglasses, then a squint when hurt, then an open eye. A skeleton also gets a nasal hole.
  if (l.bones || l.dead) {
    s.fill(ellipse(eye, 3.6, 4.2), solid(rgb(20, 14, 14)));
    s.fill(circle({eye.x + 0.6, eye.y}, 1.3),
           solid(l.dead ? rgb(230, 220, 120) : rgb(220, 40, 30)));
    if (l.bones)
      s.fill(Poly{{c.x + 12, c.y + 2}, {c.x + 14, c.y + 5}, {c.x + 11, c.y + 5}},
             solid(rgb(20, 14, 14)));
  } else if (l.shades) {
    s.shape(Poly{{c.x - 1, c.y - 5}, {c.x + 14, c.y - 5}, {c.x + 13, c.y + 1}, {c.x + 4, c.y + 1}},
            linear({c.x, c.y - 5}, rgb(80, 90, 110), {c.x + 10, c.y + 1}, rgb(8, 8, 14)), kFine);
    s.stroke({{c.x - 1, c.y - 4}, {c.x - 8, c.y - 3}}, 1.4, kInk);
  } else if (s.hurt()) {
    s.stroke({{eye.x - 3, eye.y - 2.5}, {eye.x + 2, eye.y}, {eye.x - 3, eye.y + 2.5}}, 1.5, kInk);
  } else {
    s.fill(ellipse(eye, 3, 2.3), solid(rgb(250, 248, 240)));
    s.fill(circle({eye.x + 1, eye.y}, 1.5), solid(kInk));
  }
  // The patch and its strap go over whichever eye was drawn above.
  if (l.eyePatch) {
    s.stroke({{c.x - 11, c.y - 8}, {c.x + 12, c.y - 4}}, 1.4, kInk);
    s.shape(ellipse(eye, 4.2, 4), solid(rgb(20, 18, 18)), kFine);
  }
  if (!l.bones) {
    // Brows tilt down towards the nose in anger or pain.
    const double dip = angry || s.hurt() ? 2.5 : -0.5;
    s.stroke({{eye.x - 4, eye.y - 5}, {eye.x + 4, eye.y - 5 + dip}}, 2.2, shade(l.hairColour, 0.8));
  }
  if (l.scar) s.stroke({{c.x + 2, c.y - 8}, {c.x + 8, c.y + 6}}, 1.4, rgb(170, 70, 70));
  // A beard wins over a goatee when both are set.
  if (l.beard) {
    s.body(Poly{{c.x - 4, c.y + 3},
                {c.x + 4, c.y + 6},
                {c.x + 12, c.y + 6},
                {c.x + 11, c.y + 12},
                {c.x + 2, c.y + 17},
                {c.x - 6, c.y + 10}},
           l.hairColour, kFine);
  } else if (l.goatee) {
    s.body(Poly{{c.x + 6, c.y + 9}, {c.x + 11, c.y + 9}, {c.x + 10, c.y + 15}, {c.x + 6, c.y + 14}},
           l.hairColour, kFine);
  }
  const Pt mouth{c.x + 9, c.y + 7};
  // Skeleton and dead faces bare teeth with three strokes between them. Otherwise a shout or hurt
  // opens the mouth, taller for a shout (3 against 2.2), and a calm face keeps a flat line.
  if (l.bones || l.dead) {
    s.shape(rect(mouth.x - 4, mouth.y - 1, 7, 4), solid(rgb(240, 230, 200)), kFine);
    for (int k = 0; k < 3; ++k) {
      s.stroke({{mouth.x - 2 + 2.0 * k, mouth.y - 1}, {mouth.x - 2 + 2.0 * k, mouth.y + 3}}, 0.7,
               kInk);
    }
  } else if (angry || s.hurt()) {
    s.shape(ellipse(mouth, 3.2, angry ? 3 : 2.2), solid(rgb(90, 20, 20)), kFine);
  } else {
    s.stroke({{mouth.x - 3, mouth.y}, {mouth.x + 3, mouth.y - 0.5}}, 1.3, kInk);
  }
}

void drawHead(const Sprite& s, const PersonLook& l, const PersonPose& p, Pt c) {
  // Long hair goes before the face so it hangs behind the head. Other hair is drawn over the face
  // unless a helmet, knit cap, fedora or cowboy hat covers it.
  if (l.hair == Hair::Long) drawHair(s, l, c);
  drawFace(s, l, p, c);
  if (l.hair != Hair::Long && l.hat != Headwear::Helmet && l.hat != Headwear::KnitCap &&
      l.hat != Headwear::Fedora && l.hat != Headwear::CowboyHat)
    drawHair(s, l, c);
  // A bare scalp with no hat, and not a skeleton, gets a highlight arc.
  if (l.hair == Hair::Bald && l.hat == Headwear::None && !l.bones) {
    s.stroke(arc(c, 8, 9, 3.6, 4.4), 2.4, shade(l.skin, 1.3));
  }
  drawHat(s, l, c);
  // Curly hair under a knit cap pokes out as three curls drawn over the cap's edge.
  if (l.hair == Hair::Curly && l.hat == Headwear::KnitCap) {
    for (int k = 0; k < 3; ++k)
      s.shape(circle({c.x - 12 + 3.0 * k, c.y + 2 + 2.0 * k}, 4), solid(l.hairColour), kFine);
  }
}

}  // namespace

void drawPerson(const Sprite& s, const PersonLook& l, const PersonPose& p) {
  // The figure is built at the 170-unit design size and scaled about the origin, so height 165
  // gives 0.97; the origin is at ground level, with the feet at y = -5.
  const Sprite u = s.through(Affine::scaled({0, 0}, l.height / 170, l.height / 170));
  // Screen y grows downwards, so a positive crouch lowers the hip from 90 units above the ground.
  const Pt hip{0, -90 + p.crouch};
  // The feet sit 44·stride either side plus a small offset, so the default stride 0.3 puts them at
  // -17.2 and 19.2.
  const Pt backFoot{-44 * p.stride - 4, -5}, frontFoot{44 * p.stride + 6, -5};
  // Draw order runs back to front. The back leg and arm come first, dimmed to 0.78, so the front
  // leg, torso and head cover them.
  leg(u, l, {hip.x - 5, hip.y}, backFoot, 0.78);
  // Only the upper body leans: the legs stay on u, while everything from here on uses t, turned
  // about the hip.
  const Sprite t = u.turned(hip, p.lean);
  // Shoulders sit 46 above the hip, 6·bulk either side of the centre line.
  const Pt backShoulder{-6 * l.bulk, hip.y - 46}, frontShoulder{6 * l.bulk, hip.y - 46};
  const Arm back = arm(backShoulder, p.backUpper, p.backFore);
  drawArm(t, l, back, 0.78);
  drawHand(t, l, back.hand, 0.78);
  leg(u, l, {hip.x + 5, hip.y}, frontFoot, 1.0);
  // A neck block, drawn before the torso so the top of the torso covers its lower end.
  if (!l.bones) t.shape(rect(-4, hip.y - 60, 11, 12), solid(shade(l.skin, 0.8)), kFine);
  drawTorso(t, l, hip);
  if (l.headphones) {
    t.shape(ellipse({-4, hip.y - 50}, 6, 7), solid(rgb(40, 40, 48)), kFine);
    t.shape(ellipse({9, hip.y - 51}, 5, 6), solid(rgb(220, 40, 50)), kFine);
  }
  const Pt neck{2, hip.y - 52};
  // The head turns about the neck by headTilt; its centre is 3 forward of and 16 above the neck.
  drawHead(t.turned(neck, p.headTilt), l, p, {neck.x + 3, neck.y - 16});
  // The cape goes after the head and before the front arm, so it covers the torso and back arm but
  // not the weapon arm.
  if (l.top == Top::Poncho) drawPoncho(t, l, hip);
  const Arm front = arm(frontShoulder, p.frontUpper, p.frontFore);
  drawArm(t, l, front, 1.0);
  // The weapon points along the forearm plus grip. The front hand is drawn after it so the fist
  // sits over the handle, and the returned tip places any muzzle flash.
  const Pt tip = drawWeapon(t, l.weapon, front.hand, p.frontFore + p.grip, l.weaponColour, 1.0);
  drawHand(t, l, front.hand, 1.0);
  if (p.flash) muzzleFlash(t, tip, p.frontFore + p.grip, 17);
}

}  // namespace art::foe
