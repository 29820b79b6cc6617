// The equipment frame (frame 3), opened from either menu: browsing the owned
// blades and guns, equipping one, and hearing ミロク explain it.
#include <optional>

#include "menus/menus.h"

namespace morak {

namespace {

constexpr int kBlades = 0, kGuns = 1;
constexpr int kPrev = 2, kNext = 3, kEquip = 4, kExplain = 5, kClose = 6;

int indicesOf(int category) { return category == kBlades ? 5 : 8; }

bool owned(const GameState& s, int category, int index) {
  return s.OwnedWeapons[weaponNumber(category, index)] == 1;
}

// The next owned weapon of the category from `from` in `dir`, wrapping, and
// `from` itself when it is the only one; none when the category holds no
// owned weapon at all.
std::optional<int> nextOwned(const GameState& s, int category, int from, int dir) {
  const int n = indicesOf(category);
  int index = from;
  for (int tried = 0; tried < n; ++tried) {
    index = (index - 1 + dir + n) % n + 1;
    if (owned(s, category, index)) return index;
  }
  return std::nullopt;
}

void showBrowsing(Engine& e, FieldWindow& f, bool shown) {
  for (int i : {kPrev, kNext, kEquip}) f.menuLabel(MenuFrame::Equipment, i).setVisible(shown);
  // Only ミロク knows the weapons well enough to explain them.
  f.menuLabel(MenuFrame::Equipment, kExplain).setVisible(shown && e.state.Party[2].joined == 1);
}

void chooseCategory(Engine& e, FieldWindow& f, int category) {
  f.WeaponCat = category;
  f.WeaponIdx = 1;
  // A category opens on its first weapon; when that one is not owned, on the
  // first that is, so that nothing the party lacks can be equipped.
  if (!owned(e.state, category, 1)) {
    const std::optional<int> first = nextOwned(e.state, category, 1, 1);
    if (!first) {
      f.iandW().hide();
      f.setMessage(category == kBlades ? "刀剣は一つも持っていない" : "銃器は一つも持っていない");
      showBrowsing(e, f, false);
      return;
    }
    f.WeaponIdx = *first;
  }
  ShowEquip(e, f);
  showBrowsing(e, f, true);
}

void equip(Engine& e, FieldWindow& f, int weapon) {
  GameState& s = e.state;
  if (s.OwnedWeapons[weapon] != 1) return;
  s.Equipped[f.WeaponCat] = weapon;
  // The shots left are never more than the newly equipped weapon holds;
  // the rule is the same for either slot, so a blade (no magazine) empties
  // the gun and the next shot needs a reload.
  const int magazine = e.tables.WeaponTable[weapon].magazine;
  if (magazine < s.Ammo[0]) s.Ammo[0] = magazine;
  ShowEquip(e, f);
}

void EquipmentClick(Engine& e, FieldWindow& f, int index) {
  const int weapon = weaponNumber(f.WeaponCat, f.WeaponIdx);
  switch (index) {
    case kBlades:
    case kGuns:
      chooseCategory(e, f, index);
      break;
    case kPrev:
    case kNext:
      // A category left without an owned weapon keeps what is on show.
      if (const auto to = nextOwned(e.state, f.WeaponCat, f.WeaponIdx, index == kPrev ? -1 : 1)) {
        f.WeaponIdx = *to;
        ShowEquip(e, f);
      }
      break;
    case kEquip:
      equip(e, f, weapon);
      break;
    case kExplain:
      runFrameScene(e, f, MenuFrame::Equipment, weapon + 100);
      ShowEquip(e, f);
      break;
    case kClose:
      plat::blit(f.screen(), 0, 0, 300, 300, f.work(), 0, 0, plat::Rop::SrcCopy);
      f.present();
      f.setMessage("");
      f.iandW().hide();
      f.hide(MenuFrame::Equipment);
      showBrowsing(e, f, false);
      f.show(static_cast<MenuFrame>(f.ReturnFrame));
      break;
    default:
      break;
  }
}

}  // namespace

void ShowEquip(Engine& e, FieldWindow& f) {
  const GameState& s = e.state;
  const int weapon = weaponNumber(f.WeaponCat, f.WeaponIdx);
  const WeaponRecord& w = e.tables.WeaponTable[weapon];
  const std::string type = f.WeaponCat == kGuns ? gunTypeName(w.kind) : std::string();
  std::string shots, mark;
  if (weapon == s.Equipped[f.WeaponCat]) {
    mark = "今装備してるぜ";
    if (f.WeaponCat == kGuns) {
      shots = std::to_string(s.Ammo[0]) + " / " + std::to_string(w.magazine);
    }
  }
  showIandW(e, f, weaponPicture(f.WeaponCat, f.WeaponIdx));
  f.setMessage(w.name + "\r\n" + type + "\r\n" + shots + "\r\n" + mark);
}

void openEquipment(Engine& e, FieldWindow& f, MenuFrame from) {
  f.ReturnFrame = static_cast<int>(from);
  f.hide(from);
  f.show(MenuFrame::Equipment);
  // The hero's portrait is loaded, but the view shows the plain map picture.
  f.scratch() = e.loadPicture("dat1", "h1.dat");
  plat::blit(f.work2(), 0, 0, 300, 300, f.work(), 0, 0, plat::Rop::SrcCopy);
  plat::blit(f.screen(), 0, 0, 300, 300, f.work2(), 0, 0, plat::Rop::SrcCopy);
  f.present();
}

void installEquipment(Engine& engine, FieldWindow& window) {
  window.setMenuAction(MenuFrame::Equipment,
                       [&engine, &window](int i) { EquipmentClick(engine, window, i); });
  for (int i = kPrev; i <= kExplain; ++i) window.menuLabel(MenuFrame::Equipment, i).hide();
}

}  // namespace morak
