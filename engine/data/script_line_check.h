#pragma once
// The checks of one script line: its fields at their fixed positions and
// the files it names. Kept apart from the walk through a script's blocks,
// which decides at which levels a line runs.
#include <optional>
#include <string>
#include <vector>

#include "data/data_folder.h"
#include "data/problems.h"
#include "state/tables.h"

namespace morak {

// A `J` seen in some script: the home-base script it leads to must exist.
struct ProgressLine {
  std::string file;
  int line = 0;
  int area = 0, step = 0;
};

struct ScriptContext {
  const DataFolder& folder;
  const std::optional<Tables>& tables;
  Problems& problems;
  std::vector<ProgressLine> progress;
};

// Checks one line whose first character is a command of the edition.
// `levels` holds the ScriptFlow bits of the levels it runs at.
void checkScriptLine(ScriptContext& context, const std::string& file, int lineNo,
                     const std::string& line, unsigned levels);

// The name a report shows for script `number` of `family`, e.g.
// "dat2/t_ibentB011.dat".
std::string scriptShownName(const DataFolder& folder, int number, int family);

}  // namespace morak
