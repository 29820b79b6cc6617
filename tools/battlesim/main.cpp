// battlesim FORMATION [--edition main|side] [--party new|level=N|SLOTFILE]
//                     [--runs N] [--seed S] [--hp]
// Fights one formation over and over on the headless backend's virtual clock
// with the simple player (autoplay/), each run from the same party, and
// prints one line:
//   wins=W losses=L mean_ms=T mean_blows=B
// mean_ms is the virtual time from the start of a fight to its end, and
// mean_blows the blows struck on either side (hits, misses and the blows
// that fell someone). --hp adds " hp_left=P%": the party's hit points after
// a won fight, as a share of their maximum. The game's data is read from the folders beside this
// program (tovarine/ for the side story). Exit status 0 after the runs, 2 on
// wrong usage, a bad formation or a party that cannot be built.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "battlesim/simulator.h"
#include "platform/paths.h"

namespace {

int usage(const std::string& why) {
  if (!why.empty()) std::fprintf(stderr, "battlesim: %s\n", why.c_str());
  std::fprintf(stderr,
               "usage: battlesim FORMATION [--edition main|side] [--party new|level=N|SLOTFILE] "
               "[--runs N] [--seed S] [--hp]\n");
  return 2;
}

// A whole decimal number within [low, high], or nothing.
bool number(const std::string& text, long low, long high, long& out) {
  if (text.empty() || text.size() > 9 ||
      text.find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  out = std::strtol(text.c_str(), nullptr, 10);
  return out >= low && out <= high;
}

}  // namespace

int main(int argc, char** argv) {
  morak::sim::Options o;
  std::string edition = "main";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--edition" || arg == "--party" || arg == "--runs" || arg == "--seed") {
      if (!hasValue) return usage(arg + " needs a value");
      const std::string value = argv[++i];
      long n = 0;
      if (arg == "--edition") {
        if (value != "main" && value != "side")
          return usage("--edition is main or side, not " + value);
        edition = value;
      } else if (arg == "--party") {
        o.party = value;
      } else if (arg == "--runs") {
        if (!number(value, 1, 100000, n))
          return usage("--runs needs a number 1..100000, not " + value);
        o.runs = static_cast<int>(n);
      } else {
        if (!number(value, 0, 999999999, n)) return usage("--seed needs a number, not " + value);
        o.seed = static_cast<std::uint64_t>(n);
      }
    } else if (arg == "--hp") {
      o.hp = true;
    } else if (!arg.empty() && arg[0] == '-') {
      return usage("unknown option " + arg);
    } else if (o.formation.empty()) {
      o.formation = arg;
    } else {
      return usage("one formation only (" + o.formation + " and " + arg + ")");
    }
  }
  if (o.formation.empty()) return usage("");
  const morak::Edition& chosen = edition == "side" ? morak::sideEdition() : morak::mainEdition();
  o.folder = plat::executableDir() + (chosen.side() ? "/tovarine" : "");
  std::string why;
  const auto result = morak::sim::simulate(chosen, o, why);
  if (!result) {
    std::fprintf(stderr, "battlesim: %s\n", why.c_str());
    return 2;
  }
  std::printf("%s\n", morak::sim::summary(*result).c_str());
  return 0;
}
