#pragma once
// Checks the maps and item lists of a data folder. Each must parse with the
// game's own readers; beyond that the game trusts the data where a fault
// would let the hero walk off the map (an open border), walk through a wall
// one way only (its two sides disagree), stand where no picture can be drawn
// (an object without a picture on that map), start walled in, or step on an
// event whose script file is missing. Scripts are looked for only once the
// folder holds event scripts at all, so maps can be checked before their
// scripts are written.
#include "data/data_folder.h"
#include "data/problems.h"

namespace morak {

// Returns how many files it checked.
int checkMaps(const DataFolder& folder, Problems& problems);

}  // namespace morak
