// The item or weapon picture the item, equipment and shop frames lay over
// the view.
#include "menus/menus.h"

namespace morak {

void showIandW(Engine& engine, FieldWindow& window, const std::string& name) {
  plat::Surface picture = engine.loadPicture("dat1", name);
  // Centred across the view and low in it, just above where the status
  // frame goes: it lies on the floor ahead or the dealer's counter, and
  // leaves the faces of a scene's portraits free.
  constexpr int kGap = 8;
  const int above = window.frmStatus().rect().y;
  const int x = (FieldWindow::kView - picture.width()) / 2;
  const int y = std::max(0, above - kGap - picture.height());
  window.iandW().setRect({x, y, picture.width(), picture.height()});
  window.iandW().setPicture(std::move(picture));
  window.iandW().show();
}

}  // namespace morak
