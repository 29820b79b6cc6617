#pragma once
// One step of the hero: move or turn, redraw, then the cell's script or an
// encounter roll. Also the keys of the field window.
#include <optional>
#include <string>

#include "shell/edition.h"
#include "state/game_state.h"
#include "state/random.h"

namespace morak {

class Game;

// A click on movement label `index` (0 forward, 1 turn right, 2 turn round,
// 3 turn left, 4 the field menu, 5 the automap).
void Step(Game& game, int index);

// The encounter roll after a plain step: the formation code of the battle
// to fight, or nothing.
std::optional<std::string> RollEncounter(const Edition& edition, const GameState& state,
                                         Random& random);

}  // namespace morak
