#pragma once
// How a played-through game fights. The route never knows which battle it
// meets: a driver puts its battle in the game's place once, and is then asked
// to act whenever the game waits while a fight is on, whether the fight came
// from a plain step or from a script's battle line (which waits for the fight
// nested inside the step that ran the script, so the driver can only act from
// inside the wait, never between two steps of the route).
//
// A driver that plays the game's own battle makes a `Battle` of its own in
// install() and hands it to h.game->setBattleStarter (the harness has put
// recorded battles there); its act() is the player at the battle window:
// the ready member attacks the nearest enemy it can reach, a member below
// 30 % hp is healed with an item, a gun is reloaded when it must be.
#include <string>

#include "support/game_harness.h"

namespace morak::test {

class BattleDriver {
 public:
  virtual ~BattleDriver() = default;
  // Puts this driver's battle in place of the one the harness installed;
  // called once, before the title opens.
  virtual void install(GameHarness& h) = 0;
  // Called whenever the game waits with nothing queued while a fight is on:
  // queue the player's next input (h.backend.push) and return true, or return
  // false to let the battle's timers run until something changes.
  virtual bool act(GameHarness& h) = 0;
  // What the driver is, for failure messages.
  virtual std::string name() const = 0;
};

// Every fight ends at once as a win: the harness's recorded battles, which
// stand in for the battle while the real one is being written.
class InstantWins : public BattleDriver {
 public:
  void install(GameHarness& h) override { h.battles->outcome = RecordedBattles::Outcome::Win; }
  bool act(GameHarness&) override { return false; }
  std::string name() const override { return "instant wins"; }
};

}  // namespace morak::test
