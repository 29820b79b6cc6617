/*
 * Holds the shared drawing kit: 2D affine maps, a Brush that carries shapes from design units onto
 * a Canvas, shape builders, a seeded noise source and small painted parts such as eyes, teeth,
 * flashes and flames. A Brush maps each poly through its affine before drawing it, and wraps each
 * paint through the inverse, so gradients are given in the same design units as the shapes. Every
 * random-looking detail comes from noise(), which is a pure function of its integers, so the same
 * seed draws the same picture on every build.
 */
#include "fray_kit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace art::fray {
namespace {

constexpr double kPi = std::numbers::pi;

// The start values are inverted so that the first point sets every edge; an empty poly leaves the
// box inverted.
struct Box {
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
};

Box boxOf(const Poly& p) {
  Box b;
  for (const Pt& q : p) {
    b.x0 = std::min(b.x0, q.x);
    b.y0 = std::min(b.y0, q.y);
    b.x1 = std::max(b.x1, q.x);
    b.y1 = std::max(b.y1, q.y);
  }
  return b;
}

// The length is clamped so that a zero vector gives (0, 0) rather than dividing by zero.
Pt unit(Pt v) {
  const double len = std::max(std::hypot(v.x, v.y), 1e-9);
  return {v.x / len, v.y / len};
}

}  // namespace

Affine Affine::at(Pt origin, double scale) { return {scale, 0, 0, scale, origin.x, origin.y}; }

Pt Affine::operator()(Pt p) const { return {a * p.x + b * p.y + e, c * p.x + d * p.y + f}; }

Poly Affine::operator()(const Poly& p) const {
  Poly out;
  out.reserve(p.size());
  for (const Pt& q : p) out.push_back((*this)(q));
  return out;
}

// Composition with `in` applied first: (A * B)(p) equals A(B(p)).
Affine Affine::operator*(const Affine& in) const {
  return {a * in.a + b * in.c, a * in.b + b * in.d,     c * in.a + d * in.c,
          c * in.b + d * in.d, a * in.e + b * in.f + e, c * in.e + d * in.f + f};
}

Affine Affine::inverse() const {
  const double det = a * d - b * c;
  const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  return {ia, ib, ic, id, -(ia * e + ib * f), -(ic * e + id * f)};
}

// The square root of the absolute determinant, which is s for any rotation combined with a uniform
// scale s.
double Affine::scale() const { return std::sqrt(std::abs(a * d - b * c)); }

// The offset is applied on the right, so it is in this map's own units and axes; for example,
// at({10, 20}, 2).moved(3, 0) puts the origin at (16, 20).
Affine Affine::moved(double dx, double dy) const { return *this * Affine{1, 0, 0, 1, dx, dy}; }

// Moves `about` to the origin, rotates, then moves it back, all in the local frame; because canvas
// y points down, a positive r turns clockwise on screen.
Affine Affine::turned(double r, Pt about) const {
  const double cr = std::cos(r), sr = std::sin(r);
  return moved(about.x, about.y) * Affine{cr, -sr, sr, cr, 0, 0} *
         Affine{1, 0, 0, 1, -about.x, -about.y};
}

Affine Affine::scaled(double sx, double sy, Pt about) const {
  return moved(about.x, about.y) * Affine{sx, 0, 0, sy, 0, 0} *
         Affine{1, 0, 0, 1, -about.x, -about.y};
}

Affine Affine::flippedX(double axis) const { return scaled(-1, 1, {axis, 0}); }

void Brush::fill(const Poly& p, const Paint& paint) const { c_->fill(m_(p), through(paint)); }

void Brush::fill(const Poly& p, Rgb colour) const { c_->fill(m_(p), solid(colour)); }

// The outline width `line` is not multiplied by the map's scale, so it is in canvas pixels, while
// the width passed to stroke() is in design units.
void Brush::shape(const Poly& p, const Paint& paint, double line) const {
  const Poly q = m_(p);
  c_->fill(q, through(paint));
  c_->stroke(q, line, kInk, true);
}

