#include "data/table_check.h"

#include <string_view>
#include <vector>

#include "platform/text_file.h"

namespace morak {
namespace {

// Spoils of the main game that become weapons instead of items.
constexpr int kSpoilShotgun = 20;
constexpr int kSpoilKnife = 21;

// The shop names the gun type by the gun's index, the battle fires it by its
// kind: they must agree or the shop describes a different gun from the one
// the hero shoots.
constexpr int kShopGunKinds[] = {1, 1, 2, 2, 3, 3, 3, 4};

struct NamedEnemy {
  std::string_view name;
  int framesUsed;  // highest sheet frame its behaviour draws, plus one
  bool picksOwnB;  // chooses attack B on its own even when powerB is 0
};

// Enemies whose behaviour is chosen by name draw more frames than the
// standard attack (frames 0..2) and some pick attack B by themselves.
constexpr NamedEnemy kMainNamed[] = {
    {"ガーディアン", 4, false}, {"悪霊", 4, true},    {"スナッチャー", 8, true},
    {"スネーク", 4, true},      {"バール", 4, false}, {"ルーファス", 4, false},
    {"警備兵", 3, false},
};
constexpr NamedEnemy kSideNamed[] = {
    {"ディック", 5, false},      {"ジミー", 4, false},         {"ビースト", 6, true},
    {"メシアXX・本体", 5, true}, {"メシアXX・右腕", 3, false}, {"メシアXX・左腕", 3, false},
};

const NamedEnemy* findNamed(const Edition& edition, const std::string& name) {
  auto search = [&](const auto& list) -> const NamedEnemy* {
    for (const auto& n : list) {
      if (n.name == name) return &n;
    }
    return nullptr;
  };
  return edition.side() ? search(kSideNamed) : search(kMainNamed);
}

// Reports one table's parse failure against the name the modder knows.
void reportDataError(const plat::DataError& e, const std::string& shownName, Problems& problems) {
  std::string what = e.field().empty() ? e.detail() : "field " + e.field() + ": " + e.detail();
  problems.add(shownName, e.line(), what);
}

// The line each record starts on, found by reading its fields as text.
std::vector<int> recordLines(const std::string& path, int fieldsPerRecord, int rows) {
  std::vector<int> lines(static_cast<std::size_t>(rows) + 1, 0);
  auto in = plat::CsvReader::open(path);
  for (int r = 1; r <= rows; ++r) {
    in.readString("record");
    lines[static_cast<std::size_t>(r)] = in.line();
    for (int f = 1; f < fieldsPerRecord; ++f) in.readString("record");
  }
  return lines;
}

// Collects the problems of one table's records, each at its record's line.
class RecordReport {
 public:
  RecordReport(std::string shownName, std::vector<int> lines, Problems& problems)
      : name_(std::move(shownName)), lines_(std::move(lines)), problems_(problems) {}
  void add(int row, const std::string& what) {
    problems_.add(name_, lines_[static_cast<std::size_t>(row)],
                  "record " + std::to_string(row) + ": " + what);
  }

