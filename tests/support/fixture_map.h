#pragma once
// Small hand-made maps for tests: every cell solid except the ones a test
// opens, written in the game's own line formats.
#include <fstream>
#include <string>

#include "field/map_files.h"
#include "state/game_state.h"

namespace morak::test {

struct FixtureMap {
  MapArray cells;
  EventArray events;

  FixtureMap() {
    for (int k = 0; k < kMapCellsUsed; ++k) cells[k] = MapCell{1, 1, 1, 1, 0, 0};
  }

  // Opens the wall between two neighbouring cells on both sides.
  void open(int a, int b) {
    if (b == a + 1) {
      cells[a].wallE = 0;
      cells[b].wallW = 0;
    } else if (b == a + 50) {
      cells[a].wallS = 0;
      cells[b].wallN = 0;
    } else {
      open(b, a);
    }
  }
  // Opens a straight run of cells from `from` in steps of `step`.
  void corridor(int from, int step, int count) {
    for (int i = 0; i + 1 < count; ++i) open(from + i * step, from + (i + 1) * step);
  }

  void write(const std::string& dat2, int map, const std::string& prefix = "") const {
    const std::string nn = (map < 10 ? "0" : "") + std::to_string(map);
    std::ofstream m(dat2 + "/" + prefix + "map" + nn + ".dat", std::ios::binary | std::ios::trunc);
    std::ofstream e(dat2 + "/" + prefix + "ilist" + nn + ".dat",
                    std::ios::binary | std::ios::trunc);
    for (int k = 0; k < kMapCellsUsed; ++k) {
      m << formatMapLine(cells[k]) << "\r\n";
      e << formatItemLine(events[k]) << "\r\n";
    }
  }
};

}  // namespace morak::test
