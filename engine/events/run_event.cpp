#include "events/run_event.h"

#include <cstdio>

#include "platform/paths.h"
#include "shell/game.h"

namespace morak {

std::string scriptFileName(int number, int family, bool side) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%03d", number);
  const char* base = family == 0 ? "ibent" : (family == 1 || side) ? "ibentB" : "ibentC";
  return std::string(base) + digits + ".dat";
}

void RunEvent(Game& game, int number, int family) {
  // A script that does not exist ends the event at once. The commands
  // themselves are interpreted by the script engine, which is not part of
  // this build yet.
  const std::string path = game.file("dat2", scriptFileName(number, family, game.edition.side()));
  if (!plat::fileExists(path)) return;
}

}  // namespace morak
