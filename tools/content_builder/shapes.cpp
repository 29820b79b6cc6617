/*
 * Builds the polygons the canvas fills. Path collects points, and each quadratic or cubic Bézier
 * is flattened into 16 straight steps from the path's last point. The free functions make
 * ellipses, arcs and rectangles, or return a transformed copy of a polygon. Every transform builds
 * a new polygon and leaves its input unchanged.
 */
#include "shapes.h"

#include <cmath>
#include <numbers>

namespace art {
namespace {
constexpr int kCurveSteps = 16;
}

Path& Path::to(Pt p) {
  pts_.push_back(p);
  return *this;
}

// Each curve starts at pts_.back(), which the constructor guarantees exists. It samples t = 1/16
// to 1, skipping t = 0 so the start point is not repeated, and so adds 16 points per call.
Path& Path::quad(Pt c, Pt e) {
  const Pt s = pts_.back();
  for (int i = 1; i <= kCurveSteps; ++i) {
    const double t = static_cast<double>(i) / kCurveSteps, u = 1 - t;
    pts_.push_back(
        {u * u * s.x + 2 * u * t * c.x + t * t * e.x, u * u * s.y + 2 * u * t * c.y + t * t * e.y});
  }
  return *this;
}

Path& Path::cubic(Pt c1, Pt c2, Pt e) {
  const Pt s = pts_.back();
  for (int i = 1; i <= kCurveSteps; ++i) {
    const double t = static_cast<double>(i) / kCurveSteps, u = 1 - t;
    const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    pts_.push_back(
        {a * s.x + b * c1.x + c * c2.x + d * e.x, a * s.y + b * c1.y + c * c2.y + d * e.y});
  }
  return *this;
}

// Returns `sides` points with no repeated closing point; rotation turns the ellipse about its
// centre.
Poly ellipse(Pt c, double rx, double ry, double rotation, int sides) {
  Poly p;
  const double cr = std::cos(rotation), sr = std::sin(rotation);
  for (int k = 0; k < sides; ++k) {
    const double t = 2 * std::numbers::pi * k / sides;
    const double x = rx * std::cos(t), y = ry * std::sin(t);
    p.push_back({c.x + x * cr - y * sr, c.y + x * sr + y * cr});
  }
  return p;
}

Poly circle(Pt c, double r) { return ellipse(c, r, r, 0, 48); }

Poly rect(double x, double y, double w, double h) {
  return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
}

// Uses k from 0 to `sides`, so both end angles are included and there are sides + 1 points.
Poly arc(Pt c, double rx, double ry, double a0, double a1, int sides) {
  Poly p;
  for (int k = 0; k <= sides; ++k) {
    const double t = a0 + (a1 - a0) * k / sides;
    p.push_back({c.x + rx * std::cos(t), c.y + ry * std::sin(t)});
  }
  return p;
}

// Each right-half point is appended again, mirrored and in reverse. For example, right half
// (120,28), (194,100), (120,224) about axis 120 gains (120,224), (46,100), (120,28); points on the
// axis therefore appear twice.
Poly symmetric(const Poly& right, double axis) {
  Poly p = right;
  for (auto it = right.rbegin(); it != right.rend(); ++it) p.push_back({2 * axis - it->x, it->y});
  return p;
}

Poly mirrorX(const Poly& p, double axis) {
  Poly m;
  for (const Pt& q : p) m.push_back({2 * axis - q.x, q.y});
  return m;
}

Poly translate(const Poly& p, double dx, double dy) {
  Poly m;
  for (const Pt& q : p) m.push_back({q.x + dx, q.y + dy});
  return m;
}

Poly rotate(const Poly& p, Pt c, double a) {
  Poly m;
  const double ca = std::cos(a), sa = std::sin(a);
  for (const Pt& q : p) {
    const double x = q.x - c.x, y = q.y - c.y;
    m.push_back({c.x + x * ca - y * sa, c.y + x * sa + y * ca});
  }
  return m;
}

Poly scale(const Poly& p, Pt c, double sx, double sy) {
  Poly m;
  for (const Pt& q : p) m.push_back({c.x + (q.x - c.x) * sx, c.y + (q.y - c.y) * sy});
  return m;
}

Poly concat(const Poly& a, const Poly& b) {
  Poly p = a;
  p.insert(p.end(), b.begin(), b.end());
  return p;
}

}  // namespace art
