#pragma once
// The three tile sheets an area's corridor is composed from, drawn from one
// style per area. The renderer cuts every element out of the sheets and
// shrinks the same pieces for the cells further away, so each piece is drawn
// here as it is seen in the hero's own cell.
#include "field_art.h"
#include "platform/surface.h"

namespace art {

// Wall design units: a runs along the wall, b from the ceiling (0) down to
// the floor (200). A side wall is 50 long with a = 0 at its near end; the
// front row is 300 long: the front wall in 50..250 with the pieces of the
// neighbouring walls beside it, all in one plane.
enum class WallPart { Side, Front };

// Wall variants: plain, the one beside the alternative ceiling, the one
// beside the alternative floor.
constexpr int kWallVariants = 3;

class TileStyle {
 public:
  virtual ~TileStyle() = default;
  // Paints a wall; the pen is clipped to 0..length x 0..200.
  virtual void wall(Pen& pen, WallPart part, int variant) const = 0;
  // Ceiling and floor: a across the view (150 straight ahead; the band is
  // 200 wide at its near edge and 300 at its far one), d into the distance
  // from 0 at the near frame to 50 at the next one.
  virtual void ceiling(Pen& pen, bool alternative) const = 0;
  virtual void floor(Pen& pen, bool alternative) const = 0;
};

struct TileSheets {
  plat::Surface walls;   // the near side walls, image over mask, 400 x 600
  plat::Surface strips;  // the alternative ceiling and floor, 300 x 100
  plat::Surface main;    // strips, faces and front wall, 300 x 300
};
TileSheets buildTileSheets(const TileStyle& style);

// The styles of the areas.
const TileStyle& ruinStyle();      // the ancient ruin: sandstone and carvings
const TileStyle& labStyle();       // the buried laboratory: panels, conduits
const TileStyle& hiveStyle();      // the sealed sub-level: organic metal
const TileStyle& sanctumStyle();   // the destroyer's sanctum: marble and gold
const TileStyle& alleyStyle();     // the side story's back alleys and sewers
const TileStyle& fortressStyle();  // the side story's fortress

}  // namespace art
