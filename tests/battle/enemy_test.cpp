// The enemies' turns: the standard attack, the named behaviours of both
// stories, their timing and the opening grenade.
#include <gtest/gtest.h>

#include "battle_harness.h"

namespace morak::test {
namespace {

// Scans the log in order and, for each line that starts with a member's name plus "は" and reports
// damage, records that member's number (1 to 3); so the result lists the struck members in the
// order their damage lines scrolled by.
std::vector<int> struckInOrder(const BattleHarness& h) {
  std::vector<int> order;
  for (const std::string& line : h.lines) {
    for (int n = 1; n <= 3; ++n) {
      const std::string& name = h.game->state.Party[n - 1].name;
      if (line.rfind(name + "は", 0) == 0 && line.find("ダメージを受けた") != std::string::npos) {
        order.push_back(n);
      }
    }
  }
  return order;
}

TEST(Enemies, AnAttackOnAllStrikesTheMembersInOrder) {
  BattleHarness h;
  h.s().Party[2].joined = 1;
  h.s().Party[2].name = "ミロク";
  // Member 2 is left out of the party, so an attack on all should strike members 1 and 3 only.
  h.enemy(1, "群れ", 999, 60, 1).allTargetsA = 1;
  h.start({{1, 1}});
  // One hit draw of 50 out of 100 is scripted for each of the two members struck.
  h.game->random.scriptDraw(3, 1, 3);  // the drawn target does not matter
  h.game->random.scriptDraw(100, 1, 50);
  h.game->random.scriptDraw(100, 1, 50);
  h.battle.EnemyTurn(1);
  EXPECT_EQ(struckInOrder(h), (std::vector<int>{1, 3}));
}

TEST(Enemies, BaalChoosesItsOwnTarget) {
  struct Case {
    std::vector<int> members;
    int draw;  // Int(Rnd * 2) + 1
    int struck;
  } cases[] = {{{2}, 1, 2}, {{1, 2}, 1, 1}, {{1, 2}, 2, 0}, {{2, 3}, 2, 3}};
  // Each case gets a fresh harness, so the scripted draws of one case never leak into the next.
  for (const Case& c : cases) {
    BattleHarness h;
    for (int n = 1; n <= 3; ++n) {
      h.s().Party[n - 1].joined =
          std::find(c.members.begin(), c.members.end(), n) != c.members.end();
      h.s().Party[n - 1].name = "m" + std::to_string(n);
      h.s().Party[n - 1].hp = 500;
      h.s().Party[n - 1].hpMax = 500;
    }
    h.enemy(1, "バール", 999, 100, 1);
    h.start({{1, 1}});
    h.lines.clear();
    // The first draw lands on the first member listed; the second draw is scripted only when more
    // than one member has joined, since a lone member leaves nothing to choose.
    h.game->random.scriptDraw(3, 1, c.members.front());
    if (c.members != std::vector<int>{2}) h.game->random.scriptDraw(2, 1, c.draw);
    h.game->random.scriptDraw(100, 1, 50);
    h.battle.EnemyTurn(1);
    const std::vector<int> order = struckInOrder(h);
    EXPECT_EQ(order, c.struck ? std::vector<int>{c.struck} : std::vector<int>{})
        << "members " << c.members.size() << " draw " << c.draw;
  }
}

TEST(Enemies, TheTurnAfterFollowsTheChosenAttacksSpeed) {
  for (int m : {4, 5, 6}) {
    BattleHarness h;
    h.enemy(1, "犬", 999, 1, 50);
    h.start({{1, 1}});
    h.game->random.scriptDraw(3, 1, 1);
    // A draw of 95 misses, so only the timing of the next turn is left to check.
    h.game->random.scriptDraw(100, 1, 95);  // a miss
    // The draw of m - 5 runs from -1 to 1 and gives the factor m: at m = 4 the next turn is due
    // after 20 + 4000 = 4020 ms.
    h.game->random.scriptDraw(3, -1, m - 5);
    h.battle.enemyTick(1);
    EXPECT_EQ(h.w().wTimer2(0).interval(), 20 + m * 1000) << m;
    EXPECT_TRUE(h.w().wTimer2(0).enabled());
  }
}

TEST(Enemies, WithoutAttackBAnEnemyAlwaysUsesA) {
  BattleHarness h;
  EnemyRecord& e = h.enemy(1, "犬", 999, 33, 20);
  e.powerB = 0;
  e.speedB = 7;
  h.start({{1, 1}});
  // With no power B, every turn keeps A's 33 power and 20 speed, whatever speed B says.
  for (int i = 0; i < 5; ++i) {
    h.battle.EnemyTurn(1);
    EXPECT_EQ(h.battle.BattleEnemies[1].curPower, 33);
    EXPECT_EQ(h.battle.BattleEnemies[1].curSpeed, 20);
  }
}

TEST(Enemies, EveryNamedBehaviourEndsInABlow) {
  // バール may lose its turn; its own test covers it.
  const std::vector<std::string> named[] = {
      {"ガーディアン", "悪霊", "スナッチャー", "スネーク", "ルーファス", "警備兵"},
      {"ディック", "ジミー", "ビースト", "メシアXX・本体", "メシアXX・右腕", "メシアXX・左腕"}};
  for (int side = 0; side < 2; ++side) {
    // One game for every fight of an edition: each starts over the last.
    BattleHarness h(side ? sideEdition() : mainEdition());
    for (const std::string& name : named[side]) {
      for (int round = 0; round < 4; ++round) {
        // Four seeds give each named behaviour several random paths to a blow.
        h.game->random.seed(static_cast<std::uint64_t>(round));
        h.s().Party[0].hp = 900;
        h.s().Party[0].hpMax = 900;
        EnemyRecord& e = h.enemy(1, name, 999, 30, 20);
        e.powerB = 40;
        e.speedB = 20;
        e.effectB = 13;
        h.start({{2, 1}});
        h.lines.clear();
        h.battle.EnemyTurn(2);
        bool blow = false;
        for (const std::string& line : h.lines) {
          blow = blow || line.find("ダメージを受けた") != std::string::npos ||
                 line.find("の攻撃は外れた") != std::string::npos;
        }
        EXPECT_TRUE(blow) << name << " round " << round;
        // The enemy's actor frame is back at 0 once its turn has ended.
        EXPECT_EQ(h.battle.ActorFrame[4], 0) << name << " stands again";
      }
    }
  }
}

TEST(Enemies, TheOpeningGrenadeHurtsButFellsNobody) {
  BattleHarness h;
  h.s().Party[0].hp = 35;
  h.enemy(33, "スナッチャー", 999, 1, 1);
  // These draws are scripted before the fight starts, because the grenade is thrown while
  // StartBattle is running.
  h.game->random.scriptDraw(100, 1, 99);
  h.game->random.scriptDraw(3, -1, 0);
  h.game->random.scriptDraw(10, 0, 0);  // a loss of 40
  h.start({{1, 33}});
  EXPECT_TRUE(h.logged("スナッチャーは手榴弾を投げた"));
  // A loss of 40 on 35 HP floors at 0, yet the member stays joined and no damage line is logged.
  EXPECT_EQ(h.s().Party[0].hp, 0);
  EXPECT_EQ(h.s().Party[0].joined, 1);
  EXPECT_FALSE(h.logged("ダメージを受けた"));
  EXPECT_TRUE(h.s().BattleWait);
}

}  // namespace
}  // namespace morak::test
