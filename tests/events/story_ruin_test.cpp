// The story of the ruin's three areas (Gamma, Lambda, Epsilon) played
// through the real scripts and maps: the
// hero walks or bumps into the event cells and the game state shows what the
// story did (doors, joins, progress, the way home).
#include <gtest/gtest.h>

#include <algorithm>

#include "field/movement.h"
#include "support/story_fixture.h"

namespace morak {
namespace {

using test::EventHarness;

// The ruin's maps are played by area number; cells are given as row and
// column.
class Story : public test::StoryFixture {
 protected:
  using StoryFixture::standAt;
  // Area is set before goOut, so the game state's area agrees with the map number passed in. The
  // crack and hatch tests then check Area moving on from that value.
  void enterMap(int map) {
    s().Area = map;
    goOut(map);
  }
  // Turns a row and column into a cell index at 50 cells per row, then stands by cell. For
  // example, row 12, column 20 gives 12 * 50 + 20 = 620.
  void standAt(int row, int column, int facing) { standAt(row * 50 + column, facing); }
};

// These are the HeroFacing values the tests compare against: 0 is north, 1 east, 2 south and 3
// west.
constexpr int kSouth = 2, kEast = 1, kWest = 3, kNorth = 0;

// The same event runs twice. The first run must tell the briefing and set flag 511. The second run
// must add no message at all and leave the message label exactly as the first run left it.
TEST_F(Story, TheNewGameBriefingPlaysOnceAndLaterVisitsOnlyGreet) {
  RunEvent(*h.game, 11, 1);
  EXPECT_TRUE(said("この作戦の指揮官だ"));
  EXPECT_TRUE(said("ガンマ区画"));
  EXPECT_EQ(s().Flags[511], 1);
  // The caption is taken after the first run, so the second run can be compared with it for an
  // exact match.
  const std::string greeting = h.f().lblMsg().caption();
  EXPECT_NE(greeting.find("基地の自室"), std::string::npos)
      << "the room's line stays for the home menu";

  // Counting every message, not only the briefing's, means any extra line on the second run fails
  // the test.
  const std::size_t heard = h.messages.size();
  RunEvent(*h.game, 11, 1);
  EXPECT_EQ(h.messages.size(), heard) << "back from the shop: no briefing again";
  EXPECT_EQ(h.f().lblMsg().caption(), greeting);
}

// The order of steps matters. The grate is bumped first, which sets flag 6, and the lever's line
// is checked after that. The lever then sets flag 5 and AreaStep 2 and clears both cells' scripts.
// Only after that does the same southward step pass.
TEST_F(Story, TheGrateOpensOnlyByItsLeverAndTheStairsLeadDown) {
  enterMap(1);
  standAt(12, 20, kSouth);
  forward();
  // Cell 620 is where the hero stood, so the bump left him in place.
  EXPECT_EQ(s().HeroPos, 12 * 50 + 20) << "the grate holds";
  EXPECT_TRUE(said("レバーがあるはずだ"));
  EXPECT_EQ(s().Flags[6], 1);

  standAt(11, 2, kWest);
  forward();
  EXPECT_TRUE(said("鉄格子を巻き上げる仕掛け")) << "the hero remembers the grate he saw";
  EXPECT_EQ(s().Flags[5], 1);
  EXPECT_EQ(s().AreaStep, 2);
  EXPECT_EQ(s().CellEvents[11 * 50 + 2].script, 0) << "the lever works once";
  EXPECT_EQ(s().CellEvents[12 * 50 + 20].script, 0) << "the grate has nothing more to say";

  standAt(12, 20, kSouth);
  forward();
  EXPECT_EQ(s().HeroPos, 13 * 50 + 20);

  standAt(16, 22, kEast);
  forward();
  // The stairs' cell event moves the hero to 21 * 50 + 1 = 1051 and keeps him facing east.
  EXPECT_EQ(s().HeroPos, 21 * 50 + 1) << "the stairs put the hero on the lower floor";
  EXPECT_EQ(s().HeroFacing, kEast);
}

TEST_F(Story, TheCrackEndsArea1AndTheRelicsAreSoldAtHome) {
  enterMap(1);
  // Three of item 7 are given before the crack, so the sale at home is expected to add 3 * 200 =
  // 600 to Money and leave none of the item.
  s().ItemCounts[7] = 3;
  const auto money = s().Money;
  standAt(5, 49, kSouth);
  forward();
  EXPECT_EQ(s().Area, 2);
  EXPECT_EQ(s().AreaStep, 1);
  EXPECT_FALSE(s().MapLoaded) << "the next trip out reads map 2";
  EXPECT_EQ(s().HeroPos, kHomeBase);
  EXPECT_TRUE(h.f().frmMenu(MenuFrame::Home).visible());
  EXPECT_EQ(s().Flags[521], 1) << "the commander's debriefing ran";
  EXPECT_EQ(s().Money, money + 3 * 200);
  EXPECT_EQ(s().ItemCounts[7], 0);
}

TEST_F(Story, ZeroJoinsAndMovesTheRubbleRememberingTheFirstTime) {
  enterMap(2);
  EXPECT_TRUE(said("ラムダ区画"));
  const std::size_t arrival = h.messages.size();
  // Clearing MapLoaded and loading map 2 again with kAfterLoad must not tell the arrival a second
  // time; the message count stays the same.
  s().MapLoaded = false;
  LoadMap(*h.game, 2, kAfterLoad);
  EXPECT_EQ(h.messages.size(), arrival) << "the arrival is told once";

  standAt(10, 9, kSouth);
  forward();
  EXPECT_TRUE(said("一人では動かせない"));
  // Before anyone joins, the rubble's south wall is still there.
  EXPECT_NE(s().MapCells[10 * 50 + 9].wallS, 0);

  standAt(13, 7, kSouth);
  forward();
  EXPECT_EQ(s().Party[1].joined, 1);
  EXPECT_EQ(s().Flags[55], 1);
  EXPECT_EQ(s().AreaStep, 2);

  // Messages are cleared before each rubble, so said() only sees that bump's lines. The first
  // rubble moved after the join gives one line and the second gives the other, and each is checked
  // both ways.
  h.messages.clear();
  standAt(10, 9, kSouth);
  forward();
  EXPECT_TRUE(said("任せてください"));
  EXPECT_FALSE(said("またですか"));
  EXPECT_EQ(s().MapCells[10 * 50 + 9].wallS, 0);
  EXPECT_EQ(s().MapCells[11 * 50 + 9].wallN, 0);

  h.messages.clear();
  standAt(13, 24, kSouth);
  forward();
  EXPECT_TRUE(said("またですか"));
  EXPECT_FALSE(said("任せてください"));
  EXPECT_EQ(s().MapCells[14 * 50 + 24].wallN, 0);
  // With the north side of 14,24 now open, a second step from 13,24 walks into cell 14 * 50 + 24 =
  // 724.
  forward();
  EXPECT_EQ(s().HeroPos, 14 * 50 + 24);
}

TEST_F(Story, TheSluiceDrainsTheWaterAndTheHatchWaitsForTheMirror) {
  enterMap(3);
  // Facing east at 4,31, the hero bumps the water and stays on cell 231.
  standAt(4, 31, kEast);
  forward();
  EXPECT_TRUE(said("深い水に沈んでいる")) << "the second water cell tells what the first does";
  EXPECT_EQ(s().HeroPos, 4 * 50 + 31);

  // The sluice at 22,28 sets AreaStep 2. It opens the east side of cell 231 and the west side of
  // cell 373 (7 * 50 + 23), and clears the script of cell 372.
  standAt(22, 28, kEast);
  forward();
  EXPECT_EQ(s().AreaStep, 2);
  EXPECT_EQ(s().MapCells[4 * 50 + 31].wallE, 0);
  EXPECT_EQ(s().MapCells[7 * 50 + 23].wallW, 0);
  EXPECT_EQ(s().CellEvents[7 * 50 + 22].script, 0);
  standAt(4, 31, kEast);
  forward();
  EXPECT_EQ(s().HeroPos, 4 * 50 + 32);

  // Without flag 124, stepping north from 37,20 keeps Area at 3 and leaves the hero one row up, on
  // cell 1820. Setting the flag lets the same step end area 3.
  standAt(37, 20, kNorth);
  forward();
  EXPECT_EQ(s().Area, 3) << "without Meryl's mirror the hero does not leave it behind";
  EXPECT_EQ(s().HeroPos, 36 * 50 + 20);

  s().Flags[124] = 1;
  standAt(37, 20, kNorth);
  forward();
  EXPECT_EQ(s().Area, 4);
  EXPECT_EQ(s().AreaStep, 1);
  EXPECT_EQ(s().HeroPos, kHomeBase);
  EXPECT_EQ(s().Flags[541], 1);
}

TEST_F(Story, WeaponsAreExplainedByTheMemberWhoHasJoined) {
  struct Case {
    int zeroFlag, mirokuFlag;
    const char* words;
  } cases[] = {{0, 0, "相棒"}, {1, 0, "いつものナイフ"}, {1, 1, "推奨します"}};
  for (const Case& c : cases) {
    h.messages.clear();
    s().Flags[55] = c.zeroFlag;
    s().Flags[154] = c.mirokuFlag;
    RunEvent(*h.game, 101, 2);
    // ASSERT_EQ returns from the test on failure, so a case that gives no line or several lines
    // stops the remaining cases from running.
    ASSERT_EQ(h.messages.size(), 1u) << c.words;
    EXPECT_NE(h.messages[0].find(c.words), std::string::npos) << h.messages[0];
  }
}

}  // namespace
}  // namespace morak
