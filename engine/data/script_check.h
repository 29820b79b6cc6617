#pragma once
// Checks the event scripts of a data folder, line by line as the interpreter
// would run them: each command's fields, the pictures, sounds, scripts and
// maps it names, the block counts, the commands a block level ignores, and
// the home-base and shop scripts the game can reach. The game itself skips a
// failing script step silently, so without this a typo only shows as an
// event that quietly does less than it should.
#include <optional>

#include "data/data_folder.h"
#include "data/problems.h"
#include "state/tables.h"

namespace morak {

// Returns how many script files it checked. Without any script in the
// folder it checks nothing, so the maps and tables can be checked before
// the story is written. `tables` is nothing when they did not parse.
int checkScripts(const DataFolder& folder, const std::optional<Tables>& tables, Problems& problems);

}  // namespace morak
