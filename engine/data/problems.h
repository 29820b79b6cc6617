#pragma once
// What the data checker found: each problem names the file (relative to the
// checked folder, as a modder sees it), the line and what is wrong.
#include <cstddef>
#include <string>
#include <vector>

namespace morak {

struct Problem {
  std::string file;
  int line = 0;  // 0 when the problem concerns the file as a whole
  std::string what;
};

class Problems {
 public:
  void add(std::string file, int line, std::string what);
  const std::vector<Problem>& list() const { return list_; }
  bool empty() const { return list_.empty(); }
  std::size_t size() const { return list_.size(); }

 private:
  std::vector<Problem> list_;
};

// "<file>:<line>: <what>"
std::string formatProblem(const Problem& p);

}  // namespace morak
