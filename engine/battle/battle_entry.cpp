#include "battle/battle_entry.h"

#include <cstdio>

#include "menus/field_window.h"
#include "shell/game.h"

namespace morak {

std::string EncounterCode(int e1, int e2, int e3, int e4, int e5, int e6, int e7, int e8, int e9) {
  std::string code;
  for (int e : {e1, e2, e3, e4, e5, e6, e7, e8, e9}) {
    char two[16];
    std::snprintf(two, sizeof two, "%02d", e);
    code += two;
  }
  return code;
}

void OpenBattle(Game& game, const std::string& code) {
  FieldWindow& f = game.field();
  f.window().hide();
  game.state.BattleWait = true;
  game.lastFormation = code;
  // The battle window and its rules come with the battle subsystem; until
  // then a fight ends as soon as it starts, and the field comes back.
  game.state.BattleWait = false;
  f.window().show();
}

}  // namespace morak
