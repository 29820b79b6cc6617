// A save made in a dungeon is loaded from the title by a new run of the
// program: the party stands where it stood, and the door it opened is open.
#include <gtest/gtest.h>

#include "support/game_harness.h"
#include "support/walker.h"
#include "window/field_window.h"

namespace morak {
namespace {

constexpr int cell(int row, int column) { return row * 50 + column; }

// Ends the program's run and starts another on the same files.
void restart(test::GameHarness& h) {
  h.battles.reset();
  h.game.reset();
  h.game = std::make_unique<Game>(h.backend, mainEdition(), h.folder, h.overlay);
  h.battles = std::make_unique<test::RecordedBattles>(*h.game);
  h.game->setBattleStarter(h.battles.get());
  h.game->title().open();
}

TEST(EndToEnd, ADoorOpenedBeforeASaveIsOpenInTheNextRun) {
  test::GameHarness h;
  h.game->random.fixSeed(11);
  h.startNewGame();
  h.click("Form1", "lbl_Menu", 5);
  const MapCell closed = h.game->state.MapCells[cell(12, 20)];
  // The winch raises grate A.
  ASSERT_TRUE(test::bump(h, cell(11, 2), 3));
  const MapCell opened = h.game->state.MapCells[cell(12, 20)];
  ASSERT_NE(opened, closed);
  const int pos = h.game->state.HeroPos, facing = h.game->state.HeroFacing;
  h.click("Form1", "lbl_Menu8", 4);
  h.click("Form1", "lbl_Menu5", 4);
  h.click("Form1", "lbl_Menu7", 0);

  restart(h);
  ASSERT_TRUE(h.label("Form0", "lbl_Menu", 1).enabled());
  h.click("Form0", "lbl_Menu", 1);
  h.hover("Form1", "lbl_Menu7", 0);
  EXPECT_NE(h.label("Form1", "lbl_Msg").caption().find("DATA 1 Gamma\r\nデリンジャー Level:"),
            std::string::npos);
  h.click("Form1", "lbl_Menu7", 0);
  const GameState& s = h.game->state;
  EXPECT_EQ(s.HeroPos, pos);
  EXPECT_EQ(s.HeroFacing, facing);
  EXPECT_EQ(s.MapCells[cell(12, 20)], opened);
  EXPECT_TRUE(h.game->field().frmMenu(MenuFrame::Movement).shownOnScreen());
  EXPECT_FALSE(test::findWay(s, s.HeroPos, cell(16, 23)).empty()) << "the way down is open";
}

}  // namespace
}  // namespace morak
