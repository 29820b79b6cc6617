// The story's first area played from the title: the opening, the first
// home-base scene, out into the ruins, the first events read, the levers and
// stairs, and home again at the area's end.
#include <gtest/gtest.h>

#include "support/game_harness.h"
#include "support/walker.h"
#include "window/field_window.h"

namespace morak {
namespace {

constexpr int cell(int row, int column) { return row * 50 + column; }

TEST(EndToEnd, TheFirstAreaFromTheTitleToTheReturnHome) {
  test::GameHarness h;
  h.game->random.fixSeed(11);
  GameState& s = h.game->state;
  h.startNewGame();
  ASSERT_TRUE(h.game->field().frmMenu(MenuFrame::Home).shownOnScreen())
      << "the home base after the first scene";
  EXPECT_EQ(s.Flags[511], 1) << "the commander's briefing ran";

  h.click("Form1", "lbl_Menu", 5);
  ASSERT_EQ(s.HeroPos, 0);
  ASSERT_TRUE(test::walkTo(h, cell(2, 0)));
  EXPECT_EQ(s.CellEvents[cell(2, 0)].script, 0) << "the first words are said once";

  const int rations = s.ItemCounts[1];
  ASSERT_TRUE(test::walkTo(h, cell(12, 1)));
  EXPECT_GT(s.ItemCounts[1], rations) << "the chest held rations";

  // The winch raises grate A on the way to the stairs.
  EXPECT_NE(wallToward(s.MapCells[cell(12, 20)], 2) + wallToward(s.MapCells[cell(12, 20)], 0), 0);
  ASSERT_TRUE(test::bump(h, cell(11, 2), 3));
  ASSERT_TRUE(test::walkTo(h, cell(16, 23)));
  EXPECT_EQ(s.HeroPos, cell(21, 1)) << "the stairs lead to the lower floor";

  // The robbers' lever opens gate B, the way to their leader's hall.
  EXPECT_TRUE(test::findWay(s, s.HeroPos, cell(9, 44)).empty());
  ASSERT_TRUE(test::bump(h, cell(36, 16), 1));
  ASSERT_TRUE(test::walkTo(h, cell(9, 44)));
  EXPECT_EQ(s.CellEvents[cell(9, 44)].script, 0) << "the leader was fought";

  const int money = s.Money;
  ASSERT_TRUE(test::walkTo(h, cell(6, 49)));
  EXPECT_EQ(s.HeroPos, kHomeBase) << "the crack ends the area and the party goes home";
  EXPECT_EQ(s.Area, 2);
  EXPECT_GE(s.Money, money);
  EXPECT_TRUE(h.game->field().frmMenu(MenuFrame::Home).shownOnScreen());
  EXPECT_EQ(s.Party[0].hp, s.Party[0].hpMax);
}

}  // namespace
}  // namespace morak
