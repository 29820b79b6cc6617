/*
 * Checks one script line against its command. A LineCheck is built for each line and run()
 * dispatches on the first character. Most handlers read fixed-position fields through fields(),
 * which takes positions and widths from the script table and can narrow the ranges. Problems go to
 * the shared ScriptContext, and a `J` also leaves a ProgressLine there for the home-base check.
 * Named files are looked up in the data folder. When the tables parsed, they are used to confirm
 * that items, weapons and enemies have names.
 */
#include "data/script_line_check.h"

#include "data/script_flow.h"
#include "events/run_event.h"
#include "events/script_format.h"
#include "platform/text_codec.h"

namespace morak {
namespace {

constexpr int kLastCell = 1999;
constexpr int kLastFlag = 999;
constexpr int kLastItem = 50;
constexpr int kLongestPause = 32;  // seconds; the timer's milliseconds are 16-bit
// Nine enemy slots of two digits each.
constexpr int kFormationDigits = 18;

// A field of the command's line as the script table has it, with the range
// the checker holds it to where that is narrower than what the game accepts.
struct Field {
  const char* name;
  int min = 0, max = -1;  // max < min: the table's own range
};

// Built for a single line and dropped after run(); it keeps references to the caller's file name
// and line.
class LineCheck {
 public:
  LineCheck(ScriptContext& c, const std::string& file, int lineNo, const std::string& line,
            unsigned levels)
      : c_(c),
        file_(file),
        lineNo_(lineNo),
        line_(line),
        levels_(levels),
        side_(c.folder.edition().side()) {}

  void run();

 private:
  void report(const std::string& what) { c_.problems.add(file_, lineNo_, what); }
  // Reads the fields; reports each broken one. Nothing when any is broken.
  std::optional<std::vector<int>> fields(std::initializer_list<Field> list);
  // True when any walk reads the line inside a block, even if another walk reaches it at the top
  // level.
  bool nested() const { return (levels_ & (kRunsAtLevel2 | kRunsAtLevel3)) != 0; }
  // The caller passes only lines that start with a command character, so line_[0] exists.
  std::string command() const { return std::string(1, line_[0]); }
  void needFile(const std::string& name, const std::string& what);

  void message();
  void portrait();
  void twoCharacterPicture(const char* base, const char* what);
  void stillPicture();
  void sound();
  void pause();
  void formation();
  void cellEvent();
  void item(bool announced);
  void weapon();
  void progress();
  void chain();
  void warp();

