// What the side story does differently: its gunner with his own magazine,
// the grenade, the fixed item charge and the level-up of its second member.
#include <gtest/gtest.h>

#include "battle_harness.h"

namespace morak::test {
namespace {

// Checks the side story's battle rules on a side-edition harness. SetUp takes the hero out of the
// party and puts member 2 in. Each test then waits in dickWaits for member 2 to be waiting for a
// command before clicking or using an item. The expectations come from that member's own magazine,
// the ammunition box, the grenade's draws and his level-up gains.
struct Side : ::testing::Test {
  BattleHarness h{sideEdition()};
  Battle& b = h.battle;

  void SetUp() override {
    h.s().Party[0].joined = 0;
    h.s().Party[1].joined = 1;
  }
  void dickWaits() {
    ASSERT_TRUE(h.runUntil([&] { return b.ActiveMember == 2 && b.MemberState[1] == 1; }));
  }
};

TEST_F(Side, DickReachesFarOnlyWithHisSpecial) {
  h.enemy(1, "前", 999, 1, 1);
  h.enemy(2, "中", 999, 1, 1);
  h.start({{2, 1}, {5, 2}});
  dickWaits();
  h.clickSlot(5, 1);
  EXPECT_TRUE(h.logged("ディック「遠すぎて届かないぞ！」"));
  EXPECT_EQ(b.MemberState[1], 1);
  h.clickSlot(5, 2);
  EXPECT_EQ(b.MemberState[1], 2);
  // The side story's gunner switches with the plain 100, unlike the main story's 2100.
  EXPECT_EQ(h.w().wTimer(1).interval(), 100) << "switching costs the gunner nothing";
}

TEST_F(Side, DickReloadsFromTheAmmunitionBox) {
  h.s().Ammo[1] = 0;
  h.enemy(1, "前", 999, 1, 1);
  h.start({{2, 1}});
  dickWaits();
  h.clickSlot(2, 2);
  EXPECT_TRUE(h.logged("ディック「だー！弾切れしやがった」"));
  // One ammunition box is enough for the retried reload and is used up by it.
  h.s().ItemCounts[3] = 1;
  h.clickSlot(2, 2);
  ASSERT_TRUE(h.runUntil([&] { return b.MemberState[1] == 2; }));
  EXPECT_EQ(h.s().ItemCounts[3], 0);
  // The special that follows spends a cartridge of the fresh magazine.
  ASSERT_TRUE(h.runUntil([&] { return b.MemberState[1] == 0; }));
  // 11 is the fresh magazine of 12, as lbl_BM shows, less the cartridge of the special.
  EXPECT_EQ(h.s().Ammo[1], 11);
  EXPECT_EQ(h.w().label("lbl_B", 1).caption(), "11");
}

TEST_F(Side, TheGrenadeIsThrownAtEveryEnemyAtOnce) {
  h.s().ItemCounts[4] = 1;
  for (int id : {1, 2}) h.enemy(id, "敵", 999, 1, 1);
  h.start({{1, 1}, {5, 2}});
  dickWaits();
  b.CurrentItem = 4;
  b.ShowBattleItem();
  h.game->random.scriptDraw(100, 1, 50);  // slot 1: hit, three times
  h.game->random.scriptDraw(3, 1, 3);
  h.game->random.scriptDraw(100, 1, 95);  // slot 5: dodged
  h.game->random.scriptDraw(3, 1, 1);
  b.itemClick(2);
  const PartyMember& dick = h.s().Party[1];
  // Three hits of power + level each reach the first enemy, while the dodged grenade leaves slot 5
  // whole.
  EXPECT_EQ(b.BattleEnemies[1].hp, 999 - (dick.power + dick.level) * 3);
  EXPECT_EQ(b.BattleEnemies[5].hp, 999);
  EXPECT_TRUE(h.logged("敵は かわした"));
  EXPECT_EQ(h.s().ItemCounts[4], 0);
  // The item charge is 5000 whatever the member's speed.
  EXPECT_EQ(h.w().wTimer(1).interval(), 5000);
}

TEST_F(Side, DickGrowsInHisOwnWay) {
  h.enemy(1, "前", 1, 1, 1).exp = 5000;
  PartyMember& dick = h.s().Party[1];
  dick.level = 10;
  dick.exp = 1100;
  const PartyMember before = dick;
  h.autoPlay();
  h.start({{1, 1}});
  ASSERT_TRUE(h.runUntil([&] { return !h.s().BattleWait; }));
  // 1100 + 5000 = 6100 experience divided by 11 sets the level.
  EXPECT_EQ(dick.level, 24);  // sqrt(6100 / 11) = 23.55
  EXPECT_EQ(dick.power, before.power + 3);
  EXPECT_EQ(dick.stamina, before.stamina + 5);
  EXPECT_EQ(dick.regist, before.regist + 2);
  EXPECT_EQ(dick.speed, before.speed + 2);
  EXPECT_EQ(dick.hpMax, before.hpMax + 50);
  EXPECT_EQ(dick.mpMax, before.mpMax);
}

}  // namespace
}  // namespace morak::test
