#include "data/script_chains.h"

#include <algorithm>
#include <map>
#include <set>

#include "data/script_flow.h"

namespace morak {
namespace {

// Commands after which the player has been waited for: a message to read,
// a pause, a battle, the ending.
bool waits(char c) { return c == '1' || c == '9' || c == 'M' || c == 'F' || c == 'L' || c == 'Y'; }

int familyOf(int digit, bool side) {
  if (digit == 0) return 0;
  return digit == 1 || side ? 1 : 2;
}

}  // namespace

std::optional<HandOver> unconditionalHandOver(const std::vector<std::string>& lines,
                                              const ScriptKey& self, const std::string& file,
                                              bool side) {
  // The home-base script is Area*10 + AreaStep: a home-base script going home
  // runs itself again, unless a J before it moved the story on.
  int home = self.family == 1 ? self.number : -1;  // -1: not known here
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.empty()) {
      // The side story stops reading at an empty line.
      if (side) return std::nullopt;
      continue;
    }
    const char c = line[0];
    if (!levelExecutes(c, 1, side)) continue;
    // Past a block nothing is certain: a flag may lead elsewhere.
    if (c == '2' || waits(c)) return std::nullopt;
    if (c == 'J') {
      const auto area = digitsAt(line, 2, 1), step = digitsAt(line, 3, 1);
      home = area && step ? *area * 10 + *step : -1;
    }
    const int lineNo = static_cast<int>(i) + 1;
    if (c == 'I') {
      const auto number = digitsAt(line, 2, 3), family = digitsAt(line, 5, 1);
      if (!number || !family) return std::nullopt;
      return HandOver{self, {*number, familyOf(*family, side)}, file, lineNo};
    }
    if (c == 'B') {
      if (home < 0) return std::nullopt;
      return HandOver{self, {home, 1}, file, lineNo};
    }
  }
  return std::nullopt;
}

void reportEndlessChains(const std::vector<HandOver>& handOvers, Problems& problems) {
  std::map<ScriptKey, const HandOver*> next;
  for (const HandOver& h : handOvers) next[h.from] = &h;
  std::set<ScriptKey> reported;
  for (const HandOver& start : handOvers) {
    // Each script hands over to at most one other: follow the hand-overs
    // until they leave the scripts that hand over or come back.
    std::vector<const HandOver*> path;
    std::set<ScriptKey> onPath;
    const HandOver* at = &start;
    while (at && !onPath.count(at->from)) {
      onPath.insert(at->from);
      path.push_back(at);
      const auto it = next.find(at->to);
      at = it == next.end() ? nullptr : it->second;
    }
    if (!at || at != &start) continue;
    // A ring through `start`: report it once, from its first script.
    const auto first = std::min_element(path.begin(), path.end(),
                                        [](auto* a, auto* b) { return a->file < b->file; });
    if (reported.count((*first)->from)) continue;
    for (const HandOver* h : path) reported.insert(h->from);
    std::rotate(path.begin(), first, path.end());
    std::string ring;
    for (const HandOver* h : path) ring += h->file + " → ";
    ring += path.front()->file;
    problems.add(path.front()->file, path.front()->line,
                 path.size() == 1
                     ? "the script hands the event back to itself before anything waits for the "
                       "player: it goes round for ever (the game ends it with a warning)"
                     : "the scripts hand the event round without ever waiting for the player (" +
                           ring + "): it goes round for ever (the game ends it with a warning)");
  }
}

}  // namespace morak
