#pragma once
// Checks the save slots a data folder holds, with the game's own slot
// reader: a slot the game would refuse is reported with its file and line.
#include "data/data_folder.h"
#include "data/problems.h"

namespace morak {

// Returns how many files it checked.
int checkSlots(const DataFolder& folder, Problems& problems);

}  // namespace morak
