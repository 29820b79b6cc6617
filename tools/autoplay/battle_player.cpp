#include "autoplay/battle_player.h"

#include <algorithm>

#include "autoplay/estimates.h"

namespace morak::autoplay {

namespace {

// Below this share of its hit points a member is healed.
constexpr double kHealBelow = 0.3;
// A special attack is taken when it is worth this much more than the normal
// one: cartridges and energy are not to be wasted.
constexpr double kClearlyBetter = 1.3;
// The side story's grenade is thrown at this many enemies or more.
constexpr int kGrenadeCrowd = 3;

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

Command BattlePlayer::choose(int n) const {
  Command normal, special;
  double normalRate = -1, specialRate = -1;
  int nearest = 99;
  for (int slot = 1; slot <= 9; ++slot) {
    if (!battle_.occupied(slot) || !pointOn(slot)) continue;
    const Estimate left = estimate(battle_, engine_, n, 1, slot);
    if (left.possible) {
      // The nearest row first; in it, the enemy the blow does most to.
      const int rows = rowsBefore(battle_, slot);
      if (rows < nearest || (rows == nearest && left.rate() > normalRate)) {
        nearest = rows;
        normal = {1, slot};
        normalRate = left.rate();
      }
    }
    const Estimate right = estimate(battle_, engine_, n, 2, slot);
    if (right.possible && right.rate() > specialRate) {
      special = {2, slot};
      specialRate = right.rate();
    }
  }
  if (special.button != 0 && (normal.button == 0 || specialRate >= kClearlyBetter * normalRate)) {
    return special;
  }
  return normal;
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
  // The smallest item that restores most of what is missing, else the
  // biggest there is; the main game's full cure is kept for last.
  std::vector<int> healing = {1, 2};
  std::sort(healing.begin(), healing.end(), [&](int a, int b) {
    return engine_.tables.ItemTable[a].amount < engine_.tables.ItemTable[b].amount;
  });
  int item = 0;
  for (int i : healing) {
    if (s.ItemCounts[i] < 1) continue;
    item = i;
    if (engine_.tables.ItemTable[i].amount * 2 >= missing) break;
  }
  if (item == 0 && !engine_.edition.side() && s.ItemCounts[5] >= 1) item = 5;
  if (item == 0) return false;
  return useItem(item, target);
}

bool BattlePlayer::throwGrenade() {
  if (!engine_.edition.side() || engine_.state.ItemCounts[4] < 1) return false;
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
  if (heal() || throwGrenade()) return true;
  const Command c = choose(n);
  if (c.button == 0) return false;
  const auto point = pointOn(c.slot);
  hands_.queueClick(b.window().window(), point->first, point->second, c.button);
  return true;
}

}  // namespace morak::autoplay
