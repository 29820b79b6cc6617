#include "events/script_pictures.h"

#include "menus/field_window.h"
#include "shell/game.h"

namespace morak {

namespace {

void copyWorkToMain(FieldWindow& f) {
  plat::blit(f.main().picture(), 0, 0, 300, 300, f.work, 0, 0, plat::Rop::SrcCopy);
  f.main().refresh();
}

// work → work2, the masked picture over it, work2 → main: `work` stays the
// clean view so the overlay can be taken away again.
void composeOverWork(FieldWindow& f, int dx, int sx, int w, int h) {
  plat::blit(f.work2, 0, 0, 300, 300, f.work, 0, 0, plat::Rop::SrcCopy);
  plat::blit(f.work2, dx, 0, w, h, f.src6, sx, h, plat::Rop::SrcErase);
  plat::blit(f.work2, dx, 0, w, h, f.src6, sx, 0, plat::Rop::SrcInvert);
  plat::blit(f.main().picture(), 0, 0, 300, 300, f.work2, 0, 0, plat::Rop::SrcCopy);
  f.main().refresh();
}

}  // namespace

plat::Surface scriptPicture(Game& game, const std::string& name) {
  auto pic = game.backend.loadPicture(game.file("dat1", name));
  if (!pic) throw RangeError("picture " + name + " cannot be loaded");
  return std::move(*pic);
}

void drawPortrait(Game& game, int n, int frame, int side) {
  FieldWindow& f = game.field();
  if (n == 0) {
    copyWorkToMain(f);
    return;
  }
  f.src6 = scriptPicture(game, "h" + std::to_string(n) + ".dat");
  composeOverWork(f, side == 0 ? 0 : 60, 240 * frame, 240, 300);
}

void drawOverlay(Game& game, const std::string& name) {
  FieldWindow& f = game.field();
  if (name == "00") {
    copyWorkToMain(f);
    return;
  }
  f.src6 = scriptPicture(game, "v" + name + ".dat");
  composeOverWork(f, 0, 0, 300, 300);
}

void showViewPicture(Game& game, const std::string& name) {
  FieldWindow& f = game.field();
  f.work = scriptPicture(game, "b" + name + ".dat");
  f.work.resize(300, 300, 0);
  copyWorkToMain(f);
}

void showStillPicture(Game& game, int n, int show) {
  FieldWindow& f = game.field();
  plat::PictureBox& st = f.st();
  if (show == 0) {
    st.setPicture(plat::Surface());
    st.hide();
    return;
  }
  f.main().clear();
  plat::Surface pic = scriptPicture(game, "st" + std::to_string(n) + ".dat");
  // The still picture control takes the size of its picture.
  st.setRect({st.rect().x, st.rect().y, pic.width(), pic.height()});
  st.setPicture(std::move(pic));
  st.show();
}

}  // namespace morak
