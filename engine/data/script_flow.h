#pragma once
// How the interpreter walks through a script. Blocks are counted in lines,
// not closed by a keyword, so the level a line runs at (the top level, a
// block's level 2, a nested block's level 3) depends on the counts of every
// `2` above it and on the flags at run time. The walk follows both outcomes
// of every `2` and collects, for each line, every level it can run at.
#include <optional>
#include <string>
#include <vector>

namespace morak {

// Bits of ScriptFlow::levels.
constexpr unsigned kRunsAtTop = 1;
constexpr unsigned kRunsAtLevel2 = 2;
constexpr unsigned kRunsAtLevel3 = 4;

struct ScriptFlow {
  // Per line (0-based), the levels it is read at to be run, whether or not
  // that level executes its command.
  std::vector<unsigned> levels;
  std::vector<bool> endsEvent;  // per line: on some walk, the event ends there
  std::vector<int> overruns;    // lines of a `2` whose counts read past the end of the file
};

// Whether a script level (1..3) executes the command; the others ignore it.
bool levelExecutes(char command, int level, bool side);

// The decimal number written in 1-based character positions
// start..start+len-1, or nothing when they are not all digits (the line
// ending early included). Values past a million read as a million.
std::optional<int> digitsAt(const std::string& line, int start, int len);

ScriptFlow traceScript(const std::vector<std::string>& lines, bool side);

}  // namespace morak
