#pragma once
// Scripts that hand the event on to each other (`I`, and `B` through the
// home-base script) in a ring without ever waiting for the player go round
// for ever: the game ends such an event with a warning, and the checker
// reports the ring. Only hand-overs that happen on every way through a
// script count, so a ring that a flag can break is not reported.
#include <optional>
#include <string>
#include <vector>

#include "data/problems.h"

namespace morak {

struct ScriptKey {
  int number = 0, family = 0;
  bool operator<(const ScriptKey& o) const {
    return family != o.family ? family < o.family : number < o.number;
  }
  bool operator==(const ScriptKey&) const = default;
};

// A script that always hands the event on before anything waits.
struct HandOver {
  ScriptKey from, to;
  std::string file;  // as reported, "dat2/ibent001.dat"
  int line = 0;      // 1-based, the `I` or `B`
};

// The hand-over of script `self` (its lines as read), if it always makes one
// before anything can wait for the player.
std::optional<HandOver> unconditionalHandOver(const std::vector<std::string>& lines,
                                              const ScriptKey& self, const std::string& file,
                                              bool side);

// Reports each ring once, at the hand-over of its first script.
void reportEndlessChains(const std::vector<HandOver>& handOvers, Problems& problems);

}  // namespace morak
