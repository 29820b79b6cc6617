// The way back out of the frames that the home-base and field menus open.
// Their own pages (equipment, items, slots, shop) are filled in by their
// subsystems; leaving them works the same whatever they show.
#include "events/run_event.h"
#include "field/movement.h"
#include "menus/field_window.h"
#include "menus/menus.h"
#include "shell/game.h"

namespace morak {

namespace {

// Only entry 6 leaves the equipment frame. It copies the 300 by 300 work buffer onto the main
// picture and refreshes it, clears the message, hides the frame, and shows the frame recorded in
// ReturnFrame.
void equipmentClick(Game& game, int index) {
  FieldWindow& f = game.field();
  if (index != 6) return;
  plat::blit(f.main().picture(), 0, 0, 300, 300, f.work, 0, 0, plat::Rop::SrcCopy);
  f.main().refresh();
  f.lblMsg().setCaption("");
  f.frmMenu(3).hide();
  // Entries 2 to 5 are hidden again here, as installMenus hides them at start, so the frame opens
  // next time without them.
  for (int i = 2; i <= 5; ++i) f.menuLabel(3, i).hide();
  f.frmMenu(f.ReturnFrame).show();
}

// Entry 3 is the item frame's way out; any other index does nothing here.
void itemClick(Game& game, int index) {
  FieldWindow& f = game.field();
  if (index != 3) return;
  f.lblMsg().setCaption("");
  f.frmMenu(5).hide();
  f.frmMenu(f.ReturnFrame).show();
}

// Entry 4 closes the slot chooser back to ReturnFrame; lower entries do nothing here.
void slotClick(Game& game, int index) {
  FieldWindow& f = game.field();
  if (index != 4) return;
  f.lblMsg().setCaption("");
  f.frmMenu(6).hide();
  f.frmMenu(f.ReturnFrame).show();
}

void shopClick(Game& game, int index) {
  FieldWindow& f = game.field();
  // The home menu's first six entries go back to black on every click in the shop, before the
  // index is checked.
  for (int i = 0; i < 6; ++i) f.menuLabel(0, i).setForeColor(kBlack);
  // Entry 4 leaves the shop. Browsing entries 0 to 3 are hidden, and the area's event runs in mode
  // 1 before frame 0 returns. For example, Area 3 at step 2 runs event 32.
  if (index != 4) return;
  f.lblMsg().setCaption("");
  for (int i = 0; i <= 3; ++i) f.menuLabel(1, i).hide();
  f.frmMenu(1).hide();
  RunEvent(game, game.state.Area * 10 + game.state.AreaStep, 1);
  f.frmMenu(0).show();
}

}  // namespace

// Binds frames 0 to 7 to their click handlers by number. It then hides the entries that only
// appear once a frame is in use, and hides home entry 4 when the edition has no shop.
void installMenus(Game& game) {
  FieldWindow& f = game.field();
  f.setMenuAction(0, [&game](int i) { HomeMenuClick(game, i); });
  f.setMenuAction(1, [&game](int i) { shopClick(game, i); });
  f.setMenuAction(2, [&game](int i) { StatusPagerClick(game, i); });
  f.setMenuAction(3, [&game](int i) { equipmentClick(game, i); });
  f.setMenuAction(4, [&game](int i) { FieldMenuClick(game, i); });
  f.setMenuAction(5, [&game](int i) { itemClick(game, i); });
  f.setMenuAction(6, [&game](int i) { slotClick(game, i); });
  f.setMenuAction(7, [&game](int i) { Step(game, i); });
  for (int i = 0; i <= 3; ++i) f.menuLabel(1, i).hide();
  for (int i = 2; i <= 5; ++i) f.menuLabel(3, i).hide();
  for (int i = 4; i <= 6; ++i) f.menuLabel(5, i).hide();
  if (!game.edition.hasShop) f.menuLabel(0, 4).hide();
}

}  // namespace morak
