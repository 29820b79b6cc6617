// The field menu, opened from the movement arrows: status, equipment, items,
// load, save, and back to the arrows.
#include "menus/menus.h"

namespace morak {

namespace {

void FieldMenuClick(Engine& e, FieldWindow& f, int index) {
  switch (index) {
    case 0:
      openStatus(e, f, MenuFrame::FieldMenu);
      break;
    case 1:
      openEquipment(e, f, MenuFrame::FieldMenu);
      break;
    case 2:
      openItems(e, f);
      break;
    case 3:
    case 4:
      openSlotChooser(e, f, MenuFrame::FieldMenu, index == 4);
      break;
    case 5:
      f.hide(MenuFrame::FieldMenu);
      f.show(MenuFrame::Movement);
      break;
    default:
      break;
  }
}

}  // namespace

void installFieldMenu(Engine& engine, FieldWindow& window) {
  window.setMenuAction(MenuFrame::FieldMenu,
                       [&engine, &window](int i) { FieldMenuClick(engine, window, i); });
}

}  // namespace morak
