// The battle's entry point: a fight begins here, or is refused when its
// formation cannot be fought, and every fight resets the one window.
#include "battle/battle.h"

#include <cctype>
#include <iostream>

#include "battle/battle_rules.h"

namespace morak {

Battle::Battle(Engine& engine) : engine_(engine), window_(engine) {
  window_.onFieldClick = [this](int button, int x, int y) { clickField(button, x, y); };
  window_.onFieldMove = [this](int x, int y) { hoverField(x, y); };
  window_.onItemLabel = [this](int i) { itemClick(i); };
  window_.onMemberTick = [this](int n) { memberTick(n); };
  window_.onEnemyTick = [this](int slot) { enemyTick(slot); };
  // A sequence often moves two or three actors before the next pause shows
  // them; the scene is composed once, when it is next painted or read.
  window_.picture1().setRenderer([this](plat::Surface&) { compose(); });
}

Battle::~Battle() = default;

bool Battle::joined(int member) const {
  return member >= 1 && member <= party() && engine_.state.Party[member - 1].joined == 1;
}

int Battle::MemberGrade(int member) const {
  return rules::MemberGrade(engine_.edition.side(), member, engine_.state.Party[member - 1].level);
}

std::string Battle::refusal(const std::string& code) const {
  if (code.size() != 18)
    return "the formation code has " + std::to_string(code.size()) + " characters instead of 18";
  for (char c : code) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return "the formation code is not 18 digits";
  }
  const int rows = engine_.edition.enemyRows;
  for (int c = 1; c <= 9; ++c) {
    const int id = std::stoi(code.substr(2 * c - 2, 2));
    if (id == 0) continue;
    if (id > rows) {
      return "slot " + std::to_string(c) + " names enemy " + std::to_string(id) +
             ", outside the enemy table (1.." + std::to_string(rows) + ")";
    }
    const EnemyRecord& e = engine_.tables.EnemyTable[id];
    if (e.speedA < 1 || (e.powerB != 0 && e.speedB < 1)) {
      return "enemy " + std::to_string(id) + " (" + e.name + ") has a speed below 1";
    }
    if (e.cellWidth < 1 || e.cellHeight < 1 || e.frames < 1) {
      return "enemy " + std::to_string(id) + " (" + e.name + ") has no picture size";
    }
  }
  for (int n = 1; n <= party(); ++n) {
    if (joined(n) && engine_.state.Party[n - 1].speed < 1) {
      return "member " + std::to_string(n) + " has a speed below 1";
    }
  }
  return {};
}

void Battle::StartBattle(const std::string& code) {
  GameState& s = engine_.state;
  engine_.windows().hideFieldWindow();
  s.BattleWait = true;
  window_.reset();
  ending_ = false;
  paying_ = false;
  stale_ = true;
  window_.open();
  if (const std::string why = refusal(code); !why.empty()) {
    // A broken table must not stop the game: the fight is skipped as won.
    std::cerr << engine_.edition.caption << ": battle \"" << code << "\" refused: " << why << '\n';
    window_.close();
    s.BattleWait = false;
    engine_.panel().Setdata();
    engine_.windows().showFieldWindow();
    return;
  }
  setUp(code);
}

}  // namespace morak
