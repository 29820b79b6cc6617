// The slot chooser (frame 6): four save slots, in load or save mode.
#include "menus/menus.h"

namespace morak {

namespace {

void SlotClick(Engine&, FieldWindow& f, int index) {
  if (index != 4) return;
  f.setMessage("");
  f.hide(MenuFrame::Slots);
  f.show(static_cast<MenuFrame>(f.ReturnFrame));
}

}  // namespace

void openSlotChooser(Engine&, FieldWindow& f, MenuFrame from, bool save) {
  f.ReturnFrame = static_cast<int>(from);
  f.hide(from);
  f.frmMenu(MenuFrame::Slots).setTag(save ? "1" : "0");
  f.menuLabel(MenuFrame::Slots, 4).show();
  f.show(MenuFrame::Slots);
  f.setMessage(save ? "データのセーブ先を選択してください" : "ロードするデータを選択してください");
}

void openSlotChooserFromTitle(Engine&, FieldWindow& f) {
  f.setMessage("ロードするデータを選択してください");
  f.frmMenu(MenuFrame::Slots).setTag("0");
  f.menuLabel(MenuFrame::Slots, 4).hide();
  f.show(MenuFrame::Slots);
}

void installSlots(Engine& engine, FieldWindow& window) {
  window.setMenuAction(MenuFrame::Slots,
                       [&engine, &window](int i) { SlotClick(engine, window, i); });
}

}  // namespace morak
