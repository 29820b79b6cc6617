/*
 * Implements the corridor perspective: project divides by depth, PlaneMap turns design points on a
 * flat surface into view points and back again, and Pen draws through a PlaneMap onto a Canvas.
 * Fills with a paint look each canvas pixel up through PlaneMap::back, so paints are written in
 * design units, while strokes take their width from PlaneMap::scaleAt.
 */
#include "field_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace art {
namespace {

constexpr double kFocal = 150;
constexpr double kCentre = 150;

// Determinant of the 3 x 3 matrix whose columns are a, b and c, used by PlaneMap::back for
// Cramer's rule.
double det3(Vec3 a, Vec3 b, Vec3 c) {
  return a.x * (b.y * c.z - b.z * c.y) - b.x * (a.y * c.z - a.z * c.y) +
         c.x * (a.y * b.z - a.z * b.y);
}

}  // namespace

double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Vec3 normalised(Vec3 a) {
  const double len = std::sqrt(dot(a, a));
  return len > 0 ? a * (1 / len) : a;
}

// p.z must not be zero; for example (-1, -1, 1.5) lands at (50, 50), the corner of the 200 px
// square one step ahead.
Pt project(Vec3 p) { return {kCentre + kFocal * p.x / p.z, kCentre + kFocal * p.y / p.z}; }

PlaneMap::PlaneMap(Vec3 at, Vec3 along, Vec3 down, Pt shift)
    : at_(at), along_(along), down_(down), shift_(shift) {}

Pt PlaneMap::operator()(Pt ab) const {
  const Pt v = project(at_ + along_ * ab.x + down_ * ab.y);
  return {v.x + shift_.x, v.y + shift_.y};
}

Poly PlaneMap::operator()(const Poly& p) const {
  Poly m;
  m.reserve(p.size());
  for (const Pt& q : p) m.push_back((*this)(q));
  return m;
}

Pt PlaneMap::back(Pt canvas) const {
  // Solve at + a*along + b*down = t*ray for a and b.
  const Vec3 ray{(canvas.x - shift_.x - kCentre) / kFocal, (canvas.y - shift_.y - kCentre) / kFocal,
                 1};
  const Vec3 minusRay = ray * -1, rhs = at_ * -1;
  const double d = det3(along_, down_, minusRay);
  // A near-zero determinant, as for a ray running parallel to the surface, yields design (0, 0)
  // instead of dividing by it.
  if (std::abs(d) < 1e-12) return {0, 0};
  // Each coordinate comes from replacing its own column with rhs, solving a*along + b*down - t*ray
  // = -at.
  return {det3(rhs, down_, minusRay) / d, det3(along_, rhs, minusRay) / d};
}

double PlaneMap::scaleAt(Pt ab) const {
  // Measures how far one design step along each axis moves on the canvas and averages the two; on
  // an upright plane at z = 1 that is 0.01 * 150 = 1.5 px.
  const Pt o = (*this)(ab), u = (*this)({ab.x + 1, ab.y}), v = (*this)({ab.x, ab.y + 1});
  return (std::hypot(u.x - o.x, u.y - o.y) + std::hypot(v.x - o.x, v.y - o.y)) / 2;
}

PlaneMap upright(double x, double y, double z, Pt shift) {
  return PlaneMap({x, y, z}, {0.01, 0, 0}, {0, 0.01, 0}, shift);
}

void Pen::fill(const Poly& p, const Paint& paint) {
  const PlaneMap& m = m_;
  c_.fill(m_(p), [&m, &paint](double x, double y) {
    const Pt ab = m.back({x, y});
    return paint(ab.x, ab.y);
  });
}

void Pen::fill(const Poly& p, Rgb colour) { c_.fill(m_(p), solid(colour)); }

void Pen::stroke(const Poly& p, double width, Rgb colour, bool closed) {
  if (p.size() < 2) return;
  // Narrowest and widest pixel scale over the corners; with at least two points both are always
  // set.
  double lo = 1e9, hi = 0;
  for (const Pt& q : p) {
    const double s = m_.scaleAt(q);
    lo = std::min(lo, s);
    hi = std::max(hi, s);
  }
  // A line that keeps its width across the picture goes in one piece; one
  // that runs into the distance narrows segment by segment.
  if (hi < lo * 1.15) {
    c_.stroke(m_(p), width * (lo + hi) / 2, colour, closed);
    return;
  }
  const std::size_t segments = closed ? p.size() : p.size() - 1;
  for (std::size_t i = 0; i < segments; ++i) {
    const Pt a = p[i], b = p[(i + 1) % p.size()];
    const double s = m_.scaleAt({(a.x + b.x) / 2, (a.y + b.y) / 2});
    c_.stroke({m_(a), m_(b)}, width * s, colour, false);
  }
}

void Pen::shape(const Poly& p, const Paint& paint, Rgb outline, double width) {
  fill(p, paint);
  stroke(p, width, outline, true);
}

void Pen::shape(const Poly& p, Rgb colour, Rgb outline, double width) {
  fill(p, colour);
  stroke(p, width, outline, true);
}

double hash01(int a, int b, int c) {
  // Mixes each of the three integers into a 32-bit state in turn, then keeps the low 24 bits and
  // divides by 2^24, so the result lies in [0, 1).
  std::uint32_t h = 2166136261u;
  for (int v : {a, b, c}) {
    h ^= static_cast<std::uint32_t>(v);
    h *= 16777619u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
  }
  return (h & 0xFFFFFF) / static_cast<double>(0x1000000);
}

double lightOn(Vec3 normal) {
  static const Vec3 kToLight = normalised({-0.45, -0.8, -0.55});
  // Scaled so a face turned straight at the eye keeps its own colour.
  static const double kFront = 0.45 + 0.6 * -kToLight.z;
  // A face turned away from the light keeps 0.45 / kFront of its colour.
  return (0.45 + 0.6 * std::max(0.0, dot(normalised(normal), kToLight))) / kFront;
}

Rgb litColour(Rgb base, Vec3 normal) { return shade(base, lightOn(normal)); }

}  // namespace art
