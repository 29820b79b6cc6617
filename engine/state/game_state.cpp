/*
 * Scans the three party records in order and stops at the first with joined 1.
 */
#include "state/game_state.h"

namespace morak {

bool anyoneJoined(const GameState& s) {
  for (int k = 0; k < 3; ++k) {
    if (s.Party[k].joined == 1) return true;
  }
  return false;
}

}  // namespace morak
