/*
 * Writes the side story's battle pictures: one enemy sheet per row of its enemy table, numbered in
 * row order, then each of art::foe's backgrounds. Rows are read until the table ends and must give
 * positive sizes. Each row's name picks its EnemyArt, which is scaled to fit the cell and stood on
 * the bottom edge. In frame 1 the art is also knocked back and tinted. The main game gets nothing
 * here and a count of 0.
 */
#include "battle_side.h"

#include <algorithm>
#include <string>
#include <vector>

#include "battle_side_backgrounds.h"
#include "battle_side_enemies.h"
#include "build_io.h"
#include "platform/picture_io.h"
#include "platform/text_file.h"
#include "state/numbers.h"

namespace build {
namespace {

using art::foe::EnemyArt;

struct EnemyRow {
  std::string name;
  int cellWidth = 0, cellHeight = 0, frames = 0;
};

// The enemy table's names and sheet sizes, read from the UTF-8 source.
std::vector<EnemyRow> readEnemyRows(const std::filesystem::path& path) {
  // Reads to the end of the table, every column in order, since each read advances the reader. A
  // row with a zero or negative width, height or frame count stops the build, naming the file and
  // the reader's line.
  plat::CsvReader in(path.string(), readFile(path));
  std::vector<EnemyRow> rows;
  while (!in.atEnd()) {
    EnemyRow r;
    r.name = in.readString("name");
    in.readInt16("kind");
    in.readInt16("hp");
    r.cellWidth = in.readInt16("cellWidth");
    r.cellHeight = in.readInt16("cellHeight");
    r.frames = in.readInt16("frames");
    for (const char* field : {"defense", "powerA", "allTargetsA", "speedA", "effectA", "powerB",
                              "allTargetsB", "speedB", "effectB", "exp", "dropItem"}) {
      in.readInt16(field);
    }
    in.readString("comment");
    if (r.cellWidth <= 0 || r.cellHeight <= 0 || r.frames <= 0)
      throw BuildError(path.string() + ":" + std::to_string(in.line()) + ": " + r.name +
                       " has no sheet size");
    rows.push_back(std::move(r));
  }
  return rows;
}

// The combined list is built once, on the first call, and kept for the program's life, so the
// returned reference stays valid. Lookup is by exact name, the first match wins, and an unknown
// name throws.
const EnemyArt& artFor(const EnemyRow& row) {
  static const std::vector<EnemyArt> all = [] {
    std::vector<EnemyArt> v = art::foe::peopleArt();
    for (const auto& list : {art::foe::beastArt(), art::foe::monsterArt(), art::foe::machineArt()})
      v.insert(v.end(), list.begin(), list.end());
    return v;
  }();
  const auto it =
      std::find_if(all.begin(), all.end(), [&](const EnemyArt& a) { return row.name == a.name; });
  if (it == all.end()) throw BuildError("no battle picture is drawn for the enemy " + row.name);
  return *it;
}

// The struck frame: thrown back about the feet, blanched by the blow.
constexpr double kRecoil = -0.1;
// Tint for the struck frame only; every other frame gets amount 0.
constexpr art::Rgb kHitFlash = art::rgb(255, 84, 60);
constexpr double kHitFlashAmount = 0.3;

plat::Surface enemySheet(const EnemyRow& row) {
  const EnemyArt& look = artFor(row);
  // The smaller of the two ratios is used, so the art fits the cell both ways. A 280 by 300 cell
  // for art of 140 by 100 gives min(2, 3) = 2.
  const double k = std::min(row.cellWidth / look.width, row.cellHeight / look.height);
  plat::Surface sheet(row.frames * row.cellWidth, 2 * row.cellHeight);
  for (int f = 0; f < row.frames; ++f) {
    art::Canvas c(row.cellWidth, row.cellHeight);
    using art::foe::Affine;
    // Feet on the bottom edge, left of the middle: the room in front is
    // for a lunge or a levelled gun.
    Affine place = Affine::shift(row.cellWidth * look.originX, row.cellHeight - 1.0)
                       .after(Affine::scaled({0, 0}, k, k));
    // Frame 1 is the struck frame. The figure moves back by 4% of its width and turns by kRecoil
    // about the art's origin, which the placement puts at the feet.
    const bool hit = f == 1;
    if (hit)
      place =
          place.after(Affine::shift(-look.width * 0.04, 0)).after(Affine::turn({0, 0}, kRecoil));
    // The Sprite carries the hit flag and flash colour for the painter; outside frame 1 the flash
    // amount is 0.
    const art::foe::Sprite s(c, place, hit, kHitFlash, hit ? kHitFlashAmount : 0);
    look.draw(s, f);
    c.resolveMasked(sheet, f * row.cellWidth, 0);
  }
  return sheet;
}

}  // namespace

// Enemy files are numbered from 1 in row order. Backgrounds follow under the edition prefix plus
// their own name, and every file written adds one to the count.
int writeSideBattlePictures(const morak::Edition& edition, const std::filesystem::path& sourceDir,
                            const std::filesystem::path& dat1Dir) {
  if (!edition.side()) return 0;
  const std::vector<EnemyRow> rows = readEnemyRows(sourceDir / (edition.prefix + "edata.dat"));
  int n = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string name =
        edition.prefix + "enemy" + morak::zeroPadded(2, static_cast<int>(i) + 1) + ".dat";
    writeFile(dat1Dir / name, plat::encodeBmp(enemySheet(rows[i])));
    ++n;
  }
  for (const art::foe::Background& b : art::foe::backgrounds()) {
    art::Canvas c(art::foe::kFieldWidth, art::foe::kFieldHeight);
    b.paint(c);
    plat::Surface s(art::foe::kFieldWidth, art::foe::kFieldHeight);
    c.resolveOpaque(s, 0, 0);
    writeFile(dat1Dir / (edition.prefix + b.name), plat::encodeBmp(s));
    ++n;
  }
  return n;
}

}  // namespace build