// Shades the fill across the poly's own bounding box, lighter at its top-left corner and darker at
// its bottom-right.
void Brush::shape(const Poly& p, Rgb base, double line) const { shape(p, lit(p, base), line); }

void Brush::stroke(const Poly& p, double width, Rgb colour, bool closed) const {
  c_->stroke(m_(p), width * m_.scale(), colour, closed);
}

void Brush::inked(const Poly& p, double width, Rgb colour, bool closed) const {
  const Poly q = m_(p);
  // A dark stroke 2*kFine wider sits under the coloured one, leaving an ink edge of kFine on each
  // side.
  c_->stroke(q, width * m_.scale() + 2 * kFine, kInk, closed);
  c_->stroke(q, width * m_.scale(), colour, closed);
}

// The lambda captures copies of the inverse and the paint, so the Paint it returns does not refer
// back to this Brush.
Paint Brush::through(const Paint& paint) const {
  const Affine inv = inv_;
  return [inv, paint](double x, double y) {
    const Pt q = inv({x, y});
    return paint(q.x, q.y);
  };
}

Paint Brush::lit(const Poly& p, Rgb base, double light, double dark) const {
  const Box b = boxOf(p);
  return linear({b.x0, b.y0}, shade(base, light), {b.x1, b.y1}, shade(base, dark));
}

// The origin sits on the bottom pixel row and `unit` gives pixels per design unit, so design
// heights above the ground are negative y.
Brush ground(Canvas& c, double x, double unit) {
  return Brush(c, Affine::at({x, c.height() - 1.0}, unit));
}

// Each of the three integers is mixed into a 32-bit hash in turn; the low 24 bits divided by 2^24
// give a value in [0, 1).
double noise(int a, int b, int c) {
  std::uint32_t h = 0x811C9DC5u;
  for (int v : {a, b, c}) {
    h ^= static_cast<std::uint32_t>(v) + 0x9E3779B9u;
    h *= 0x01000193u;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
  }
  return (h & 0xFFFFFF) / static_cast<double>(0x1000000);
}

// Uniform Catmull-Rom through every input point, with the end points repeated so the first and
// last segments have neighbours. n points give 1 + (n - 1) * steps points, and fewer than three
// points come back unchanged.
Poly smooth(const Poly& pts, int steps) {
  if (pts.size() < 3) return pts;
  Poly out{pts.front()};
  const auto at = [&](long i) {
    return pts[static_cast<std::size_t>(std::clamp(i, 0L, static_cast<long>(pts.size()) - 1))];
  };
  for (long i = 0; i + 1 < static_cast<long>(pts.size()); ++i) {
    const Pt p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    for (int s = 1; s <= steps; ++s) {
      const double t = static_cast<double>(s) / steps, t2 = t * t, t3 = t2 * t;
      const auto cr = [&](double a, double b, double c, double d) {
        return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 +
                      (-a + 3 * b - 3 * c + d) * t3);
      };
      out.push_back({cr(p0.x, p1.x, p2.x, p3.x), cr(p0.y, p1.y, p2.y, p3.y)});
    }
  }
  return out;
}

