// The weapon shop (frame 1), opened from the home-base menu after the
// dealer's greeting: the stock of one category at a time, its prices and the
// dealer's word on each, and buying.
#include <algorithm>
#include <array>
#include <vector>

#include "events/run_event.h"
#include "menus/menus.h"

namespace morak {

namespace {

constexpr int kPrev = 0, kNext = 1, kBuy = 2, kExplain = 3, kLeave = 4, kBlades = 5, kGuns = 6;
constexpr int kOwnedScene = 201, kNoMoneyScene = 202;

// What the dealer stocks, by index in the category: the fourth blade and the
// eighth gun are found in the ruins, never sold.
const std::vector<int>& stock(int category) {
  static const std::vector<int> blades = {1, 2, 3, 5};
  static const std::vector<int> guns = {1, 2, 3, 4, 5, 6, 7};
  return category == 0 ? blades : guns;
}

// The dealer names his guns by their place on the rack.
std::string rackType(int index) {
  static const std::array<int, 8> kinds = {1, 1, 2, 2, 3, 3, 3, 4};
  return index >= 1 && index <= 8 ? gunTypeName(kinds[static_cast<std::size_t>(index - 1)])
                                  : std::string();
}

// The next index in stock after `from` in `dir`, wrapping round the rack.
int nextInStock(int category, int from, int dir) {
  const std::vector<int>& s = stock(category);
  if (dir > 0) {
    const auto after = std::upper_bound(s.begin(), s.end(), from);
    return after == s.end() ? s.front() : *after;
  }
  const auto at = std::lower_bound(s.begin(), s.end(), from);
  return at == s.begin() ? s.back() : *(at - 1);
}

void showBrowsing(FieldWindow& f, bool shown) {
  for (int i = kPrev; i <= kExplain; ++i) f.menuLabel(MenuFrame::Shop, i).setVisible(shown);
}

void buy(Engine& e, FieldWindow& f, int weapon) {
  GameState& s = e.state;
  const WeaponRecord& w = e.tables.WeaponTable[weapon];
  if (s.OwnedWeapons[weapon] != 0) {
    runFrameScene(e, f, MenuFrame::Shop, kOwnedScene);
    ShowShopItem(e, f);
    return;
  }
  // A price below zero is a fault in the weapon table: the dealer would pay
  // the party. Nothing is sold for it.
  if (w.price < 0 || s.Money < w.price) {
    runFrameScene(e, f, MenuFrame::Shop, kNoMoneyScene);
    ShowShopItem(e, f);
    return;
  }
  e.playSound("cash.wav");
  f.setMessage(w.name + "を購入した");
  s.OwnedWeapons[weapon] = 1;
  s.Money -= w.price;
  f.Setdata();
}

void ShopClick(Engine& e, FieldWindow& f, int index) {
  for (int i = 0; i < f.menuLabelCount(MenuFrame::Home); ++i) {
    f.menuLabel(MenuFrame::Home, i).setForeColor(kBlack);
  }
  const int weapon = weaponNumber(f.WeaponCat, f.WeaponIdx);
  switch (index) {
    case kBlades:
    case kGuns:
      f.WeaponCat = index == kBlades ? 0 : 1;
      f.WeaponIdx = 1;
      ShowShopItem(e, f);
      showBrowsing(f, true);
      break;
    case kPrev:
    case kNext:
      f.WeaponIdx = nextInStock(f.WeaponCat, f.WeaponIdx, index == kPrev ? -1 : 1);
      ShowShopItem(e, f);
      break;
    case kBuy:
      buy(e, f, weapon);
      break;
    case kExplain:
      runFrameScene(e, f, MenuFrame::Shop, weapon + 100);
      ShowShopItem(e, f);
      break;
    case kLeave:
      f.setMessage("");
      f.iandW().hide();
      showBrowsing(f, false);
      f.hide(MenuFrame::Shop);
      RunEvent(e, e.state.Area * 10 + e.state.AreaStep, 1);
      f.show(MenuFrame::Home);
      break;
    default:
      break;
  }
}

}  // namespace

void ShowShopItem(Engine& e, FieldWindow& f) {
  const int weapon = weaponNumber(f.WeaponCat, f.WeaponIdx);
  const WeaponRecord& w = e.tables.WeaponTable[weapon];
  const std::string type = f.WeaponCat == 1 ? rackType(f.WeaponIdx) : std::string();
  const std::string price = e.state.OwnedWeapons[weapon] != 0 ? std::string("もう持ってるぜ")
                                                              : "$" + std::to_string(w.price.get());
  showIandW(e, f, weaponPicture(f.WeaponCat, f.WeaponIdx));
  f.setMessage(w.name + "\r\n" + type + "\r\n\r\n" + price);
}

void openShop(Engine& e, FieldWindow& f) {
  f.hide(MenuFrame::Home);
  RunEvent(e, e.state.Area * 10, 2);
  f.show(MenuFrame::Shop);
}

void installShop(Engine& engine, FieldWindow& window) {
  window.setMenuAction(MenuFrame::Shop,
                       [&engine, &window](int i) { ShopClick(engine, window, i); });
  showBrowsing(window, false);
}

}  // namespace morak
