#pragma once
// The two fixed-column line formats of a map: the area map file (six digits a
// cell: the four walls, the ceiling and floor codes) and the item list
// (eleven columns a cell: four facing flags, object, script, trigger). Save
// slots use the same lines.
#include <string>
#include <vector>

#include "state/game_state.h"

namespace morak {

// Parses one line; throws plat::DataError naming the file, the line and the
// column when the line is short or holds a non-digit. Columns past the
// format's width are ignored.
MapCell parseMapLine(const std::string& line, const std::string& file, int lineNo);
CellEvent parseItemLine(const std::string& line, const std::string& file, int lineNo);

// Formats a cell as its line (without the line end). Throws RangeError when
// a field does not fit its columns.
std::string formatMapLine(const MapCell& c);
std::string formatItemLine(const CellEvent& e);

// Reads a whole file of exactly 2000 lines (more are ignored) into cells
// 0..1999. A missing file or fewer lines is a DataError.
void readMapFile(const std::string& path, MapArray& cells);

// A side of a cell on the edge of the map that is open (0): the step and the
// view would lead off the map there. `side` is 0 north .. 3 west.
struct OpenBorder {
  int cell;
  int side;
};
std::vector<OpenBorder> openBorders(const MapArray& cells);
// "the north side is open on the border of the map"
std::string describe(const OpenBorder& gap);
// Throws DataError naming `file` and the line of the first open border.
void refuseOpenBorder(const MapArray& cells, const std::string& file);
void readItemList(const std::string& path, EventArray& events);

}  // namespace morak