 private:
  std::string name_;
  std::vector<int> lines_;
  Problems& problems_;
};

std::string show(std::int64_t v) { return std::to_string(v); }

// The faults the game refuses at load (recordFaults), then what only this
// edition's menus and battle behaviours need.
template <class Row>
void reportFaults(const Row& record, int row, RecordReport& report) {
  for (const std::string& fault : recordFaults(record, row)) report.add(row, fault);
}

void checkWeapons(const Edition& edition, const Tables& t, int rows, RecordReport& report) {
  for (int i = 1; i <= rows; ++i) {
    const WeaponRecord& w = t.WeaponTable[i];
    reportFaults(w, i, report);
    const int gunIndex = i - kLastBlade;
    if (edition.side() || gunIndex < 1 || gunIndex > 8 || w.kind < 1 || w.kind > 4) continue;
    if (w.kind != kShopGunKinds[gunIndex - 1]) {
      report.add(i, "gun kind " + show(w.kind) + " differs from the shop's type for gun " +
                        show(gunIndex) + " (kind " + show(kShopGunKinds[gunIndex - 1]) + ")");
    }
  }
}

void checkItems(const Tables& t, int rows, RecordReport& report) {
  for (int i = 1; i <= rows; ++i) reportFaults(t.ItemTable[i], i, report);
}

bool validSpoil(const Edition& edition, int itemRows, int drop) {
  if (drop == 0 || (drop >= 1 && drop <= itemRows)) return true;
  return !edition.side() && (drop == kSpoilShotgun || drop == kSpoilKnife);
}

void checkEnemies(const Edition& edition, const Tables& t, int rows, int itemRows,
                  RecordReport& report) {
  for (int i = 1; i <= rows; ++i) {
    const EnemyRecord& e = t.EnemyTable[i];
    reportFaults(e, i, report);
    const NamedEnemy* named = findNamed(edition, e.name);
    // Fewer than the standard frames is a fault of every enemy.
    if (named && e.frames >= kStandardFrames && e.frames < named->framesUsed) {
      report.add(i, "frames " + show(e.frames) + " but its attacks draw " +
                        show(named->framesUsed) + " frames");
    }
    // An enemy that chooses attack B by itself uses it even without a power.
    if (named && named->picksOwnB && e.powerB == 0) {
      if (e.speedB < 1) {
        report.add(
            i, "speedB " + show(e.speedB) + " must be at least 1 (the turn timer divides by it)");
      }
      if (e.effectB < 1 || e.effectB > kEnemyEffects) {
        report.add(i, "effectB " + show(e.effectB) + " is not an effect 1.." + show(kEnemyEffects));
      }
    }
    if (e.dropItem >= 0 && !validSpoil(edition, itemRows, e.dropItem)) {
      report.add(i, "dropItem " + show(e.dropItem) + " is neither 0 nor an item of the table" +
                        (edition.side() ? std::string() : std::string(" nor spoil 20 or 21")));
    }
  }
}

enum class Which { Weapons, Items, Enemies };

struct TableFileLayout {
  Which which;
  const char* file;
  int fields;  // per record, the closing comment included
  int rows;
};

// Reads one table alone with the game's reader, so that a broken table does
// not hide the problems of the others.
Tables readOne(const TableFileLayout& spec, const std::string& path) {
  TableFiles files;
  files.weapons = files.items = files.enemies = path;
  files.weaponRows = spec.which == Which::Weapons ? spec.rows : 0;
  files.itemRows = spec.which == Which::Items ? spec.rows : 0;
  files.enemyRows = spec.which == Which::Enemies ? spec.rows : 0;
  files.checkValues = false;
  return readTables(files);
}

}  // namespace

std::optional<Tables> checkTables(const DataFolder& folder, Problems& problems) {
  const Edition& edition = folder.edition();
  const TableFileLayout specs[] = {
      {Which::Weapons, "wdata.dat", 9, edition.weaponRows},
      {Which::Items, "idata.dat", 4, edition.itemRows},
      {Which::Enemies, "edata.dat", 18, edition.enemyRows},
  };
  Tables tables;
  bool allRead = true;
  for (const TableFileLayout& spec : specs) {
    const std::string shown = folder.name("dat2", spec.file);
    const std::string path = folder.path(shown);
    try {
      Tables one = readOne(spec, path);
      RecordReport report(shown, recordLines(path, spec.fields, spec.rows), problems);
      switch (spec.which) {
        case Which::Weapons:
          tables.WeaponTable = one.WeaponTable;
          checkWeapons(edition, one, spec.rows, report);
          break;
        case Which::Items:
          tables.ItemTable = one.ItemTable;
          checkItems(one, spec.rows, report);
          break;
        case Which::Enemies:
          tables.EnemyTable = one.EnemyTable;
          checkEnemies(edition, one, spec.rows, edition.itemRows, report);
          break;
      }
    } catch (const plat::DataError& e) {
      reportDataError(e, shown, problems);
      allRead = false;
    }
  }
  if (!allRead) return std::nullopt;
  return tables;
}

}  // namespace morak
