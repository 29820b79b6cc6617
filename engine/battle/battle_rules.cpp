/*
 * Pure battle arithmetic: each function takes plain values (plus a Random where a draw is needed)
 * and returns a number, with no state shared between calls, so any order of calls gives the same
 * results. All charge and turn times go through chargeMs. A blow is worked out in three steps:
 * MemberGrade feeds memberBlowPower, whose p goes with blowMultiplier's factor into
 * memberBlowDamage. The slot functions read enemy slots 1..9 as rows of three (1..3, 4..6, 7..9)
 * for the reach checks.
 */
#include "battle/battle_rules.h"

#include <algorithm>
#include <cmath>

#include "state/numbers.h"
#include "state/random.h"

namespace morak::rules {

int chargeMs(double base, double m, int speed) {
  const double s = speed;
  // Both terms share one rounding, half to even: base 20000, m 1, speed 10 gives 20000/100 +
  // 20000/10 = 200 + 2000 = 2200 ms.
  return static_cast<int>(roundHalfEven(base / (s * s) + m * base / s));
}

// The floor matters only for fast members: speed 100 gives 2 + 200 = 202, which is raised to 1000.
int firstMemberCharge(int speed) { return std::max(1000, chargeMs(20000, 1, speed)); }

int firstEnemyTurn(int speedA, int m) { return std::max(2000, chargeMs(30000, m, speedA)); }

int nextEnemyTurn(int curSpeed, int m) { return chargeMs(50000, m, curSpeed); }

// Only member 1 adds `delay`, after the rounding; the other members' charges come from speed
// alone.
int memberCharge(bool side, int member, int mode, int speed, int delay) {
  if (member == 1) {
    return mode == 0 ? chargeMs(30000, 1, speed) + delay : chargeMs(10000, 1, speed) + delay;
  }
  // In the side edition every member other than 1 takes this branch, as does member 3 in either
  // edition.
  if (side || member == 3) {
    return chargeMs(mode == 0 ? 40000 : 80000, 1, speed);
  }
  return chargeMs(mode == 0 ? 20000 : 30000, 1, speed);
}

// Side edition or member 2: four grades, stepping at levels 10, 15 and 20, so level 12 gives 1.
// Any other member has only grades 1 and 2, split at level 25.
int MemberGrade(bool side, int member, int level) {
  if (side || member == 2) {
    if (level < 10) return 0;
    if (level < 15) return 1;
    if (level < 20) return 2;
    return 3;
  }
  return level < 25 ? 1 : 2;
}

// A slot in the back row counts 2 whenever the front row holds anyone, even with the middle row
// empty. With only slots 2 and 8 occupied, slot 8 gives 2.
int rowsInFront(const Slots& occupied, int slot) {
  const bool front = occupied[1] || occupied[2] || occupied[3];
  const bool middle = occupied[4] || occupied[5] || occupied[6];
  if (slot <= 3) return 0;
  if (slot <= 6) return front ? 1 : 0;
  if (front) return 2;
  return middle ? 1 : 0;
}

// Integer division drops the slot to its row: slot 5 gives 4 / 3 * 3 + 1 = 4.
int rowStart(int slot) { return (slot - 1) / 3 * 3 + 1; }

// Member 1 needs weapon reach at least the rows in front. Member 2 outside the side edition
// reaches anywhere. Every other member reaches any row with button 2, but only the front row with
// button 1.
bool reaches(bool side, int member, int button, int rowsInFront, int weaponReach) {
  if (member == 1) return weaponReach >= rowsInFront;
  if (member == 2 && !side) return true;
  return button == 2 || rowsInFront == 0;
}

int effectSheetWidth(int effect) {
  switch (effect) {
    case 2:
    case 3:
      return 100;
    case 8:
    case 11:
    case 12:
    case 15:
    case 16:
      return 200;
    case 1:
    case 4:
    case 5:
    case 6:
    case 7:
    case 9:
    case 17:
      return 300;
    case 10:
      return 400;
    case 13:
    case 14:
      return 600;
    default:
      return 0;
  }
}

int lastAttackFrame(int effect) {
  // Indexed by effect number; element 0 is unused, and the range check gives 0 for anything
  // outside 1..17.
  constexpr std::array<int, 18> kLast = {0, 3, 1, 1, 3, 3, 3, 3, 2, 3, 4, 2, 2, 6, 6, 2, 2, 3};
  return effect >= 1 && effect <= 17 ? kLast[static_cast<std::size_t>(effect)] : 0;
}

// With member 2 outside the side edition, grade 2, mode 1, level 5 and a draw of 3: b = 4, so (3 +
// 4) * 10 + 5 * 10 = 120.
int memberBlowPower(bool side, int member, int grade, int mode, int level, Random& random) {
  int b = 0;
  if (side || member == 3) {
    b = grade == 1 ? 5 : 10;
  } else if (grade == 1) {
    b = mode == 0 ? 2 : 3;
  } else if (grade == 2) {
    b = mode == 0 ? 3 : 4;
  } else {
    b = mode == 0 ? 4 : 5;
  }
  return (random.draw(5, 1) + b) * 10 + level * 10;
}

// The branches are tried in order: the hero, then every other member in the side edition, then
// member 2, then member 3. The hero misses (0.0) whenever r exceeds his accuracy.
double blowMultiplier(bool side, int member, int mode, int kind, int r, int accuracy, int blade) {
  if (member == 1) {
    if (r > accuracy) return 0.0;
    if (mode == 1) return kind == 2 ? 0.3 : (kind == 1 || kind == 3) ? 1.2 : 1.0;
    if (kind == 1) return 0.8;
    if (kind == 2) return blade == 5 ? 1.2 : 1.0;
    return kind == 3 ? 0.5 : 1.0;
  }
  if (side) {
    if (mode == 1) {
      if (r > 85) return 0.3;
      return kind == 2 ? 0.3 : (kind == 1 || kind == 3) ? 1.6 : 1.0;
    }
    if (r > 95) return 0.6;
    return kind == 1 ? 0.9 : kind == 3 ? 0.6 : 1.0;
  }
  if (member == 2) {
    if (r > 90) return 0.0;
    if (kind == 1 || kind == 0) return 1.2;
    return kind == 3 ? 0.8 : 1.0;
  }
  if (mode == 1) {
    if (r > 90) return 0.3;
    return kind == 2 ? 0.3 : (kind == 1 || kind == 3) ? 1.5 : 1.0;
  }
  if (r > 95) return 0.5;
  return kind == 1 ? 0.8 : kind == 3 ? 0.5 : 1.0;
}

// Zero stays zero; only a negative result is swapped for the random draw.
int memberBlowDamage(int p, int power, int defense, double m, Random& random) {
  const auto damage = roundHalfEven((p + power - defense) * m);
  if (damage < 0) return random.draw(10, 1);
  return static_cast<int>(damage);
}

int enemyBlowDamage(int curPower, int regist, int r, Random& random) {
  // A miss multiplies by 0.0, so it yields 0, not the random draw. curPower 50, regist 30 and r 10
  // give 20 * 2 = 40.
  const double m = r < 20 ? 2.0 : r > 90 ? 0.0 : 1.0;
  const auto damage = roundHalfEven((curPower - regist) * m);
  if (damage < 0) return random.draw(10, 1);
  return static_cast<int>(damage);
}

int targetLevel(int exp, int k) {
  // exp 400 and k 4 give sqrt(100) = 10.
  return static_cast<int>(roundHalfEven(std::sqrt(static_cast<double>(exp) / k)));
}

int levelDivisor(bool side, int member) {
  if (member == 2) return 11;
  return member == 3 && !side ? 9 : 10;
}

// The fields are in the order power, stamina, regist, speed, hpMax, mpMax; the hero and the side
// edition's members gain no mpMax.
LevelGain levelGain(bool side, int member) {
  if (member == 1) return {4, 4, 3, 1, 40, 0};
  if (side) return {3, 5, 2, 2, 50, 0};
  if (member == 2) return {3, 3, 3, 3, 30, 30};
  return {5, 3, 3, 2, 30, 20};
}

}  // namespace morak::rules
