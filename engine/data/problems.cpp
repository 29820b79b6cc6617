/*
 * Keeps problems in the order they were added; warnings are the same records with the flag set,
 * left out of errors().
 */
#include "data/problems.h"

namespace morak {

void Problems::add(std::string file, int line, std::string what) {
  list_.push_back(Problem{std::move(file), line, std::move(what)});
}

void Problems::warn(std::string file, int line, std::string what) {
  list_.push_back(Problem{std::move(file), line, std::move(what), true});
}

std::size_t Problems::errors() const {
  std::size_t n = 0;
  for (const Problem& p : list_) n += p.warning ? 0 : 1;
  return n;
}

std::string formatProblem(const Problem& p) {
  // A problem about a whole file prints its line as 0.
  return p.file + ":" + std::to_string(p.line) + ": " + (p.warning ? "warning: " : "") + p.what;
}

}  // namespace morak
