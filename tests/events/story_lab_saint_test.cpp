// The story of areas 4 and 5 played on the real maps and scripts: the
// laboratory key and its doors, ミロク waking, the round trip to the sealed
// level, the warp gate, and the sanctum down to the ending.
#include <gtest/gtest.h>

#include <algorithm>

#include "field/movement.h"
#include "support/story_fixture.h"

namespace morak {
namespace {

// Cells are numbered row by row across kMapWidth columns.
constexpr int cell(int row, int col) { return row * kMapWidth + col; }

// Every test starts in area 4, step 1, with member 1 already in the party.
class StoryLabSaint : public test::StoryFixture {
 protected:
  StoryLabSaint() {
    s().Party[1].joined = 1;  // ゼロ has been with the hero since area 2
    s().Area = 4;
    s().AreaStep = 1;
  }

  // Gives the state that waking ミロク leaves, without running scripts 153 and 154.
  void wakeMiroku() {
    s().Flags[154] = 1;
    s().Party[2].joined = 1;
  }
};

TEST_F(StoryLabSaint, TheLaboratoryKeyOpensDoorG) {
  goOut(4);
  EXPECT_EQ(s().Flags[142], 1) << "the arrival scene ran";
  EXPECT_EQ(s().HeroPos, cell(1, 0));

  standAt(cell(10, 16), 1);
  forward();
  EXPECT_TRUE(said("固く閉ざされている"));
  EXPECT_FALSE(said("持って残ったと記録")) << "no hint before the terminal's log";
  EXPECT_EQ(s().MapCells[cell(10, 16)].wallE, 1);

  // Script 145 reads the terminal's log, so the next bump on the door gives the hint.
  run(145);
  forward();
  EXPECT_TRUE(said("持って残ったと記録"))
      << "the nested block gives the hint once the log was read";
  EXPECT_EQ(s().HeroPos, cell(10, 16));

  // Script 146 gives the key, item 13, and clears the event of cell (17, 1).
  run(146);
  EXPECT_TRUE(said("研究施設のカードキーを手に入れた"));
  EXPECT_EQ(s().ItemCounts[13], 1);
  EXPECT_EQ(s().CellEvents[cell(17, 1)].script, 0);

  // With the key, the bump opens door G; two more steps go through it to (10, 18), where that
  // cell's battle fires.
  forward();
  EXPECT_EQ(s().Flags[151], 1);
  EXPECT_EQ(s().CellEvents[cell(10, 16)], (CellEvent{0, 1, 0, 0, 38, 0, 0}));
  forward();
  forward();
  EXPECT_EQ(s().HeroPos, cell(10, 18)) << "through the door to Snatcher's squad";
  EXPECT_EQ(h.battles->last(), "000000203320000000");
  EXPECT_EQ(s().Flags[152], 1);
  EXPECT_EQ(s().CellEvents[cell(10, 18)].script, 0);
}

// Script 154 run before 153 leaves ミロク asleep and the capsule's event in place; after 153 it joins
// her and moves AreaStep to 2.
TEST_F(StoryLabSaint, MirokuWakesOnlyOnceTheCapsuleHasPower) {
  goOut(4);
  run(154);
  EXPECT_EQ(s().Party[2].joined, 0);
  EXPECT_EQ(s().CellEvents[cell(2, 32)].script, 154);

  run(153);
  run(154);
  EXPECT_EQ(s().Party[2].joined, 1);
  EXPECT_EQ(s().Area, 4);
  EXPECT_EQ(s().AreaStep, 2);
  EXPECT_EQ(s().CellEvents[cell(2, 32)], (CellEvent{1, 0, 0, 0, 29, 0, 0}))
      << "the capsule stands empty";
  EXPECT_TRUE(h.f().frmState(2).visible());
}

TEST_F(StoryLabSaint, TheSealedLevelIsLeftAsItWasAndRemembersWhatWasTaken) {
  goOut(4);
  run(158);
  EXPECT_EQ(s().SpecialArea, 0) << "without ミロク nobody can work the teleporter";

  wakeMiroku();
  run(146);
  run(151);  // door G, so map 4 carries a change of its own
  // Copies of map 4 taken after door G, so the return from the sealed level can be compared cell
  // by cell.
  const MapArray cells = s().MapCells;
  const EventArray events = s().CellEvents;

  standAt(cell(14, 48), 1);
  run(158);
  ASSERT_EQ(s().SpecialArea, 1);
  EXPECT_EQ(s().HeroPos, cell(20, 3));
  EXPECT_EQ(s().MapCells[cell(20, 16)].wallE, 1) << "door J is sealed on the first visit";

  run(182);
  run(184);
  EXPECT_EQ(h.battles->last(), "000000003600000000");
  run(186);
  run(188);
  EXPECT_EQ(s().ItemCounts[10], 1);
  EXPECT_EQ(s().ItemCounts[12], 1);
  EXPECT_EQ(s().ItemCounts[5], 1);
  EXPECT_EQ(s().AreaStep, 3);
  EXPECT_EQ(s().Money, 0) << "area 4 pays no reward";

  run(180);
  EXPECT_EQ(s().SpecialArea, 0);
  EXPECT_EQ(s().HeroPos, cell(14, 47));
  EXPECT_EQ(s().HeroFacing, 3);
  // Every used cell of map 4 must come back exactly, both walls and events.
  for (int k = 0; k < kMapCellsUsed; ++k) {
    ASSERT_EQ(s().MapCells[k], cells[k]) << "map 4 cell " << k;
    ASSERT_EQ(s().CellEvents[k], events[k]) << "map 4 cell " << k;
  }

  // The sealed level is read afresh on every visit: what the party did
  // there must be put back, and nothing can be taken twice.
  standAt(cell(14, 48), 1);
  run(158);
  ASSERT_EQ(s().SpecialArea, 1);
  for (int c : {cell(20, 28), cell(20, 36), cell(3, 34), cell(3, 10)}) {
    EXPECT_EQ(s().CellEvents[c].script, 0) << "cell " << c;
  }
  EXPECT_EQ(s().CellEvents[cell(20, 36)].object, 0) << "the emptied chest";
  standAt(cell(20, 15), 1);
  // Seventeen steps east from column 15 reach column 32, past doors J and K.
  for (int i = 0; i < 17; ++i) forward();
  EXPECT_EQ(s().HeroPos, cell(20, 32)) << "doors J and K stay open";
  EXPECT_EQ(s().ItemCounts[10], 1);
  EXPECT_EQ(s().ItemCounts[12], 1);
}

TEST_F(StoryLabSaint, TheWarpGateWantsItsKeyThenSendsThePartyHome) {
  goOut(4);
  wakeMiroku();
  standAt(cell(37, 28), 2);
  forward();
  EXPECT_TRUE(said("固く閉ざされている"));
  EXPECT_EQ(s().Area, 4);

  // Sets the state the sealed level leaves behind: Flags[186], key item 12 and AreaStep 3.
  s().Flags[186] = 1;
  s().ItemCounts[12] = 1;
  s().AreaStep = 3;
  forward();
  EXPECT_EQ(h.battles->last(), "000000003500000000");
  EXPECT_EQ(s().Area, 5);
  EXPECT_EQ(s().AreaStep, 1);
  EXPECT_EQ(s().ItemCounts[12], 0) << "the key stays in the gate";
  EXPECT_EQ(s().HeroPos, kHomeBase);
  EXPECT_FALSE(s().MapLoaded) << "the next trip out reads map 6";
  EXPECT_TRUE(h.f().frmMenu(MenuFrame::Home).shownOnScreen());
}

TEST_F(StoryLabSaint, TheSanctumFromTheArrivalToTheEnding) {
  s().Area = 5;
  wakeMiroku();
  s().Flags[124] = 1;  // Meryl's mirror
  s().Flags[184] = 1;
  s().ItemCounts[10] = 1;  // the blood orb
  goOut(6);
  EXPECT_EQ(s().Flags[198], 1);
  EXPECT_TRUE(said("聖域"));
  EXPECT_EQ(s().HeroPos, cell(12, 11));
  const auto told = h.messages.size();
  // Reloads map 6 the way a warp does, so the arrival scene would run again if nothing held it
  // back.
  LoadMap(*h.game, 6, kEventWarp);
  EXPECT_EQ(h.messages.size(), told) << "the arrival is told once";

  standAt(cell(12, 16), 1);
  forward();
  EXPECT_EQ(s().CellEvents[cell(12, 16)].object, 0) << "the mirror dispels the barrier";
  forward();
  EXPECT_EQ(s().HeroPos, cell(12, 17));

  standAt(cell(21, 46), 2);
  forward();
  EXPECT_EQ(s().ItemCounts[10], 0) << "the altar takes the blood orb";
  forward();
  EXPECT_EQ(s().HeroPos, cell(22, 46)) << "through seal L";

  // Facing 3 at the dead end, the bump sets Flags[222] and carries the party to (28, 8), facing 0.
  standAt(cell(35, 3), 3);
  forward();
  EXPECT_EQ(s().Flags[222], 1);
  EXPECT_EQ(s().HeroPos, cell(28, 8)) << "the orb of light carries the party out of the dead end";
  EXPECT_EQ(s().HeroFacing, 0);

  // Script 218 moves the story on to AreaStep 2, and 219 fights the last battle and plays the
  // ending.
  run(218);
  EXPECT_EQ(s().AreaStep, 2);
  run(219);
  EXPECT_EQ(h.battles->last(), "000000003800000000");
  EXPECT_EQ(s().HeroPos, kHomeBase);
  EXPECT_EQ(h.f().lblMsg().caption().rfind("Thank you for your playing...", 0), 0u)
      << "the script ends with the ending, leaving its closing words";
}

// Without Flags[124] set, both steps are refused and the barrier cell keeps script 201.
TEST_F(StoryLabSaint, BarriersHoldWithoutTheMirror) {
  s().Area = 5;
  wakeMiroku();
  goOut(6);
  standAt(cell(12, 16), 1);
  forward();
  forward();
  EXPECT_EQ(s().HeroPos, cell(12, 16));
  EXPECT_EQ(s().CellEvents[cell(12, 16)].script, 201);
}

}  // namespace
}  // namespace morak
