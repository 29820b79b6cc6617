#pragma once
// The data checker: validates a whole game data folder and lists every
// problem with its file and line. One check module per kind of file (tables,
// pictures, sounds, the help page, save slots); each reports and goes on, so
// one run shows everything that needs fixing. Warnings are listed but do not
// make the folder fail.
#include <string>

#include "data/data_folder.h"
#include "data/problems.h"

namespace morak {

struct CheckReport {
  Problems problems;
  int filesChecked = 0;
};

CheckReport checkDataFolder(const DataFolder& folder);

// The one-line summary of a run without errors, e.g.
// "datacheck: main edition, 6 files checked, no problems" (and the number of
// warnings when there are any).
std::string cleanSummary(const DataFolder& folder, const CheckReport& report);

}  // namespace morak
