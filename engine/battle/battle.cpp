#include "battle/battle.h"

namespace morak {

Battle::Battle(Engine& engine) : engine_(engine), window_(engine) {}

void Battle::StartBattle(const std::string&) {
  engine_.windows().hideFieldWindow();
  engine_.state.BattleWait = true;
  window_.reset();
  window_.open();
  // Until the fight itself is played here, every battle is won at once and
  // the field comes back.
  window_.close();
  engine_.state.BattleWait = false;
  engine_.panel().Setdata();
  engine_.windows().showFieldWindow();
}

}  // namespace morak
