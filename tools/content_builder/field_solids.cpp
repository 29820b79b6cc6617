/*
 * Paints the solids declared in field_solids.h: a box as the flat faces the eye at the origin can
 * see, each on its own plane with the front last, and a turned body as one projected outline
 * shaded pixel by pixel across its width, with an optional lit top. The helpers here only work out
 * geometry and light, and nothing is kept between calls, so overlaps come only from drawing order.
 */
#include "field_solids.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {
namespace {

// One face to paint: at becomes design (0, 0), along and down are the space steps of one design
// unit rightward and down the face, normal is its outward direction for lighting, and w by h is
// its size in design units.
struct FaceSpec {
  Side side;
  Vec3 at, along, down, normal;
  double w, h;
};

std::vector<FaceSpec> visibleFaces(const Box& b) {
  const Vec3 lo = b.lo, hi = b.hi;
  const double dx = (hi.x - lo.x) * 100, dy = (hi.y - lo.y) * 100, dz = (hi.z - lo.z) * 100;
  const Vec3 x{0.01, 0, 0}, y{0, 0.01, 0}, z{0, 0, 0.01};
  std::vector<FaceSpec> faces;
  // y grows downward, so a top shows only for a box wholly below eye level and a bottom only above
  // it, a left side only for a box wholly to the right and a right side only wholly to the left;
  // the front is always pushed, and pushed last.
  if (lo.y > 0) faces.push_back({Side::Top, {lo.x, lo.y, hi.z}, x, z * -1, {0, -1, 0}, dx, dz});
  if (hi.y < 0) faces.push_back({Side::Bottom, {lo.x, hi.y, lo.z}, x, z, {0, 1, 0}, dx, dz});
  if (lo.x > 0) faces.push_back({Side::Left, {lo.x, lo.y, hi.z}, z * -1, y, {-1, 0, 0}, dz, dy});
  if (hi.x < 0) faces.push_back({Side::Right, {hi.x, lo.y, lo.z}, z, y, {1, 0, 0}, dz, dy});
  faces.push_back({Side::Front, lo, x, y, {0, 0, -1}, dx, dy});
  return faces;
}

// Brightness across a turned body from its left edge (u = -1) to its right
// (u = 1), with a soft highlight where the light from the upper left hits.
double latheLight(double u) {
  // n is the depth part of a unit normal on a circle, so the normal turns from sideways at the
  // edges to facing the eye at u = 0; the highlight is a bell at u = -0.45 adding at most 0.18,
  // and almost nothing by u = 0.
  u = std::clamp(u, -1.0, 1.0);
  const double n = std::sqrt(std::max(0.0, 1 - u * u));
  const double diffuse = lightOn({u, -0.25, -n});
  const double spec = std::exp(-std::pow((u + 0.45) / 0.16, 2)) * 0.18;
  return diffuse + spec;
}

// Front half of the circle of radius r (design units) at height y, from the
// left to the right, as view points.
Poly frontArc(Vec3 centre, double r, int steps = 24) {
  Poly p;
  for (int i = 0; i <= steps; ++i) {
    // t runs from pi down to 0, so the steps + 1 points go from the left end through the nearest
    // point (t = pi/2, least z) to the right end.
    const double t = std::numbers::pi * (1 - static_cast<double>(i) / steps);
    p.push_back(
        project({centre.x + r / 100 * std::cos(t), centre.y, centre.z - r / 100 * std::sin(t)}));
  }
  return p;
}

Poly fullCircle(Vec3 centre, double r, int steps = 48) {
  Poly p;
  for (int i = 0; i < steps; ++i) {
    const double t = 2 * std::numbers::pi * i / steps;
    p.push_back(
        project({centre.x + r / 100 * std::cos(t), centre.y, centre.z + r / 100 * std::sin(t)}));
  }
  return p;
}

// The half width at view row y, between the rows of the profile points;
// outside them, that of the nearer end.
double halfWidthAt(const std::vector<std::pair<double, double>>& rows, double y) {
  for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
    const auto [y0, w0] = rows[i];
    const auto [y1, w1] = rows[i + 1];
    // A row lies in a segment when its differences from the two ends differ in sign or one is
    // zero; level segments are skipped, as they would divide by zero. Rows (100, 20) and (50, 30)
    // give 25 at y = 75.
    if (y0 != y1 && (y - y0) * (y - y1) <= 0) return w0 + (w1 - w0) * (y - y0) / (y1 - y0);
  }
  return std::abs(y - rows.front().first) < std::abs(y - rows.back().first) ? rows.front().second
                                                                            : rows.back().second;
}

}  // namespace

