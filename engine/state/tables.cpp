#include "state/tables.h"

#include <cstdio>

#include "platform/text_file.h"

namespace morak {
namespace {

std::string show(std::int64_t v) { return std::to_string(v); }

// Reads one record, which fills one line: its fields separated by commas and
// the line's end after the closing comment. A record with a field too few or
// too many is reported on its own line rather than where the fields it took
// from the next record, or left over for it, fail to convert.
class Record {
 public:
  Record(plat::CsvReader& in, int fields) : in_(in), fields_(fields) {}

  std::string str(const char* what) {
    before(what);
    return in_.readString(what);
  }
  std::int16_t i16(const char* what) {
    before(what);
    return in_.readInt16(what);
  }
  std::int32_t i32(const char* what) {
    before(what);
    return in_.readInt32(what);
  }
  // Every record ends with a free comment that only the data's authors read.
  void end() {
    str("comment");
    if (in_.moreOnLine()) {
      throw plat::DataError(in_.fileName(), line_,
                            "the record has more than its " + show(fields_) +
                                " fields (a comma in a text without quotes?)");
    }
  }
  int line() const { return line_; }

 private:
  void before(const char* what) {
    if (read_++ == 0) return;
    if (read_ == 2) line_ = in_.line();
    // At the end of the file the reader's own words say it best.
    if (!in_.moreOnLine() && !in_.atEnd()) {
      throw plat::DataError(in_.fileName(), line_, what,
                            "missing: the record has only " + show(read_ - 1) + " of its " +
                                show(fields_) + " fields");
    }
  }

  plat::CsvReader& in_;
  int fields_;
  int read_ = 0;
  int line_ = 0;
};

// Rows 1..rows are read; a row count the table cannot hold is the caller's
// mistake, reported before the file is touched.
template <class Array>
void checkRows(const std::string& path, int rows) {
  if (rows < 0 || !Array::inBounds(rows)) {
    throw plat::DataError(path, 0, "cannot hold " + std::to_string(rows) + " records");
  }
}

template <class Row>
void refuseFaults(const std::string& path, int line, int row, const Row& record) {
  const std::vector<std::string> faults = recordFaults(record, row);
  if (!faults.empty()) {
    throw plat::DataError(path, line, "record " + show(row) + ": " + faults.front());
  }
}

void readWeapons(const std::string& path, int rows, bool checkValues,
                 decltype(Tables::WeaponTable)& table) {
  checkRows<decltype(Tables::WeaponTable)>(path, rows);
  auto in = plat::CsvReader::open(path);
  for (int i = 1; i <= rows; ++i) {
    Record r(in, 9);
    WeaponRecord& w = table[i];
    w.name = r.str("name");
    w.kind = r.i16("kind");
    w.reach = r.i16("reach");
    w.price = r.i32("price");
    w.attack = r.i16("attack");
    w.accuracy = r.i16("accuracy");
    w.delay = r.i16("delay");
    w.magazine = r.i16("magazine");
    r.end();
    if (checkValues) refuseFaults(path, r.line(), i, w);
  }
}

void readItems(const std::string& path, int rows, bool checkValues,
               decltype(Tables::ItemTable)& table) {
  checkRows<decltype(Tables::ItemTable)>(path, rows);
  auto in = plat::CsvReader::open(path);
  for (int i = 1; i <= rows; ++i) {
    Record r(in, 4);
    ItemRecord& it = table[i];
    it.name = r.str("name");
    it.useClass = r.i16("useClass");
    it.amount = r.i16("amount");
    r.end();
    if (checkValues) refuseFaults(path, r.line(), i, it);
  }
}

void readEnemies(const std::string& path, int rows, bool checkValues,
                 decltype(Tables::EnemyTable)& table) {
  checkRows<decltype(Tables::EnemyTable)>(path, rows);
  auto in = plat::CsvReader::open(path);
  for (int i = 1; i <= rows; ++i) {
    Record r(in, 18);
    EnemyRecord& e = table[i];
    e.name = r.str("name");
    e.kind = r.i16("kind");
    e.hp = r.i16("hp");
    e.cellWidth = r.i16("cellWidth");
    e.cellHeight = r.i16("cellHeight");
    e.frames = r.i16("frames");
    e.defense = r.i16("defense");
    // The file groups each attack as power, all-targets, speed, effect.
    e.powerA = r.i16("powerA");
    e.allTargetsA = r.i16("allTargetsA");
    e.speedA = r.i16("speedA");
    e.effectA = r.i16("effectA");
    e.powerB = r.i16("powerB");
    e.allTargetsB = r.i16("allTargetsB");
    e.speedB = r.i16("speedB");
    e.effectB = r.i16("effectB");
    e.exp = r.i16("exp");
    e.dropItem = r.i16("dropItem");
    r.end();
    if (checkValues) refuseFaults(path, r.line(), i, e);
  }
}

// A name is shown in windows and written into save files: a control
// character (a NUL among them) would cut it short or break its line.
void checkName(const std::string& name, const char* thing, std::vector<std::string>& faults) {
  if (name.empty()) faults.push_back(std::string("the ") + thing + " has no name");
  for (unsigned char c : name) {
    if (c < 0x20 || c == 0x7F) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "0x%02X", c);
      faults.push_back("the name holds the control character " + std::string(hex));
      return;
    }
  }
}

