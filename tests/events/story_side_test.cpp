// The side story played on its real maps and scripts: the first evening out,
// the DJ Brothers joining, the doors and the gate their keys open, the ways
// from one map to the next, and the laboratory down to the ending.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/story_fixture.h"

namespace morak {
namespace {

// This is the row-major cell index: the row is multiplied by kMapWidth and the column added.
constexpr int cell(int row, int col) { return row * kMapWidth + col; }

class StorySide : public test::StoryFixture {
 protected:
  // Passing sideEdition() makes every test here run on the side story's maps and scripts.
  StorySide() : StoryFixture(sideEdition()) {}

  // These tests start with member 1 already joined and flag 11 already set, without playing the
  // join itself.
  void withTheBrothers() {
    s().Party[1].joined = 1;
    s().Flags[11] = 1;
  }
};

TEST_F(StorySide, TheBackStreetsFromTheScreamToTheSewers) {
  RunEvent(*h.game, 11, 1);
  EXPECT_TRUE(said("デリンジャーは数日の休暇"))
      << "the home base of a new game greets the hero by name";

  // The hero goes out at cell 8,18. The two forward steps cross the row in between and reach the
  // scream cell at 10,18, whose script is then cleared.
  goOut(1);
  EXPECT_EQ(s().HeroPos, cell(8, 18));
  forward();
  forward();
  EXPECT_TRUE(said("悲鳴"));
  EXPECT_EQ(s().Flags[1], 1);
  EXPECT_EQ(s().CellEvents[cell(10, 18)].script, 0) << "the scream is heard once";

  // Script 11 records the battle code shown, adds member 1 to the party and moves AreaStep to 2.
  run(11);
  EXPECT_EQ(h.battles->last(), "000000140015000000");
  EXPECT_EQ(s().Party[1].joined, 1);
  EXPECT_TRUE(said("DJブラザーズが仲間になった"));
  EXPECT_EQ(s().AreaStep, 2);

  // This is facing 1, east. The first forward step sets flag 13 but leaves the hero in place. The
  // second step enters 20,31, which starts the battle checked below and moves AreaStep to 3.
  standAt(cell(20, 30), 1);
  forward();
  EXPECT_EQ(s().Flags[13], 1) << "Dick breaks the chain of gate B";
  forward();
  EXPECT_EQ(s().HeroPos, cell(20, 31)) << "into the scrapyard, where the boss waits";
  EXPECT_EQ(h.battles->last(), "000004042004000400");
  EXPECT_EQ(s().AreaStep, 3);

  // Script 17 changes Area to 2 and puts the hero straight at 2,11. It also loads the map whose
  // cell south of him carries script 50.
  run(17);
  EXPECT_EQ(s().Area, 2) << "the manhole leads down";
  EXPECT_EQ(s().AreaStep, 1);
  EXPECT_EQ(s().HeroPos, cell(2, 11)) << "map 2 is entered at once, at its entrance";
  EXPECT_EQ(s().CellEvents[cell(3, 11)].script, 50);
}

TEST_F(StorySide, TheBarsBackDoorWaitsForTheCellarKey) {
  goOut(1);
  standAt(cell(7, 34), 2);
  forward();
  EXPECT_TRUE(said("鍵が掛かっている"));
  EXPECT_EQ(s().MapCells[cell(7, 34)].wallS, 1);

  // Script 9 puts the hero in the cellar at 24,41. Script 22 then runs before the hero is back at
  // the door, so the next bump sets flag 10. The second step after that passes the door.
  run(9);
  EXPECT_EQ(s().HeroPos, cell(24, 41)) << "down the stairs to the cellar";
  run(22);
  standAt(cell(7, 34), 2);
  forward();
  EXPECT_EQ(s().Flags[10], 1);
  forward();
  EXPECT_EQ(s().HeroPos, cell(8, 34)) << "through the opened back door";

  // With Area back at 1 and flag 14 cleared, script 17 must leave Area at 1. In the first test the
  // same script, run with the flag left alone, moved the hero to area 2.
  s().Area = 1;
  s().Flags[14] = 0;
  run(17);
  EXPECT_EQ(s().Area, 1) << "the lid stays shut until the boss has talked";
}

TEST_F(StorySide, TheSewersToTheLaboratory) {
  withTheBrothers();
  s().Area = 2;
  goOut(2);
  standAt(cell(26, 38), 1);
  forward();
  EXPECT_TRUE(said("施錠されている"));
  EXPECT_EQ(s().MapCells[cell(26, 38)].wallE, 1);

  // Script 52 gives one of item 5 and moves AreaStep to 2. The next bump uses the item up, and the
  // step after that walks through to 26,39.
  run(52);
  EXPECT_EQ(s().ItemCounts[5], 1);
  EXPECT_EQ(s().AreaStep, 2);
  forward();
  EXPECT_EQ(s().ItemCounts[5], 0) << "the pipe key stays in gate C";
  forward();
  EXPECT_EQ(s().HeroPos, cell(26, 39));

  run(53);
  EXPECT_EQ(s().OwnedWeapons[2], 1);
  // Script 62 moves to area 3 at 18,20, and the cell south of the hero carries script 100.
  run(62);
  EXPECT_EQ(s().Area, 3);
  EXPECT_EQ(s().HeroPos, cell(18, 20)) << "up the ladder into map 3";
  EXPECT_EQ(s().CellEvents[cell(19, 20)].script, 100);
}

TEST_F(StorySide, TheLaboratoryToTheEnding) {
  withTheBrothers();
  s().Area = 3;
  goOut(3);
  standAt(cell(12, 17), 0);
  forward();
  EXPECT_TRUE(said("ロックされている"));
  // Script 109 runs between the locked bump and the next step, and the hero then moves north into
  // 11,17.
  run(109);
  forward();
  EXPECT_EQ(s().HeroPos, cell(11, 17)) << "the terminal opened door E";

  run(115);
  run(116);
  EXPECT_TRUE(said("ディックは像の前から"));

  standAt(cell(30, 40), 1);
  forward();
  // The bump leaves door D shut while item 6 is missing. Once script 103 grants the item, the next
  // step clears both sides, the east of 30,40 and the west of 30,41.
  EXPECT_EQ(s().MapCells[cell(30, 40)].wallE, 1) << "door D is locked without the skeleton's key";
  run(103);
  EXPECT_EQ(s().ItemCounts[6], 1);
  EXPECT_EQ(s().AreaStep, 2);
  forward();
  EXPECT_EQ(s().MapCells[cell(30, 40)].wallE, 0);
  EXPECT_EQ(s().MapCells[cell(30, 41)].wallW, 0);

  run(112);
  EXPECT_EQ(s().AreaStep, 3);
  run(113);
  EXPECT_EQ(h.battles->last(), "000000181719000000");
  EXPECT_TRUE(said("忘れ物")) << "Dick stays behind, as the ending's statues tell";
  EXPECT_EQ(s().HeroPos, kHomeBase);
  // rfind with position 0 succeeds only when the caption begins with the text, so this is a prefix
  // check.
  EXPECT_EQ(h.f().lblMsg().caption().rfind("Thank you for your playing...", 0), 0u);
}

}  // namespace
}  // namespace morak
