#include "state/tables.h"

#include "platform/text_file.h"

namespace morak {
namespace {

// Every record ends with a free comment that only the data's authors read.
void skipComment(plat::CsvReader& in) { in.readString("comment"); }

// Rows 1..rows are read; a row count the table cannot hold is the caller's
// mistake, reported before the file is touched.
template <class Array>
void checkRows(const std::string& path, int rows) {
  if (rows < 0 || !Array::inBounds(rows)) {
    throw plat::DataError(path, 0, "cannot hold " + std::to_string(rows) + " records");
  }
}

void readWeapons(const std::string& path, int rows, decltype(Tables::WeaponTable)& table) {
  checkRows<decltype(Tables::WeaponTable)>(path, rows);
  auto in = plat::CsvReader::open(path);
  for (int i = 1; i <= rows; ++i) {
    WeaponRecord& w = table[i];
    w.name = in.readString("name");
    w.kind = in.readInt16("kind");
    w.reach = in.readInt16("reach");
    w.price = in.readInt32("price");
    w.attack = in.readInt16("attack");
    w.accuracy = in.readInt16("accuracy");
    w.delay = in.readInt16("delay");
    w.magazine = in.readInt16("magazine");
    skipComment(in);
  }
}

void readItems(const std::string& path, int rows, decltype(Tables::ItemTable)& table) {
  checkRows<decltype(Tables::ItemTable)>(path, rows);
  auto in = plat::CsvReader::open(path);
  for (int i = 1; i <= rows; ++i) {
    ItemRecord& it = table[i];
    it.name = in.readString("name");
    it.useClass = in.readInt16("useClass");
    it.amount = in.readInt16("amount");
    skipComment(in);
  }
}

void readEnemies(const std::string& path, int rows, decltype(Tables::EnemyTable)& table) {
  checkRows<decltype(Tables::EnemyTable)>(path, rows);
  auto in = plat::CsvReader::open(path);
  for (int i = 1; i <= rows; ++i) {
    EnemyRecord& e = table[i];
    e.name = in.readString("name");
    e.kind = in.readInt16("kind");
    e.hp = in.readInt16("hp");
    e.cellWidth = in.readInt16("cellWidth");
    e.cellHeight = in.readInt16("cellHeight");
    e.frames = in.readInt16("frames");
    e.defense = in.readInt16("defense");
    // The file groups each attack as power, all-targets, speed, effect.
    e.powerA = in.readInt16("powerA");
    e.allTargetsA = in.readInt16("allTargetsA");
    e.speedA = in.readInt16("speedA");
    e.effectA = in.readInt16("effectA");
    e.powerB = in.readInt16("powerB");
    e.allTargetsB = in.readInt16("allTargetsB");
    e.speedB = in.readInt16("speedB");
    e.effectB = in.readInt16("effectB");
    e.exp = in.readInt16("exp");
    e.dropItem = in.readInt16("dropItem");
    skipComment(in);
  }
}

}  // namespace

Tables readTables(const TableFiles& files) {
  Tables t;
  readWeapons(files.weapons, files.weaponRows, t.WeaponTable);
  readItems(files.items, files.itemRows, t.ItemTable);
  readEnemies(files.enemies, files.enemyRows, t.EnemyTable);
  return t;
}

}  // namespace morak