// Offsets the smoothed spine to both sides along the normal of its neighbours, with the width
// going from w0 to w1 in step with the arc length. The outline runs up the left edge, round the
// end cap, back down the right edge and round the start cap.
Poly tube(const Poly& spine, double w0, double w1) {
  const Poly s = smooth(spine);
  if (s.size() < 2) return {};
  std::vector<double> along(s.size(), 0);
  for (std::size_t i = 1; i < s.size(); ++i)
    along[i] = along[i - 1] + std::hypot(s[i].x - s[i - 1].x, s[i].y - s[i - 1].y);
  const double total = std::max(along.back(), 1e-9);
  Poly left, right;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const Pt prev = s[i == 0 ? 0 : i - 1], next = s[std::min(i + 1, s.size() - 1)];
    const Pt d = unit({next.x - prev.x, next.y - prev.y});
    const double r = (w0 + (w1 - w0) * along[i] / total) / 2;
    left.push_back({s[i].x - d.y * r, s[i].y + d.x * r});
    right.push_back({s[i].x + d.y * r, s[i].y - d.x * r});
  }
  // The cap uses the seven inner points of a half circle, since the two end points already lie on
  // the side edges; the end cap sweeps from the left edge round the front to the right edge, and
  // the start cap sweeps the other way.
  const auto cap = [](Pt c, Pt d, double r, bool atEnd) {
    Poly p;
    const Pt n{-d.y, d.x};
    for (int k = 1; k < 8; ++k) {
      const double t = kPi * k / 8;
      const double sx = atEnd ? 1 : -1;
      p.push_back({c.x + r * (sx * std::cos(t) * n.x + sx * std::sin(t) * d.x),
                   c.y + r * (sx * std::cos(t) * n.y + sx * std::sin(t) * d.y)});
    }
    return p;
  };
  Poly out = left;
  const Pt endDir = unit({s.back().x - s[s.size() - 2].x, s.back().y - s[s.size() - 2].y});
  const Poly endCap = cap(s.back(), endDir, w1 / 2, true);
  out.insert(out.end(), endCap.begin(), endCap.end());
  out.insert(out.end(), right.rbegin(), right.rend());
  const Pt startDir = unit({s[1].x - s[0].x, s[1].y - s[0].y});
  const Poly startCap = cap(s.front(), startDir, w0 / 2, false);
  out.insert(out.end(), startCap.begin(), startCap.end());
  return out;
}

// Two sines bend the radius of an ellipse drawn with 56 points; with lobes = 5 the second sine has
// 3 waves because of integer division. A wobble of 0 gives a plain ellipse.
Poly lump(Pt c, double rx, double ry, int seed, double wobble, int lobes) {
  Poly p;
  constexpr int kSides = 56;
  const double ph1 = noise(seed, 1) * 2 * kPi, ph2 = noise(seed, 2) * 2 * kPi;
  for (int k = 0; k < kSides; ++k) {
    const double t = 2 * kPi * k / kSides;
    const double r =
        1 + wobble * (0.6 * std::sin(lobes * t + ph1) + 0.4 * std::sin((lobes / 2 + 1) * t + ph2));
    p.push_back({c.x + rx * r * std::cos(t), c.y + ry * r * std::sin(t)});
  }
  return p;
}

// Builds 2*points corners spaced pi/points apart, the even ones on the outer radius and the odd
// ones on the inner.
Poly star(Pt c, double inner, double outer, int points, double phase) {
  Poly p;
  for (int k = 0; k < points * 2; ++k) {
    const double t = phase + kPi * k / points;
    const double r = k % 2 ? inner : outer;
    p.push_back({c.x + r * std::cos(t), c.y + r * std::sin(t)});
  }
  return p;
}

// The outer arc uses 25 points; the inner edge runs back with the thickness following a sine, so
// the band is `thick` deep in the middle and comes to a point at both ends.
Poly crescent(Pt c, double r, double a0, double a1, double thick) {
  Poly p;
  constexpr int kSteps = 24;
  for (int k = 0; k <= kSteps; ++k) {
    const double t = a0 + (a1 - a0) * k / kSteps;
    p.push_back({c.x + r * std::cos(t), c.y + r * std::sin(t)});
  }
  for (int k = kSteps - 1; k > 0; --k) {
    const double t = a0 + (a1 - a0) * k / kSteps;
    const double rr = r - thick * std::sin(kPi * k / kSteps);
    p.push_back({c.x + rr * std::cos(t), c.y + rr * std::sin(t)});
  }
  return p;
}

