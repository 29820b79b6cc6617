#pragma once
// The first-person view: a 300 x 300 picture of the corridor ahead, three
// cells deep, composed back to front from the area's tile sheets into `work`.
#include <array>
#include <cstdint>
#include <map>

#include "platform/surface.h"
#include "state/game_state.h"

namespace morak {

class Engine;
struct Edition;

// The picture sheets a view is composed from (see the field window).
struct ViewSheets {
  const plat::Surface* src1 = nullptr;                 // near side walls, image over mask
  const plat::Surface* src2 = nullptr;                 // alternative top and bottom strips
  const plat::Surface* src3 = nullptr;                 // strips, faces and front wall
  const plat::Surface* src4 = nullptr;                 // the far background
  const std::map<int, plat::Surface>* src5 = nullptr;  // object pictures
};

// Everything besides the sheets that decides what is drawn.
struct ViewWorld {
  const MapArray* cells = nullptr;
  const EventArray* events = nullptr;
  int objPicBase = 0;
  int area = 0;
  bool side = false;  // the side story numbers its object pictures its own way
};

class ViewRenderer {
 public:
  // Composes the view of cell `pos` (whose six fields are given) facing
  // `facing` into `work`. Beyond the edge of the map there is only rock: a
  // border side left open is drawn as a wall and nothing past it is read.
  void compose(const ViewWorld& world, const ViewSheets& sheets, int pos, const MapCell& here,
               int facing, plat::Surface& work);

  // The neighbour cells of the last call: 0 left, 1 ahead, 2 right.
  std::array<int, 3> SideCells{}, Depth1Cells{}, Depth2Cells{};
  // Pixels the last call wrote, each pass of a masked transfer counted: the
  // measure of work a redraw is compared against.
  std::int64_t pixelsWritten = 0;
};

// Which object picture number v shows as, or nothing: the key into the
// object picture map, or -1 when the number has no picture.
int objectPictureIndex(int v, int objPicBase, int area, const Edition& edition);
// The same for the main game (false) or the side story (true).
int objectPictureIndex(int v, int objPicBase, int area, bool side);

// Composes the view into the canvas's `work`, copies it to the screen,
// refreshes it and lets pending window events run.
void DrawView(Engine& engine, int pos, int wallN, int wallE, int wallS, int wallW, int ceilCode,
              int floorCode, int facing);
// DrawView for the hero's own cell and facing.
void RedrawView(Engine& engine);

}  // namespace morak
