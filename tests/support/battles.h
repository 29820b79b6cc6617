#pragma once
// A stand-in for the battle that tests put in its place: it records every
// formation it is handed and ends the fight at once, won or lost as the test
// chooses, the way the real battle hands back to the field and the scripts.
#include <string>
#include <vector>

#include "core/engine.h"

namespace morak::test {

class RecordedBattles : public BattleStarter {
 public:
  enum class Outcome { Win, Lose };

  explicit RecordedBattles(Engine& engine) : engine_(engine) {}

  void StartBattle(const std::string& code) override {
    codes.push_back(code);
    GameState& s = engine_.state;
    engine_.windows().hideFieldWindow();
    s.BattleWait = true;
    if (outcome == Outcome::Lose) {
      for (int k = 0; k < 3; ++k) {
        if (s.Party[k].joined == 1) s.Party[k].joined = 2;
      }
      s.BattleWait = false;
      engine_.scripts().closeScript();
      engine_.frames().hide(MenuFrame::Movement);
      engine_.panel().hidePanel();
      return;
    }
    s.BattleWait = false;
    engine_.panel().Setdata();
    engine_.windows().showFieldWindow();
  }

  // The formation code of the latest battle, or empty.
  std::string last() const { return codes.empty() ? std::string() : codes.back(); }

  std::vector<std::string> codes;
  Outcome outcome = Outcome::Win;

 private:
  Engine& engine_;
};

}  // namespace morak::test
