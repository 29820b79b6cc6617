// Conditional blocks counted in lines, the nested levels and what each level
// executes; warps between maps.
#include <gtest/gtest.h>

#include "support/event_harness.h"

namespace morak {
namespace {

using test::EventHarness;
using test::FixtureMap;

// Each test builds its own EventHarness, and the assertions rely on every flag of a new harness
// reading 0 until a script line sets it.
int flag(EventHarness& h, int i) { return h.s().Flags[i]; }

// One script, two harnesses: with Flags[1] at 1 the block's first three lines set Flags 100 to
// 102, the next two are discarded as else lines and 61051 runs at the top level; with the flag
// left at 0 the three then-lines are passed over and the remaining three all run.
TEST(Blocks, ThenElseAndSkipCounts) {
  const std::vector<std::string> script = {"20011030200", "61001", "61011", "61021",
                                           "61031",       "61041", "61051"};
  EventHarness match;
  match.s().Flags[1] = 1;
  match.run(script);
  EXPECT_EQ(flag(match, 100) + flag(match, 101) + flag(match, 102), 3);
  EXPECT_EQ(flag(match, 103) + flag(match, 104), 0) << "the else lines are discarded";
  EXPECT_EQ(flag(match, 105), 1);

  EventHarness miss;
  miss.run(script);
  EXPECT_EQ(flag(miss, 100) + flag(miss, 101) + flag(miss, 102), 0);
  EXPECT_EQ(flag(miss, 103) + flag(miss, 104) + flag(miss, 105), 3)
      << "without skip lines the rest runs at the top level";

  // With Flags[1] at 0 and no else lines, the three lines after this header are all passed over,
  // so only the fourth, 61031, sets its flag.
  EventHarness skip;
  skip.run({"20011020001", "61001", "61011", "61021", "61031"});
  EXPECT_EQ(flag(skip, 100) + flag(skip, 101) + flag(skip, 102), 0);
  EXPECT_EQ(flag(skip, 103), 1);
}

// The outer header's counts take in the inner header and its lines, so whether the inner condition
// holds decides how the same four lines are shared between the two levels.
TEST(Blocks, ALevelTwoBlockCountsItsLinesForTheTopLevel) {
  const std::vector<std::string> script = {"20011040000", "20021020100", "61101",
                                           "61111",       "61121",       "61131"};
  EventHarness inner;
  inner.s().Flags[1] = 1;
  inner.s().Flags[2] = 1;
  inner.run(script);
  EXPECT_EQ(flag(inner, 110) + flag(inner, 111), 2);
  EXPECT_EQ(flag(inner, 112), 0) << "discarded as the inner block's else line";
  EXPECT_EQ(flag(inner, 113), 1);

  // With Flags[2] at 0 the inner block is passed over, and the line that would have been its else
  // line is read as the outer block's next line, so Flags[112] gets set.
  EventHarness notInner;
  notInner.s().Flags[1] = 1;
  notInner.run(script);
  EXPECT_EQ(flag(notInner, 110) + flag(notInner, 111), 0);
  EXPECT_EQ(flag(notInner, 112), 1) << "read as the next line of the top-level block";
  EXPECT_EQ(flag(notInner, 113), 1);
}

// "6xyz1" has no readable flag number; the failure leaves the level-3 block there, and the two
// lines after it are taken as lines of the level-2 block, so both of their flags get set.
TEST(Blocks, AFailureInALevelThreeLineAbandonsItsLevelTwoLine) {
  EventHarness h;
  h.s().Flags[1] = 1;
  h.s().Flags[2] = 1;
  h.run({"20011030000", "20021020000", "6xyz1", "61201", "61211"});
  EXPECT_EQ(flag(h, 0), 0) << "the failing line did nothing";
  EXPECT_EQ(flag(h, 120), 1) << "the rest of the level-3 block was not read; it runs at level 2";
  EXPECT_EQ(flag(h, 121), 1);
}

TEST(Blocks, EachLevelRunsItsOwnCommands) {
  EventHarness h;
  h.s().Flags[1] = 1;
  h.s().Flags[2] = 1;
  // Level 2: 9 runs, G does not. Level 3: 9 does not, and 2 is no block.
  h.run({"20011060000", "9011", "G01", "20021020000", "9021", "20031010000", "61301"});
  EXPECT_EQ(h.s().ItemCounts[1], 1);
  EXPECT_EQ(h.s().ItemCounts[2], 0);
  EXPECT_EQ(flag(h, 130), 1);
  // A single message shows that the level-2 9 line announced its item and that no line at level 3
  // produced a message.
  ASSERT_EQ(h.messages.size(), 1u);
  EXPECT_EQ(h.messages[0], h.game->tables.ItemTable[1].name + "を手に入れた");
}

// At the top level a backslash becomes a line break, as the interpreter tests show; inside a block
// the text keeps it as written.
TEST(Blocks, MessagesInsideBlocksKeepTheirBackslash) {
  EventHarness h;
  h.s().Flags[1] = 1;
  h.run({"20011010000", "1@は\\考えた"});
  ASSERT_EQ(h.messages.size(), 1u);
  EXPECT_EQ(h.messages[0], "デリンジャーは\\考えた");
}

// Two edge cases at the header: a then-count of zero, and a flag whose value has two digits.
TEST(Blocks, EdgeCountsAndValues) {
  EventHarness zero;
  zero.s().Flags[1] = 1;
  zero.run({"20011000100", "61401", "61411"});
  EXPECT_EQ(flag(zero, 140), 0) << "then-count 0 runs nothing and discards the else line";
  EXPECT_EQ(flag(zero, 141), 1);

  EventHarness big;
  big.s().Flags[1] = 12;
  big.run({"20011010000", "61501", "61511"});
  // The comparison fails, so the then line is passed over and the line after it runs at the top
  // level.
  EXPECT_EQ(flag(big, 150), 0) << "12 never matches a one-digit value";
  EXPECT_EQ(flag(big, 151), 1);
}

// B moves the hero to kHomeBase and ends the whole event, so neither the block's second line nor
// the line after the block runs.
TEST(Blocks, ReturnHomeInsideABlockEndsTheEvent) {
  EventHarness h;
  h.s().Flags[1] = 1;
  h.run({"20011020000", "B", "61601", "61611"});
  EXPECT_EQ(h.s().HeroPos, kHomeBase);
  EXPECT_EQ(flag(h, 160) + flag(h, 161), 0);
}

// Builds a fresh FixtureMap on every call, so a test can enter one copy and also write another
// copy to disk as a second map.
FixtureMap openRoom() {
  FixtureMap m;
  m.corridor(100, 1, 6);
  m.corridor(0, 50, 3);
  return m;
}

// The door opened in map 1 before warping out must still be open after the warp back, which shows
// that map 1 was kept as it was left while map 5 was read from its file.
TEST(Warp, IntoMapFiveAndBackKeepsTheMapAsLeft) {
  EventHarness h;
  FixtureMap one = openRoom();
  h.enter(one);
  FixtureMap five;
  five.corridor(500, 1, 3);
  five.write(h.overlay + "/dat2", 5);
  h.run({"40100000000"});  // a door opened in map 1
  h.run({"Z050115"});
  EXPECT_EQ(h.s().SpecialArea, 1);
  EXPECT_EQ(h.s().HeroPos, 501);
  EXPECT_EQ(h.s().HeroFacing, 1);
  EXPECT_TRUE(h.s().MapLoaded);
  EXPECT_TRUE(h.s().FieldEntered);
  // Map 5's file lays a corridor through cell 500, so a zero east wall there shows the map came
  // from that file and not from memory.
  EXPECT_EQ(h.s().MapCells[500].wallE, 0) << "map 5 was read fresh";
  EXPECT_FALSE(h.f().menuLabel(MenuFrame::FieldMenu, 4).visible()) << "no saving in map 5";
  h.run({"Z010221"});
  EXPECT_EQ(h.s().SpecialArea, 0);
  // Cell 500 is compared with map 1's fixture because map 1's cells are back in memory after the
  // return warp.
  EXPECT_EQ(h.s().MapCells[100], (MapCell{0, 0, 0, 0, 0, 0})) << "the door stays open";
  EXPECT_EQ(h.s().MapCells[500], one.cells[500]);
  EXPECT_EQ(h.s().HeroPos, 102);
  EXPECT_TRUE(h.f().menuLabel(MenuFrame::FieldMenu, 4).visible());
}

// Inside a block Z only moves the hero within the current map: cell 103, facing 3, and SpecialArea
// stays 0.
TEST(Warp, InsideABlockTheWarpIsSimple) {
  EventHarness h;
  h.enter(openRoom());
  h.s().Flags[1] = 1;
  h.run({"20011010000", "Z010331"});
  EXPECT_EQ(h.s().HeroPos, 103);
  EXPECT_EQ(h.s().HeroFacing, 3);
  EXPECT_EQ(h.s().SpecialArea, 0);
}

// With MapLoaded false the warp reads map 2 from the file written below, and the arrival script of
// that map replaces the script that warped, so the line after Z never runs.
TEST(Warp, AMapsArrivalScriptTakesOverTheChannel) {
  EventHarness h;
  h.enter(openRoom());
  openRoom().write(h.overlay + "/dat2", 2);
  h.write("ibent050.dat", {"61701"});
  h.s().MapLoaded = false;
  h.run({"Z001022", "61711"});
  EXPECT_EQ(flag(h, 170), 1) << "map 2 ran its arrival script";
  EXPECT_EQ(flag(h, 171), 0) << "which closed the script that warped";
}

}  // namespace
}  // namespace morak
