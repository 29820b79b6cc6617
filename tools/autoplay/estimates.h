#pragma once
// What a command is worth to the simple player: the damage it can expect to
// deal and how long the member is busy with it, from the numbers the battle
// itself uses. A player cannot see how many hit points an enemy has left, so
// the worth does not depend on them.
#include "battle/battle.h"

namespace morak::autoplay {

struct Estimate {
  bool possible = false;  // reaches, and can be paid for (cartridges, energy)
  double damage = 0;      // expected, over every enemy the attack hits
  // From the click until the member is ready again, leaving out the time a
  // change of attack mode costs once.
  double ms = 0;
  int hits = 0;          // enemies it strikes
  bool refills = false;  // an energy item is spent on it first
  double rate() const { return ms > 0 ? damage / ms : 0; }
};

// Member n (1..3) ordered with `button` (1 left, 2 right) at enemy slot t.
Estimate estimate(const Battle& battle, const Engine& engine, int member, int button, int slot);

// How many rows stand in front of a slot in the fight as it is.
int rowsBefore(const Battle& battle, int slot);

}  // namespace morak::autoplay
