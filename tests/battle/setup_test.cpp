// Setting a fight up: slots, timers, spoils, backgrounds, and formations
// that cannot be fought.
#include <gtest/gtest.h>

#include "battle_harness.h"

namespace morak::test {
namespace {

// Starts fights through the harness, or through StartBattle with an 18-digit code, and checks what
// exists before the first turn: filled slots and enemy timers, the spoils drawn at the start, the
// background chosen by area, and formations refused as won. Scripted draws fix the spoil and turn
// rolls in the order the start takes them. This gives exact expectations such as a timer of 9300
// for the second enemy.
TEST(BattleSetUp, FillsTheNamedSlotsAndArmsTheirTimers) {
  BattleHarness h;
  h.enemy(12, "ゾンビ", 50, 20, 10);
  h.enemy(16, "スライム", 50, 20, 100);
  h.game->random.scriptDraw(100, 1, 50);  // no spoils
  h.game->random.scriptDraw(100, 1, 50);
  h.game->random.scriptDraw(100, 1, 50);
  h.game->random.scriptDraw(3, -1, -1);  // m = 2
  h.game->random.scriptDraw(3, -1, 0);   // m = 3
  h.game->random.scriptDraw(3, -1, -1);
  h.start({{4, 12}, {6, 12}, {8, 16}});
  Battle& b = h.battle;
  for (int slot = 1; slot <= 9; ++slot) {
    const bool filled = slot == 4 || slot == 6 || slot == 8;
    EXPECT_EQ(b.occupied(slot), filled) << slot;
    EXPECT_EQ(h.w().wTimer2(slot - 1).enabled(), filled) << slot;
  }
  EXPECT_EQ(h.w().wTimer2(3).interval(), 6300);  // 300 + 2 * 3000
  // The second enemy's draw of 0 gives m = 3, so its first turn is 300 + 3 × 3000 = 9300.
  EXPECT_EQ(h.w().wTimer2(5).interval(), 9300);
  EXPECT_EQ(h.w().wTimer2(7).interval(), 2000);  // 603 under the floor
  EXPECT_EQ(b.BattleExp, 30);
  EXPECT_TRUE(h.s().BattleWait);
  EXPECT_FALSE(h.fieldShown());
  EXPECT_TRUE(h.w().window().visible());
  // The hero alone has joined a new game: one status frame, one timer.
  EXPECT_TRUE(h.w().frmState(0).visible());
  EXPECT_FALSE(h.w().frmState(1).visible());
  EXPECT_TRUE(h.w().wTimer(0).enabled());
  EXPECT_FALSE(h.w().wTimer(1).enabled());
  EXPECT_TRUE(h.w().frmGun(0).visible());
  EXPECT_EQ(h.w().label("lbl_Name", 0).caption(), "デリンジャー");
}

TEST(BattleSetUp, SpoilsAreDecidedAtTheStart) {
  struct Case {
    int id, r;
    bool drop;
  } cases[] = {
      {5, 14, true}, {5, 15, false}, {33, 69, true}, {34, 69, true}, {34, 70, false},
  };
  for (const Case& c : cases) {
    BattleHarness h;
    h.enemy(c.id, "敵").dropItem = 2;
    h.game->tables.EnemyTable[c.id].speedA = 1;  // no turn before the test looks
    // Enemy 33 has its table name set before the fight.
    if (c.id == 33) h.game->tables.EnemyTable[c.id].name = "スナッチャー";
    h.game->random.scriptDraw(100, 1, c.r);
    h.start({{1, c.id}});
    EXPECT_EQ(h.battle.BattleDrops[2], c.drop ? 1 : 0) << c.id << " r=" << c.r;
  }
  // An enemy that drops nothing never adds item 0.
  BattleHarness h;
  h.enemy(5, "敵");
  h.game->random.scriptDraw(100, 1, 1);
  h.start({{1, 5}});
  EXPECT_EQ(h.battle.BattleDrops[0], 0);
}

TEST(BattleSetUp, BackgroundByArea) {
  struct Case {
    int area, special;
    const char* picture;
  } cases[] = {{1, 0, "bb01.dat"},
               {3, 0, "bb01.dat"},
               {4, 0, "bb04.dat"},
               {4, 1, "bb05.dat"},
               {5, 0, "bb06.dat"}};
  for (const Case& c : cases) {
    BattleHarness h;
    h.enemy(1, "敵");
    h.s().Area = c.area;
    h.s().SpecialArea = c.special;
    h.serve(c.picture, plat::Surface(610, 412, 0x123456));
    h.servePictures();
    // The code is nine two-digit enemy ids, one per slot, so this one puts enemy 1 in slot 9.
    h.game->battles().StartBattle("000000000000000001");
    // Areas 1 and 3 share one background. Area 4 changes picture when SpecialArea is 1.
    EXPECT_EQ(h.w().picture1().picture().pixel(600, 5), 0x123456u) << c.area;
  }
}

TEST(BattleSetUp, AFormationThatCannotBeFoughtIsSkippedAsWon) {
  struct Case {
    const char* why;
    std::string code;
    int enemySpeed, heroSpeed;
  } cases[] = {
      {"an enemy outside the table", "450000000000000000", 10, 10},
      {"an enemy of speed 0", "010000000000000000", 0, 10},
      {"a member of speed 0", "010000000000000000", 10, 0},
      {"a code cut short", "0100", 10, 10},
  };
  for (const Case& c : cases) {
    BattleHarness h;
    h.enemy(1, "敵").speedA = c.enemySpeed;
    h.s().Party[0].speed = c.heroSpeed;
    h.servePictures();
    testing::internal::CaptureStderr();
    // Each bad formation writes a line containing "refused" to stderr and returns straight to the
    // field, with BattleWait cleared and the battle window hidden.
    h.game->battles().StartBattle(c.code);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("refused"), std::string::npos) << c.why;
    EXPECT_FALSE(h.s().BattleWait) << c.why;
    EXPECT_TRUE(h.fieldShown()) << c.why;
    EXPECT_FALSE(h.w().window().visible()) << c.why;
  }
}

TEST(BattleSetUp, TheSideStoryHasTwoGunFramesAndItsOwnPictures) {
  BattleHarness h(sideEdition());
  h.s().Party[1].joined = 1;
  h.enemy(1, "野良犬");
  h.s().Area = 3;
  h.servePictures();
  h.serve("bb03.dat", plat::Surface(610, 412, 0x654321));
  h.start({{1, 1}});
  // On the side story, area 3 loads bb03.dat, where the main story's area 3 used bb01.dat.
  EXPECT_EQ(h.w().picture1().picture().pixel(5, 405), 0x654321u);
  EXPECT_TRUE(h.w().frmGun(1).visible());
  EXPECT_EQ(h.w().label("lbl_B", 1).caption(), "12");
  EXPECT_EQ(h.w().label("lbl_BM", 1).caption(), "12");
  EXPECT_TRUE(h.w().wTimer(1).enabled());
  // Member 3 has not joined, so the third status frame stays hidden.
  EXPECT_FALSE(h.w().frmState(2).visible());
}

}  // namespace
}  // namespace morak::test
