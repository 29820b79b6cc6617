#pragma once
// Drawing in the corridor's own perspective. The view is seen by an eye at
// the origin looking down +z, with the picture plane 150 px away and the view
// centre at (150, 150): the near frame of the hero's cell (z = 1) fills the
// 300 x 300 view, the frame one step ahead (z = 1.5) is the 200 px square in
// the middle, and the renderer shows every deeper step as the same picture
// shrunk by 2/3. The corridor is two units wide and two high (x and y from
// -1 to 1, y pointing down, the floor at y = 1).
//
// Walls, ceilings, floors and the faces of the things standing in a cell are
// flat surfaces of that space, addressed in design units of 1/100 of a unit.
// Straight lines stay straight under the projection, so projecting the
// corners of a polygon projects the polygon, and a paint given in design
// units is looked up through the inverse projection.
#include <vector>

#include "canvas.h"
#include "shapes.h"

namespace art {

struct Vec3 {
  double x = 0, y = 0, z = 0;
};
inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(Vec3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double dot(Vec3 a, Vec3 b);
Vec3 normalised(Vec3 a);

// Where a point of the corridor lands in the 300 x 300 view.
Pt project(Vec3 p);

// A flat surface: design point (a, b) is the space point at + a*along + b*down.
// `shift` moves the view onto a canvas holding only part of it (a canvas
// showing the view from x = 250 on uses shift {-250, 0}).
class PlaneMap {
 public:
  PlaneMap(Vec3 at, Vec3 along, Vec3 down, Pt shift = {});
  Pt operator()(Pt ab) const;
  Poly operator()(const Poly& p) const;
  // The design point seen at a canvas point.
  Pt back(Pt canvas) const;
  // Canvas pixels per design unit around a design point.
  double scaleAt(Pt ab) const;

 private:
  Vec3 at_, along_, down_;
  Pt shift_;
};

// A plane facing the eye at depth z, with design (0, 0) at the space point
// (x, y, z) and 1/100 unit per design unit: the way figures and flat props
// are drawn standing in a cell.
PlaneMap upright(double x, double y, double z, Pt shift = {});

// Draws on a canvas through a plane map: shapes, paints and line widths are
// all given in the plane's design units.
class Pen {
 public:
  Pen(Canvas& c, const PlaneMap& m) : c_(c), m_(m) {}
  void fill(const Poly& p, const Paint& paint);
  void fill(const Poly& p, Rgb colour);
  void stroke(const Poly& p, double width, Rgb colour, bool closed = false);
  void shape(const Poly& p, const Paint& paint, Rgb outline, double width);
  void shape(const Poly& p, Rgb colour, Rgb outline, double width);
  void pushClip(const Poly& p) { c_.pushClip(m_(p)); }
  void popClip() { c_.popClip(); }
  Canvas& canvas() { return c_; }
  const PlaneMap& map() const { return m_; }

 private:
  Canvas& c_;
  PlaneMap m_;
};

// A value in [0, 1) that depends only on the integers: the scatter of
// stones, stains and rivets is the same on every build.
double hash01(int a, int b = 0, int c = 0);

// The ink of every outline in the field pictures.
constexpr Rgb kFieldInk = rgb(30, 22, 20);

// How bright a surface facing `normal` is under the light of the corridor,
// which comes from above, a little from the left and from behind the eye.
double lightOn(Vec3 normal);
Rgb litColour(Rgb base, Vec3 normal);

}  // namespace art
