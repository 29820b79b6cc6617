// The edge of the map: a closed border is never read past, whatever the
// codes of its sides, and a map whose border is open is refused when it is
// loaded, naming the file and the line.
#include <gtest/gtest.h>

#include "platform/text_file.h"
#include "support/fixture_map.h"
#include "support/game_harness.h"

namespace morak {
namespace {

using test::FixtureMap;
using test::GameHarness;

struct BorderHarness : GameHarness {
  BorderHarness() { startNewGame(); }
  void goOut(const FixtureMap& map) {
    map.write(overlay + "/dat2", 1);
    click("Form1", "lbl_Menu", 5);
  }
  GameState& s() { return game->state; }
};

TEST(MapBorder, SteppingOntoATopRowCellNeverReadsAboveIt) {
  struct Case {
    MapCell top;
  };
  const Case cases[] = {{{2, 9, 1, 1, 1, 1}}, {{1, 1, 1, 1, 0, 0}}, {{2, 0, 1, 0, 0, 0}}};
  for (const Case& c : cases) {
    BorderHarness h;
    FixtureMap m;
    m.corridor(3, 50, 3);
    m.cells[3] = c.top;
    m.cells[53].wallN = 0;
    h.goOut(m);
    h.s().HeroPos = 53;
    h.s().HeroFacing = 0;
    h.key("Form1", plat::key::Up);
    EXPECT_EQ(h.s().HeroPos, 3) << formatMapLine(c.top);
    EXPECT_TRUE(h.control("Form1", "frm_Menu", 7).shownOnScreen()) << formatMapLine(c.top);
  }
}

// A script (a `4` line) or a saved game can still open a side on the edge:
// turning to face it shows a wall and walking into it is a bump.
TEST(MapBorder, ABorderOpenedAfterLoadingIsNeverWalkedOrSeenThrough) {
  struct Case {
    int cell, facing;
  };
  const Case cases[] = {{3, 0}, {49, 1}, {1975, 2}, {100, 3}};
  for (const Case& c : cases) {
    BorderHarness h;
    FixtureMap m;
    m.corridor(0, 50, 2);
    h.goOut(m);
    MapCell& open = h.s().MapCells[c.cell];
    (c.facing == 0   ? open.wallN
     : c.facing == 1 ? open.wallE
     : c.facing == 2 ? open.wallS
                     : open.wallW) = 0;
    h.s().HeroPos = c.cell;
    h.s().HeroFacing = (c.facing + 2) % 4;
    h.key("Form1", plat::key::Down);
    h.key("Form1", plat::key::Up);
    EXPECT_EQ(h.s().HeroFacing, c.facing);
    EXPECT_EQ(h.s().HeroPos, c.cell) << "cell " << c.cell;
    EXPECT_TRUE(h.control("Form1", "frm_Menu", 7).shownOnScreen()) << "cell " << c.cell;
  }
}

TEST(MapBorder, AMapWithAnOpenEdgeIsRefusedNamingTheFileAndLine) {
  struct Case {
    int cell, side;
    const char* where;
  };
  const Case cases[] = {
      {3, 0, "line 4: cell 0,3: the north side"},
      {99, 1, "line 100: cell 1,49: the east side"},
      {1975, 2, "line 1976: cell 39,25: the south side"},
      {100, 3, "line 101: cell 2,0: the west side"},
  };
  for (const Case& c : cases) {
    BorderHarness h;
    FixtureMap m;
    m.corridor(0, 50, 2);
    MapCell& open = m.cells[c.cell];
    (c.side == 0   ? open.wallN
     : c.side == 1 ? open.wallE
     : c.side == 2 ? open.wallS
                   : open.wallW) = 0;
    try {
      h.goOut(m);
      ADD_FAILURE() << c.where << ": the map was taken";
    } catch (const plat::DataError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find("map01.dat, " + std::string(c.where)), std::string::npos) << what;
    }
  }
}

}  // namespace
}  // namespace morak
