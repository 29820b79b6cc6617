#pragma once
// The battle's arithmetic, apart from the window and the timers: charge
// times, reach, grades, the strength of blows and the level curve. Kept pure
// so every number can be checked against a table of cases.
#include <array>

namespace morak {

class Random;

namespace rules {

// Occupancy of enemy slots 1..9 (element 0 unused).
using Slots = std::array<bool, 10>;

// base / s^2 + m * base / s milliseconds, rounded half to even. `speed` must
// be positive: the set-up refuses a fight that would divide by zero.
int chargeMs(double base, double m, int speed);
// A member's first charge of a fight: never below 1000 ms.
int firstMemberCharge(int speed);
// An enemy's first turn, with m = 2, 3 or 4: never below 2000 ms.
int firstEnemyTurn(int speedA, int m);
// The wait between an enemy's turns, with m = 4, 5 or 6: no lower limit.
int nextEnemyTurn(int curSpeed, int m);
// The charge after member n (1..3) acted in `mode`; `delay` is the hero's
// weapon delay for that mode.
int memberCharge(bool side, int member, int mode, int speed, int delay);

// The grade of a member's arts by level (0..3).
int MemberGrade(bool side, int member, int level);

// How many occupied rows stand in front of a slot.
int rowsInFront(const Slots& occupied, int slot);
// The first slot of the slot's row: 1, 4 or 7.
int rowStart(int slot);
// Whether member n reaches a target with `rowsInFront` rows before it with
// the button (1 left, 2 right); `weaponReach` is the hero's weapon for that
// button.
bool reaches(bool side, int member, int button, int rowsInFront, int weaponReach);

// Effect sheets: the width their picture is given (0 keeps it), and the last
// frame a standard attack draws.
int effectSheetWidth(int effect);
int lastAttackFrame(int effect);

// The strength p of a blow by member 2 or 3 (the hero's is his weapon's
// attack): (Int(Rnd * 5) + 1 + b) * 10 + level * 10.
int memberBlowPower(bool side, int member, int grade, int mode, int level, Random& random);
// The multiplier of a member's blow on an enemy of `kind`, with r the 1..100
// chance draw; `accuracy` and `blade` matter for the hero only.
double blowMultiplier(bool side, int member, int mode, int kind, int r, int accuracy, int blade);
// (p + power - defense) * m rounded half to even; a negative result becomes
// a small random 1..10, so that a blow never heals.
int memberBlowDamage(int p, int power, int defense, double m, Random& random);
// An enemy's blow: r (1..100) below 20 doubles it, above 90 misses.
int enemyBlowDamage(int curPower, int regist, int r, Random& random);

// The level the experience stands for: sqrt(exp / k) rounded half to even.
int targetLevel(int exp, int k);
int levelDivisor(bool side, int member);
struct LevelGain {
  int power = 0, stamina = 0, regist = 0, speed = 0, hpMax = 0, mpMax = 0;
};
LevelGain levelGain(bool side, int member);

}  // namespace rules
}  // namespace morak