Poly leaf(Pt base, Pt tip, double width) {
  const Pt d{tip.x - base.x, tip.y - base.y};
  const Pt n = unit({-d.y, d.x});
  const double h = width / 2;
  Path p(base);
  p.quad({base.x + d.x * 0.4 + n.x * h * 1.6, base.y + d.y * 0.4 + n.y * h * 1.6}, tip);
  p.quad({base.x + d.x * 0.4 - n.x * h * 1.6, base.y + d.y * 0.4 - n.y * h * 1.6}, base);
  return p.poly();
}

// The apex lies off the midpoint on the side (d.y, -d.x); for a run from left to right on screen,
// that side is up.
Poly spike(Pt a, Pt b, double height) {
  const Pt d{b.x - a.x, b.y - a.y};
  const Pt n = unit({d.y, -d.x});
  return {a, {(a.x + b.x) / 2 + n.x * height, (a.y + b.y) / 2 + n.y * height}, b};
}

// Any frame other than 0 or 1 gives Fierce.
Face faceOf(int frame) { return frame == 0 ? Face::Calm : frame == 1 ? Face::Hurt : Face::Fierce; }

void eye(const Brush& b, Pt c, const EyeLook& e, Face face) {
  const double r = e.r;
  // Returns early, so a hurt eye gets no brow.
  if (face == Face::Hurt) {
    // Squeezed shut: a chevron pointing back into the head.
    b.inked(Poly{{c.x + r, c.y - r * 0.7}, {c.x - r * 0.6, c.y}, {c.x + r, c.y + r * 0.7}},
            r * 0.35, e.glow ? e.iris : kInk);
    return;
  }
  if (e.glow) {
    b.shape(ellipse(c, r, r * 0.8),
            radial({c.x + r * 0.2, c.y}, r * 1.1, mix(e.iris, 0xFFFFFF, 0.75), e.iris), kFine);
  } else {
    const Poly white = ellipse(c, r, r * 0.85);
    b.fill(white, rgb(250, 248, 236));
    b.pushClip(white);
    // The iris is moved forward by 0.3 r and clipped to the white, so the eye looks to the right.
    const Pt iris{c.x + r * 0.3, c.y};
    b.fill(circle(iris, r * 0.62), radial(iris, r * 0.62, shade(e.iris, 1.3), shade(e.iris, 0.7)));
    if (e.slit) {
      b.fill(ellipse(iris, r * 0.14, r * 0.55), rgb(16, 10, 8));
    } else {
      b.fill(circle(iris, r * 0.28), rgb(16, 10, 8));
    }
    b.fill(circle({iris.x - r * 0.18, iris.y - r * 0.22}, r * 0.14), rgb(255, 255, 255));
    b.popClip();
    // Dividing by the scale undoes stroke()'s scaling, so this outline is kFine pixels wide, the
    // same as shape() outlines.
    b.stroke(white, kFine / b.map().scale(), kInk, true);
  }
  if (face == Face::Fierce) {
    // A brow sloping down towards the front.
    const double t = e.browTilt;
    // A browTilt of 0 puts the back end 1.0 r above the centre and the front end 0.55 r above it;
    // a larger tilt raises the back and lowers the front.
    b.inked(Poly{{c.x - r * 1.1, c.y - r * (1.0 + t)}, {c.x + r * 1.1, c.y - r * (0.55 - t * 0.3)}},
            r * 0.4, kInk);
  }
}

void teeth(const Brush& b, Pt a, Pt e, int count, double length, Rgb colour) {
  for (int i = 0; i < count; ++i) {
    const double t0 = static_cast<double>(i) / count, t1 = static_cast<double>(i + 1) / count;
    const Pt p0{a.x + (e.x - a.x) * t0, a.y + (e.y - a.y) * t0};
    const Pt p1{a.x + (e.x - a.x) * t1, a.y + (e.y - a.y) * t1};
    // The ends are passed reversed, so along a jaw running left to right the teeth point down.
    const Poly tooth = spike(p1, p0, length);
    b.fill(tooth, colour);
    b.stroke(tooth, kFine / b.map().scale(), kInk, true);
  }
}

