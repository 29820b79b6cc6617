/*
 * Shared routines that draw one portrait part at a time onto a Canvas from design coordinates
 * centred on x = 120. Each routine builds outlines with Path curves, takes their polygons and maps
 * them through an Xf, so a part can be placed at any offset and scale; line widths go through
 * Xf::w to keep their proportion. Shading goes through castShadow, which clips to a part's outline
 * before painting. Because of this, callers must draw parts back to front, and every pushClip
 * needs its matching popClip before the next part.
 */
#include "portrait_kit.h"

#include <algorithm>
#include <cmath>

namespace art {

// Maps every point with the single-point operator; an empty polygon gives an empty result.
Poly Xf::operator()(const Poly& p) const {
  Poly m;
  m.reserve(p.size());
  for (const Pt& q : p) m.push_back((*this)(q));
  return m;
}

// Builds only the right half, from the crown down the cheek and jaw to the chin in three cubic
// segments, then mirrors it about x = 120. Control points sit at fixed fractions of the gaps
// between those landmarks so each join stays smooth. For the hero's face (crown 50, cheekX 166),
// the first control point is at x 120 + 46·0.62 ≈ 148.5, still at crown height.
Poly facePoly(const FaceShape& f) {
  const double mid = 120;
  Path right({mid, f.crownY});
  right.cubic({mid + (f.cheekX - mid) * 0.62, f.crownY},
              {f.cheekX, f.crownY + (f.cheekY - f.crownY) * 0.35}, {f.cheekX, f.cheekY});
  right.cubic({f.cheekX, f.cheekY + (f.jawY - f.cheekY) * 0.55},
              {f.jawX + (f.cheekX - f.jawX) * 0.35, f.jawY - 5}, {f.jawX, f.jawY});
  right.cubic({f.jawX - (f.jawX - mid - f.chinHalf) * 0.45, f.jawY + (f.chinY - f.jawY) * 0.6},
              {mid + f.chinHalf + 5, f.chinY}, {mid + f.chinHalf, f.chinY});
  right.to({mid, f.chinY + 0.5});
  return symmetric(right.poly(), mid);
}

// Both polygons must already be in canvas coordinates. The clip limits the fill to the part of
// `shadow` inside `inside`, and popClip restores the clip the caller had.
void castShadow(Canvas& c, const Poly& inside, const Poly& shadow, Rgb colour) {
  c.pushClip(inside);
  c.fill(shadow, solid(colour));
  c.popClip();
}

void drawNeck(Canvas& c, const Xf& xf, const Skin& skin, const Ink& ink, double hw, double top,
              double bottom) {
  // Right half of the neck: a flat top of half-width hw, then a side that bows in by 2 at
  // mid-height and flares 6 wider at the bottom. For the hero's hw of 22, the foot is at x 148.
  Path right({120, top});
  right.to({120 + hw, top}).quad({120 + hw - 2, (top + bottom) / 2}, {120 + hw + 6, bottom});
  const Poly neck = xf(symmetric(right.poly(), 120));
  c.shape(neck, linear(xf({100, top}), skin.base, xf({140, bottom}), skin.shadow), ink.colour,
          xf.w(ink.width));
}

void drawEars(Canvas& c, const Xf& xf, const Skin& skin, const Ink& ink, const FaceShape& f) {
  for (double side : {-1.0, 1.0}) {
    // Each ear sits 3 inside the cheek line and 4 below it. For cheekX 166 that gives centres at x
    // 163 and 77. The tilt is mirrored by `side`, and only the viewer's right ear takes the shadow
    // colour.
    const Pt centre{120 + side * (f.cheekX - 123), f.cheekY + 4};
    const Poly ear = xf(ellipse(centre, 8, 14, side * -0.15));
    c.shape(ear, solid(side > 0 ? skin.shadow : skin.base), ink.colour, xf.w(ink.width));
    // The inner fold bows outward from the ear centre by 6 at its middle.
    Path inner({centre.x + side * 1, centre.y - 8});
    inner.quad({centre.x + side * 6, centre.y - 2}, {centre.x + side * 1, centre.y + 8});
    c.stroke(xf(inner.poly()), xf.w(ink.fine), shade(skin.shadow, 0.8), false);
  }
}

void drawFace(Canvas& c, const Xf& xf, const Skin& skin, const Ink& ink, const FaceShape& f) {
  const Poly face = xf(facePoly(f));
  // Gradient from the light tone near the upper left of the face to the base tone at the chin.
  c.fill(face, linear(xf({90, f.crownY + 30}), skin.light, xf({160, f.chinY}), skin.base));
  // The light comes from the upper left: the right cheek and jaw turn away.
  Path turn({f.cheekX + 6, f.crownY + 20});
  // The shadow shape starts above the right cheek, curves inside the cheek down to just under the
  // chin, then swings out past the face edge. The clip to the face trims every part of it that
  // falls outside.
  turn.cubic({f.cheekX - 14, f.cheekY - 10}, {f.cheekX - 14, f.jawY},
             {120 + f.chinHalf, f.chinY + 4});
  turn.to({f.cheekX + 10, f.chinY + 10});
  castShadow(c, face, xf(turn.poly()), skin.shadow);
  // The outline is stroked last so the ink covers the edge of the clipped shadow.
  c.stroke(face, xf.w(ink.width), ink.colour, true);
}

namespace {

// The opening of one eye; dir is +1 for the eye on the viewer's right.
struct EyeCurves {
  // `upper` runs from the inner corner to the outer one and `lower` runs back. `opening` is
  // `upper` followed by `lower` without its repeated first point, so it forms one closed outline.
  Poly upper, lower, opening;
};

EyeCurves eyeCurves(const EyeLook& e, Mood mood, double dir) {
  const double ex = 120 + dir * e.spacing, ey = e.y;
  const double hw = e.halfWidth, h = e.height;
  // Lid offsets are relative to ey, and negative means up; the values here are the Calm shape.
  double innerLid = -h * 1.0, outerLid = -h * 0.95, lowerLid = h * 0.75;
  double outerY = ey - h * 0.12;
  switch (mood) {
    case Mood::Calm:
      break;
    case Mood::Smile:
      // Smile lifts the lower lid to 0.3h, squeezing the opening into a squint, and raises the
      // outer corner less.
      lowerLid = h * 0.3;
      innerLid = -h * 0.9;
      outerY = ey - h * 0.05;
      break;
    case Mood::Angry:
      // Angry flattens the inner half of the upper lid to 0.35h, so the lid slopes down toward the
      // nose.
      innerLid = -h * 0.35;
      outerLid = -h * 0.9;
      break;
  }
  // The inner corner sits 0.1h below the centre. For the hero (y 128, height 9), the Calm outer
  // corner is at 128 − 1.08 ≈ 126.9.
  const Pt inner{ex - dir * hw, ey + h * 0.1}, outer{ex + dir * hw, outerY};
  Path up(inner);
  up.cubic({ex - dir * hw * 0.5, ey + innerLid}, {ex + dir * hw * 0.6, ey + outerLid}, outer);
  Path low(outer);
  low.cubic({ex + dir * hw * 0.5, ey + lowerLid}, {ex - dir * hw * 0.5, ey + lowerLid * 1.05},
            inner);
  EyeCurves curves{up.poly(), low.poly(), up.poly()};
  curves.opening.insert(curves.opening.end(), low.poly().begin() + 1, low.poly().end());
  return curves;
}

}  // namespace

void drawEyes(Canvas& c, const Xf& xf, const Ink& ink, const EyeLook& e, Mood mood) {
  for (double dir : {-1.0, 1.0}) {
    const EyeCurves curves = eyeCurves(e, mood, dir);
    const double ex = 120 + dir * e.spacing;
    const Poly opening = xf(curves.opening);
    c.fill(opening, solid(rgb(250, 250, 246)));
    c.pushClip(opening);
    // The iris rises by 0.1h in Smile and sinks by 0.05h otherwise. Because the opening is the
    // clip, the lids cover the part of the iris outside it.
    const double irisY = e.y + e.height * (mood == Mood::Smile ? -0.1 : 0.05);
    // Eyes look a little towards the middle, which reads as attention.
    const Pt iris{ex - dir * e.halfWidth * 0.08, irisY};
    // Iris shading runs dark at the top to light at the bottom. The pupil is 0.45 of the iris
    // radius, with two highlights up-left and down-right.
    c.fill(xf(circle(iris, e.irisR)), linear(xf({iris.x, iris.y - e.irisR}), shade(e.iris, 0.45),
                                             xf({iris.x, iris.y + e.irisR}), shade(e.iris, 1.25)));
    c.stroke(xf(circle(iris, e.irisR)), xf.w(1.2), shade(e.iris, 0.35), true);
    c.fill(xf(circle(iris, e.irisR * 0.45)), solid(rgb(20, 14, 14)));
    c.fill(xf(circle({iris.x - e.irisR * 0.35, iris.y - e.irisR * 0.4}, e.irisR * 0.28)),
           solid(0xFFFFFF));
    c.fill(xf(circle({iris.x + e.irisR * 0.35, iris.y + e.irisR * 0.35}, e.irisR * 0.12)),
           solid(0xFFFFFF));
    // The upper lid casts a thin shadow along the top of the eye.
    Poly lidShadow = curves.upper;
    // The upper curve, followed by the same curve lowered by 0.28h and traversed backwards, closes
    // a thin band under the lid. The clip to the opening trims it.
    const Poly lowered = translate(curves.upper, 0, e.height * 0.28);
    lidShadow.insert(lidShadow.end(), lowered.rbegin(), lowered.rend());
    c.fill(xf(lidShadow), solid(rgb(60, 50, 60)));
    c.popClip();
    // The lid lines come after popClip so they are not clipped. The upper line is 0.6 heavier than
    // the ink width; the lower line is fine and lighter.
    c.stroke(xf(curves.upper), xf.w(ink.width + 0.6), ink.colour, false);
    c.stroke(xf(curves.lower), xf.w(ink.fine * 0.8), shade(ink.colour, 1.6), false);
    if (e.lashes) {
      // The last point of the upper curve is the outer corner, where the lash triangle flicks
      // outward.
      const Pt outer = curves.upper.back();
      Poly lash{outer, {outer.x + dir * 5, outer.y - 5}, {outer.x - dir * 2, outer.y - 2}};
      c.fill(xf(lash), solid(ink.colour));
    }
  }
}

void drawBrows(Canvas& c, const Xf& xf, const EyeLook& e, Mood mood) {
  for (double dir : {-1.0, 1.0}) {
    // The brow's baseline sits browGap above the eye centre.
    const double ex = 120 + dir * e.spacing, by = e.y - e.browGap;
    // Negative offsets raise a point; the Calm brow lifts its outer end by 3 and arches by 3.
    double innerDy = 0, outerDy = -3, arch = -3;
    switch (mood) {
      case Mood::Calm:
        break;
      case Mood::Smile:
        innerDy = -3;
        outerDy = -4;
        arch = -5;
        break;
      case Mood::Angry:
        // Angry pulls the inner end down 6 and the outer end up 5, with no arch, giving the frown
        // slope.
        innerDy = 6;
        outerDy = -5;
        arch = 0;
        break;
    }
    const Pt inner{ex - dir * e.halfWidth * 0.9, by + innerDy},
        outer{ex + dir * e.halfWidth * 1.15, by + outerDy};
    // The midpoint of the two ends, lifted by `arch`, is the control for both edges.
    const Pt mid{(inner.x + outer.x) / 2, (inner.y + outer.y) / 2 + arch};
    const double t = e.browThickness;
    Path top(inner);
    top.quad({mid.x, mid.y - t * 0.5}, outer);
    // The bottom edge runs back from outer to inner, 0.35t below at the outer end and t below at
    // the inner end. The brow therefore tapers outward, and concat joins both edges into one
    // closed fill.
    Path bottom({outer.x, outer.y + t * 0.35});
    bottom.quad({mid.x, mid.y + t * 0.6}, {inner.x, inner.y + t});
    c.fill(xf(concat(top.poly(), bottom.poly())), solid(e.brow));
  }
}

void drawNose(Canvas& c, const Xf& xf, const Skin& skin, double y, double size) {
  // The ridge starts 1.2·size above y, bends right of centre and hooks back to x 118 under the
  // tip. The nostril shadow sits left of centre at x 114.
  Path ridge({121, y - size * 1.2});
  ridge.quad({126 + size * 0.3, y - size * 0.2}, {125, y + size * 0.3});
  ridge.quad({123, y + size * 0.55}, {118, y + size * 0.45});
  c.stroke(xf(ridge.poly()), xf.w(1.6), shade(skin.shadow, 0.75), false);
  c.fill(xf(ellipse({114, y + size * 0.25}, size * 0.25, size * 0.15)),
         solid(shade(skin.shadow, 0.85)));
}

void drawMouth(Canvas& c, const Xf& xf, const Skin& skin, const Ink& ink, const MouthLook& m,
               Mood mood) {
  // l and r are the mouth corners, half the width either side of x = 120.
  const double l = 120 - m.width / 2, r = 120 + m.width / 2, y = m.y;
  const Rgb lip = shade(skin.shadow, 0.9);
  switch (mood) {
    case Mood::Calm: {
      Path line({l, y});
      // Calm draws a line sagging 2 in the middle, plus a short lower-lip shadow 6–7.5 below it.
      line.quad({120, y + 2}, {r, y - 0.5});
      c.stroke(xf(line.poly()), xf.w(ink.fine + 0.4), ink.colour, false);
      Path under({120 - m.width * 0.2, y + 6});
      under.quad({120, y + 7.5}, {120 + m.width * 0.2, y + 6});
      c.stroke(xf(under.poly()), xf.w(1.4), lip, false);
      break;
    }
    case Mood::Smile: {
      if (m.smirk) {
        // The smirk line dips at the middle and ends 5 above the mouth line on the right, where a
        // short tick marks the raised corner.
        Path line({l + 2, y + 1});
        line.quad({120, y + 5}, {r + 2, y - 5});
        c.stroke(xf(line.poly()), xf.w(ink.fine + 0.5), ink.colour, false);
        c.stroke(xf(Poly{{r, y - 6}, {r + 3, y - 3}}), xf.w(1.3), ink.colour, false);
      } else {
        Path open({l, y - 2});
        open.quad({120, y + 1}, {r, y - 2});
        // The lower edge of the open smile reaches y − 1 + 0.275·width at its middle: 0.25·(y−2) +
        // 0.5·(y+0.55w) + 0.25·(y−2). The tongue ellipse and the teeth strip are both clipped to
        // this outline.
        open.quad({120, y + m.width * 0.55}, {l, y - 2});
        const Poly mouth = xf(open.poly());
        c.fill(mouth, solid(rgb(120, 30, 36)));
        castShadow(c, mouth, xf(ellipse({120, y + m.width * 0.45}, m.width * 0.3, m.width * 0.2)),
                   rgb(220, 90, 96));
        castShadow(c, mouth, xf(rect(l, y - 4, m.width, 4.5)), 0xFFFFFF);
        c.stroke(mouth, xf.w(ink.fine + 0.3), ink.colour, true);
      }
      break;
    }
    case Mood::Angry: {
      Path open({l, y});
      open.quad({120, y - 4}, {r, y});
      // The Angry mouth is a wide rounded opening 16 deep, holding a tongue at the bottom and
      // upper and lower teeth strips, all clipped to it.
      open.cubic({r + 1, y + 10}, {120 + m.width * 0.25, y + 16}, {120, y + 16});
      open.cubic({120 - m.width * 0.25, y + 16}, {l - 1, y + 10}, {l, y});
      const Poly mouth = xf(open.poly());
      c.fill(mouth, solid(rgb(90, 18, 22)));
      castShadow(c, mouth, xf(ellipse({120, y + 17}, m.width * 0.35, 7)), rgb(200, 70, 80));
      castShadow(c, mouth, xf(rect(l, y - 6, m.width, 9)), 0xFFFFFF);
      castShadow(c, mouth, xf(rect(l, y + 13, m.width, 6)), rgb(235, 235, 235));
      c.stroke(mouth, xf.w(ink.fine + 0.5), ink.colour, true);
      break;
    }
  }
}

void drawBlush(Canvas& c, const Xf& xf, const Skin& skin, const FaceShape& f, const EyeLook& e) {
  const Poly face = xf(facePoly(f));
  for (double dir : {-1.0, 1.0}) {
    // Each blush spot sits 4 further out than the eye and 12 below the bottom of the opening. Its
    // ellipse is clipped to the face, and three short diagonal hatch strokes cross it.
    const Pt centre{120 + dir * (e.spacing + 4), e.y + e.height + 12};
    castShadow(c, face, xf(ellipse(centre, 11, 5)), mix(skin.base, skin.blush, 0.6));
    for (int k = -1; k <= 1; ++k) {
      c.stroke(
          xf(Poly{{centre.x + k * 5 - 1.5, centre.y + 2}, {centre.x + k * 5 + 1.5, centre.y - 2}}),
          xf.w(1), skin.blush, false);
    }
  }
}

void drawHair(Canvas& c, const Xf& xf, const Ink& ink, const HairLook& h, const Poly& mass,
              const std::vector<Poly>& strands, bool sheen) {
  const Poly m = xf(mass);
  // The bounding box is taken from the untransformed mass, so its corners pass through xf before
  // they become gradient ends.
  double top = 1e9, bottom = -1e9, left = 1e9, right = -1e9;
  for (const Pt& p : mass) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
    left = std::min(left, p.x);
    right = std::max(right, p.x);
  }
  c.fill(m, linear(xf({left, top}), h.base, xf({right, bottom}), h.dark));
  c.pushClip(m);
  // The sheen: a soft band across the crown where the light catches.
  const double cx = (left + right) / 2 - 8, cy = top + (bottom - top) * 0.3;
  if (sheen)
    c.stroke(xf(arc({cx, cy + 30}, (right - left) * 0.36, 32, 3.7, 5.2)), xf.w(4.5), h.sheen,
             false);
  // Strands are drawn inside the clip, so any part outside the mass is hidden.
  for (const Poly& s : strands) c.stroke(xf(s), xf.w(1.4), shade(h.dark, 0.8), false);
  c.popClip();
  // The outline is stroked last so its ink covers the clipped ends of the sheen and strands.
  c.stroke(m, xf.w(ink.width), ink.colour, true);
}