void drawBox(Canvas& c, const Box& b, Rgb colour, const FaceDecor& decor, double ink) {
  for (const FaceSpec& f : visibleFaces(b)) {
    Pen pen(c, PlaneMap(f.at, f.along, f.down));
    const Poly face = rect(0, 0, f.w, f.h);
    const Rgb base = litColour(colour, f.normal);
    // Each face is 6% lighter than its lit colour at its upper edge and 8% darker at its lower;
    // the outline is stroked after the decor so the ink lies over it.
    pen.fill(face, linear({0, 0}, shade(base, 1.06), {0, f.h}, shade(base, 0.92)));
    if (decor) {
      pen.pushClip(face);
      decor(pen, f.side, f.w, f.h);
      pen.popClip();
    }
    pen.stroke(face, ink, kFieldInk, true);
  }
}

void drawLathe(Canvas& c, Vec3 base, const Poly& profile, const LatheLook& look) {
  if (profile.size() < 2) return;
  const auto at = [&](const Pt& q) { return Vec3{base.x, base.y - q.y / 100, base.z}; };
  // Outline order: the bottom front arc left to right, the right silhouette up through the inner
  // points, the top arc right to left, then the left silhouette down.
  Poly body = frontArc(at(profile.front()), profile.front().x);
  for (std::size_t i = 1; i + 1 < profile.size(); ++i) {
    body.push_back(project(at(profile[i]) + Vec3{profile[i].x / 100, 0, 0}));
  }
  Poly top = frontArc(at(profile.back()), profile.back().x);
  body.insert(body.end(), top.rbegin(), top.rend());
  for (std::size_t i = profile.size() - 2; i >= 1; --i) {
    body.push_back(project(at(profile[i]) - Vec3{profile[i].x / 100, 0, 0}));
  }
  // The half width of the body at each profile point's view row, for the
  // shading across it.
  std::vector<std::pair<double, double>> widths;
  for (const Pt& q : profile) {
    const Pt centre = project(at(q)), edge = project(at(q) + Vec3{q.x / 100, 0, 0});
    // The 0.5 floor keeps the shading's division from reaching zero where a profile point has no
    // radius.
    widths.push_back({centre.y, std::max(edge.x - centre.x, 0.5)});
  }
  const double cx = project(base).x;
  const Rgb colour = look.colour;
  c.fill(body, [=](double x, double y) {
    const double half = halfWidthAt(widths, y);
    return shade(colour, latheLight((x - cx) / half));
  });
  c.stroke(body, look.ink * 1.5 / base.z, kFieldInk, true);
  const Vec3 topCentre = at(profile.back());
  // A top at or above eye level (y <= 0) would be seen from below, so no cap is drawn then, nor
  // for a top of zero radius.
  if (look.cap && topCentre.y > 0 && profile.back().x > 0) {
    const Poly rim = fullCircle(topCentre, profile.back().x);
    const Rgb topColour = look.top ? look.top : shade(colour, 1.2);
    c.fill(rim, solid(topColour));
    if (look.open) {
      const Poly inner = fullCircle(topCentre, profile.back().x * 0.82);
      c.fill(inner, linear(project(topCentre + Vec3{0, 0, 0.2}), shade(colour, 0.25),
                           project(topCentre), shade(colour, 0.5)));
      c.stroke(inner, look.ink * 0.9 / base.z, kFieldInk, true);
    }
    c.stroke(rim, look.ink * 1.2 / base.z, kFieldInk, true);
  }
}

void drawCylinder(Canvas& c, Vec3 base, double radius, double height, const LatheLook& look) {
  drawLathe(c, base, {{radius, 0}, {radius, height}}, look);
}

PlaneMap level(double y) { return PlaneMap({0, y, 0}, {0.01, 0, 0}, {0, 0, 0.01}); }

void floorShadow(Canvas& c, double x, double z, double rx, double rz) {
  Pen pen(c, level(1));
  pen.fill(ellipse({x * 100, z * 100}, rx * 100, rz * 100), rgb(36, 30, 28));
}

Pen standing(Canvas& c, double x, double z, double y) { return Pen(c, upright(x, y, z)); }

}  // namespace art
