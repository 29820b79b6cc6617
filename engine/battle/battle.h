#pragma once
// The battle as the field and the scripts start it.
#include <string>

#include "battle/battle_window.h"
#include "core/engine.h"
#include "core/services.h"

namespace morak {

class Battle : public BattleStarter {
 public:
  explicit Battle(Engine& engine);

  // Hides the field window, raises BattleWait, resets and shows the battle
  // window and sets the fight up from the formation code.
  void StartBattle(const std::string& code) override;

  BattleWindow& window() { return window_; }

 private:
  Engine& engine_;
  BattleWindow window_;
};

}  // namespace morak
