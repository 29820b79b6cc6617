#pragma once
// Fights a formation again and again from one party, headless, with the
// simple player, and counts how the fights went.
#include <cstdint>
#include <optional>
#include <string>

#include "core/edition.h"

namespace morak::sim {

struct Options {
  std::string formation;      // 18 digits
  std::string party = "new";  // new, level=N or a save slot's gdata file
  int runs = 100;
  std::uint64_t seed = 1;
  std::string folder;  // the edition's game folder
  bool hp = false;     // also report the hit points left after a win
};

struct Result {
  int wins = 0, losses = 0;
  double meanMs = 0, meanBlows = 0;
  // The party's hit points after a won fight, as a share of its maximum
  // (members knocked out count as 0), averaged over the wins.
  double hpLeft = 0;
  bool showHp = false;
};

// The runs' result, or nothing and why (a bad formation, a party that cannot
// be built, a slot that cannot be read, a game folder without its tables).
std::optional<Result> simulate(const Edition& edition, const Options& options, std::string& why);

// "wins=W losses=L mean_ms=T mean_blows=B", with " hp_left=P%" when asked.
std::string summary(const Result& result);

}  // namespace morak::sim
