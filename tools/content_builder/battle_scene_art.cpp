/*
 * Writes the main game's battle pictures as BMP files: effect sheets for either edition and, for
 * the main game only, the enemy sheets and battle backgrounds. Enemy sheets take their cell size
 * and frame count from the enemy table, read row by row, and each row's name picks its painter. A
 * missing painter, or a frame count that differs from the painter's, stops the build with a
 * BuildError naming the table row. Each picture is painted on a Canvas and resolved onto a
 * plat::Surface before encoding.
 */
#include "battle_scene_art.h"

#include <map>
#include <string>
#include <vector>

#include "battle_backgrounds_main.h"
#include "battle_enemies_main.h"
#include "build_io.h"
#include "effect_sheets.h"
#include "platform/picture_io.h"
#include "platform/text_file.h"
#include "state/numbers.h"

namespace build {
namespace {

namespace fs = std::filesystem;

struct EnemyCell {
  std::string name;
  int width = 0, height = 0, frames = 0;
};

// The size fields of every row of the enemy table (UTF-8 source).
std::vector<EnemyCell> readEnemyCells(const fs::path& path, int rows) {
  // Every column is read in table order, even the unused ones, because each read moves the reader
  // to the next field. Exactly `rows` rows are read.
  plat::CsvReader in(path.string(), readFile(path));
  std::vector<EnemyCell> cells;
  for (int i = 0; i < rows; ++i) {
    EnemyCell e;
    e.name = in.readString("name");
    in.readInt16("kind");
    in.readInt16("hp");
    e.width = in.readInt16("cellWidth");
    e.height = in.readInt16("cellHeight");
    e.frames = in.readInt16("frames");
    for (const char* field : {"defense", "powerA", "allTargetsA", "speedA", "effectA", "powerB",
                              "allTargetsB", "speedB", "effectB", "exp", "dropItem"}) {
      in.readInt16(field);
    }
    in.readString("comment");
    cells.push_back(e);
  }
  return cells;
}

// All groups go into one map by name; emplace keeps the first painter when a name repeats.
std::map<std::string, art::fray::EnemyArt> enemyPainters() {
  std::map<std::string, art::fray::EnemyArt> byName;
  for (const auto& group :
       {art::fray::upperRuinEnemies(), art::fray::lowerRuinEnemies(), art::fray::labyrinthEnemies(),
        art::fray::laboratoryEnemies(), art::fray::depthEnemies(), art::fray::squadLeaders(),
        art::fray::ruinPowers()}) {
    for (const art::fray::EnemyArt& e : group) byName.emplace(e.name, e);
  }
  return byName;
}

// The struck frame flashes: the figure is washed towards a hot white.
void flashFrame(plat::Surface& sheet, int x0, int w, int h) {
  // A pixel is tinted only when its counterpart h rows down, in the sheet's lower half, is 0. Each
  // such pixel moves 20% towards the hot white.
  for (int y = 0; y < h; ++y) {
    for (int x = x0; x < x0 + w; ++x) {
      if (sheet.pixel(x, y + h) != 0) continue;
      sheet.setPixel(x, y, art::mix(sheet.pixel(x, y), art::rgb(255, 236, 228), 0.2));
    }
  }
}

// The sheet is twice the cell height: resolveMasked writes each frame into the upper half at its
// column, and flashFrame reads the lower half. Frame 1, starting at x = cell.width, is the one
// flashed.
plat::Surface enemySheet(const EnemyCell& cell, const art::fray::EnemyArt& art) {
  plat::Surface sheet(cell.width * cell.frames, cell.height * 2);
  for (int f = 0; f < cell.frames; ++f) {
    art::Canvas c(cell.width, cell.height);
    art.paint(c, f);
    c.resolveMasked(sheet, f * cell.width, 0);
  }
  flashFrame(sheet, cell.width, cell.width, cell.height);
  return sheet;
}

int writeEnemies(const morak::Edition& edition, const fs::path& sourceDir,
                 const fs::path& dat1Dir) {
  const fs::path table = sourceDir / (edition.prefix + "edata.dat");
  const std::vector<EnemyCell> cells = readEnemyCells(table, edition.enemyRows);
  const auto painters = enemyPainters();
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const EnemyCell& cell = cells[i];
    const auto art = painters.find(cell.name);
    // Rows are counted from 1 in messages and file names, so index 0 becomes row 1 and enemy file
    // number 1.
    const std::string where = table.string() + ", row " + std::to_string(i + 1) + ": ";
    if (art == painters.end()) throw BuildError(where + "no picture for " + cell.name);
    if (art->second.frames != cell.frames) {
      throw BuildError(where + cell.name + " has " + std::to_string(cell.frames) +
                       " frames, its picture " + std::to_string(art->second.frames));
    }
    writeFile(dat1Dir / (edition.prefix + "enemy" + morak::zeroPadded(2, static_cast<int>(i) + 1) +
                         ".dat"),
              plat::encodeBmp(enemySheet(cell, art->second)));
  }
  return static_cast<int>(cells.size());
}

// Effect files are numbered 1 to kEffects under the edition prefix, and the count returned is
// kEffects.
int writeEffects(const morak::Edition& edition, const fs::path& dat1Dir) {
  for (int n = 1; n <= art::fray::kEffects; ++n) {
    writeFile(dat1Dir / (edition.prefix + "effect" + morak::zeroPadded(2, n) + ".dat"),
              plat::encodeBmp(art::fray::effectSheet(n)));
  }
  return art::fray::kEffects;
}

int writeBackgrounds(const morak::Edition& edition, const fs::path& dat1Dir) {
  const auto backgrounds = art::fray::mainBattleBackgrounds();
  for (const art::fray::BackgroundArt& bg : backgrounds) {
    art::Canvas c(art::fray::kFieldWidth, art::fray::kFieldHeight);
    bg.paint(c);
    plat::Surface s(art::fray::kFieldWidth, art::fray::kFieldHeight);
    // Backgrounds are resolved opaque, with no mask half, so the surface is just the field size.
    c.resolveOpaque(s, 0, 0);
    writeFile(dat1Dir / (edition.prefix + bg.file), plat::encodeBmp(s));
  }
  return static_cast<int>(backgrounds.size());
}

}  // namespace

// Effects are written for every edition. Enemies and backgrounds are written only when
// edition.side() is false; writeSideBattlePictures handles the other case.
int writeBattleSceneArt(const morak::Edition& edition, const fs::path& sourceDir,
                        const fs::path& dat1Dir) {
  int n = writeEffects(edition, dat1Dir);
  if (!edition.side()) {
    n += writeEnemies(edition, sourceDir, dat1Dir) + writeBackgrounds(edition, dat1Dir);
  }
  return n;
}

}  // namespace build
