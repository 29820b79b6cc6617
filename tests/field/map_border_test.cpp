// The edge of the map: a closed border is never read past, whatever the
// codes of its sides, and a map whose border is open is refused when it is
// loaded, naming the file and the line.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace morak
