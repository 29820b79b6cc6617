#pragma once
// The readable source of a dungeon map: a drawn plan of its 50 x 40 cells
// and the walls between them, then one line for each cell that carries an
// object picture or an event. A wall is drawn once between its two cells,
// so both cells' sides always agree in the generated map file.
//
//   ; comments start with a semicolon (outside the plan rows)
//   [plan]
//   81 rows of 101 characters; cell (r, c) is the character at row 2r+1,
//   column 2c+1 and the characters between cells are walls:
//     cells   .  plain    c  other ceiling    f  other floor    b  both
//             #  solid rock (every side must be closed)
//     walls   ' ' open    - (between rows) | (between columns) or #  wall 1
//             ~  blocks the way and the sight but is not drawn  (value 2)
//             A..Z  a door: a wall 1 that an event opens; each letter once
//     corners + - | # or blank, for the eye only
//   A plan row may be followed by blanks and a "; comment".
//   [cells]
//   row,column object=N show=NESW script=N trigger=0|1   ; comment
//
// show lists the facings from which the object is seen (or "-" for none);
// trigger 1 runs the script when the hero bumps a closed side of the cell
// instead of when he steps onto it.
#include <map>
#include <string>
#include <vector>

#include "state/game_state.h"

namespace build {

struct DoorMark {
  int cellA = 0;  // the north or west cell of the two the door lies between
  int cellB = 0;
  int line = 0;  // where it is drawn in the plan
  int column = 0;
};

struct MapPlan {
  std::vector<morak::MapCell> cells;     // 2000, index row * 50 + column
  std::vector<morak::CellEvent> events;  // 2000
  std::map<char, DoorMark> doors;
};

// Reads a plan; throws BuildError "<shownName>:<line>:<column>: <what>" at
// the first fault.
MapPlan parseMapPlan(const std::string& utf8Text, const std::string& shownName);

// The 2000 lines of the map file and of the item list, each ended by "\n".
std::string mapFileLines(const MapPlan& plan);
std::string itemListLines(const MapPlan& plan);

}  // namespace build
