// The equipment frame (frame 3): blades and guns, opened from either menu.
#include "menus/menus.h"

namespace morak {

namespace {

void EquipmentClick(Engine&, FieldWindow& f, int index) {
  if (index != 6) return;
  plat::blit(f.screen(), 0, 0, 300, 300, f.work(), 0, 0, plat::Rop::SrcCopy);
  f.present();
  f.setMessage("");
  f.hide(MenuFrame::Equipment);
  for (int i = 2; i <= 5; ++i) f.menuLabel(MenuFrame::Equipment, i).hide();
  f.show(static_cast<MenuFrame>(f.ReturnFrame));
}

}  // namespace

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
  for (int i = 2; i <= 5; ++i) window.menuLabel(MenuFrame::Equipment, i).hide();
}

}  // namespace morak
