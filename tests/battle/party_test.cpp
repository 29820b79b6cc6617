// The party's commands: reach, refusals, the cost of switching weapons,
// charge times after an action, the item frame, and the forms of the
// special attacks.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle_harness.h"

namespace morak::test {
namespace {

// Exercises the party's command phase through a BattleHarness. Each test places enemies with
// h.enemy, starts the fight with {slot, enemy id} pairs and runs the virtual clock until a member
// waits for a command. It then clicks slots, buttons or item entries and checks member states,
// timer intervals, log lines and played sounds. MemberState 1 means waiting for a command, 2 means
// a command was accepted, and 0 means charging again with the member's wTimer re-armed. SetUp
// raises the accuracy of the weapon in the hero's first equipped slot to 100, and the helpers wrap
// the harness for these checks.
struct Party : ::testing::Test {
  BattleHarness h;
  Battle& b = h.battle;

  void SetUp() override { h.game->tables.WeaponTable[h.s().Equipped[0]].accuracy = 100; }
  // Runs until member n waits for a command.
  void waitFor(int n) {
    // An ASSERT inside a void helper leaves only the helper on failure, so a test that calls
    // waitFor keeps running unless it checks HasFatalFailure itself.
    ASSERT_TRUE(h.runUntil([&] { return b.ActiveMember == n && state(n) == 1; }));
  }
  // Members are counted from 1 while MemberState is indexed from 0, so state(1) reads
  // MemberState[0].
  int state(int n) { return b.MemberState[static_cast<std::size_t>(n - 1)]; }
  bool heard(const std::string& sound) {
    const auto& s = h.backend.sounds();
    return std::any_of(s.begin(), s.end(), [&](const std::string& p) {
      // Matches by suffix, so a played path such as "se/error.wav" counts as "error.wav". The size
      // check comes first because the unsigned subtraction below would wrap if the path were
      // shorter.
      return p.size() >= sound.size() &&
             p.compare(p.size() - sound.size(), sound.size(), sound) == 0;
    });
  }
  void only(std::initializer_list<int> members) {
    for (int n = 1; n <= 3; ++n) {
      // Every member from 1 to 3 is rewritten, so listed members join and all others leave;
      // only({3}) leaves member 3 alone in the party.
      h.s().Party[n - 1].joined = std::find(members.begin(), members.end(), n) != members.end();
    }
  }
};

TEST_F(Party, ReachDependsOnTheRowsInFront) {
  // With reach 0 the blade cannot pass a row standing in front of its target.
  h.game->tables.WeaponTable[h.s().Equipped[0]].reach = 0;
  h.enemy(1, "前", 500, 1, 1);
  h.enemy(2, "中", 500, 1, 1);
  // Enemy 1 stands at slot 2 in the front row and enemy 2 at slot 5 directly behind it in the
  // middle row.
  h.start({{2, 1}, {5, 2}});
  waitFor(1);
  h.clickSlot(5);
  EXPECT_EQ(state(1), 1) << "a front row stands before the middle enemy";
  EXPECT_TRUE(h.logged("「駄目だ、とどかねぇ！」"));
  EXPECT_TRUE(heard("error.wav"));
  // With the front enemy's name cleared, slot 2 no longer stands before slot 5, so the same click
  // is accepted.
  b.BattleEnemies[2].name.clear();  // the front row falls
  h.clickSlot(5);
  EXPECT_EQ(state(1), 2);
  EXPECT_EQ(b.MemberTarget[0], 5);
}

TEST_F(Party, MirokuReachesBackRowsOnlyWithHisSpecial) {
  only({3});
  h.enemy(1, "前", 500, 1, 1);
  h.enemy(2, "中", 500, 1, 1);
  h.start({{2, 1}, {5, 2}});
  waitFor(3);
  // Button 1 is refused past a row in front, while button 2, the special, is accepted from the
  // same place.
  h.clickSlot(5, 1);
  EXPECT_TRUE(h.logged("「射程範囲外だ」"));
  EXPECT_EQ(state(3), 1);
  h.clickSlot(5, 2);
  EXPECT_EQ(state(3), 2);
}

TEST_F(Party, OnlyTheLeftAndRightButtonsCommand) {
  h.enemy(1, "前", 500, 1, 1);
  h.start({{2, 1}});
  waitFor(1);
  // Buttons 3, 4 and 5 leave the member waiting, like a click on an empty field.
  for (int button : {3, 4, 5}) h.clickSlot(2, button);
  EXPECT_EQ(state(1), 1);
  h.clickField(5, 5, 1);  // nobody there
  EXPECT_EQ(state(1), 1);
  h.clickSlot(2, 1);
  EXPECT_EQ(state(1), 2);
}

TEST_F(Party, SwitchingWeaponsCostsTwoSecondsButAHandReloadDoesNot) {
  h.enemy(1, "前", 500, 1, 1);
  h.start({{2, 1}});
  waitFor(1);
  h.clickSlot(2, 2);
  EXPECT_EQ(b.AttackMode[0], 1);
  // 2100 is the 100 of an ordinary command plus the two-second cost of switching to the gun.
  EXPECT_EQ(h.w().wTimer(0).interval(), 2100);

  // A second harness gives the reload case a fresh fight, separate from the fixture's.
  BattleHarness reload;
  Battle& rb = reload.battle;
  reload.enemy(1, "前", 500, 1, 1);
  reload.s().Ammo[0] = 0;
  reload.s().ItemCounts[6] = 2;
  reload.start({{2, 1}});
  ASSERT_TRUE(reload.runUntil([&] { return rb.ActiveMember == 1 && rb.MemberState[0] == 1; }));
  reload.clickSlot(2, 2);
  ASSERT_TRUE(reload.runUntil([&] { return rb.MemberState[0] == 2; }));
  // A reload by hand takes one of item 6 and fills the magazine to WeaponTable[6].magazine, with
  // no switching cost on top of the 100.
  EXPECT_EQ(reload.w().wTimer(0).interval(), 100);
  EXPECT_EQ(reload.s().Ammo[0], reload.game->tables.WeaponTable[6].magazine);
  EXPECT_EQ(reload.s().ItemCounts[6], 1);
}

TEST_F(Party, RefusalsWithoutCartridgesOrEnergy) {
  h.enemy(1, "前", 500, 1, 1);
  h.s().Ammo[0] = 0;
  h.start({{2, 1}});
  waitFor(1);
  h.clickSlot(2, 2);
  EXPECT_TRUE(h.logged("「ちっくしょー、弾切れだぜ！」"));
  EXPECT_EQ(state(1), 1);

  BattleHarness zero;
  // Only member 2 has joined, so the wait below can only end on member 2.
  zero.s().Party[0].joined = 0;
  zero.s().Party[1].joined = 1;
  zero.s().Party[1].mp = 0;
  zero.enemy(1, "前", 500, 1, 1);
  zero.start({{2, 1}});
  ASSERT_TRUE(zero.runUntil([&] { return zero.battle.ActiveMember == 2; }));
  zero.clickSlot(2, 2);
  EXPECT_TRUE(zero.logged("「疲れて大きな炎を出すのは無理だよ」"));
  EXPECT_EQ(zero.battle.MemberState[1], 1);
}

TEST_F(Party, TheNextChargeFollowsSpeedModeAndWeapon) {
  h.s().Party[0].speed = 10;
  h.game->tables.WeaponTable[h.s().Equipped[0]].delay = 300;
  h.enemy(1, "前", 999, 1, 1);
  h.start({{2, 1}});
  waitFor(1);
  h.clickSlot(2, 1);
  // The wait waits for the 100 of the command to be replaced by the charge after the action, which
  // is 300 + 3000 + the blade's 300 delay = 3600.
  ASSERT_TRUE(h.runUntil([&] { return state(1) == 0 && h.w().wTimer(0).interval() != 100; }));
  EXPECT_EQ(h.w().wTimer(0).interval(), 3600);
}

TEST_F(Party, ItemSteppingFindsHeldItemsAndStopsWhenNoneIsHeld) {
  h.s().ItemCounts[1] = 1;
  h.s().ItemCounts[4] = 2;
  h.enemy(1, "前", 999, 1, 1);
  h.start({{2, 1}});
  waitFor(1);
  EXPECT_TRUE(h.w().frmMenu0().visible());
  EXPECT_EQ(b.CurrentItem, 1);
  // Stepping back from item 1 wraps to the highest held item, 4; stepping forward from 4 wraps to
  // 1. Items 2 and 3 are skipped because none are held.
  b.itemClick(0);
  EXPECT_EQ(b.CurrentItem, 4) << "back from 1 wraps to the highest held";
  b.itemClick(1);
  EXPECT_EQ(b.CurrentItem, 1);
  EXPECT_EQ(h.w().label("lbl_Icnt", 0).caption(), "1");
  h.s().ItemCounts[1] = 0;
  h.s().ItemCounts[4] = 0;
  // With nothing held, neither direction moves the frame.
  b.itemClick(0);
  b.itemClick(1);
  EXPECT_EQ(b.CurrentItem, 1) << "nothing held: the frame stays where it is";
}

TEST_F(Party, AnItemIsUsedOnTheChosenMember) {
  only({1, 3});
  h.s().ItemCounts[2] = 1;
  h.s().Party[2].hp = 10;
  h.enemy(1, "前", 999, 1, 1);
  h.start({{2, 1}});
  // Either joined member may charge first, so the test waits for whichever becomes active and
  // remembers it.
  ASSERT_TRUE(h.runUntil([&] { return b.ActiveMember != 0 && state(b.ActiveMember) == 1; }));
  const int user = b.ActiveMember;
  b.itemClick(2);
  // The target buttons follow the party: members 1 and 3 have joined, so entries 4 and 6 show and
  // entry 5 for the absent member 2 stays hidden.
  EXPECT_TRUE(h.w().menu6(4).visible());
  EXPECT_FALSE(h.w().menu6(5).visible());
  EXPECT_TRUE(h.w().menu6(6).visible());
  b.itemClick(6);
  // The heal is capped at hpMax; with an amount of 30 and an hpMax of 35, hp would go from 10 to
  // 35.
  EXPECT_EQ(h.s().Party[2].hp,
            std::min<int>(10 + h.game->tables.ItemTable[2].amount, h.s().Party[2].hpMax));
  EXPECT_EQ(h.s().ItemCounts[2], 0);
  EXPECT_EQ(state(user), 0);
  // An item charges speed × 50 rather than the weapon-based charge after an attack.
  EXPECT_EQ(h.w().wTimer(user - 1).interval(), h.s().Party[user - 1].speed * 50);
}

TEST_F(Party, TheScatteringGunFiresTheWholeRowOnItsLastCartridge) {
  WeaponRecord& gun = h.game->tables.WeaponTable[h.s().Equipped[1]];
  gun.kind = 3;
  gun.accuracy = 100;
  h.s().Ammo[0] = 1;
  // Enemies fill slots 1, 2 and 3, which make up one whole row.
  for (int id : {1, 2, 3}) h.enemy(id, "列", 999, 1, 1);
  h.start({{1, 1}, {2, 2}, {3, 3}});
  waitFor(1);
  h.clickSlot(2, 2);
  // The wait waits past the 2100 switching charge to the charge that follows the shot.
  ASSERT_TRUE(h.runUntil([&] { return state(1) == 0 && h.w().wTimer(0).interval() != 2100; }));
  for (int slot : {1, 2, 3}) EXPECT_LT(b.BattleEnemies[slot].hp, 999) << slot;
  EXPECT_EQ(h.s().Ammo[0], 0);
}

TEST_F(Party, ZeroAtTheSecondGradeBurnsOnAcrossTheRows) {
  only({2});
  // Level 15 is grade 2 for member 2, as the grade table in the rules tests shows.
  h.s().Party[1].level = 15;
  h.s().Party[1].mp = 100;
  h.s().Party[1].mpMax = 100;
  for (int id : {1, 2, 3}) h.enemy(id, "敵", 999, 1, 1);
  h.start({{3, 1}, {4, 2}, {5, 3}});
  ASSERT_TRUE(h.runUntil([&] { return b.ActiveMember == 2 && state(2) == 1; }));
  h.clickSlot(3, 2);
  ASSERT_TRUE(h.runUntil([&] { return h.s().Party[1].mp < 100; }));
  // Slots 3 and 4 are the two targets the burn must reach. Each counts as a hit, or a logged miss
  // stands in for one, so both hits give 2 and one hit with one miss gives 1 + 1. Slot 5 must stay
  // untouched.
  const int hit = (b.BattleEnemies[3].hp < 999) + (b.BattleEnemies[4].hp < 999);
  const bool missed = h.logged("の攻撃は外れた");
  EXPECT_EQ(hit + (missed ? 1 : 0), 2);
  EXPECT_EQ(b.BattleEnemies[5].hp, 999);
  EXPECT_EQ(h.s().Party[1].mp, 100 - 15);
}

}  // namespace
}  // namespace morak::test
