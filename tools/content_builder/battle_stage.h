#pragma once
// The geometry of the battle field behind the sprites. The enemy slots lie
// on a floor seen obliquely: a step along a row of enemies is (72, 104) on
// screen and a step back to the next row (-104, 16), so the floor is laid
// out on those two axes and every tile line runs with the formation. The
// back wall stands where each row begins; it rises straight up from a base
// line that climbs gently to the right.
#include "fray_kit.h"

namespace art::fray {

// Floor design units: u along the rows (towards the party's side of the
// screen), v back across the rows, both in pixels of a slot step (104).
Affine floorMap();
// Wall design units: a is the screen x, b the height above the wall's foot
// (negative upwards, as on screen).
Affine wallMap();
// Where the wall's foot is at screen x.
double wallFoot(double x);
// The same point of the floor further out from the wall by `depth` floor
// units: a pillar's front face or a brazier's place.
Affine outFromWall(double depth);

// Brightness over the field: full in the middle of the fight, falling away
// towards the corners and the top.
double fieldLight(Pt screen);
// A colour under that light at a design point of a brush.
Rgb litAt(const Brush& b, Pt design, Rgb colour);

struct TileLook {
  Rgb base, dark, joint;
  double jitter = 0.08;
  double size = 52;  // floor units per tile
};
// The floor from the wall's foot to the bottom edge in tiles; a tile whose
// (column + row) is odd takes `dark` instead of `base` (a chequer when they
// differ).
void tileFloor(Canvas& c, const TileLook& look, int seed);

struct CourseLook {
  Rgb base, joint, edge;
  double jitter = 0.1;
  double length = 48, height = 22;
};
// Courses of blocks on the wall between two heights (b values, b0 below b1).
void wallCourses(Canvas& c, const CourseLook& look, double b0, double b1, int seed);

// A pillar standing out of the wall at screen x, `width` wide and `depth`
// deep, from the floor to the top edge: side face, front face, base and
// capital drawn by the caller's colours.
struct PillarLook {
  Rgb face, side, trim;
  double width = 44, depth = 26;
};
void pillar(Canvas& c, double x, const PillarLook& look);
// The front face of that pillar as a brush in wall units (a from 0 to the
// pillar's width, b up from its foot), for carving and torches.
Brush pillarFront(Canvas& c, double x, const PillarLook& look);

}  // namespace art::fray
