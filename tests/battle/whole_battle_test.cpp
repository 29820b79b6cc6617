// Whole fights on the virtual clock: a victory with spoils and a level-up, a
// loss at the game-over window, fights started by scripts, and fights that
// end while other members' attacks are still paused on the stack.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle_harness.h"

namespace morak::test {
namespace {

int count(const BattleHarness& h, const std::string& line) {
  return static_cast<int>(std::count(h.lines.begin(), h.lines.end(), line));
}
std::uint64_t timeOf(const BattleHarness& h, const std::string& line) {
  auto it = std::find(h.lines.begin(), h.lines.end(), line);
  return it == h.lines.end() ? 0 : h.lineTimes[static_cast<std::size_t>(it - h.lines.begin())];
}

// The hero's blade always hits in these fights.
void sureBlade(BattleHarness& h) { h.game->tables.WeaponTable[h.s().Equipped[0]].accuracy = 100; }

TEST(WholeBattle, AWinPaysExperienceAndSpoilsAndRaisesALevel) {
  BattleHarness h;
  sureBlade(h);
  EnemyRecord& e = h.enemy(5, "チンピラ", 30, 1, 1);
  e.exp = 2000;
  e.dropItem = 2;
  PartyMember& hero = h.s().Party[0];
  hero.level = 1;
  hero.exp = 0;
  const int hpMax = hero.hpMax, items = h.s().ItemCounts[2];
  h.game->random.scriptDraw(100, 1, 1);  // the spoil falls
  h.autoPlay();
  h.start({{2, 5}});
  ASSERT_TRUE(h.runUntil([&] { return !h.s().BattleWait; }));
  EXPECT_EQ(count(h, "戦闘に勝利した"), 1);
  EXPECT_EQ(count(h, "2000"), 1);
  EXPECT_EQ(count(h, hero.name + "はレベルが上がった"), 1);
  EXPECT_EQ(hero.level, 14);  // sqrt(2000 / 10) = 14.1
  EXPECT_EQ(hero.hpMax, hpMax + 40);
  EXPECT_EQ(h.s().ItemCounts[2], items + 1);
  const std::string spoil = h.game->tables.ItemTable[2].name + " × 1";
  EXPECT_EQ(count(h, spoil), 1);
  // A second after the spoil, two more before the field comes back.
  EXPECT_GE(h.backend.nowMs() - timeOf(h, spoil), 3000u);
  EXPECT_TRUE(h.fieldShown());
  EXPECT_FALSE(h.w().window().visible());
}

TEST(WholeBattle, SpecialSpoilsAreWeapons) {
  BattleHarness h;
  sureBlade(h);
  EnemyRecord& e = h.enemy(34, "兵士", 1, 1, 1);
  e.dropItem = 20;
  h.game->random.scriptDraw(100, 1, 1);
  h.autoPlay();
  h.start({{1, 34}});
  ASSERT_TRUE(h.runUntil([&] { return !h.s().BattleWait; }));
  EXPECT_EQ(count(h, "Ithaca M37 × 1"), 1);
  EXPECT_EQ(h.s().OwnedWeapons[13], 1);
}

TEST(WholeBattle, ALossEndsAtTheGameOverWindow) {
  BattleHarness h;
  h.enemy(7, "大男", 999, 500, 50);
  h.autoPlay();
  h.start({{1, 7}});
  h.backend.onIdle = [&, play = h.backend.onIdle](plat::HeadlessBackend& b, auto deadline) {
    // The player does nothing but wait for the end.
    if (h.battle.fighting()) return false;
    return play(b, deadline);
  };
  ASSERT_TRUE(h.runUntil([&] { return h.gameOvers > 0 && !h.s().BattleWait; }));
  EXPECT_EQ(count(h, "全滅した・・・"), 1);
  EXPECT_EQ(h.s().Party[0].joined, 2);
  EXPECT_FALSE(h.w().window().visible());
  EXPECT_FALSE(h.f().frmMenu(MenuFrame::Movement).visible());
  EXPECT_FALSE(h.f().frmState(0).visible());
  // LOAD START leads to the slot chooser.
  EXPECT_TRUE(h.f().frmMenu(MenuFrame::Slots).visible());
}

TEST(WholeBattle, AScriptGoesOnAfterAWinInsideItsBlock) {
  BattleHarness h;
  sureBlade(h);
  h.enemy(1, "野犬", 1, 1, 1);
  h.s().Flags[1] = 1;
  h.autoPlay();
  h.servePictures();
  h.run({"20011020000", "L010000000000000000", "61001", "61011"});
  EXPECT_EQ(count(h, "戦闘に勝利した"), 1);
  EXPECT_EQ(h.s().Flags[100], 1);
  EXPECT_EQ(h.s().Flags[101], 1);
  EXPECT_TRUE(h.fieldShown());
}

TEST(WholeBattle, AScriptEndsAfterALoss) {
  BattleHarness h;
  h.enemy(7, "大男", 999, 500, 50);
  h.autoPlay();
  h.servePictures();
  h.run({"L070000000000000000", "61001"});
  EXPECT_EQ(h.gameOvers, 1);
  EXPECT_EQ(h.s().Flags[100], 0);
}

// The hero and ゼロ are both commanded at one enemy of 1 hp; the hero's
// attack starts first and pauses, ゼロ's blow fells the enemy inside that
// pause and the fight ends there.
struct NestedEnd : ::testing::Test {
  BattleHarness h;
  Battle& b = h.battle;

