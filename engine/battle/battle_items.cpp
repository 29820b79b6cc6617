// The battle item frame: stepping through the items held, choosing whom to
// use one on, and what each item does in a fight.
#include "battle/battle.h"
#include "battle/battle_files.h"

namespace morak {

namespace {
constexpr int kSteppedItems = 6;
}

void Battle::ShowBattleItem() {
  const GameState& s = engine_.state;
  const bool side = engine_.edition.side();
  for (int i = 4; i <= 6; ++i) window_.menu6(i).hide();
  const int item = CurrentItem;
  window_.label("lbl_Iname", 0).setCaption(engine_.tables.ItemTable[item].name);
  window_.label("lbl_Icnt", 0).setCaption(std::to_string(s.ItemCounts[item]));
  window_.iandW().setPicture(window_.sheet(battle_files::itemPicture(item)));
  window_.iandW().show();
  // ゼロ's energy (the side story: ディック's magazine) and ミロク's energy
  // are of use only with their owner in the fight.
  bool usable = true;
  if (item == 3) usable = joined(2);
  if (item == 4 && !side) usable = joined(3);
  window_.menu6(2).setVisible(usable);
}

void Battle::stepItem(int direction) {
  const GameState& s = engine_.state;
  int c = CurrentItem;
  // Only items 1..6 are stepped through; with none of them held the frame
  // stays on the item it shows.
  for (int tries = 0; tries < kSteppedItems; ++tries) {
    if (direction < 0) {
      c = (c <= 1 || c > kSteppedItems) ? kSteppedItems : c - 1;
    } else {
      c = (c >= kSteppedItems || c < 1) ? 1 : c + 1;
    }
    if (s.ItemCounts[c] >= 1) {
      CurrentItem = c;
      break;
    }
  }
  ShowBattleItem();
}

void Battle::useItem(int user, int target) {
  const Fight f = fight();
  DrawActor(user, AttackMode[user - 1], 1);
  UseBattleItem(target, CurrentItem);
  if (!live(f) || ending_ || !joined(user)) return;
  window_.frmMenu0().hide();
  const int speed = engine_.state.Party[user - 1].speed;
  window_.wTimer(user - 1).setInterval(engine_.edition.side() ? 5000 : speed * 50);
  PassCommand(user);
}

void Battle::itemClick(int index) {
  for (int i : {0, 1, 2, 4, 5, 6}) window_.menu6(i).setForeColor(kWhite);
  engine_.playClick();
  const int active = ActiveMember;
  if (!fighting() || active == 0 || !joined(active) || MemberState[active - 1] != 1) return;
  const bool side = engine_.edition.side();
  switch (index) {
    case 0:
    case 1:
      stepItem(index == 0 ? -1 : 1);
      return;
    case 2:
      break;
    default: {
      const int target = index - 3;
      if (joined(target)) useItem(active, target);
      return;
    }
  }
  if (engine_.state.ItemCounts[CurrentItem] < 1) return;
  // The side story's grenade is thrown at once, by whoever holds the command.
  if (side && CurrentItem == 4) {
    useItem(active, active);
    return;
  }
  const bool two = joined(2), three = joined(3);
  if (!two && !three) {
    useItem(1, 1);
    return;
  }
  if (!joined(1) && two != three) {
    const int only = two ? 2 : 3;
    useItem(only, only);
    return;
  }
  window_.menu6(4).setCaption(engine_.state.Party[0].name);
  window_.menu6(4).setVisible(joined(1));
  for (int n = 2; n <= 3; ++n) {
    if (!joined(n)) continue;
    window_.menu6(n + 3).setCaption(engine_.state.Party[n - 1].name);
    window_.menu6(n + 3).show();
  }
}

void Battle::UseBattleItem(int t, int item) {
  GameState& s = engine_.state;
  const bool side = engine_.edition.side();
  const int amount = engine_.tables.ItemTable[item].amount;
  engine_.playSound(battle_files::kUseItem);
  s.ItemCounts[item] -= 1;
  if (item == 1 || item == 2) {
    ChangeHp(t, amount);
  } else if (side && item == 3) {
    s.Ammo[1] = engine_.edition.secondGunnerLoad;
    ShowAmmo();
  } else if (side && item == 4) {
    ShowPartyState();
    window_.frmMenu0().hide();
    ThrowGrenade(t);
    return;
  } else if (item == 3) {
    ChangeMp(2, amount);
  } else if (item == 4) {
    ChangeMp(3, amount);
  } else if (item == 5 && !side) {
    ChangeHp(t, 999);
    ChangeMp(t, 999);
  } else if (item == 6 && !side) {
    s.Ammo[0] = engine_.tables.WeaponTable[s.Equipped[1]].magazine;
    ShowAmmo();
  }
  ShowPartyState();
  window_.frmMenu0().hide();
}

}  // namespace morak
