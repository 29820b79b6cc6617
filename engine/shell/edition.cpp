/*
 * Builds each edition's settings once, on the first call, in a function-local static, and returns
 * that same object for the rest of the run. Fields not set here, such as weaponRows and enemyRows,
 * keep their defaults from the struct.
 */
#include "shell/edition.h"

namespace morak {

const Edition& mainEdition() {
  static const Edition e = [] {
    Edition m;
    m.id = EditionId::Main;
    m.prefix = "";
    m.caption = "Morak";
    m.titleCaption = "Morak";
    m.siblingEntry = "GO TOVARINE?";
    m.siblingMissing = "にTovarine.exeが見つかりません。";
    m.partySize = 3;
    m.itemRows = 12;
    m.ammoCounters = 1;
    m.maps = 6;
    m.areas = 5;
    m.hasShop = true;
    m.titleEntries = {"NEW GAME", "LOAD GAME", "HELP", "GO TOVARINE?", "END"};
    return m;
  }();
  return e;
}

const Edition& sideEdition() {
  static const Edition e = [] {
    Edition s;
    s.id = EditionId::Side;
    s.prefix = "t_";
    s.caption = "Morak -Tovarine-";
    s.titleCaption = "Morak -Tovarine-";
    s.siblingEntry = "GO MORAK?";
    s.siblingMissing = "にMorak.exeが見つかりません。";
    s.partySize = 2;
    s.itemRows = 6;
    s.ammoCounters = 2;
    s.maps = 3;
    s.areas = 3;
    s.hasShop = false;
    // The title menu order differs from the main game's: HELP comes last. Each entry is the
    // caption of lbl_Menu at its index.
    s.titleEntries = {"NEW GAME", "LOAD GAME", "GO MORAK?", "END", "HELP"};
    return s;
  }();
  return e;
}

}  // namespace morak
