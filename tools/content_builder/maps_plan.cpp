/*
 * Parses a drawn map plan into a MapPlan, which holds one MapCell and one CellEvent per used cell,
 * and formats both lists as the lines of the map file and the item list. PlanReader walks the
 * lines once as a small state machine: comments, then "[plan]", then exactly kRows drawn rows,
 * then "[cells]" and one entry per cell. The drawn rows are kept in grid_. As soon as the last row
 * arrives, they are turned into walls, ceilings, floors and door marks, so entries read later can
 * check the grid. The first fault throws BuildError with its line and character column.
 */
#include "maps_plan.h"

#include <optional>

#include "build_io.h"
#include "field/map_files.h"
#include "platform/text_file.h"

namespace build {
namespace {

// Cells sit at odd positions with a wall or corner line on each side, hence 2n+1. With the plan's
// 40 rows that gives 81.
constexpr int kRows = 2 * morak::kMapHeight + 1;    // 81
constexpr int kColumns = 2 * morak::kMapWidth + 1;  // 101

// A line split into characters (UTF-8 sequences), so that columns count
// characters the way an editor shows them.
std::vector<std::string> characters(const std::string& line) {
  // A new character starts at every byte that is not a UTF-8 continuation byte (10xxxxxx). A
  // continuation byte at the very start also opens one, so out.back() always has an element. For
  // example, "aé" gives "a" and then the two bytes of é together.
  std::vector<std::string> out;
  for (unsigned char b : line) {
    if ((b & 0xC0) != 0x80 || out.empty()) out.emplace_back();
    out.back() += static_cast<char>(b);
  }
  return out;
}

// Strips only spaces and tabs. A line of blanks gives an empty string.
std::string trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

bool isBlankOrComment(const std::string& line) {
  const std::string t = trim(line);
  return t.empty() || t[0] == ';';
}

// Holds the state of one parse. grid_ and entryLines_ are never cleared, so each reader serves a
// single read.
class PlanReader {
 public:
  explicit PlanReader(const std::string& shownName) : name_(shownName) {}

  MapPlan read(const std::vector<std::string>& lines);

 private:
  [[noreturn]] void fail(int line, int column, const std::string& what) const {
    throw BuildError(name_ + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " +
                     what);
  }

  void readRow(const std::string& text, int lineNo);
  void buildCells(MapPlan& plan);
  int wallAt(int y, int x, MapPlan& plan);
  void readEntry(const std::string& text, int lineNo, MapPlan& plan);

