#include <gtest/gtest.h>

#include <fstream>

#include "field/map_files.h"
#include "platform/text_file.h"
#include "support/game_harness.h"

namespace morak {
namespace {

TEST(MapLines, ParseAndFormatRoundTrip) {
  const MapCell c = parseMapLine("103219 and a comment", "m", 1);
  // "103219" parses as one digit per field, and " and a comment" is ignored.
  EXPECT_EQ(c, (MapCell{1, 0, 3, 2, 1, 9}));
  EXPECT_EQ(formatMapLine(c), "103219");
  const CellEvent e = parseItemLine("10000071231extra", "i", 1);
  // The item line splits as 1,0,0,0, then "007" as 7, "123" as 123, and a final 1.
  EXPECT_EQ(e, (CellEvent{1, 0, 0, 0, 7, 123, 1}));
  EXPECT_EQ(formatItemLine(e), "10000071231");
}

TEST(MapLines, BadLinesNameFileLineAndColumn) {
  struct Case {
    std::string line;
    bool item;
    std::string expect;
  } cases[] = {
      {"1032", false, "column 5"},
      {"10a219", false, "column 3"},
      {"10000x7123", true, "column 5"},
      {"100000712", true, "column 8"},
  };
  for (const auto& c : cases) {
    try {
      if (c.item) {
        parseItemLine(c.line, "dat2/ilist01.dat", 17);
      } else {
        parseMapLine(c.line, "dat2/map01.dat", 17);
      }
      ADD_FAILURE() << c.line << " was accepted";
    } catch (const plat::DataError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find("line 17"), std::string::npos) << what;
      EXPECT_NE(what.find(c.expect), std::string::npos) << what;
    }
  }
}

TEST(MapLines, FormatRefusesValuesThatDoNotFit) {
  // A map field holds one digit and an item field three, so 10 and 1000 cannot be written.
  EXPECT_THROW(formatMapLine(MapCell{10, 0, 0, 0, 0, 0}), RangeError);
  EXPECT_THROW(formatItemLine(CellEvent{0, 0, 0, 0, 1000, 0, 0}), RangeError);
}

TEST(MapFiles, AShortFileIsAnErrorNamingWhereItEnds) {
  test::TempDir dir;
  const std::string path = dir.path() + "/map01.dat";
  {
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; i < 1999; ++i) out << "111100\r\n";
  }
  MapArray cells;
  try {
    readMapFile(path, cells);
    FAIL();
  } catch (const plat::DataError& e) {
    EXPECT_EQ(e.line(), 2000);
  }
  // A missing file also raises DataError.
  EXPECT_THROW(readMapFile(dir.path() + "/missing.dat", cells), plat::DataError);
}

}  // namespace
}  // namespace morak
