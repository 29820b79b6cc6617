#pragma once
// How a played-through game fights. The route never knows which battle it
// meets: a driver puts its battle in the game's place once, and is then asked
// to act whenever the game waits while a fight is on, whether the fight came
// from a plain step or from a script's battle line (which waits for the fight
// nested inside the step that ran the script, so the driver can only act from
// inside the wait, never between two steps of the route).
//
// A driver that plays the game's own battle puts a `Battle` in the game's
// place in install() (the harness has put recorded battles there); its act()
// is the player at the battle window.
#include <memory>
#include <string>

#include "autoplay/battle_player.h"
#include "battle/battle.h"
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

// The game's own battle, played by the simple player (autoplay/): the ready
// member attacks the nearest enemy it can reach or uses its special where
// that is clearly better, a member below 30 % hp is healed with an item, a
// gun is reloaded when it must be.
class SimplePlayer : public BattleDriver {
 public:
  void install(GameHarness& h) override {
    // The battle is a part of the game, so it goes with the game and never
    // outlives the windows it draws in.
    Battle& battle = h.game->part<Battle>();
    h.game->setBattleStarter(&battle);
    player_ = std::make_unique<autoplay::BattlePlayer>(*h.game, battle, h.backend);
  }
  bool act(GameHarness&) override { return player_->act(); }
  std::string name() const override { return "the simple player"; }

 private:
  std::unique_ptr<autoplay::BattlePlayer> player_;
};

}  // namespace morak::test