  // Refers to the caller's string, so the reader must not outlive the name it was given.
  const std::string& name_;
  std::vector<std::string> grid_;  // plan rows, one ASCII character each
  // File line of plan row 0, so plan row y is file line firstRowLine_ + y.
  int firstRowLine_ = 0;
  // Keyed by cell index row * width + column, the same index used for cells and events.
  std::map<int, int> entryLines_;  // cell -> line of its entry
};

// Keeps the first kColumns characters, each a single printable ASCII byte. A short row fails, and
// after the row only blanks and a ';' comment may follow. Because of this, every grid_ row is
// exactly kColumns long, which wallAt and buildCells rely on when they index without checks.
void PlanReader::readRow(const std::string& text, int lineNo) {
  const std::vector<std::string> chars = characters(text);
  std::string row;
  for (std::size_t i = 0; i < chars.size() && i < kColumns; ++i) {
    const std::string& ch = chars[i];
    if (ch.size() != 1 || static_cast<unsigned char>(ch[0]) < 0x20 ||
        static_cast<unsigned char>(ch[0]) > 0x7E) {
      fail(lineNo, static_cast<int>(i) + 1, "\"" + ch + "\" is not a plan character");
    }
    row += ch;
  }
  // A row of 100 characters fails at column 101, where the missing character belongs.
  if (chars.size() < kColumns) {
    fail(lineNo, static_cast<int>(chars.size()) + 1,
         "the plan row has " + std::to_string(chars.size()) + " characters; every row needs " +
             std::to_string(kColumns));
  }
  for (std::size_t i = kColumns; i < chars.size(); ++i) {
    if (chars[i] == ";") break;
    if (chars[i] != " " && chars[i] != "\t") {
      fail(lineNo, static_cast<int>(i) + 1,
           "\"" + chars[i] + "\" after the end of the plan row (a comment starts with ';')");
    }
  }
  grid_.push_back(row);
}

// The value of the wall drawn at plan position (y, x); remembers doors.
int PlanReader::wallAt(int y, int x, MapPlan& plan) {
  const char ch = grid_[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
  // Walls on even rows separate a cell from the one below it. Walls on odd rows separate
  // neighbours in the same row. The border is the top and bottom rows for the first kind and the
  // outer columns for the second.
  const bool betweenRows = y % 2 == 0;
  const bool border = betweenRows ? (y == 0 || y == kRows - 1) : (x == 0 || x == kColumns - 1);
  const int line = firstRowLine_ + y;
  int value = -1;
  if (ch == ' ') value = 0;
  if (ch == '#' || ch == (betweenRows ? '-' : '|')) value = 1;
  if (ch == '~') value = 2;
  if (ch >= 'A' && ch <= 'Z') {
    if (border)
      fail(line, x + 1, std::string("door ") + ch + " lies on the border and leads nowhere");
    value = 1;
    // Between rows, y=2, x=3 lies under cell (0,1): a = 0*W + 1 = 1 and b = 1 + W. Between
    // columns, y=1, x=2 lies between (0,0) and (0,1): a = 0 + 1 - 1 = 0 and b = 1.
    const int a = betweenRows ? (y / 2 - 1) * morak::kMapWidth + (x - 1) / 2
                              : (y - 1) / 2 * morak::kMapWidth + x / 2 - 1;
    const int b = betweenRows ? a + morak::kMapWidth : a + 1;
    // emplace keeps the first mark when a letter repeats, so the message can point back to where
    // it was first drawn.
    const auto [it, fresh] = plan.doors.emplace(ch, DoorMark{a, b, line, x + 1});
    if (!fresh) {
      fail(line, x + 1,
           std::string("door ") + ch + " is drawn twice (first on line " +
               std::to_string(it->second.line) + ", column " + std::to_string(it->second.column) +
               ")");
    }
  }
  if (value < 0) {
    fail(line, x + 1,
         std::string("'") + ch + "' cannot stand for a wall " +
             (betweenRows ? "between rows (use ' ', '-', '#', '~' or a door letter A..Z)"
                          : "between columns (use ' ', '|', '#', '~' or a door letter A..Z)"));
  }
  if (border && value == 0) fail(line, x + 1, "the border of the map is open here");
  return value;
}

// The first pass checks every plan position and stores the value of each wall position in walls.
// The second pass copies those values into the four sides of each cell. A wall is stored once, so
// the south side of one cell and the north side of the cell below read the same entry. A solid '#'
// cell must have all four sides nonzero.
void PlanReader::buildCells(MapPlan& plan) {
  // Every position in reading order, so the first fault reported is the
  // first one an editor shows.
  std::vector<std::vector<int>> walls(kRows, std::vector<int>(kColumns, 0));
  for (int y = 0; y < kRows; ++y) {
    for (int x = 0; x < kColumns; ++x) {
      const char ch = grid_[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
      const int line = firstRowLine_ + y;
      // A position with both coordinates even is a corner, which is checked but not stored. Both
      // odd is a cell. Mixed is a wall.
      if (y % 2 == 0 && x % 2 == 0) {
        if (ch != '+' && ch != '-' && ch != '|' && ch != '#' && ch != ' ') {
          fail(line, x + 1,
               std::string("'") + ch + "' cannot stand for a corner (use + - | # or ' ')");
        }
      } else if (y % 2 == 1 && x % 2 == 1) {
        if (ch != '.' && ch != 'c' && ch != 'f' && ch != 'b' && ch != '#') {
          fail(line, x + 1,
               std::string("'") + ch +
                   "' cannot stand for a cell (use . c f b or # for solid rock)");
        }
      } else {
        walls[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = wallAt(y, x, plan);
      }
    }
  }
  for (int r = 0; r < morak::kMapHeight; ++r) {
    for (int c = 0; c < morak::kMapWidth; ++c) {
      const std::size_t y = static_cast<std::size_t>(2 * r + 1),
                        x = static_cast<std::size_t>(2 * c + 1);
      const char mark = grid_[y][x];
      morak::MapCell& cell = plan.cells[static_cast<std::size_t>(r * morak::kMapWidth + c)];
      cell.wallN = walls[y - 1][x];
      cell.wallS = walls[y + 1][x];
      cell.wallW = walls[y][x - 1];
      cell.wallE = walls[y][x + 1];
      // 'b' sets both codes. '.' and '#' leave both at 0.
      cell.ceilCode = mark == 'c' || mark == 'b' ? 1 : 0;
      cell.floorCode = mark == 'f' || mark == 'b' ? 1 : 0;
      if (mark != '#') continue;
      // Listed as N, W, E, S, which is reading order, so the first open side reported is the
      // earliest one in the file.
      const std::pair<std::size_t, std::size_t> sides[] = {
          {y - 1, x}, {y, x - 1}, {y, x + 1}, {y + 1, x}};
      for (const auto& [sy, sx] : sides) {
        if (walls[sy][sx] == 0) {
          fail(firstRowLine_ + static_cast<int>(sy), static_cast<int>(sx) + 1,
               "open wall beside the solid cell " + std::to_string(r) + "," + std::to_string(c));
        }
      }
    }
  }
}

// Accepts one to four decimal digits and nothing else, so signs, blanks and overflow cannot occur.
// "0042" gives 42, while "" and "12345" are rejected.
std::optional<int> number(const std::string& text) {
  if (text.empty() || text.size() > 4) return std::nullopt;
  int v = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return std::nullopt;
    v = v * 10 + (ch - '0');
  }
  return v;
}

struct Token {
  std::string text;
  int column;
};

// Splits a line at blanks into words with their 1-based character columns, and stops at the first
// ';', even inside a word. For example, "3,4 object=2" gives "3,4" at column 1 and "object=2" at
// column 5.
std::vector<Token> tokens(const std::string& line) {
  const std::vector<std::string> chars = characters(line);
  std::vector<Token> out;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    if (chars[i] == ";") break;
    if (chars[i] == " " || chars[i] == "\t") continue;
    // A word starts at position 0 or right after a blank, so out.back() exists whenever a
    // character is appended.
    if (i == 0 || chars[i - 1] == " " || chars[i - 1] == "\t")
      out.push_back({"", static_cast<int>(i) + 1});
    out.back().text += chars[i];
  }
  return out;
}

void PlanReader::readEntry(const std::string& text, int lineNo, MapPlan& plan) {
  const std::vector<Token> toks = tokens(text);
  // toks is never empty here: read passes only lines whose first non-blank character is not ';'.
  const Token& at = toks.front();
  const auto comma = at.text.find(',');
  const auto row = comma == std::string::npos ? std::nullopt : number(at.text.substr(0, comma));
  const auto col = comma == std::string::npos ? std::nullopt : number(at.text.substr(comma + 1));
  // The head must be "row,column" in digits. "3,", ",4" and "a,4" all fail here.
  if (!row || !col) fail(lineNo, at.column, "\"" + at.text + "\" is not a cell (row,column)");
  if (*row >= morak::kMapHeight || *col >= morak::kMapWidth) {
    fail(lineNo, at.column, "cell " + at.text + " lies outside the 40 rows and 50 columns");
  }
  const int k = *row * morak::kMapWidth + *col;
  if (const auto seen = entryLines_.find(k); seen != entryLines_.end()) {
    fail(lineNo, at.column,
         "cell " + at.text + " is already described on line " + std::to_string(seen->second));
  }
  entryLines_[k] = lineNo;
  // Entries are read only after buildCells, so grid_ is complete when this check runs.
  if (grid_[static_cast<std::size_t>(2 * *row + 1)][static_cast<std::size_t>(2 * *col + 1)] ==
      '#') {
    fail(lineNo, at.column, "cell " + at.text + " is solid rock in the plan");
  }

  // Repeated keys on one line are allowed. The last object, script or trigger value wins, and show
  // facings add up, each facing at most once.
  morak::CellEvent& e = plan.events[static_cast<std::size_t>(k)];
  bool shown = false, triggered = false;
  for (std::size_t i = 1; i < toks.size(); ++i) {
    const Token& t = toks[i];
    const auto eq = t.text.find('=');
    const std::string key = t.text.substr(0, eq);
    const std::string value = eq == std::string::npos ? "" : t.text.substr(eq + 1);
    // Points past "key=" so that value errors name the value's first character.
    const int valueColumn = t.column + static_cast<int>(key.size()) + 1;
    if (eq == std::string::npos) fail(lineNo, t.column, "\"" + t.text + "\" is not key=value");
    if (key == "object" || key == "script") {
      const auto v = number(value);
      if (!v || *v > 999)
        fail(lineNo, valueColumn, key + " needs a number 0..999, not \"" + value + "\"");
      (key == "object" ? e.object : e.script) = *v;
    } else if (key == "trigger") {
      if (value != "0" && value != "1")
        fail(lineNo, valueColumn, "trigger is 0 (step) or 1 (bump), not \"" + value + "\"");
      // value is "0" or "1" here, so subtracting '0' gives 0 or 1.
      e.trigger = value[0] - '0';
      triggered = true;
    } else if (key == "show") {
      shown = true;
      // "-" counts as a show without setting any facing, so it still needs an object.
      if (value == "-") continue;
      if (value.empty()) fail(lineNo, valueColumn, "show needs facings (N E S W) or -");
      for (std::size_t j = 0; j < value.size(); ++j) {
        const std::string facings = "NESW";
        const auto f = facings.find(value[j]);
        // The flags are in "NESW" order so that f indexes them directly. A repeated letter finds
        // its flag already at 1.
        morak::Int16* flag[] = {&e.showN, &e.showE, &e.showS, &e.showW};
        if (f == std::string::npos || *flag[f] == 1) {
          fail(lineNo, valueColumn + static_cast<int>(j),
               "show takes N, E, S and W, each at most once");
        }
        *flag[f] = 1;
      }
    } else {
      fail(lineNo, t.column, "unknown key \"" + key + "\" (object, show, script, trigger)");
    }
  }
  // These checks run after all the keys are read, so the order of keys on the line does not
  // matter.
  if (shown && e.object == 0) fail(lineNo, at.column, "show without an object");
  if (triggered && e.trigger == 1 && e.script == 0)
    fail(lineNo, at.column, "trigger 1 without a script");
}

// Inside the plan, blank and comment lines are taken as rows too, so the 81 rows must be
// consecutive lines. A file that ends after the plan without "[cells]" gives a plan with no
// events.
MapPlan PlanReader::read(const std::vector<std::string>& lines) {
  MapPlan plan;
  plan.cells.assign(morak::kMapCellsUsed, morak::MapCell{});
  plan.events.assign(morak::kMapCellsUsed, morak::CellEvent{});
  // Before becomes Plan at "[plan]". Plan becomes AfterPlan after kRows rows. AfterPlan becomes
  // Cells at "[cells]".
  enum class Part { Before, Plan, AfterPlan, Cells } part = Part::Before;
  const int count = static_cast<int>(lines.size());
  for (int i = 0; i < count; ++i) {
    const std::string& text = lines[static_cast<std::size_t>(i)];
    const int lineNo = i + 1;
    if (part == Part::Plan) {
      readRow(text, lineNo);
      if (static_cast<int>(grid_.size()) == kRows) {
        buildCells(plan);
        part = Part::AfterPlan;
      }
      continue;
    }
    if (isBlankOrComment(text)) continue;
    const std::string t = trim(text);
    if (part == Part::Before) {
      if (t != "[plan]") fail(lineNo, 1, "expected [plan] before anything but comments");
      part = Part::Plan;
      firstRowLine_ = lineNo + 1;
    } else if (part == Part::AfterPlan) {
      if (t != "[cells]") fail(lineNo, 1, "expected [cells] after the plan");
      part = Part::Cells;
    } else {
      readEntry(text, lineNo, plan);
    }
  }
  // Faults at the end of the file are reported at the line after the last one.
  if (part == Part::Before) fail(count + 1, 1, "the file has no [plan]");
  if (part == Part::Plan) {
    fail(count + 1, 1,
         "the plan ends after " + std::to_string(grid_.size()) + " rows; it needs " +
             std::to_string(kRows));
  }
  return plan;
}

}  // namespace

MapPlan parseMapPlan(const std::string& utf8Text, const std::string& shownName) {
  std::string text = utf8Text;
  // A leading UTF-8 byte order mark is dropped so that it is not read as text before "[plan]".
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  // The temporary reader lasts until the end of this full expression, so the name it refers to
  // stays valid for the whole read.
  return PlanReader(shownName).read(plat::splitLines(text));
}

std::string mapFileLines(const MapPlan& plan) {
  std::string out;
  // One line per cell in index order, so the line number in the output matches the cell index plus
  // one.
  for (const morak::MapCell& c : plan.cells) out += morak::formatMapLine(c) + "\n";
  return out;
}

std::string itemListLines(const MapPlan& plan) {
  std::string out;
  for (const morak::CellEvent& e : plan.events) out += morak::formatItemLine(e) + "\n";
  return out;
}

}  // namespace build
