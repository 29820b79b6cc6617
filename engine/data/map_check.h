#pragma once
// Checks the maps and item lists of a data folder. Each must parse with the
// game's own readers; beyond that the game trusts the data where a fault
// would let the hero walk off the map (an open border), pass a wall one way
// only (its two sides disagree), start walled in, meet an object that has
// no picture on that map, or step on an event that can never run or whose
// script file is missing. Scripts are looked for only once the
// folder holds any script of the family the maps run (ibent<NNN>), so maps
// can be checked before their scripts are written.
#include "data/data_folder.h"
#include "data/problems.h"

namespace morak {

// Returns how many files it checked.
int checkMaps(const DataFolder& folder, Problems& problems);

}  // namespace morak
