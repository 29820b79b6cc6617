// The weapon shop (frame 1), opened from the home-base menu.
#include "events/run_event.h"
#include "menus/menus.h"

namespace morak {

namespace {

void ShopClick(Engine& e, FieldWindow& f, int index) {
  for (int i = 0; i < f.menuLabelCount(MenuFrame::Home); ++i) {
    f.menuLabel(MenuFrame::Home, i).setForeColor(kBlack);
  }
  if (index != 4) return;
  f.setMessage("");
  for (int i = 0; i <= 3; ++i) f.menuLabel(MenuFrame::Shop, i).hide();
  f.hide(MenuFrame::Shop);
  RunEvent(e, e.state.Area * 10 + e.state.AreaStep, 1);
  f.show(MenuFrame::Home);
}

}  // namespace

void openShop(Engine& e, FieldWindow& f) {
  f.hide(MenuFrame::Home);
  RunEvent(e, e.state.Area * 10, 2);
  f.show(MenuFrame::Shop);
}

void installShop(Engine& engine, FieldWindow& window) {
  window.setMenuAction(MenuFrame::Shop,
                       [&engine, &window](int i) { ShopClick(engine, window, i); });
  for (int i = 0; i <= 3; ++i) window.menuLabel(MenuFrame::Shop, i).hide();
}

}  // namespace morak
