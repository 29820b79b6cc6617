// The item frame (frame 5), opened from the field menu.
#include "menus/menus.h"

namespace morak {

namespace {

void ItemClick(Engine&, FieldWindow& f, int index) {
  if (index != 3) return;
  f.setMessage("");
  f.hide(MenuFrame::Items);
  f.show(static_cast<MenuFrame>(f.ReturnFrame));
}

}  // namespace

void openItems(Engine&, FieldWindow& f) {
  f.ReturnFrame = static_cast<int>(MenuFrame::FieldMenu);
  f.hide(MenuFrame::FieldMenu);
  f.show(MenuFrame::Items);
}

void installItems(Engine& engine, FieldWindow& window) {
  window.setMenuAction(MenuFrame::Items,
                       [&engine, &window](int i) { ItemClick(engine, window, i); });
  for (int i = 4; i <= 6; ++i) window.menuLabel(MenuFrame::Items, i).hide();
}

}  // namespace morak