  void SetUp() override {
    h.s().Party[1].joined = 1;
    h.s().Party[1].level = 10;
    sureBlade(h);
    h.enemy(1, "野犬", 1, 1, 1);
    h.game->random.scriptDraw(100, 1, 50);  // no spoil
    h.game->random.scriptDraw(3, -1, 0);
    h.start({{1, 1}});
    command(1, 100);
    command(2, 300);
    // ゼロ's blow: strength, then a sure hit.
    h.game->random.scriptDraw(5, 1, 1);
    h.game->random.scriptDraw(100, 1, 10);
  }
  void command(int n, int ms) {
    const auto k = static_cast<std::size_t>(n - 1);
    b.MemberState[k] = 2;
    b.MemberTarget[k] = 1;
    b.AttackMode[k] = 0;
    h.w().wTimer(n - 1).setInterval(ms);
  }
};

TEST_F(NestedEnd, TheLastEnemyFallsWhileAnotherAttackIsPaused) {
  bool heroPaused = false;
  b.onLogLine = [&, log = b.onLogLine](const std::string& line) {
    if (line == "戦闘に勝利した") heroPaused = b.MemberState[0] == 2;
    log(line);
  };
  ASSERT_TRUE(h.runUntil([&] { return !h.s().BattleWait; }));
  EXPECT_TRUE(heroPaused) << "the hero's attack was under way when the fight ended";
  EXPECT_EQ(count(h, "戦闘に勝利した"), 1);
  EXPECT_EQ(count(h, "野犬を倒した"), 1);
  // The hero's paused blow never lands on the closed fight.
  for (const std::string& line : h.lines) {
    EXPECT_EQ(line.find("の攻撃は外れた"), std::string::npos) << line;
  }
  EXPECT_TRUE(h.fieldShown());
  EXPECT_FALSE(h.w().wTimer(0).enabled());
  EXPECT_FALSE(h.w().wTimer(1).enabled());
}

TEST_F(NestedEnd, AFightStartedRightAfterIsNotDisturbedByTheOldOne) {
  // Inside the victory's last pause the hero's attack of the old fight is
  // still on the stack; a new fight starts there.
  h.enemy(2, "大ガラス", 999, 1, 1);
  h.servePictures();
  bool started = false;
  b.onLogLine = [&, log = b.onLogLine](const std::string& line) {
    log(line);
    if (line != "Nothing" || started) return;
    started = true;
    h.game->random.scriptDraw(100, 1, 50);
    h.game->random.scriptDraw(3, -1, 1);
    // The old fight is torn down under the sequences still paused in it.
    b.window().close();
    h.s().BattleWait = false;
    h.game->battles().StartBattle("020000000000000000");
  };
  ASSERT_TRUE(h.runUntil([&] { return started && h.backend.nowMs() > 20000; }));
  EXPECT_TRUE(h.s().BattleWait);
  EXPECT_TRUE(h.w().window().visible());
  EXPECT_EQ(b.BattleEnemies[1].name, "大ガラス");
  EXPECT_EQ(count(h, "戦闘に勝利した"), 1);
  // The old sequences left the new fight's timers alone: the members
  // charge and one of them waits for a command; the crow keeps its first
  // turn.
  EXPECT_TRUE(h.w().wTimer(0).enabled());
  EXPECT_TRUE(h.w().wTimer(1).enabled());
  ASSERT_NE(b.ActiveMember, 0);
  EXPECT_EQ(b.MemberState[static_cast<std::size_t>(b.ActiveMember - 1)], 1);
  EXPECT_EQ(h.w().wTimer2(0).interval(), 150000);  // 30000 + 4 * 30000
}

TEST(WholeBattle, ALossWithAnAttackPausedLeavesANewFightAlone) {
  BattleHarness h;
  Battle& b = h.battle;
  h.enemy(7, "大男", 999, 500, 1).allTargetsA = 1;
  h.enemy(2, "大ガラス", 999, 1, 1);
  h.s().Party[2].joined = 1;
  h.start({{1, 7}});
  b.MemberState[0] = 2;
  b.MemberTarget[0] = 1;
  h.w().wTimer(0).setInterval(100);
  h.w().wTimer2(0).setInterval(300);  // the giant strikes inside the hero's attack
  h.autoPlay();
  h.onGameOver = [&] {
    if (h.gameOvers > 1) return;
    // At the game-over window, with the old attacks still paused beneath
    // it, a loaded game walks straight into another fight.
    h.s().Party[0].joined = 1;
    h.s().Party[0].hp = 100;
    h.s().Party[2].joined = 0;
    h.game->battles().StartBattle("020000000000000000");
  };
  ASSERT_TRUE(
      h.runUntil([&] { return h.gameOvers == 1 && !h.game->ui.findWindow("Form3")->visible(); }));
  EXPECT_TRUE(h.s().BattleWait);
  EXPECT_TRUE(h.w().window().visible());
  EXPECT_TRUE(h.w().wTimer(0).enabled());
  EXPECT_TRUE(h.w().wTimer2(0).enabled());
  EXPECT_TRUE(h.w().frmState(0).visible());
  EXPECT_EQ(count(h, "全滅した・・・"), 1);
}

}  // namespace
}  // namespace morak::test
