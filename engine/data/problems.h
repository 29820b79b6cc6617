#pragma once
// What the data checker found: each problem names the file (relative to the
// checked folder, as a modder sees it), the line and what is wrong. A warning
// is data the game runs without harm but that almost surely does not do what
// its writer meant (a command its script level ignores, a line never run).
#include <cstddef>
#include <string>
#include <vector>

namespace morak {

struct Problem {
  std::string file;
  int line = 0;  // 0 when the problem concerns the file as a whole
  std::string what;
  bool warning = false;
};

class Problems {
 public:
  void add(std::string file, int line, std::string what);
  void warn(std::string file, int line, std::string what);
  const std::vector<Problem>& list() const { return list_; }
  bool empty() const { return list_.empty(); }
  std::size_t size() const { return list_.size(); }
  std::size_t errors() const;

 private:
  std::vector<Problem> list_;
};

// "<file>:<line>: <what>", or "<file>:<line>: warning: <what>"
std::string formatProblem(const Problem& p);

}  // namespace morak
