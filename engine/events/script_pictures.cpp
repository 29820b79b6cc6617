/*
 * Loads the pictures that event scripts put over the view and composes them on screen through the
 * view canvas. The canvas keeps the clean view in work, composes in work2 and holds the loaded
 * picture in scratch, so taking a portrait or overlay away is just a copy of work to the screen.
 * loadViewPicture replaces work without drawing it.
 */
#include "events/script_pictures.h"

#include "core/engine.h"
#include "platform/sheet.h"

namespace morak {

namespace {

void copyWorkToScreen(ViewCanvas& v) {
  plat::blit(v.screen(), 0, 0, 300, 300, v.work(), 0, 0, plat::Rop::SrcCopy);
  v.present();
}

// work → work2, the masked picture over it, work2 → the screen: `work` stays
// the clean view so the overlay can be taken away again.
void composeOverWork(ViewCanvas& v, int dx, plat::Rect from) {
  plat::blit(v.work2(), 0, 0, 300, 300, v.work(), 0, 0, plat::Rop::SrcCopy);
  plat::drawMasked(v.work2(), dx, 0, v.scratch(), from, from.h);
  plat::blit(v.screen(), 0, 0, 300, 300, v.work2(), 0, 0, plat::Rop::SrcCopy);
  v.present();
}

}  // namespace

plat::Surface scriptPicture(Engine& e, const std::string& name) {
  auto pic = e.backend.loadPicture(e.file("dat1", name));
  if (!pic) throw RangeError("picture " + name + " cannot be loaded");
  return std::move(*pic);
}

void drawPortrait(Engine& e, int n, int frame, int side) {
  ViewCanvas& v = e.view();
  if (n == 0) {
    copyWorkToScreen(v);
    return;
  }
  v.scratch() = scriptPicture(e, "h" + std::to_string(n) + ".dat");
  // Frames lie side by side in the sheet, each 240 wide, so frame 2 is taken from x 480. Side 0
  // draws it at x 0 and any other side at x 60, where a 240-wide portrait ends at the view's right
  // edge of 300.
  composeOverWork(v, side == 0 ? 0 : 60, {240 * frame, 0, 240, 300});
}

void drawOverlay(Engine& e, const std::string& name) {
  ViewCanvas& v = e.view();
  if (name == "00") {
    copyWorkToScreen(v);
    return;
  }
  v.scratch() = scriptPicture(e, "v" + name + ".dat");
  composeOverWork(v, 0, {0, 0, 300, 300});
}

void loadViewPicture(Engine& e, const std::string& name) {
  plat::Surface pic = scriptPicture(e, "b" + name + ".dat");
  pic.resize(300, 300, 0);
  e.view().work() = std::move(pic);
}

void showCleanView(Engine& e) { copyWorkToScreen(e.view()); }

void showStillPicture(Engine& e, int n) {
  ViewCanvas& v = e.view();
  try {
    v.setStill(scriptPicture(e, "st" + std::to_string(n) + ".dat"));
  } catch (const RangeError&) {
    // The still control is made visible even when the load fails, and then the RangeError goes on
    // to the caller.
    v.setStillVisible(true);
    throw;
  }
  v.setStillVisible(true);
}

void hideStillPicture(Engine& e) {
  e.view().setStill(plat::Surface());
  e.view().setStillVisible(false);
}

}  // namespace morak