void drawFlame(Canvas& c, const Xf& xf, Pt base, double size, double lean) {
  struct Layer {
    double scale;
    Rgb outer, inner;
  };
  // Each layer is smaller and lighter than the one before. They draw in this order, so the bright
  // core lies on top of the larger outer flames.
  const Layer layers[] = {
      {1.0, rgb(200, 30, 10), rgb(250, 110, 20)},
      {0.72, rgb(250, 120, 20), rgb(255, 200, 60)},
      {0.45, rgb(255, 220, 90), rgb(255, 250, 220)},
  };
  for (const Layer& l : layers) {
    // s is the layer's height and w its base half-width. The tip is pushed sideways by lean·s, so
    // lean 0 stands upright.
    const double s = size * l.scale, w = s * 0.42;
    const Pt tip{base.x + lean * s, base.y - s};
    Path flame({base.x, base.y});
    // The right side bulges out to 1.2w and pulls back into a notch at 0.6s. The left side adds a
    // second, smaller tongue peaking at 0.85s before closing at the base.
    flame.cubic({base.x + w * 1.2, base.y}, {base.x + w, base.y - s * 0.45},
                {base.x + w * 0.35, base.y - s * 0.6});
    flame.quad({base.x + w * 0.6, base.y - s * 0.8}, tip);
    flame.quad({base.x - w * 0.1, base.y - s * 0.75}, {base.x - w * 0.2, base.y - s * 0.55});
    flame.quad({base.x - w * 0.5, base.y - s * 0.7}, {base.x - w * 0.55, base.y - s * 0.85});
    flame.cubic({base.x - w * 1.3, base.y - s * 0.5}, {base.x - w * 1.2, base.y}, {base.x, base.y});
    c.fill(xf(flame.poly()), linear(xf(tip), l.inner, xf(base), l.outer));
  }
}

}  // namespace art
