#pragma once
// One step of the hero: move or turn, redraw, then the cell's script or an
// encounter roll.
#include <optional>
#include <string>

#include "core/engine.h"

namespace morak {

// A click on movement label `index` (0 forward, 1 turn right, 2 turn round,
// 3 turn left, 4 the field menu, 5 the automap).
void Step(Engine& engine, int index);

// The encounter roll after a plain step: the formation code of the battle
// to fight, or nothing.
std::optional<std::string> RollEncounter(const Edition& edition, const GameState& state,
                                         Random& random);

// Nine enemy numbers (0 for an empty slot) as an 18-digit formation code.
std::string EncounterCode(const Formation& slots);

}  // namespace morak
