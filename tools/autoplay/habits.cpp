/*
 * Drives the shop, the equipment frame and the field item frame with clicks through Hands::click,
 * which pumps the UI after each one so the game state can be checked at once. Weapons are ranked
 * by their table price. bestOwned gives the dearest weapon owned. buyBestWeapons reads each shop
 * page's asked price over one round of the stock, then pages back to its choice. equipBestWeapons
 * pages to bestOwned's weapon. healingItemFor is shared with the battle player. Each habit stops
 * at the first state that does not match what a click should give, and records it as the report's
 * problem.
 */
#include "autoplay/habits.h"

#include <algorithm>

#include "window/field_window.h"

namespace morak::autoplay {

namespace {

// The category number also indexes Equipped and is the lbl_Menu4 index clicked to open that
// category's pages.
constexpr int kBlades = 0, kGuns = 1;
// Blades are weapon numbers 1..5 and guns 6..13.
int firstWeapon(int category) { return category == kBlades ? 1 : 6; }
int lastWeapon(int category) { return category == kBlades ? 5 : 13; }

// The weapon a shop or equipment page shows: the message's first line.
std::string shownName(FieldWindow& f) {
  const std::string& m = f.lblMsg().caption();
  // When there is no line break, find gives npos and substr keeps the whole caption, so a one-line
  // message is its own name.
  return m.substr(0, m.find("\r\n"));
}

int weaponNamed(const Engine& e, int category, const std::string& name) {
  for (int w = firstWeapon(category); w <= lastWeapon(category); ++w) {
    if (e.tables.WeaponTable[w].name == name) return w;
  }
  // 0 means no weapon of the category has that name, and callers treat 0 as none.
  return 0;
}

int price(const Engine& e, int weapon) {
  // Weapon 0 costs 0, so any owned weapon with a price of 0 or more replaces an empty best in
  // bestOwned.
  return weapon > 0 ? static_cast<int>(e.tables.WeaponTable[weapon].price.get()) : 0;
}

// The price a shop page asks ("$" and the number), or -1 when it asks none
// (the weapon is owned already).
int askedPrice(const std::string& message) {
  // The last '$' is used, and everything after it must be digits or line breaks; for example,
  // "$1200\r\n" gives 1200, while "$12 each" gives -1.
  const std::size_t dollar = message.rfind('$');
  if (dollar == std::string::npos) return -1;
  const std::string digits = message.substr(dollar + 1);
  if (digits.empty() || digits.find_first_not_of("0123456789\r\n") != std::string::npos) return -1;
  return std::stoi(digits);
}

// Pages with `next` until the page shows `name`; false when a whole round
// never shows it.
bool pageTo(Game& game, Hands& hands, const std::string& labels, int next, const std::string& name,
            int pages) {
  FieldWindow& f = game.field();
  // There are pages+1 checks, the name being looked at before each click, so the page reached by
  // the last click is checked too.
  for (int i = 0; i <= pages; ++i) {
    if (shownName(f) == name) return true;
    hands.click("Form1", labels, next);
  }
  return false;
}

}  // namespace

int bestOwned(const Engine& e, int category) {
  int best = 0;
  for (int w = firstWeapon(category); w <= lastWeapon(category); ++w) {
    // With >=, the later weapon number wins among equal prices.
    if (e.state.OwnedWeapons[w] == 1 && price(e, w) >= price(e, best)) best = w;
  }
  return best;
}

HabitReport buyBestWeapons(Game& e, Hands& hands) {
  HabitReport r;
  FieldWindow& f = e.field();
  if (!e.edition.hasShop) return r;
  if (!f.frmMenu(MenuFrame::Home).shownOnScreen()) {
    r.problem = "the shop is entered from the home-base menu, which is not up";
    return r;
  }
  hands.click("Form1", "lbl_Menu", 4);
  if (!f.frmMenu(MenuFrame::Shop).shownOnScreen()) {
    r.problem = "武器調達 did not open the shop";
    return r;
  }
  for (int category : {kGuns, kBlades}) {
    hands.click("Form1", "lbl_Menu2", category == kBlades ? 5 : 6);
    if (!f.menuLabel(MenuFrame::Shop, 1).shownOnScreen()) {
      r.notes.push_back("the shop does not page through its weapons: nothing bought");
      break;
    }
    // One round of the stock, reading each page's price.
    const int pages = lastWeapon(category) - firstWeapon(category) + 1;
    const std::string first = shownName(f);
    int choice = 0;
    // The loop ends after `pages` clicks or when the first page's name comes back, whichever is
    // first.
    for (int i = 0; i < pages; ++i) {
      const int w = weaponNamed(e, category, shownName(f));
      const int asked = askedPrice(f.lblMsg().caption());
      if (w == 0) {
        r.problem = "the shop shows a weapon not in the table: \"" + shownName(f) + "\"";
        return r;
      }
      // An owned weapon's page asks no price (-1) and is never chosen; a candidate must be
      // affordable and dearer than both the best owned weapon and the choice so far.
      if (asked >= 0 && asked <= e.state.Money && asked > price(e, bestOwned(e, category)) &&
          asked > price(e, choice)) {
        choice = w;
      }
      hands.click("Form1", "lbl_Menu2", 1);
      if (shownName(f) == first) break;
    }
    if (choice == 0) continue;
    const std::string name = e.tables.WeaponTable[choice].name;
    if (!pageTo(e, hands, "lbl_Menu2", 1, name, pages)) {
      r.problem = "the shop's \">\" never came back to " + name;
      return r;
    }
    // The money check uses the table price, not the asked one, so a shop asking a different price
    // reports a problem.
    const auto money = e.state.Money.get();
    hands.click("Form1", "lbl_Menu2", 2);
    if (e.state.OwnedWeapons[choice] != 1 || e.state.Money.get() != money - price(e, choice)) {
      r.problem = "購入 of " + name + " did not take the price and hand the weapon over";
      return r;
    }
    r.bought.push_back(choice);
  }
  // lbl_Menu2 entry 4 leaves the shop; its success is checked by the home-base menu being up
  // again.
  hands.click("Form1", "lbl_Menu2", 4);
  if (!f.frmMenu(MenuFrame::Home).shownOnScreen()) r.problem = "部屋に戻る did not lead home";
  return r;
}

HabitReport equipBestWeapons(Game& e, Hands& hands) {
  HabitReport r;
  FieldWindow& f = e.field();
  // Remembers which menu to return to, because the field route also closes the field menu at the
  // end.
  const bool atHome = f.frmMenu(MenuFrame::Home).shownOnScreen();
  if (atHome) {
    hands.click("Form1", "lbl_Menu", 1);
  } else if (f.frmMenu(MenuFrame::Movement).shownOnScreen()) {
    hands.click("Form1", "lbl_Menu8", 4);
    hands.click("Form1", "lbl_Menu5", 1);
  } else {
    r.problem = "neither the home-base menu nor the movement frame is up to reach 装備";
    return r;
  }
  if (!f.frmMenu(MenuFrame::Equipment).shownOnScreen()) {
    r.problem = "装備 did not open the equipment frame";
    return r;
  }
  for (int category : {kBlades, kGuns}) {
    const int best = bestOwned(e, category);
    // A category is skipped when its best owned weapon is already equipped, including when nothing
    // is owned and 0 is equipped.
    if (e.state.Equipped[category] == best) continue;
    hands.click("Form1", "lbl_Menu4", category);
    if (!f.menuLabel(MenuFrame::Equipment, 3).shownOnScreen()) {
      r.notes.push_back("the equipment frame does not page through weapons: " +
                        e.tables.WeaponTable[best].name + " is not equipped");
      break;
    }
    const std::string name = e.tables.WeaponTable[best].name;
    if (!pageTo(e, hands, "lbl_Menu4", 3, name, lastWeapon(category) - firstWeapon(category) + 1)) {
      r.problem = "the equipment frame's \">\" never came to " + name;
      return r;
    }
    hands.click("Form1", "lbl_Menu4", 4);
    // The equip is accepted only when both the state and the frame's confirmation message agree.
    if (e.state.Equipped[category] != best ||
        f.lblMsg().caption().find("今装備してるぜ") == std::string::npos) {
      r.problem = "装備 did not equip " + name;
      return r;
    }
  }
  hands.click("Form1", "lbl_Menu4", 6);
  if (!atHome) hands.click("Form1", "lbl_Menu5", 5);
  const MenuFrame back = atHome ? MenuFrame::Home : MenuFrame::Movement;
  if (!f.frmMenu(back).shownOnScreen()) r.problem = "閉じる did not lead back to where 装備 began";
  return r;
}

int healingItemFor(const Engine& e, int missing) {
  std::vector<int> held;
  // Only items 1 and 2 count, sorted by amount. For example, with amounts 30 and 100: missing 50
  // takes 30 (60 ≥ 50), missing 150 takes 100, and missing 250 also takes 100, as the biggest
  // held.
  for (int i : {1, 2}) {
    if (e.state.ItemCounts[i] >= 1) held.push_back(i);
  }
  std::sort(held.begin(), held.end(), [&](int a, int b) {
    return e.tables.ItemTable[a].amount < e.tables.ItemTable[b].amount;
  });
  for (int i : held) {
    if (e.tables.ItemTable[i].amount * 2 >= missing) return i;
  }
  return held.empty() ? 0 : held.back();
}

HabitReport healInTheField(Game& e, Hands& hands) {
  constexpr double kBelow = 0.5;
  HabitReport r;
  FieldWindow& f = e.field();
  GameState& s = e.state;
  auto hurt = [&]() {
    int target = 0;
    double lowest = kBelow;
    for (int n = 1; n <= e.edition.partySize; ++n) {
      const PartyMember& m = s.Party[n - 1];
      // The field uses the member's own joined flag, not the battle's.
      if (m.joined != 1 || m.hpMax <= 0) continue;
      const double share = static_cast<double>(m.hp) / m.hpMax;
      if (share < lowest) {
        lowest = share;
        target = n;
      }
    }
    return target;
  };
  int target = hurt();
  if (target == 0 || !f.frmMenu(MenuFrame::Movement).shownOnScreen()) return r;
  // No menu is opened when nobody is hurt, the movement frame is not up, or no held item can help.
  if (healingItemFor(e, s.Party[target - 1].hpMax - s.Party[target - 1].hp) == 0) return r;
  hands.click("Form1", "lbl_Menu8", 4);
  hands.click("Form1", "lbl_Menu5", 2);
  if (!f.frmMenu(MenuFrame::Items).shownOnScreen()) {
    r.problem = "アイテム did not open the item frame";
    return r;
  }
  // Re-chooses after each use, so the lowest share is healed first, and stops when nobody is below
  // half or no item is left.
  for (; target != 0; target = hurt()) {
    const PartyMember& m = s.Party[target - 1];
    const int item = healingItemFor(e, m.hpMax - m.hp);
    if (item == 0) break;
    // Steps ">" at most 13 times to bring the item up.
    for (int i = 0; i < 13 && f.ItemSel != item; ++i) hands.click("Form1", "lbl_Menu6", 1);
    if (f.ItemSel != item) {
      r.problem = "the item frame's \">\" never came to " + e.tables.ItemTable[item].name;
      return r;
    }
    const int held = s.ItemCounts[item];
    hands.click("Form1", "lbl_Menu6", 2);
    // The member labels 4..6 appear only when the item asks for a target; target+3 maps members
    // 1..3 onto them.
    if (f.menuLabel(MenuFrame::Items, 4).shownOnScreen()) {
      hands.click("Form1", "lbl_Menu6", target + 3);
    }
    if (s.ItemCounts[item] != held - 1) {
      r.problem = "使う did not use " + e.tables.ItemTable[item].name + " on " + m.name;
      return r;
    }
  }
  // The item frame is closed first, then the field menu, before checking that the movement arrows
  // are back.
  hands.click("Form1", "lbl_Menu6", 3);
  hands.click("Form1", "lbl_Menu5", 5);
  if (!f.frmMenu(MenuFrame::Movement).shownOnScreen()) {
    r.problem = "closing the item frame and the field menu did not bring the arrows back";
  }
  return r;
}

}  // namespace morak::autoplay
