// The map plan reader of the content builder: a drawn plan becomes exactly
// the lines the game reads, and every fault in a plan is reported at its
// line and column.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "build_io.h"
#include "maps_plan.h"

namespace build {
namespace {

// A plan of solid rock that a test carves; rows start on line 3.
class PlanText {
 public:
  static constexpr int kFirstRowLine = 3;

  // 81 rows of 101 characters give 40 by 50 cells: each cell sits at an odd index (2*40+1 = 81,
  // 2*50+1 = 101), and the even indices between cells hold walls. Everything starts as '#', solid
  // rock.
  PlanText() : rows_(81, std::string(101, '#')) {}

  // Cell r,c is at row 2r+1, index 2c+1. For example, cell(2,3) lands on row 5, index 7, which the
  // parser reports as line kRow + 5, column 8.
  void cell(int r, int c, char mark) { rows_[2 * r + 1][2 * c + 1] = mark; }
  // The wall between columns c and c+1 is at index 2c+2, so wallEast(0,0) touches row 1, index 2,
  // reported as column 3.
  void wallEast(int r, int c, char w) { rows_[2 * r + 1][2 * c + 2] = w; }
  // The wall below row r is on row 2r+2, in the cell's own column.
  void wallSouth(int r, int c, char w) { rows_[2 * r + 2][2 * c + 1] = w; }
  std::string& row(int y) { return rows_[y]; }
  void entry(const std::string& line) { entries_.push_back(line); }

  std::string text() const {
    std::string t = "; a test plan\n[plan]\n";
    for (const std::string& r : rows_) t += r + "\n";
    t += "[cells]\n";
    for (const std::string& e : entries_) t += e + "\n";
    return t;
  }

 private:
  std::vector<std::string> rows_;
  std::vector<std::string> entries_;
};

// Splits on '\n' only. Text after the last newline is dropped, and empty text gives no lines.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1) {
    out.push_back(text.substr(start, nl - start));
  }
  return out;
}

// Two rooms of the top-left corner: 0,0 and 0,1 open to each other, a door
// below 0,0, a wall of darkness below 0,1.
PlanText tinyPlan() {
  PlanText p;
  p.cell(0, 0, '.');
  p.cell(0, 1, 'c');
  p.cell(1, 0, 'f');
  p.cell(1, 1, 'b');
  p.wallEast(0, 0, ' ');
  p.wallSouth(0, 0, 'A');
  p.wallSouth(0, 1, '~');
  p.wallEast(1, 0, '|');
  p.entry("0,1 object=3 show=NE script=12 trigger=1   ; a chest against the wall");
  p.entry("1,0 object=101");
  return p;
}

TEST(MapPlanTest, TinyPlanGivesTheGameLines) {
  const MapPlan plan = parseMapPlan(tinyPlan().text(), "tiny.txt");
  const auto map = lines(mapFileLines(plan));
  const auto items = lines(itemListLines(plan));
  ASSERT_EQ(map.size(), 2000u);
  ASSERT_EQ(items.size(), 2000u);
  // wallN wallE wallS wallW ceilCode floorCode
  EXPECT_EQ(map[0], "101100");
  EXPECT_EQ(map[1], "112010");
  EXPECT_EQ(map[50], "111101");
  EXPECT_EQ(map[51], "211111");
  EXPECT_EQ(map[2], "111100");
  EXPECT_EQ(map[1999], "111100");
  // four facing flags, object, script, trigger
  EXPECT_EQ(items[1], "11000030121");
  EXPECT_EQ(items[50], "00001010000");
  EXPECT_EQ(items[0], "00000000000");
  // Doors are keyed by their drawn mark. cellA and cellB are the indices of the two cells the door
  // joins, here 0 and 50.
  ASSERT_EQ(plan.doors.count('A'), 1u);
  EXPECT_EQ(plan.doors.at('A').cellA, 0);
  EXPECT_EQ(plan.doors.at('A').cellB, 50);
}

TEST(MapPlanTest, RowsMayCarryCommentsAndTheFileABom) {
  PlanText p = tinyPlan();
  p.row(1) += "   ; row 0";
  // The three-byte prefix and the text after ';' on row 1 must both be skipped, leaving row 0
  // parsed as before.
  const MapPlan plan = parseMapPlan("\xEF\xBB\xBF" + p.text(), "tiny.txt");
  EXPECT_EQ(lines(mapFileLines(plan))[1], "112010");
}

// spoil changes the tiny plan. line and column are the 1-based place the message must start with,
// and what is a piece the message must contain.
struct FaultCase {
  const char* name;
  void (*spoil)(PlanText&);
  int line;
  int column;
  const char* what;
};

class MapPlanFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(MapPlanFaultTest, IsReportedAtItsLineAndColumn) {
  const FaultCase& c = GetParam();
  PlanText p = tinyPlan();
  c.spoil(p);
  try {
    parseMapPlan(p.text(), "m.txt");
    FAIL() << "no error for " << c.name;
  } catch (const BuildError& e) {
    const std::string where =
        "m.txt:" + std::to_string(c.line) + ":" + std::to_string(c.column) + ": ";
    // rfind at position 0 only matches a prefix, so the place must open the message.
    EXPECT_EQ(std::string(e.what()).rfind(where, 0), 0u) << e.what();
    EXPECT_NE(std::string(e.what()).find(c.what), std::string::npos) << e.what();
  }
}

constexpr int kRow = PlanText::kFirstRowLine;
// Line of the first entry: the 81 rows, then "[cells]".
constexpr int kEntry = kRow + 82;

// Columns are the 0-based index plus one. "text after a row" appends " x" after index 100, so the
// fault is the 'x' at index 102, column 103. "ragged row" leaves 100 characters and is reported at
// column 101.
INSTANTIATE_TEST_SUITE_P(
    Faults, MapPlanFaultTest,
    ::testing::Values(
        FaultCase{"bad cell mark", [](PlanText& p) { p.cell(2, 3, 'x'); }, kRow + 5, 8,
                  "cannot stand for a cell"},
        FaultCase{"bad wall", [](PlanText& p) { p.wallEast(0, 0, '='); }, kRow + 1, 3,
                  "between columns"},
        FaultCase{"dash between columns", [](PlanText& p) { p.wallEast(0, 0, '-'); }, kRow + 1, 3,
                  "'-'"},
        FaultCase{"ragged row", [](PlanText& p) { p.row(6).pop_back(); }, kRow + 6, 101,
                  "needs 101"},
        FaultCase{"text after a row", [](PlanText& p) { p.row(6) += " x"; }, kRow + 6, 103,
                  "after the end"},
        FaultCase{"wide character", [](PlanText& p) { p.row(4).replace(10, 1, "\xE3\x83\xBC"); },
                  kRow + 4, 11, "not a plan character"},
        FaultCase{"missing rows", [](PlanText& p) { p.row(80) = "[cells]"; }, kRow + 80, 8,
                  "needs 101"},
        FaultCase{"open border", [](PlanText& p) { p.row(0)[3] = ' '; }, kRow, 4, "border"},
        FaultCase{"open rock", [](PlanText& p) { p.wallEast(5, 5, ' '); }, kRow + 11, 13,
                  "solid cell 5,5"},
        FaultCase{"door twice", [](PlanText& p) { p.wallEast(1, 0, 'A'); }, kRow + 3, 3,
                  "drawn twice"},
        FaultCase{"door on the border", [](PlanText& p) { p.row(0)[1] = 'B'; }, kRow, 2, "border"},
        FaultCase{"entry off the map", [](PlanText& p) { p.entry("40,0 object=3"); }, kEntry + 2, 1,
                  "outside"},
        FaultCase{"entry twice", [](PlanText& p) { p.entry("  0,1 script=5"); }, kEntry + 2, 3,
                  "already described on line 85"},
        FaultCase{"entry in rock", [](PlanText& p) { p.entry("7,7 script=5"); }, kEntry + 2, 1,
                  "solid rock"},
        FaultCase{"unknown key", [](PlanText& p) { p.entry("1,1 colour=3"); }, kEntry + 2, 5,
                  "unknown key"},
        FaultCase{"big number", [](PlanText& p) { p.entry("1,1 script=1000"); }, kEntry + 2, 12,
                  "0..999"},
        FaultCase{"bad facing", [](PlanText& p) { p.entry("1,1 object=3 show=NX"); }, kEntry + 2,
                  20, "each at most once"},
        FaultCase{"show without object", [](PlanText& p) { p.entry("1,1 show=N"); }, kEntry + 2, 1,
                  "without an object"},
        FaultCase{"bump without script", [](PlanText& p) { p.entry("1,1 trigger=1"); }, kEntry + 2,
                  1, "without a script"}),
    [](const ::testing::TestParamInfo<FaultCase>& info) {
      // Test names may hold only letters, digits and underscores, so each space in the case name
      // becomes '_'.
      std::string n = info.param.name;
      for (char& ch : n) {
        if (ch == ' ') ch = '_';
      }
      return n;
    });

TEST(MapPlanTest, AFileWithoutAPlanSaysSo) {
  try {
    parseMapPlan("; only a comment\n", "empty.txt");
    FAIL();
  } catch (const BuildError& e) {
    EXPECT_NE(std::string(e.what()).find("empty.txt:2:1: the file has no [plan]"),
              std::string::npos)
        << e.what();
  }
}

}  // namespace
}  // namespace build
