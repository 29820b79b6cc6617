/*
 * Wires the menus' click handlers into the field window; movement-frame clicks go straight to
 * Step, with the label index choosing the step.
 */
#include "field/movement.h"
#include "menus/menus.h"

namespace morak {

void installMenus(Engine& engine, FieldWindow& window) {
  installHomeMenu(engine, window);
  installShop(engine, window);
  installStatusPager(engine, window);
  installEquipment(engine, window);
  installFieldMenu(engine, window);
  installItems(engine, window);
  installSlots(engine, window);
  // The engine is captured by reference, so it must outlive the window's use of this action.
  window.setMenuAction(MenuFrame::Movement, [&engine](int i) { Step(engine, i); });
}

}  // namespace morak
