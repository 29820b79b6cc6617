#include "data/problems.h"

namespace morak {

void Problems::add(std::string file, int line, std::string what) {
  list_.push_back(Problem{std::move(file), line, std::move(what)});
}

std::string formatProblem(const Problem& p) {
  return p.file + ":" + std::to_string(p.line) + ": " + p.what;
}

}  // namespace morak