void muzzleFlash(const Brush& b, Pt at, double size, double angle) {
  // The flash extends along +x from `at`; the first star is 1.4 times as wide as it is tall and
  // gets an outline, while the inner star and the core are filled only.
  const Brush f = b.sub(Affine::at(at).turned(angle));
  const Affine stretch = Affine{}.scaled(1.4, 1);
  f.shape(stretch(star({size * 0.45, 0}, size * 0.3, size * 0.62, 7, 0.2)), rgb(250, 140, 30),
          kFine);
  f.fill(stretch(star({size * 0.4, 0}, size * 0.2, size * 0.42, 7, 0.6)), rgb(255, 220, 80));
  f.fill(ellipse({size * 0.35, 0}, size * 0.3, size * 0.16), rgb(255, 255, 230));
}

void swoosh(const Brush& b, Pt c, double r, double a0, double a1, double thick) {
  const Poly band = crescent(c, r, a0, a1, thick);
  b.fill(band, radial(c, r, rgb(180, 220, 255), rgb(255, 255, 255)));
  b.stroke(band, kFine / b.map().scale(), rgb(120, 160, 210), true);
}

void speedLines(const Brush& b, Pt c, double length, double spread, int count, int seed) {
  for (int i = 0; i < count; ++i) {
    // Lines fall within spread/2 above or below c and start between 0.2 and 0.7 of `length` behind
    // it (to the left); each is 0.4 to 1.0 of `length` long.
    const double y = c.y + (noise(seed, i) - 0.5) * spread;
    const double x = c.x - length * (0.2 + 0.5 * noise(seed, i, 1));
    const double l = length * (0.4 + 0.6 * noise(seed, i, 2));
    b.inked(Poly{{x - l, y}, {x, y}}, 1.4 / b.map().scale(), rgb(255, 255, 255));
  }
}

// The right flank bulges out to 1.3 w and rises to the tip, shifted by lean*s; the left flank has
// a smaller side tongue near 0.82 s before it curves back to the base.
Poly flameShape(Pt base, double s, double lean, double width) {
  const double w = s * width;
  const Pt tip{base.x + lean * s, base.y - s};
  Path p(base);
  p.cubic({base.x + w * 1.3, base.y}, {base.x + w * 1.1, base.y - s * 0.45},
          {base.x + w * 0.35 + lean * s * 0.5, base.y - s * 0.62});
  p.quad({base.x + w * 0.55 + lean * s * 0.7, base.y - s * 0.8}, tip);
  p.quad({base.x - w * 0.15 + lean * s * 0.6, base.y - s * 0.72},
         {base.x - w * 0.25 + lean * s * 0.45, base.y - s * 0.55});
  p.quad({base.x - w * 0.55 + lean * s * 0.6, base.y - s * 0.68},
         {base.x - w * 0.6 + lean * s * 0.75, base.y - s * 0.82});
  p.cubic({base.x - w * 1.35, base.y - s * 0.5}, {base.x - w * 1.25, base.y}, base);
  return p.poly();
}

// Three nested flames: each inner one is smaller, leans less and sits a little higher, so it stays
// inside the one around it.
void flame(const Brush& b, Pt base, double size, double lean, const FlameLook& look) {
  const Poly outer = flameShape(base, size, lean);
  b.shape(outer, linear({base.x, base.y - size}, look.middle, base, look.outer), kFine);
  const Pt inner{base.x + lean * size * 0.1, base.y - size * 0.04};
  b.fill(flameShape(inner, size * 0.68, lean * 0.9),
         linear({inner.x, inner.y - size * 0.68}, mix(look.middle, look.core, 0.6), inner,
                look.middle));
  b.fill(flameShape({inner.x, inner.y - size * 0.02}, size * 0.4, lean * 0.8), solid(look.core));
}

void glowDisc(const Brush& b, Pt c, double r, Rgb inner, Rgb outer) {
  b.fill(circle(c, r), radial(c, r, inner, outer));
}

}  // namespace art::fray