  ScriptContext& c_;
  const std::string& file_;
  int lineNo_;
  const std::string& line_;
  unsigned levels_;
  bool side_;
};

// Returns the values in the order of `list`, so handlers index them by position; in cellEvent,
// index 6 is the script.
std::optional<std::vector<int>> LineCheck::fields(std::initializer_list<Field> list) {
  std::vector<int> values;
  bool ok = true;
  const ScriptCommand* spec = scriptCommand(line_[0]);
  for (const Field& want : list) {
    const ScriptField* field = spec ? scriptField(*spec, want.name) : nullptr;
    if (!field) continue;
    ScriptField f = *field;
    // The default max of -1 is below min, which keeps the table's own range.
    if (want.max >= want.min) {
      f.min = want.min;
      f.max = want.max;
    }
    const auto v = digitsAt(line_, f.pos, f.len);
    // A 4-character field at position 2 shows as "(position 2..5)"; a 1-character field shows only
    // its position.
    const std::string where = command() + " " + f.name + " (position " + std::to_string(f.pos) +
                              (f.len > 1 ? ".." + std::to_string(f.pos + f.len - 1) : "") + ")";
    if (!v) {
      const std::string written = plat::utf8Substr(line_, static_cast<std::size_t>(f.pos - 1),
                                                   static_cast<std::size_t>(f.len));
      report(where + ": \"" + written + "\" is not " + std::to_string(f.len) +
             (f.len > 1 ? " digits" : " digit"));
      ok = false;
    } else if (*v < f.min || *v > f.max) {
      report(where + ": " + std::to_string(*v) + " is not " + std::to_string(f.min) + ".." +
             std::to_string(f.max));
      ok = false;
    }
    // A broken field still takes a slot as 0, so every field is checked and reported before
    // nothing is returned.
    values.push_back(v.value_or(0));
  }
  if (!ok) return std::nullopt;
  return values;
}

void LineCheck::needFile(const std::string& name, const std::string& what) {
  if (!c_.folder.exists(name)) report(what + " " + name + " does not exist");
}

// `2`, `4`, `6`, `A` and `K` need only their fields checked. `3` never gets here, because
// checkOneScript skips it.
void LineCheck::run() {
  switch (line_[0]) {
    case '0':
    case '1':
      message();
      break;
    case '2':
      fields({{"flag", 0, kLastFlag},
              {"value", 0, 9},
              {"then-count", 0, 99},
              {"else-count", 0, 99},
              {"skip-count", 0, 99}});
      break;
    case '4':
      fields({{"cell", 0, kLastCell},
              {"wallN", 0, 9},
              {"wallE", 0, 9},
              {"wallS", 0, 9},
              {"wallW", 0, 9},
              {"ceiling", 0, 9},
              {"floor", 0, 9}});
      break;
    case '5':
      cellEvent();
      break;
    case '6':
      fields({{"flag", 0, kLastFlag}, {"value", 0, 9}});
      break;
    case '7':
    case '9':
      item(line_[0] == '9');
      break;
    case 'A':
      fields({{"cell", 0, kLastCell}, {"facing", 0, 3}});
      break;
    case 'Z':
      warp();
      break;
    case 'C':
      portrait();
      break;
    case 'D':
      twoCharacterPicture("v", "overlay");
      break;
    case 'G':
      twoCharacterPicture("b", "view picture");
      break;
    case 'H':
      stillPicture();
      break;
    case 'E':
      sound();
      break;
    case 'F':
      pause();
      break;
    case 'I':
      chain();
      break;
    case 'J':
      progress();
      break;
    case 'K':
      fields({{"member", 1, 3}, {"value", 0, 1}});
      break;
    case 'L':
      formation();
      break;
    case 'M':
      weapon();
      break;
    default:
      break;  // 8, B and Y take no fields
  }
}

void LineCheck::message() {
  // Only the top level turns "\" into a line break; in a block it shows as is.
  if (nested() && line_.find('\\') != std::string::npos) {
    c_.problems.warn(file_, lineNo_,
                     "\"\\\" inside a block is shown as it is, not as a line break");
  }
}

void LineCheck::cellEvent() {
  const auto v = fields({{"cell", 0, kLastCell},
                         {"north", 0, 9},
                         {"east", 0, 9},
                         {"south", 0, 9},
                         {"west", 0, 9},
                         {"object", 0, 999},
                         {"script", 0, 999},
                         {"trigger", 0, 9}});
  // Script 0 puts no script on the cell, so there is nothing more to check.
  if (!v || (*v)[6] == 0) return;
  const int script = (*v)[6], trigger = (*v)[7];
  // Trigger values above 1 are errors, not warnings.
  if (trigger > 1) {
    report("5 trigger " + std::to_string(trigger) + " never runs script " + std::to_string(script) +
           " (0 runs it on stepping in, 1 on bumping a wall)");
  }
  // Cell scripts are always looked up in family 0.
  needFile(scriptShownName(c_.folder, script, 0),
           "5 puts script " + std::to_string(script) + " on the cell, but");
}

void LineCheck::item(bool announced) {
  // `9` needs a count of at least 1. `7` allows 0 and reads a sign field as well.
  const auto v = announced ? fields({{"item", 1, kLastItem}, {"count", 1, 9}})
                           : fields({{"item", 1, kLastItem}, {"count", 0, 9}, {"sign", 0, 1}});
  // Only `9` shows the item's name; `7` may count an item that has no row,
  // as the laboratory key (item 13) is counted and never named.
  if (!v || !c_.tables || !announced) return;
  const int n = (*v)[0];
  if (c_.tables->ItemTable[n].name.empty()) {
    report(command() + " item " + std::to_string(n) + " is not in the item table");
  }
}

void LineCheck::weapon() {
  // The upper bound comes from the edition's weaponRows.
  const auto v = fields({{"weapon", 1, c_.folder.edition().weaponRows}});
  if (v && c_.tables && c_.tables->WeaponTable[(*v)[0]].name.empty()) {
    report("M weapon " + std::to_string((*v)[0]) + " is not in the weapon table");
  }
}

void LineCheck::warp() {
  const auto v = fields({{"cell", 0, kLastCell}, {"facing", 0, 3}, {"map", 1, 6}});
  if (!v) return;
  // Map 3 becomes "map03.dat"; the 1..6 range keeps the map number to one digit.
  const std::string map = "map0" + std::to_string((*v)[2]) + ".dat";
  needFile(c_.folder.name("dat2", map), "Z warps to map " + std::to_string((*v)[2]) + ", but");
}

void LineCheck::portrait() {
  // "C0" takes the portrait away and needs no frame or side.
  if (digitsAt(line_, 2, 1) == 0) return;
  const auto v = fields({{"portrait", 0, 9}, {"frame", 0, 9}, {"side", 0, 9}});
  if (v && (*v)[0] != 0) {
    // Portrait 0 names no file; portrait 4 needs dat1/h4.dat.
    needFile(c_.folder.name("dat1", "h" + std::to_string((*v)[0]) + ".dat"), "the portrait");
  }
}

void LineCheck::twoCharacterPicture(const char* base, const char* what) {
  // Takes two characters (UTF-8 aware, not two bytes) from position 2.
  const std::string name = plat::utf8Substr(line_, 1, 2);
  if (plat::utf8Length(name) != 2) {
    report(command() + " needs a two-character picture name at positions 2..3");
    return;
  }
  // A `D` with "00" names no file and is not checked further.
  if (line_[0] == 'D' && name == "00") return;
  // A name with a separator or a dot is refused before any file is looked up.
  if (name.find_first_of("/\\.") != std::string::npos) {
    report(command() + " picture \"" + name + "\" is not a plain name");
    return;
  }
  // For example, `G` with "ab" needs dat1/bab.dat.
  needFile(c_.folder.name("dat1", base + name + ".dat"), std::string("the ") + what);
}

void LineCheck::stillPicture() {
  const auto v = fields({{"picture", 0, 9}, {"show", 0, 9}});
  // A show value of 0 needs no file; picture 2 with show 1 needs dat1/st2.dat.
  if (v && (*v)[1] != 0) {
    needFile(c_.folder.name("dat1", "st" + std::to_string((*v)[0]) + ".dat"), "the still picture");
  }
}

void LineCheck::sound() {
  // Everything after the command letter is the sound name.
  const std::string name = plat::utf8Substr(line_, 1, std::string::npos);
  if (name.empty()) {
    report("E names no sound");
  } else if (name.find_first_of("/\\") != std::string::npos ||
             name.find("..") != std::string::npos) {
    report("E sound \"" + name +
           "\" must name a file inside snd, without a path (the game refuses to play it)");
  } else {
    needFile("snd/" + name + ".wav", "the sound");
  }
}

void LineCheck::pause() {
  // Every character after `F` must be a digit: "F5" reads 5, "F40" is out of range, and a bare "F"
  // gives length 0 and is reported as not a number.
  const int len = static_cast<int>(plat::utf8Length(line_)) - 1;
  const auto v = len > 0 ? digitsAt(line_, 2, len) : std::nullopt;
  if (!v) {
    report("F seconds (position 2..): \"" + line_.substr(1) + "\" is not a number");
  } else if (*v < 1 || *v > kLongestPause) {
    report("F seconds: " + std::to_string(*v) + " is not 1.." + std::to_string(kLongestPause));
  }
}

void LineCheck::chain() {
  const auto v = fields({{"script", 0, 999}, {"family", 0, 9}});
  if (v) needFile(scriptShownName(c_.folder, (*v)[0], (*v)[1]), "I runs the script, but");
}

void LineCheck::progress() {
  // The upper bound of the area comes from the edition. Only a valid `J` is passed on to
  // checkReachable.
  const auto v = fields({{"area", 1, c_.folder.edition().areas}, {"step", 0, 9}});
  if (v) c_.progress.push_back(ProgressLine{file_, lineNo_, (*v)[0], (*v)[1]});
}

void LineCheck::formation() {
  const std::string code = line_.substr(1);
  const auto digits = digitsAt(line_, 2, kFormationDigits);
  // Counting characters and requiring 18 digits means `code` holds 18 ASCII digits, so indexing it
  // by byte below is sound.
  if (plat::utf8Length(code) != kFormationDigits || !digits) {
    report("L needs a formation code of " + std::to_string(kFormationDigits) + " digits, not \"" +
           code + "\"");
    return;
  }
  bool anyEnemy = false;
  for (int slot = 0; slot < kFormationDigits / 2; ++slot) {
    // Each slot is two digits; for example, a code starting "031200" puts enemy 3 in slot 1 and
    // enemy 12 in slot 2.
    const int enemy = (code[2 * slot] - '0') * 10 + (code[2 * slot + 1] - '0');
    // 00 marks an empty slot.
    if (enemy == 0) continue;
    anyEnemy = true;
    const std::string where =
        "L slot " + std::to_string(slot + 1) + ": enemy " + std::to_string(enemy);
    const int rows = c_.folder.edition().enemyRows;
    // Enemies past the edition's enemyRows are errors whether or not the tables parsed. Name
    // lookups happen only within that range.
    if (enemy > rows) {
      report(where + " is outside the enemy table (1.." + std::to_string(rows) + ")");
    } else if (c_.tables && c_.tables->EnemyTable[enemy].name.empty()) {
      report(where + " is not in the enemy table");
    }
  }
  // Reported when all nine slots are 00.
  if (!anyEnemy) report("L formation has no enemy");
}

}  // namespace

void checkScriptLine(ScriptContext& context, const std::string& file, int lineNo,
                     const std::string& line, unsigned levels) {
  LineCheck(context, file, lineNo, line, levels).run();
}

std::string scriptShownName(const DataFolder& folder, int number, int family) {
  // The file name depends on the edition's side flag as well as on the number and family.
  return folder.name("dat2", scriptFileName(number, family, folder.edition().side()));
}

}  // namespace morak
