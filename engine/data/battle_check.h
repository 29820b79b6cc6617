#pragma once
// What a fight can call for: every enemy the random encounters name lies in
// the enemy table, and every picture and sound a battle may load is there,
// reads with the game's own reader and has the size the battle gives it
// (enemy sheets by their table rows, the party's sheets by weapon and grade,
// effects, the backgrounds of every area, the item pictures).
#include <optional>

#include "data/data_folder.h"
#include "data/problems.h"
#include "state/tables.h"

namespace morak {

// Without tables (one did not parse) the enemy sheets and the guns' sheets
// and sounds are left out. Returns how many files it looked at.
int checkBattles(const DataFolder& folder, const std::optional<Tables>& tables, Problems& problems);

}  // namespace morak
