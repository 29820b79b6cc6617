#pragma once
// The simple player at the battle window. Whenever a member waits for a
// command it gives one, through the window's input only (a click on the play
// field at an enemy, the item frame's labels):
//  - a member below 30 % of its hit points is healed with the smallest
//    healing item that does the job, the item frame stepped to it;
//  - otherwise the waiting member attacks the nearest enemy it can reach,
//    or uses its special attack where that is clearly better (a row or a
//    pair struck at once, the gun on a row the blade cannot reach, ...),
//    when it has the cartridges or the energy; a gun that is empty is
//    reloaded by hand when a clip is held;
//  - it knows the area's everyday enemies from the fights the story sets
//    up: against them it keeps its cartridges and energy for where they
//    make a real difference, and never spends an energy item.
// The side story's player also throws its grenades in the fights the story
// sets up.
#include <cstdint>
#include <optional>
#include <utility>

#include "autoplay/hands.h"
#include "battle/battle.h"

namespace morak::autoplay {

struct Command {
  int button = 0;  // 1 left, 2 right; 0 none
  int slot = 0;
};

class BattlePlayer {
 public:
  BattlePlayer(Engine& engine, Battle& battle, plat::HeadlessBackend& backend);

  // Gives the waiting member's next input (queued on the backend) and
  // returns true, or returns false when nobody waits for a command. At most
  // one input per moment of the virtual clock, so the game always handles
  // it before the player looks again.
  bool act();

  // The command the player would give member n now.
  Command choose(int member) const;
  // Whether the fight on is one of the random encounters of the edition.
  bool everyday() const { return everyday_; }
  // A point of the play field where a click lands on that slot's enemy and
  // no other, or nothing.
  std::optional<std::pair<int, int>> pointOn(int slot) const;

 private:
  // One step towards using a healing item on a member who needs it; false
  // when nobody does or no item can help.
  bool heal();
  bool throwGrenade();
  // A new fight: tells an everyday encounter from one the story sets up.
  void meet();
  // One step towards using `item` on `target` through the item frame.
  bool useItem(int item, int target);

  Engine& engine_;
  Battle& battle_;

  plat::HeadlessBackend& backend_;
  Hands hands_;
  std::uint64_t lastInputMs_ = ~std::uint64_t{0};
  Battle::Fight fight_;
  bool everyday_ = false;
};

}  // namespace morak::autoplay
