#pragma once
// Geometry for the drawings: paths with curves, ellipses, mirrored halves
// and simple transforms, all producing the polygons the canvas fills.
#include "canvas.h"

namespace art {

class Path {
 public:
  explicit Path(Pt start) : pts_{start} {}
  Path& to(Pt p);
  Path& quad(Pt control, Pt end);
  Path& cubic(Pt c1, Pt c2, Pt end);
  const Poly& poly() const { return pts_; }

 private:
  Poly pts_;
};

Poly ellipse(Pt centre, double rx, double ry, double rotation = 0, int sides = 64);
Poly circle(Pt centre, double r);
Poly rect(double x, double y, double w, double h);
// An arc of the ellipse from angle a0 to a1 (radians, clockwise on screen).
Poly arc(Pt centre, double rx, double ry, double a0, double a1, int sides = 24);

// A figure symmetric about x = axis from the points of its right half, given
// from top to bottom: the left half is the mirror image walked back up.
Poly symmetric(const Poly& rightHalf, double axis);
Poly mirrorX(const Poly& p, double axis);
Poly translate(const Poly& p, double dx, double dy);
Poly rotate(const Poly& p, Pt centre, double radians);
Poly scale(const Poly& p, Pt centre, double sx, double sy);

// Joins polylines into one outline (the second one walked as given).
Poly concat(const Poly& a, const Poly& b);

}  // namespace art
