// The item or weapon picture the item, equipment and shop frames lay over
// the view.
#include "menus/menus.h"

namespace morak {

void showIandW(Engine& engine, FieldWindow& window, const std::string& name) {
  plat::Surface picture = engine.loadPicture("dat1", name);
  // Centred in the part of the view above the status frame, so the two never
  // overlap and the picture sits where the eye rests on the view.
  const int above = window.frmStatus().rect().y;
  const int x = (FieldWindow::kView - picture.width()) / 2;
  const int y = std::max(0, (above - picture.height()) / 2);
  window.iandW().setRect({x, y, picture.width(), picture.height()});
  window.iandW().setPicture(std::move(picture));
  window.iandW().show();
}

}  // namespace morak
