#pragma once
// The script language in one table: for every command, the levels it runs at
// in each edition and its fields with their positions, lengths and ranges.
// The interpreter reads its arguments through it and the data checker checks
// lines against it, so a new command or a changed field is written once.
#include <optional>
#include <string>
#include <vector>

#include "core/edition.h"

namespace morak {

struct ScriptField {
  const char* name;
  int pos;  // 1-based character position
  int len;  // characters; 0 = to the end of the line
  int min, max;
  bool text = false;  // taken as written, not as a number
};

struct ScriptCommand {
  char command;
  // The levels (1 top, 2 and 3 nested blocks) it runs at in each edition;
  // empty where the edition does not have it.
  const char* mainLevels;
  const char* sideLevels;
  std::vector<ScriptField> fields;
};

// The command that a line's first character names, or nothing.
const ScriptCommand* scriptCommand(char c);
// Whether `level` runs the command in `edition`.
bool runsAt(char command, int level, const Edition& edition);
const ScriptField* scriptField(const ScriptCommand& c, const std::string& name);

// The text of a field: characters pos..pos+len-1 (to the end for len 0).
std::string fieldText(const std::string& line, const ScriptField& f);
// The number written in a field, read as the interpreter reads it (blanks
// around it and a sign allowed), or nothing when it is not a number or lies
// outside the field's range; `why` then says what is wrong.
std::optional<int> fieldNumber(const std::string& line, const ScriptField& f,
                               std::string* why = nullptr);

}  // namespace morak
