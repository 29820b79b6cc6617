#pragma once
// Checks the weapon, item and enemy tables of a data folder: each must parse
// with the game's own reader, and every record must hold values the battle
// and the menus can use (a speed the timers divide by, frames the behaviours
// draw, a spoil the victory can hand out, ...).
#include <optional>

#include "data/data_folder.h"
#include "data/problems.h"
#include "state/tables.h"

namespace morak {

// Returns the tables when all three parsed (later checks of maps and scripts
// look things up in them), even if some records broke a rule.
std::optional<Tables> checkTables(const DataFolder& folder, Problems& problems);

}  // namespace morak
