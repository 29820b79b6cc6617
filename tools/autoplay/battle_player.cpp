#include "autoplay/battle_player.h"

#include <algorithm>

#include "autoplay/estimates.h"
#include "autoplay/habits.h"

namespace morak::autoplay {

namespace {

// Below this share of its hit points a member is healed.
constexpr double kHealBelow = 0.3;
// A member changes its attack mode when the other is worth this much more:
// a change costs time, and cartridges and energy are not to be wasted. In an
// everyday encounter they are kept for where they make a real difference.
constexpr double kClearlyBetter = 1.3, kEverydayBetter = 4.0;
// The side story's grenade is thrown in a fight the story sets up, at this
// many enemies or more.
constexpr int kGrenadeCrowd = 2;

// Where the enemies of slots 1..9 stand: the left edge and the bottom of
// their pictures.
constexpr int kAnchorX[] = {0, 208, 280, 352, 104, 176, 248, 0, 72, 144};
constexpr int kAnchorY[] = {0, 172, 276, 380, 188, 292, 396, 204, 308, 412};

}  // namespace

BattlePlayer::BattlePlayer(Engine& engine, Battle& battle, plat::HeadlessBackend& backend)
    : engine_(engine), battle_(battle), backend_(backend), hands_(engine, backend) {}

std::optional<std::pair<int, int>> BattlePlayer::pointOn(int slot) const {
  if (!battle_.occupied(slot)) return std::nullopt;
  const EnemyRecord& e = battle_.BattleEnemies[slot];
  const int left = kAnchorX[slot], bottom = kAnchorY[slot];
  const int top = bottom - e.cellHeight, right = left + e.cellWidth;
  const int cx = left + e.cellWidth / 2, cy = top + e.cellHeight / 2;
  if (battle_.slotAt(cx, cy) == slot) return std::make_pair(cx, cy);
  // Slots earlier in the order win where pictures overlap: look for a spot
  // of this one that no earlier enemy covers.
  for (int y = bottom; y >= top; y -= 4) {
    for (int x = right; x >= left; x -= 4) {
      if (x < BattleWindow::kFieldW && y < BattleWindow::kFieldH && battle_.slotAt(x, y) == slot) {
        return std::make_pair(x, y);
      }
    }
  }
  return std::nullopt;
}

void BattlePlayer::meet() {
  fight_ = battle_.fight();
  // The enemies of the fight as they stood at the start: nobody has struck
  // before the first member is ready.
  Formation f{};
  for (int slot = 1; slot <= 9; ++slot) {
    if (!battle_.occupied(slot)) continue;
    for (int id = 1; id <= engine_.edition.enemyRows; ++id) {
      if (engine_.tables.EnemyTable[id].name == battle_.BattleEnemies[slot].name) {
        f[static_cast<std::size_t>(slot - 1)] = id;
        break;
      }
    }
  }
  everyday_ = false;
  for (const EncounterArea& a : engine_.edition.encounters) {
    for (const Formation& known : a.formations) everyday_ = everyday_ || known == f;
  }
}

Command BattlePlayer::choose(int n) const {
  Command normal, special;
  double normalRate = -1, specialRate = -1;
  int nearest = 99, normalHp = 0;
  for (int slot = 1; slot <= 9; ++slot) {
    if (!battle_.occupied(slot) || !pointOn(slot)) continue;
    const Estimate left = estimate(battle_, engine_, n, 1, slot);
    if (left.possible) {
      // The nearest row first; in it, the enemy that has taken the most
      // (the player has seen its blows land), to finish it off.
      const int rows = rowsBefore(battle_, slot);
      const int hp = battle_.BattleEnemies[slot].hp;
      if (rows < nearest || (rows == nearest && hp < normalHp)) {
        normalHp = hp;
        nearest = rows;
        normal = {1, slot};
        normalRate = left.rate();
      }
    }
    const Estimate right = estimate(battle_, engine_, n, 2, slot);
    if (right.possible && !(everyday_ && right.refills) && right.rate() > specialRate) {
      special = {2, slot};
      specialRate = right.rate();
    }
  }
  if (special.button == 0) return normal;
  if (normal.button == 0) return special;
  // A change of attack mode costs time once: the member keeps to the mode
  // it is in unless the other is clearly better.
  const double better = everyday_ ? kEverydayBetter : kClearlyBetter;
  const bool inSpecial = battle_.AttackMode[static_cast<std::size_t>(n - 1)] == 1;
  const bool takeSpecial =
      inSpecial ? specialRate * better >= normalRate : specialRate >= better * normalRate;
  return takeSpecial ? special : normal;
}

bool BattlePlayer::useItem(int item, int target) {
  BattleWindow& w = battle_.window();
  if (!w.frmMenu0().visible()) return false;
  if (battle_.CurrentItem != item) {
    hands_.queueClick(w.menu6(1));
    return true;
  }
  for (int i = 4; i <= 6; ++i) {
    if (w.menu6(i).visible()) {
      hands_.queueClick(w.menu6(target + 3));
      return true;
    }
  }
  if (!w.menu6(2).visible()) return false;
  hands_.queueClick(w.menu6(2));
  return true;
}

bool BattlePlayer::heal() {
  const GameState& s = engine_.state;
  int target = 0;
  double lowest = kHealBelow;
  for (int m = 1; m <= engine_.edition.partySize; ++m) {
    const PartyMember& p = s.Party[m - 1];
    if (!battle_.joined(m) || p.hpMax <= 0) continue;
    const double share = static_cast<double>(p.hp) / p.hpMax;
    if (share < lowest) {
      lowest = share;
      target = m;
    }
  }
  if (target == 0) return false;
  const PartyMember& p = s.Party[target - 1];
  const int missing = p.hpMax - p.hp;
  // The main game's full cure is kept for when nothing else is left.
  int item = healingItemFor(engine_, missing);
  if (item == 0 && !engine_.edition.side() && s.ItemCounts[5] >= 1) item = 5;
  if (item == 0) return false;
  return useItem(item, target);
}

bool BattlePlayer::throwGrenade() {
  if (!engine_.edition.side() || everyday_ || engine_.state.ItemCounts[4] < 1) return false;
  int enemies = 0;
  for (int slot = 1; slot <= 9; ++slot) enemies += battle_.occupied(slot) ? 1 : 0;
  if (enemies < kGrenadeCrowd) return false;
  return useItem(4, battle_.ActiveMember);
}

bool BattlePlayer::act() {
  Battle& b = battle_;
  if (!b.fighting() || !b.window().window().visible()) return false;
  const int n = b.ActiveMember;
  if (n == 0 || b.MemberState[static_cast<std::size_t>(n - 1)] != 1 || !b.joined(n)) return false;
  if (backend_.nowMs() == lastInputMs_) return false;
  lastInputMs_ = backend_.nowMs();
  if (fight_ != b.fight()) meet();
  if (heal() || throwGrenade()) return true;
  const Command c = choose(n);
  if (c.button == 0) return false;
  const auto point = pointOn(c.slot);
  hands_.queueClick(b.window().window(), point->first, point->second, c.button);
  return true;
}

}  // namespace morak::autoplay