void notNegative(const char* field, std::int64_t v, std::vector<std::string>& faults) {
  if (v < 0) faults.push_back(std::string(field) + " " + show(v) + " is negative");
}

void attack(const char* which, std::int64_t power, std::int64_t speed, std::int64_t effect,
            std::vector<std::string>& faults) {
  notNegative((std::string("power") + which).c_str(), power, faults);
  if (speed < 1) {
    faults.push_back(std::string("speed") + which + " " + show(speed) +
                     " must be at least 1 (the turn timer divides by it)");
  }
  if (effect < 1 || effect > kEnemyEffects) {
    faults.push_back(std::string("effect") + which + " " + show(effect) + " is not an effect 1.." +
                     show(kEnemyEffects));
  }
}

}  // namespace

std::vector<std::string> recordFaults(const WeaponRecord& w, int row) {
  std::vector<std::string> faults;
  checkName(w.name, "weapon", faults);
  if (w.reach < 0) faults.push_back("reach " + show(w.reach) + " can never reach an enemy");
  notNegative("price", w.price, faults);
  notNegative("attack", w.attack, faults);
  if (w.accuracy < 1 || w.accuracy > 100) {
    faults.push_back("accuracy " + show(w.accuracy) + " is not a percentage 1..100");
  }
  notNegative("delay", w.delay, faults);
  if (row > kLastBlade) {
    if (w.kind < 1 || w.kind > 4) {
      faults.push_back("gun kind " + show(w.kind) + " is not 1..4 (the battle cannot fire it)");
    }
    if (w.magazine < 1) faults.push_back("magazine " + show(w.magazine) + " holds no rounds");
  }
  return faults;
}

std::vector<std::string> recordFaults(const ItemRecord& it, int row) {
  std::vector<std::string> faults;
  checkName(it.name, "item", faults);
  // A usable item may hurt (its effect is clamped), but treasure sold at the
  // home base must not take the money below nothing.
  if (row >= 7 && row <= 9) notNegative("amount", it.amount, faults);
  return faults;
}

std::vector<std::string> recordFaults(const EnemyRecord& e, int) {
  std::vector<std::string> faults;
  checkName(e.name, "enemy", faults);
  if (e.kind < 0 || e.kind > 3) {
    faults.push_back("kind " + show(e.kind) + " is not an enemy class 0..3");
  }
  if (e.hp < 1) faults.push_back("hp " + show(e.hp) + " leaves the enemy dead from the start");
  if (e.cellWidth < 1 || e.cellWidth > kBattleWidth || e.cellHeight < 1 ||
      e.cellHeight > kBattleHeight) {
    faults.push_back("frame size " + show(e.cellWidth) + "x" + show(e.cellHeight) +
                     " does not fit the " + show(kBattleWidth) + "x" + show(kBattleHeight) +
                     " battle field");
  }
  if (e.frames < kStandardFrames) {
    faults.push_back("frames " + show(e.frames) + " but its attacks draw " + show(kStandardFrames) +
                     " frames");
  }
  notNegative("defense", e.defense, faults);
  attack("A", e.powerA, e.speedA, e.effectA, faults);
  // Attack B is chosen only when it has a power.
  if (e.powerB != 0) attack("B", e.powerB, e.speedB, e.effectB, faults);
  notNegative("exp", e.exp, faults);
  notNegative("dropItem", e.dropItem, faults);
  return faults;
}

Tables readTables(const TableFiles& files) {
  Tables t;
  readWeapons(files.weapons, files.weaponRows, files.checkValues, t.WeaponTable);
  readItems(files.items, files.itemRows, files.checkValues, t.ItemTable);
  readEnemies(files.enemies, files.enemyRows, files.checkValues, t.EnemyTable);
  return t;
}

}  // namespace morak
