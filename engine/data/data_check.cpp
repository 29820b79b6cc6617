/*
 * Runs each check module in turn on one folder, collecting all their problems in one report and
 * adding up the file counts they return. Tables are parsed first because the script and battle
 * checks take the result, which is empty when parsing failed.
 */
#include "data/data_check.h"

#include "data/always_loaded.h"
#include "data/battle_check.h"
#include "data/help_check.h"
#include "data/map_check.h"
#include "data/script_check.h"
#include "data/slot_check.h"
#include "data/sound_check.h"
#include "data/table_check.h"

namespace morak {

CheckReport checkDataFolder(const DataFolder& folder) {
  CheckReport report;
  Problems& problems = report.problems;

  const std::optional<Tables> tables = checkTables(folder, problems);
  // The table files are counted as three whether or not they parsed.
  report.filesChecked += 3;

  report.filesChecked += checkMaps(folder, problems);
  report.filesChecked += checkScripts(folder, tables, problems);

  report.filesChecked += checkAlwaysLoaded(folder, problems);
  report.filesChecked += checkBattles(folder, tables, problems);

  checkHelpPage(folder, folder.name("html", "index.html"), problems);
  ++report.filesChecked;

  report.filesChecked += checkSlots(folder, problems);
  return report;
}

std::string cleanSummary(const DataFolder& folder, const CheckReport& report) {
  // Warnings are the problems that are not errors, so 2 problems with 0 errors end the summary
  // with ", 2 warning(s)".
  const std::size_t warnings = report.problems.size() - report.problems.errors();
  return std::string("datacheck: ") + (folder.edition().side() ? "side-story" : "main") +
         " edition, " + std::to_string(report.filesChecked) + " files checked, no problems" +
         (warnings ? ", " + std::to_string(warnings) + " warning(s)" : "");
}

}  // namespace morak
