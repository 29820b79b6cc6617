// The members' turns: charging on their timers, waiting for the player's
// command, the command itself (a click on an enemy), and handing the command
// on after an action.
#include "battle/battle.h"
#include "battle/battle_files.h"
#include "battle/battle_rules.h"

namespace morak {

namespace {
constexpr int kPollMs = 100;
}

bool Battle::anotherWaiting(int n) const {
  for (int m = 1; m <= party(); ++m) {
    if (m != n && MemberState[m - 1] == 1 && joined(m)) return true;
  }
  return false;
}

void Battle::offerItem() {
  if (window_.frmMenu0().visible()) return;
  for (int i = 1; i <= 12; ++i) {
    if (engine_.state.ItemCounts[i] > 0 && engine_.tables.ItemTable[i].useClass < 5) {
      CurrentItem = i;
      ShowBattleItem();
      window_.frmMenu0().show();
      return;
    }
  }
  window_.frmMenu0().hide();
}

void Battle::becomeActive(int n) {
  DrawActor(n, AttackMode[n - 1], 0);
  ActiveMember = n;
  offerItem();
}

void Battle::memberTick(int n) {
  plat::Timer& timer = window_.wTimer(n - 1);
  if (!fighting() || !joined(n)) {
    timer.setEnabled(false);
    return;
  }
  const int k = n - 1;
  switch (MemberState[k]) {
    case 0:
      if (!anotherWaiting(n)) {
        becomeActive(n);
        MemberState[k] = 1;
      }
      timer.setInterval(kPollMs);
      break;
    case 1:
      if (!anotherWaiting(n)) becomeActive(n);
      break;
    default: {
      const Fight f = fight();
      timer.setEnabled(false);
      MemberAttack(n, AttackMode[k]);
      // The fight may have ended, or this member fallen, during the attack.
      if (!live(f) || ending_ || !joined(n)) return;
      const GameState& s = engine_.state;
      const int delay =
          n == 1 ? static_cast<int>(engine_.tables.WeaponTable[s.Equipped[AttackMode[0]]].delay)
                 : 0;
      timer.setInterval(
          rules::memberCharge(engine_.edition.side(), n, AttackMode[k], s.Party[k].speed, delay));
      timer.setEnabled(true);
      PassCommand(n);
    }
  }
}

void Battle::PassCommand(int n) {
  if (!fighting()) return;
  MemberState[n - 1] = 0;
  bool someone = false;
  for (int m = 1; m <= party(); ++m) someone = someone || (MemberState[m - 1] == 1 && joined(m));
  if (!someone) return;
  for (;;) {
    const int b = engine_.random.draw(party(), 1);
    if (MemberState[b - 1] == 1 && joined(b)) {
      becomeActive(b);
      return;
    }
  }
}

int Battle::slotAt(int x, int y) const {
  for (int slot = 1; slot <= 9; ++slot) {
    if (!occupied(slot)) continue;
    const Place p = placeOf(slot + 3, 0);
    if (x >= p.x && x <= p.x + p.w && y >= p.y && y <= p.y + p.h) return slot;
  }
  return 0;
}

void Battle::hoverField(int x, int y) {
  if (const int slot = slotAt(x, y)) {
    window_.showEnemyName(BattleEnemies[slot].name, x, y);
  } else {
    window_.frmEname().hide();
  }
}

bool Battle::refuseReach(int n, int button, int slot) {
  const bool side = engine_.edition.side();
  rules::Slots occupiedSlots{};
  for (int j = 1; j <= 9; ++j) occupiedSlots[static_cast<std::size_t>(j)] = occupied(j);
  const int rows = rules::rowsInFront(occupiedSlots, slot);
  const GameState& s = engine_.state;
  const int reach =
      n == 1 ? static_cast<int>(engine_.tables.WeaponTable[s.Equipped[button - 1]].reach) : 0;
  if (rules::reaches(side, n, button, rows, reach)) return false;
  engine_.playSound(battle_files::kError);
  const std::string& name = s.Party[n - 1].name;
  if (n == 1) {
    AddBattleLine(name + "「駄目だ、とどかねぇ！」");
  } else if (side) {
    AddBattleLine("ディック「遠すぎて届かないぞ！」");
  } else {
    AddBattleLine(name + "「射程範囲外だ」");
  }
  return true;
}

void Battle::clickField(int button, int x, int y) {
  // The rules know a left and a right button only; others do nothing.
  if (button != 1 && button != 2) return;
  const int n = ActiveMember;
  if (!fighting() || n == 0 || MemberState[n - 1] != 1) return;
  // A refill or a reload pauses; clicks meanwhile do not order it twice.
  if (paying_) return;
  const int slot = slotAt(x, y);
  if (slot == 0) return;
  if (refuseReach(n, button, slot)) return;
  const Fight f = fight();
  if (button == 2) {
    paying_ = true;
    const bool paid = payForSpecial(n);
    paying_ = false;
    if (!paid) return;
  }
  // Paying may have paused (a refill, a reload): the fight, the member and
  // the target may all have changed meanwhile.
  if (!live(f) || ending_ || !joined(n) || MemberState[n - 1] != 1 || !occupied(slot)) return;
  const int k = n - 1;
  int penalty = 0;
  if (button - 1 != AttackMode[k]) {
    AttackMode[k] = button - 1;
    // The side story's gunner holds one weapon: switching costs him nothing.
    if (!engine_.edition.side() || n == 1) penalty = 2000;
  }
  DrawActor(n, AttackMode[k], 1);
  MemberTarget[k] = slot;
  MemberState[k] = 2;
  window_.wTimer(k).setInterval(penalty + kPollMs);
  window_.frmMenu0().hide();
}

}  // namespace morak
