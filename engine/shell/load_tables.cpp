/*
 * Prepares the data for play: reseeds the random service, marks no map as loaded, reads the
 * weapon, item and enemy tables with the edition's row counts, then centres the field window.
 */
#include "menus/field_window.h"
#include "shell/game.h"

namespace morak {

void LoadTables(Game& game, plat::Window& field) {
  game.random.seedFromClock();
  game.state.MapLoaded = false;
  TableFiles files;
  files.weapons = game.file("dat2", "wdata.dat");
  files.items = game.file("dat2", "idata.dat");
  files.enemies = game.file("dat2", "edata.dat");
  files.weaponRows = game.edition.weaponRows;
  files.itemRows = game.edition.itemRows;
  files.enemyRows = game.edition.enemyRows;
  game.tables = readTables(files);
  field.centreOnScreen();
}

}  // namespace morak
