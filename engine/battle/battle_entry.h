#pragma once
// Where the field and the event scripts hand over to a battle.
#include <string>

namespace morak {

class Game;

// Nine enemy numbers (0 for an empty slot) as an 18-digit formation code.
std::string EncounterCode(int e1, int e2, int e3, int e4, int e5, int e6, int e7, int e8, int e9);

// Hides the field window, raises BattleWait, opens a fresh battle window and
// sets the battle up from the formation code. Returns once it is set up.
void OpenBattle(Game& game, const std::string& code);

}  // namespace morak
