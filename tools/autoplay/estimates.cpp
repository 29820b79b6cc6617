#include "autoplay/estimates.h"

#include <algorithm>

#include "battle/battle_rules.h"

namespace morak::autoplay {

namespace {

// A command's own pauses before its blow lands, and each further enemy of a
// row or a pair.
constexpr double kActionMs = 1100, kPerExtraHitMs = 600, kReloadMs = 1200;
constexpr double kClickMs = 100;

struct Attacker {
  bool side;
  int member, mode, grade;
};

double expectedPower(const Engine& engine, const Attacker& a) {
  const GameState& s = engine.state;
  if (a.member == 1) return engine.tables.WeaponTable[s.Equipped[a.mode]].attack;
  // The strength of members 2 and 3 is a draw of five: average the five.
  Random fixed;
  double sum = 0;
  for (int v = 1; v <= 5; ++v) {
    fixed.scriptDraw(5, 1, v);
    sum += rules::memberBlowPower(a.side, a.member, a.grade, a.mode, s.Party[a.member - 1].level,
                                  fixed);
  }
  return sum / 5;
}

double expectedMultiplier(const Engine& engine, const Attacker& a, int kind) {
  const GameState& s = engine.state;
  const int accuracy =
      a.member == 1 ? static_cast<int>(engine.tables.WeaponTable[s.Equipped[a.mode]].accuracy) : 0;
  double sum = 0;
  for (int r = 1; r <= 100; ++r) {
    sum += rules::blowMultiplier(a.side, a.member, a.mode, kind, r, accuracy, s.Equipped[0]);
  }
  return sum / 100;
}

double blowOn(const Battle& battle, const Engine& engine, const Attacker& a, int slot) {
  if (!battle.occupied(slot)) return 0;
  const EnemyRecord& e = battle.BattleEnemies[slot];
  const double base = expectedPower(engine, a) + engine.state.Party[a.member - 1].power - e.defense;
  // A blow through armour too thick still scratches for 1..10.
  return base > 0 ? base * expectedMultiplier(engine, a, e.kind) : 5.5;
}

// The slots a special attack strikes, each with the chance that it is among
// them (pairs start at random in a row that goes on).
std::vector<std::pair<int, double>> specialSlots(const Battle& battle, const Engine& engine,
                                                 const Attacker& a, int t) {
  const int rs = rules::rowStart(t);
  const bool restOfRow = battle.occupied(rs + 1) || battle.occupied(rs + 2);
  auto pairFrom = [&](int first) {
    return std::vector<std::pair<int, double>>{{first, 1.0}, {first + 1, 1.0}};
  };
  auto randomPair = [&]() -> std::vector<std::pair<int, double>> {
    if (!restOfRow) return pairFrom(rs);
    return {{rs, 0.5}, {rs + 1, 1.0}, {rs + 2, 0.5}};
  };
  const auto row = std::vector<std::pair<int, double>>{{rs, 1.0}, {rs + 1, 1.0}, {rs + 2, 1.0}};
  if (a.member == 1) {
    const int kind = engine.tables.WeaponTable[engine.state.Equipped[1]].kind;
    if (kind == 3) return row;
    if (kind == 4) return randomPair();
    return {{t, 1.0}};
  }
  if (a.member == 2 && !a.side) {
    if (a.grade == 1) return {{t, 1.0}};
    if (a.grade == 2) {
      if (!battle.occupied(rs) && !battle.occupied(rs + 1)) return pairFrom(rs + 2);
      return randomPair();
    }
    return row;
  }
  if (a.grade <= 1) return {{t, 1.0}};
  return randomPair();
}

// Whether the special can be paid for, and the time a refill or a reload by
// hand adds; a reload by hand takes the gun up first (no switching time).
struct Payment {
  bool ok = true;
  double extraMs = 0;
  bool takesGunUp = false;
  bool refill = false;
};

Payment payment(const Engine& engine, int member) {
  const GameState& s = engine.state;
  const bool side = engine.edition.side();
  const int clip = side ? 3 : 6;
  if (member == 1 || side) {
    const int counter = member == 1 ? 0 : 1;
    if (member == 1) {
      const WeaponRecord& gun = engine.tables.WeaponTable[s.Equipped[1]];
      if (s.Equipped[1] < 6 || gun.kind < 1 || gun.kind > 4) return {false};
    }
    if (s.Ammo[counter] > 0) return {};
    return {s.ItemCounts[clip] >= 1, kReloadMs, true};
  }
  const PartyMember& m = s.Party[member - 1];
  if (m.mp >= m.level) return {};
  return {s.ItemCounts[member == 2 ? 3 : 4] >= 1, 1000, false, true};
}

}  // namespace

int rowsBefore(const Battle& battle, int slot) {
  rules::Slots occupied{};
  for (int j = 1; j <= 9; ++j) occupied[static_cast<std::size_t>(j)] = battle.occupied(j);
  return rules::rowsInFront(occupied, slot);
}

Estimate estimate(const Battle& battle, const Engine& engine, int n, int button, int t) {
  Estimate e;
  if (!battle.occupied(t) || (button != 1 && button != 2)) return e;
  const GameState& s = engine.state;
  const bool side = engine.edition.side();
  const int reach =
      n == 1 ? static_cast<int>(engine.tables.WeaponTable[s.Equipped[button - 1]].reach) : 0;
  if (!rules::reaches(side, n, button, rowsBefore(battle, t), reach)) return e;
  const Payment pay = button == 2 ? payment(engine, n) : Payment{};
  if (!pay.ok) return e;
  const Attacker a{side, n, button - 1, battle.MemberGrade(n)};
  if (button == 1) {
    e.damage = blowOn(battle, engine, a, t);
    e.hits = 1;
  } else {
    for (auto [slot, chance] : specialSlots(battle, engine, a, t)) {
      if (slot > 9 || !battle.occupied(slot)) continue;
      e.damage += chance * blowOn(battle, engine, a, slot);
      e.hits += 1;
    }
  }
  const int delay =
      n == 1 ? static_cast<int>(engine.tables.WeaponTable[s.Equipped[a.mode]].delay) : 0;
  e.ms = kClickMs + pay.extraMs + kActionMs + kPerExtraHitMs * std::max(0, e.hits - 1) +
         rules::memberCharge(side, n, a.mode, s.Party[n - 1].speed, delay);
  e.possible = e.hits > 0;
  e.refills = pay.refill;
  return e;
}

}  // namespace morak::autoplay
