#pragma once
// Solids for the things that stand in a cell: boxes, shapes turned on a
// lathe, and the flat planes figures and props are drawn on. Coordinates are
// those of the corridor space (field_art.h): the floor is y = 1, the ceiling
// y = -1, and a thing in the hero's own cell stands between z = 1.05 and
// z = 1.5 with x between -0.9 and 0.9. Design units on planes are 1/100 unit.
#include <functional>

#include "field_art.h"

namespace art {

// An axis-aligned box: lo is the left, top, near corner, hi the opposite.
struct Box {
  Vec3 lo, hi;
};

enum class Side { Front, Top, Bottom, Left, Right };

// Decorates one visible face of a box. The pen's plane is the face, with
// (0, 0) at the face's upper left corner as the eye sees it and w x h its
// size in design units; the pen is clipped to the face.
using FaceDecor = std::function<void(Pen& pen, Side side, double w, double h)>;

// Draws the faces of the box the eye can see, each lit by its direction.
void drawBox(Canvas& c, const Box& b, Rgb colour, const FaceDecor& decor = {}, double ink = 1.6);

// A shape turned around the vertical line through `base`, the middle of its
// bottom. The profile gives (radius, height above the base) in design units
// from the bottom up. A top below the eye shows as a lit ellipse; `open`
// makes it a hollow rim (a bowl, a barrel without its lid).
struct LatheLook {
  Rgb colour;
  Rgb top = 0;  // 0: the body colour, lighter
  bool open = false;
  double ink = 1.6;
  bool cap = true;  // false: only the turned side, as for a band round a column
};
void drawLathe(Canvas& c, Vec3 base, const Poly& profile, const LatheLook& look);
// A straight cylinder standing on `base`.
void drawCylinder(Canvas& c, Vec3 base, double radius, double height, const LatheLook& look);

// The horizontal plane at height y: design (a, b) is the space point
// (a/100, y, b/100).
PlaneMap level(double y);
// A flat dark patch on the floor under a thing, `rx` by `rz` units.
void floorShadow(Canvas& c, double x, double z, double rx, double rz);

// A pen on the upright plane through (x, y, z) facing the eye, with design
// (0, 0) at that point: figures are drawn with their feet at (0, 0).
Pen standing(Canvas& c, double x, double z, double y = 1);

}  // namespace art
