// The item frame (frame 5), opened from the field menu: paging through the
// items the party carries, each with its picture and description, and using
// one on a member of the party.
#include <algorithm>

#include "menus/menus.h"

namespace morak {

namespace {

constexpr int kPrev = 0, kNext = 1, kUse = 2, kClose = 3, kFirstTarget = 4;

bool inParty(const GameState& s, int member) { return s.Party[member - 1].joined == 1; }

// The item's entry in the edition's item book, or none past its end.
const ItemEntry* entryOf(const Edition& edition, int item) {
  if (item < 1 || item > static_cast<int>(edition.items.size())) return nullptr;
  return &edition.items[static_cast<std::size_t>(item - 1)];
}

// An item that goes to one member is only for while they are with the party.
bool forThisParty(const GameState& s, const ItemEntry& entry) {
  return entry.member == 0 || inParty(s, entry.member);
}

bool usable(const GameState& s, const ItemEntry* entry) {
  return entry && entry->use != ItemEntry::Use::None && forThisParty(s, *entry);
}

std::string description(const Engine& e, int item) {
  const ItemEntry* entry = entryOf(e.edition, item);
  if (!entry) return {};
  std::string text = entry->text;
  if (!entry->detail.empty() && forThisParty(e.state, *entry)) {
    std::string detail = entry->detail;
    const std::size_t at = detail.find('%');
    if (at != std::string::npos) {
      detail.replace(at, 1, std::to_string(e.tables.ItemTable[item].amount));
    }
    text += "\r\n" + detail;
  }
  return text;
}

bool anyHeld(const Engine& e) {
  const int items = static_cast<int>(e.edition.items.size());
  for (int i = 1; i <= items; ++i) {
    if (e.state.ItemCounts[i] > 0) return true;
  }
  return false;
}

// Moves ItemSel by `dir` to the next item held, wrapping round the item
// book; with nothing held it stays where it is.
void stepToHeld(const Engine& e, FieldWindow& f, int dir) {
  if (!anyHeld(e)) return;
  const int items = static_cast<int>(e.edition.items.size());
  do {
    f.ItemSel = (f.ItemSel - 1 + dir + items) % items + 1;
  } while (e.state.ItemCounts[f.ItemSel] <= 0);
}

// hp or mp after `amount` more: never above the maximum, and a result below
// 1 counts as 0.
Int16 raised(int value, int amount, int max) {
  const int v = std::min(value + amount, max);
  return v < 1 ? 0 : v;
}

void applyEffect(Engine& e, const ItemEntry& entry, int target, int item) {
  GameState& s = e.state;
  PartyMember& m = s.Party[target - 1];
  const int amount = e.tables.ItemTable[item].amount;
  switch (entry.use) {
    case ItemEntry::Use::Hp:
      m.hp = raised(m.hp, amount, m.hpMax);
      break;
    case ItemEntry::Use::Mp:
      m.mp = raised(m.mp, amount, m.mpMax);
      break;
    case ItemEntry::Use::Full:
      m.hp = raised(m.hp, 999, m.hpMax);
      m.mp = raised(m.mp, 999, m.mpMax);
      break;
    case ItemEntry::Use::Ammo:
      // The hero's counter holds the gun in the gun slot; a second gunner
      // carries a gun of his own.
      if (target == 1 || e.edition.ammoCounters < 2) {
        s.Ammo[0] = e.tables.WeaponTable[s.Equipped[1]].magazine;
      } else {
        s.Ammo[1] = e.edition.secondGunnerLoad;
      }
      break;
    case ItemEntry::Use::None:
      break;
  }
}

void UseItem(Engine& e, FieldWindow& f, int target, int item) {
  GameState& s = e.state;
  const ItemEntry* entry = entryOf(e.edition, item);
  if (s.ItemCounts[item] < 1 || !usable(s, entry) || !inParty(s, target)) return;
  e.playSound("useitem.wav");
  applyEffect(e, *entry, target, item);
  s.ItemCounts[item] -= 1;
  f.Setdata();
  if (s.ItemCounts[item] < 1) stepToHeld(e, f, 1);
  ShowItem(e, f);
}

void hideTargets(Engine& e, FieldWindow& f) {
  for (int k = 1; k <= e.edition.partySize; ++k) {
    f.menuLabel(MenuFrame::Items, kFirstTarget + k - 1).hide();
  }
}

// 使う: an item that always goes to one member goes at once, so does any
// item while the hero is on his own; otherwise the player picks who.
void useClicked(Engine& e, FieldWindow& f) {
  const GameState& s = e.state;
  const int item = f.ItemSel;
  const ItemEntry* entry = entryOf(e.edition, item);
  if (s.ItemCounts[item] < 1 || !usable(s, entry)) return;
  bool company = false;
  for (int k = 2; k <= e.edition.partySize; ++k) company = company || inParty(s, k);
  if (!company) {
    UseItem(e, f, 1, item);
  } else if (entry->member != 0) {
    UseItem(e, f, entry->member, item);
  } else {
    f.menuLabel(MenuFrame::Items, kUse).hide();
    // Each button carries its member's name: the hero's is the player's,
    // and the side story's second member is not the main game's.
    for (int k = 1; k <= e.edition.partySize; ++k) {
      plat::Label& button = f.menuLabel(MenuFrame::Items, kFirstTarget + k - 1);
      button.setCaption(s.Party[k - 1].name);
      button.setVisible(inParty(s, k));
    }
  }
}

void ItemClick(Engine& e, FieldWindow& f, int index) {
  switch (index) {
    case kPrev:
    case kNext:
      if (!anyHeld(e)) return;
      stepToHeld(e, f, index == kPrev ? -1 : 1);
      ShowItem(e, f);
      break;
    case kUse:
      useClicked(e, f);
      break;
    case kClose:
      f.setMessage("");
      f.iandW().hide();
      hideTargets(e, f);
      f.hide(MenuFrame::Items);
      f.show(static_cast<MenuFrame>(f.ReturnFrame));
      break;
    default:
      UseItem(e, f, index - kFirstTarget + 1, f.ItemSel);
      break;
  }
}

}  // namespace

void ShowItem(Engine& e, FieldWindow& f) {
  const GameState& s = e.state;
  const int item = f.ItemSel;
  hideTargets(e, f);
  f.menuLabel(MenuFrame::Items, kUse).setVisible(usable(s, entryOf(e.edition, item)));
  // Only the items of the item table have pictures; the key beyond it is
  // shown by its words alone.
  if (item <= e.edition.itemRows) {
    showIandW(e, f, "item" + zeroPadded(2, item) + ".dat");
  } else {
    f.iandW().hide();
  }
  f.setMessage(e.tables.ItemTable[item].name + "\r\n" + description(e, item) + "\r\n\r\n× " +
               std::to_string(s.ItemCounts[item]));
}

void openItems(Engine& e, FieldWindow& f) {
  f.ReturnFrame = static_cast<int>(MenuFrame::FieldMenu);
  f.hide(MenuFrame::FieldMenu);
  f.show(MenuFrame::Items);
  for (int i = 1; i <= e.edition.itemRows; ++i) {
    if (e.state.ItemCounts[i] > 0) {
      f.ItemSel = i;
      ShowItem(e, f);
      return;
    }
  }
  // Nothing to show: no page, and nothing to use.
  f.menuLabel(MenuFrame::Items, kUse).hide();
  hideTargets(e, f);
}

void installItems(Engine& engine, FieldWindow& window) {
  window.setMenuAction(MenuFrame::Items,
                       [&engine, &window](int i) { ItemClick(engine, window, i); });
  for (int i = kFirstTarget; i <= kFirstTarget + 2; ++i) {
    window.menuLabel(MenuFrame::Items, i).hide();
  }
}

}  // namespace morak
