#pragma once
// The state a new game starts from. The hero's name comes from the name
// entry; the map arrays and their flags keep their start-up values.
#include "shell/edition.h"
#include "state/game_state.h"

namespace morak {

void NewGameState(GameState& s, const Edition& e);

}  // namespace morak
