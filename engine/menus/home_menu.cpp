// The home-base menu: status, equipment, load, save, the weapon shop and the
// way out into the current area.
#include "field/map_loader.h"
#include "menus/menus.h"

namespace morak {

namespace {

void HomeMenuClick(Engine& e, FieldWindow& f, int index) {
  GameState& s = e.state;
  switch (index) {
    case 0:
      openStatus(e, f, MenuFrame::Home);
      break;
    case 1:
      openEquipment(e, f, MenuFrame::Home);
      break;
    case 2:
    case 3:
      openSlotChooser(e, f, MenuFrame::Home, index == 3);
      break;
    case 4:
      if (e.edition.hasShop) openShop(e, f);
      break;
    case 5:
      e.playSound("ud.wav");
      f.hide(MenuFrame::Home);
      LoadMap(e, s.Area == 5 ? 6 : s.Area.get(), kEnterFromBase);
      f.show(MenuFrame::Movement);
      s.MapLoaded = true;
      break;
    default:
      break;
  }
}

}  // namespace

void installHomeMenu(Engine& engine, FieldWindow& window) {
  window.setMenuAction(MenuFrame::Home,
                       [&engine, &window](int i) { HomeMenuClick(engine, window, i); });
  // An edition without a shop keeps the entry's place but never shows it.
  if (!engine.edition.hasShop) window.menuLabel(MenuFrame::Home, 4).hide();
}

}  // namespace morak
