// The battle's numbers, case by case.
#include <gtest/gtest.h>

#include "battle/battle_rules.h"
#include "state/random.h"

namespace morak::rules {
namespace {

// Calls the pure battle formulas directly, one table of inputs and expected values per rule, and
// reports the failing row through the streamed arguments. The tables cover charge and turn timers,
// grades, reach by rows, blow multipliers and damage, levels from experience, and effect sheets. A
// Random with scriptDraw fixes the draws that the damage and power formulas take, so random
// results can be checked exactly.
TEST(BattleRules, ChargeTimesRoundHalfToEvenAndKeepTheirFloors) {
  struct Case {
    int speed, expect;
  } members[] = {
      {10, 2200},  // 200 + 2000
      {40, 1000},  // 512.5 -> 512 -> raised to the floor
      {20, 1050},  // 50 + 1000
      {15, 1422},  // 88.9 + 1333.3 = 1422.2
  };
  for (const Case& c : members) EXPECT_EQ(firstMemberCharge(c.speed), c.expect) << c.speed;

  EXPECT_EQ(firstEnemyTurn(100, 2), 2000);  // 3 + 600 under the floor
  EXPECT_EQ(firstEnemyTurn(100, 4), 2000);  // 3 + 1200
  EXPECT_EQ(firstEnemyTurn(10, 3), 9300);   // 300 + 9000
  EXPECT_EQ(firstEnemyTurn(8, 2), 7969);    // 468.75 + 7500 = 7968.75
  // At the same speed, each step of the second argument adds exactly 1000: 4020, 5020, 6020.
  EXPECT_EQ(nextEnemyTurn(50, 4), 4020);
  EXPECT_EQ(nextEnemyTurn(50, 5), 5020);
  EXPECT_EQ(nextEnemyTurn(50, 6), 6020);
  EXPECT_EQ(nextEnemyTurn(200, 4), 1001);  // 1.25 + 1000: no floor between turns
  EXPECT_EQ(chargeMs(1, 0.5, 1), 2);       // 1.5 rounds up to even
  EXPECT_EQ(chargeMs(1, 1.5, 1), 2);       // 2.5 rounds down to even
}

TEST(BattleRules, ChargeAfterAnAction) {
  struct Case {
    bool side;
    int member, mode, speed, delay, expect;
  } cases[] = {
      {false, 1, 0, 10, 300, 3600},  // 300 + 3000 + the blade's delay
      {false, 1, 1, 10, 150, 1250},  // 100 + 1000 + the gun's delay
      {false, 2, 0, 10, 0, 2200},   {false, 2, 1, 10, 0, 3300},  {false, 3, 0, 10, 0, 4400},
      {false, 3, 1, 10, 0, 8800},   {true, 1, 0, 10, 300, 3600}, {true, 2, 0, 10, 0, 4400},
      {true, 2, 1, 10, 0, 8800},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(memberCharge(c.side, c.member, c.mode, c.speed, c.delay), c.expect)
        << c.side << " member " << c.member << " mode " << c.mode;
  }
}

TEST(BattleRules, GradesByLevel) {
  struct Case {
    bool side;
    int member, level, grade;
  } cases[] = {
      {false, 2, 9, 0},  {false, 2, 10, 1}, {false, 2, 14, 1}, {false, 2, 15, 2},
      {false, 2, 19, 2}, {false, 2, 20, 3}, {false, 1, 24, 1}, {false, 3, 25, 2},
      {true, 1, 9, 0},   {true, 1, 20, 3},  {true, 2, 12, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MemberGrade(c.side, c.member, c.level), c.grade)
        << c.side << " member " << c.member << " level " << c.level;
  }
}

TEST(BattleRules, ReachByRows) {
  Slots frontAndMiddle{}, middleOnly{}, backOnly{};
  // Slots 2, 5 and 8 stand one behind another, so rowsInFront counts the filled slots ahead of a
  // slot in that line: slot 8 with 2 and 5 filled gives 2.
  frontAndMiddle[2] = frontAndMiddle[5] = frontAndMiddle[8] = true;
  middleOnly[5] = middleOnly[8] = true;
  backOnly[8] = true;
  struct Case {
    const Slots* slots;
    int slot, rows;
  } rows[] = {
      {&frontAndMiddle, 2, 0}, {&frontAndMiddle, 5, 1}, {&frontAndMiddle, 8, 2},
      {&middleOnly, 5, 0},     {&middleOnly, 8, 1},     {&backOnly, 8, 0},
  };
  for (const Case& c : rows) EXPECT_EQ(rowsInFront(*c.slots, c.slot), c.rows) << c.slot;
  // rowStart returns the first slot of a slot's row of three.
  for (int slot : {1, 2, 3}) EXPECT_EQ(rowStart(slot), 1);
  for (int slot : {7, 8, 9}) EXPECT_EQ(rowStart(slot), 7);

  struct Reach {
    bool side;
    int member, button, rows, weaponReach;
    bool reaches;
  } reach[] = {
      {false, 1, 1, 1, 0, false}, {false, 1, 1, 1, 1, true},  {false, 1, 2, 2, 1, false},
      {false, 2, 1, 2, 0, true},  {false, 3, 1, 1, 0, false}, {false, 3, 1, 0, 0, true},
      {false, 3, 2, 2, 0, true},  {true, 2, 1, 1, 0, false},  {true, 2, 2, 2, 0, true},
  };
  for (const Reach& c : reach) {
    EXPECT_EQ(reaches(c.side, c.member, c.button, c.rows, c.weaponReach), c.reaches)
        << c.side << " member " << c.member << " button " << c.button << " rows " << c.rows;
  }
}

TEST(BattleRules, BlowsAndHeavyBlows) {
  Random random;
  // The hero's blade: (30 + 20 - 10) * 0.5 against kind 3.
  EXPECT_EQ(memberBlowDamage(30, 20, 10, blowMultiplier(false, 1, 0, 3, 50, 90, 1), random), 20);
  struct Mult {
    bool side;
    int member, mode, kind, r, accuracy, blade;
    double m;
  } mults[] = {
      {false, 1, 1, 1, 50, 90, 1, 1.2}, {false, 1, 1, 2, 50, 90, 1, 0.3},
      {false, 1, 1, 1, 91, 90, 1, 0.0}, {false, 1, 0, 2, 10, 90, 5, 1.2},
      {false, 1, 0, 2, 10, 90, 4, 1.0}, {false, 2, 0, 0, 10, 0, 0, 1.2},
      {false, 2, 0, 3, 91, 0, 0, 0.0},  {false, 3, 1, 2, 10, 0, 0, 0.3},
      {false, 3, 1, 1, 91, 0, 0, 0.3},  {false, 3, 0, 1, 96, 0, 0, 0.5},
      {true, 2, 1, 3, 10, 0, 0, 1.6},   {true, 2, 1, 1, 86, 0, 0, 0.3},
      {true, 2, 0, 1, 10, 0, 0, 0.9},   {true, 2, 0, 2, 96, 0, 0, 0.6},
  };
  for (const Mult& c : mults) {
    EXPECT_DOUBLE_EQ(blowMultiplier(c.side, c.member, c.mode, c.kind, c.r, c.accuracy, c.blade),
                     c.m)
        << c.side << " member " << c.member << " mode " << c.mode << " kind " << c.kind;
  }
  // A weak product rounds to a miss; a negative one is a small random hit.
  EXPECT_EQ(memberBlowDamage(1, 0, 0, 0.3, random), 0);
  random.scriptDraw(10, 1, 1);
  // The scripted draw becomes the small hit itself: scripted to 1 it gives 1, scripted to 10 it
  // gives 10.
  EXPECT_EQ(memberBlowDamage(5, 0, 10, 1.0, random), 1);
  random.scriptDraw(10, 1, 10);
  EXPECT_EQ(memberBlowDamage(5, 0, 10, 1.0, random), 10);

  // 40 − 15 = 25 is the ordinary blow at a draw of 20. A draw of 19 doubles it to 50, and a draw
  // of 91 misses.
  EXPECT_EQ(enemyBlowDamage(40, 15, 19, random), 50);  // heavy blow
  EXPECT_EQ(enemyBlowDamage(40, 15, 20, random), 25);
  EXPECT_EQ(enemyBlowDamage(40, 15, 91, random), 0);  // miss

  // Member 3's blow strength: b = 5 at grade 1, 10 at grade 2.
  random.scriptDraw(5, 1, 3);
  EXPECT_EQ(memberBlowPower(false, 3, 1, 0, 10, random), 180);
  random.scriptDraw(5, 1, 1);
  EXPECT_EQ(memberBlowPower(false, 2, 2, 1, 10, random), 150);
}

TEST(BattleRules, LevelsFromExperience) {
  struct Case {
    int exp, k, level;
  } cases[] = {
      {2500, 10, 16},  // sqrt(250) = 15.8
      {1325, 10, 12},  // 11.51 rounds up
      {1260, 10, 11},  // 11.22 rounds down
      {1100, 11, 10}, {900, 9, 10}, {0, 10, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(targetLevel(c.exp, c.k), c.level) << c.exp;
  // The divisor depends on the member and the side: member 3 of the main story divides by 9,
  // member 2 of the side story by 11.
  EXPECT_EQ(levelDivisor(false, 3), 9);
  EXPECT_EQ(levelDivisor(true, 2), 11);
  const LevelGain zero = levelGain(false, 2), dick = levelGain(true, 2);
  EXPECT_EQ(zero.mpMax, 30);
  EXPECT_EQ(dick.stamina, 5);
  EXPECT_EQ(dick.hpMax, 50);
  EXPECT_EQ(dick.mpMax, 0);
}

TEST(BattleRules, EffectSheetsAndLastFrames) {
  struct Case {
    int effect, width, last;
  } cases[] = {
      {1, 300, 3},  {2, 100, 1},  {8, 200, 2}, {10, 400, 4},
      {13, 600, 6}, {17, 300, 3}, {18, 0, 0},  {0, 0, 0},
  };
  // The last frame is the sheet width divided by 100, so 600 gives 6. An unknown effect such as 0
  // or 18 has width 0 and last frame 0.
  for (const Case& c : cases) {
    EXPECT_EQ(effectSheetWidth(c.effect), c.width) << c.effect;
    EXPECT_EQ(lastAttackFrame(c.effect), c.last) << c.effect;
  }
}

}  // namespace
}  // namespace morak::rules
