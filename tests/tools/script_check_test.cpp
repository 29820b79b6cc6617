// The data checker's script checks against small script folders written by
// the test: where each line runs (blocks counted as the interpreter counts
// them), its fields, the files it names and the home-base scripts the game
// reaches, each fault reported at its line.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "data/script_check.h"
#include "data/script_flow.h"
#include "platform/text_file.h"
#include "state/numbers.h"

namespace fs = std::filesystem;

namespace morak {
namespace {

class ScriptFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder of its own: the same test may run in other builds at once.
    std::string pattern = (fs::temp_directory_path() / "scriptcheck_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    for (const char* sub : {"dat1", "dat2", "snd"}) fs::create_directories(root_ / sub);
    tables_.emplace();
    for (int n = 1; n <= 12; ++n) tables_->ItemTable[n].name = "item" + std::to_string(n);
    for (int n = 1; n <= 13; ++n) tables_->WeaponTable[n].name = "weapon" + std::to_string(n);
    for (int n = 1; n <= 38; ++n) tables_->EnemyTable[n].name = "enemy" + std::to_string(n);
  }
  void TearDown() override { fs::remove_all(root_); }

  void script(const std::string& name, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    ASSERT_TRUE(plat::writeCp932FileAtomic((root_ / "dat2" / name).string(), text));
  }
  void touch(const std::string& name) { std::ofstream(root_ / name) << "x"; }

  // The home-base and shop scripts every main-game folder needs.
  void homeScripts() {
    script("ibentB011.dat", {"1ただいま。"});
    script("ibentC010.dat", {"1いらっしゃい。"});
    for (int n : {201, 202}) script("ibentC" + std::to_string(n) + ".dat", {"1毎度。"});
    for (int w = 1; w <= 13; ++w)
      script("ibentC" + std::to_string(100 + w) + ".dat", {"1いい武器だ。"});
  }

  std::vector<Problem> check(const Edition& e = mainEdition()) {
    Problems problems;
    checkScripts(DataFolder(root_.string(), e), tables_, problems);
    return problems.list();
  }

  fs::path root_;
  std::optional<Tables> tables_;
};

std::string all(const std::vector<Problem>& report) {
  std::string text;
  for (const Problem& p : report) text += "\n  " + formatProblem(p);
  return text;
}

// True when exactly one problem is at `where` ("file:line:") and holds `what`.
::testing::AssertionResult reportedOnce(const std::vector<Problem>& report,
                                        const std::string& where, const std::string& what) {
  int hits = 0;
  for (const Problem& p : report) {
    const std::string line = formatProblem(p);
    if (line.rfind(where, 0) == 0 && line.find(what) != std::string::npos) ++hits;
  }
  if (hits == 1) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "expected one \"" << where << " ... " << what << "\" among:" << all(report);
}

TEST(ScriptFlowTest, BlocksAreCountedAsTheInterpreterCountsThem) {
  // then 3, else 2: a match runs lines 2..4 in the block and drops 5..6;
  // otherwise 2..4 are dropped and 5.. run at the top level.
  const std::vector<std::string> flat = {"20101030200", "1a", "1b", "1c", "1d", "1e", "1f"};
  const ScriptFlow f = traceScript(flat, false);
  const std::vector<unsigned> expected = {kRunsAtTop, kRunsAtLevel2, kRunsAtLevel2, kRunsAtLevel2,
                                          kRunsAtTop, kRunsAtTop,    kRunsAtTop};
  EXPECT_EQ(f.levels, expected);
  EXPECT_TRUE(f.overruns.empty());

  // A level-2 block (then 2, else 1) inside a top-level block of 4 lines:
  // on a match it uses all 4; otherwise it uses 3 and line 5 is the
  // block's last line, at level 2.
  const std::vector<std::string> nested = {"20101040000", "20201020100", "1x",
                                           "1y",          "1z",          "1after"};
  const ScriptFlow g = traceScript(nested, false);
  EXPECT_EQ(g.levels[1], kRunsAtLevel2);
  EXPECT_EQ(g.levels[2], kRunsAtLevel3);
  EXPECT_EQ(g.levels[3], kRunsAtLevel3);
  EXPECT_EQ(g.levels[4], kRunsAtLevel2);
  EXPECT_EQ(g.levels[5], kRunsAtTop);
}

TEST(ScriptFlowTest, SideStoryStopsAtTheFirstEmptyTopLevelLine) {
  const std::vector<std::string> lines = {"1a", "", "1never"};
  EXPECT_EQ(traceScript(lines, true).levels[2], 0u);
  EXPECT_EQ(traceScript(lines, false).levels[2], kRunsAtTop);
}

TEST_F(ScriptFolderTest, GoodScriptsWithNestedBlocksPass) {
  homeScripts();
  for (const char* f : {"dat1/h2.dat", "dat1/v01.dat", "dat1/b03.dat", "dat1/st1.dat",
                        "snd/door.wav", "dat2/map01.dat", "dat2/map05.dat"}) {
    touch(f);
  }
  script("ibent002.dat", {"1ここは廃墟だ。"});
  script("ibent001.dat", {
                             "3 a comment line",
                             "21001050100",  // flag 100 = 1: a block of 5 lines, 1 else line
                             "1もう調べた。",
                             "21011030000",  // flag 101 = 1: a nested block of 3
                             "C210",
                             "1ゼロ「行こう」",
                             "C0",
                             "61001",  // the else line: runs when flag 100 is not 1
                             "C201",
                             "D01",
                             "1@は扉を見つけた。\\鍵が掛かっている。",
                             "D00",
                             "C0",
                             "40051000000",
                             "Edoor",
                             "5010011110050020",
                             "70210",
                             "9041",
                             "A09002",
                             "Z100001",
                             "Z090005",
                             "G03",
                             "H11",
                             "H00",
                             "F3",
                             "K21",
                             "L000000010001000000",
                             "J11",
                             "8",
                             "Y",
                             "I0020",
                         });
  const auto report = check();
  EXPECT_TRUE(report.empty()) << all(report);
}

TEST_F(ScriptFolderTest, EachFaultIsReportedAtItsLine) {
  homeScripts();
  touch("dat1/h1.dat");
  script("ibent001.dat", {
                             "1はじまり",
                             "61x01",                // 2: flag not digits
                             "9001",                 // 3: item 0
                             "70110",                // 4: fine
                             "A00504",               // 5: facing 4
                             "C910",                 // 6: no h9.dat
                             "Esnd/../x",            // 7: path in a sound name
                             "Enothere",             // 8: missing sound
                             "L000000390000000000",  // 9: enemy 39
                             "L0000",                // 10: short formation
                             "F40",                  // 11: too long a pause
                             "J23",                  // 12: no ibentB023.dat
                             "Q",                    // 13: no such command
                             "K41",                  // 14: member 4
                             "D07",                  // 15: no v07.dat
                             "20051020000",          // 16: block of 2 past the end
                             "1the end",
                         });
  script("ibent003.dat", {"F123456789012345678901", "I0991"});  // far too long; no ibentB099.dat
  const auto r = check();
  EXPECT_TRUE(reportedOnce(r, "dat2/ibent001.dat:2:", "flag"));
  EXPECT_TRUE(reportedOnce(r, "dat2/ibent001.dat:3:", "item (position 2..3): 0 is not 1..50"));
  EXPECT_TRUE(reportedOnce(r, "dat2/ibent001.dat:5:", "facing"));
  EXPECT_TRUE(reportedOnce(r, "dat2/ibent001.dat:6:", "dat1/h9.dat does not exist"));
  EXPECT_TRUE(reportedOnce(r, "dat2/ibent001.dat:7:", "inside snd"));
  EXPECT_TRUE(reportedOnce(r, "dat2/ibent001.dat:8:", "snd/nothere.wav does not exist"));
  EXPECT_TRUE(reportedOnce(r, "dat2/ibent001.dat:9:", "enemy 39"));
  EXPECT_TRUE(reportedOnce(r, "dat2/ibent001.dat:10:", "18 digits"));
  EXPECT_TRUE(reportedOnce(r, "dat2/ibent001.dat:11:", "40 is not 1..32"));
  EXPECT_TRUE(reportedOnce(r, "dat2/ibent001.dat:12:", "ibentB023.dat, which does not exist"));
  EXPECT_TRUE(reportedOnce(r, "dat2/ibent001.dat:13:", "Q is not a command"));
  EXPECT_TRUE(reportedOnce(r, "dat2/ibent001.dat:14:", "member"));
  EXPECT_TRUE(reportedOnce(r, "dat2/ibent001.dat:15:", "dat1/v07.dat does not exist"));
  EXPECT_TRUE(reportedOnce(r, "dat2/ibent001.dat:16:", "past the end of the file"));
  EXPECT_TRUE(reportedOnce(r, "dat2/ibent003.dat:1:", "is not 1..32"));
  EXPECT_TRUE(reportedOnce(r, "dat2/ibent003.dat:2:", "dat2/ibentB099.dat does not exist"));
  // Area 2 is reached, so its shop scene must exist too.
  EXPECT_TRUE(reportedOnce(r, "dat2/ibentC020.dat:0:", "missing"));
  EXPECT_EQ(r.size(), 17u) << all(r);
  for (const Problem& p : r) EXPECT_FALSE(p.warning) << formatProblem(p);
}

TEST_F(ScriptFolderTest, CommandsALevelIgnoresAreWarnings) {
  homeScripts();
  touch("dat1/b01.dat");
  script("ibent001.dat", {
                             "20011050000",  // a block of 5 lines
                             "G01",          // 2: no view picture in a block
                             "20021020000",  // 3: a nested block of 2
                             "20031010000",  // 4: at level 3 no block
                             "9011",         // 5: at level 3 no item is given
                             "1a\\b",        // 6: the block's last line: "\" shown as is
                             "B",            // 7
                             "1never",       // 8: after B on every way
                         });
  const auto r = check();
  EXPECT_TRUE(reportedOnce(r, "dat2/ibent001.dat:2:", "warning: G does nothing inside a block"));
  EXPECT_TRUE(reportedOnce(r, "dat2/ibent001.dat:4:", "warning: 2 inside a nested block"));
  EXPECT_TRUE(
      reportedOnce(r, "dat2/ibent001.dat:5:", "warning: 9 does nothing inside a nested block"));
  EXPECT_TRUE(reportedOnce(r, "dat2/ibent001.dat:6:", "warning: \"\\\" inside a block"));
  EXPECT_TRUE(reportedOnce(r, "dat2/ibent001.dat:8:", "warning: never run: B on line 7"));
  EXPECT_EQ(r.size(), 5u) << all(r);
  for (const Problem& p : r) EXPECT_TRUE(p.warning) << formatProblem(p);
}

TEST_F(ScriptFolderTest, SideStoryRulesAndItsHomeBase) {
  touch("dat1/t_h1.dat");
  touch("snd/t_gun.wav");
  script("t_ibent001.dat", {"C110", "Et_gun", "M07", "J21", "Z00001", "8", "", "1after the end"});
  script("t_ibentB021.dat", {"1基地だ。"});
  const auto r = check(sideEdition());
  EXPECT_TRUE(reportedOnce(r, "dat2/t_ibent001.dat:5:", "Z is not a command of the side story"));
  EXPECT_TRUE(reportedOnce(r, "dat2/t_ibent001.dat:6:", "8 is not a command of the side story"));
  EXPECT_TRUE(reportedOnce(r, "dat2/t_ibent001.dat:8:", "never run: the empty line 7"));
  EXPECT_TRUE(reportedOnce(r, "dat2/t_ibentB011.dat:0:", "a new game runs it"));
  EXPECT_EQ(r.size(), 4u) << all(r);
}

// A fight's enemies are rows of the edition's own enemy table, whatever its
// length; an all-empty formation is no fight.
TEST_F(ScriptFolderTest, FormationsAreHeldToTheEditionsOwnEnemyTable) {
  Edition shortTable = sideEdition();
  shortTable.enemyRows = 20;
  for (const Edition* e : {&mainEdition(), &sideEdition(), &std::as_const(shortTable)}) {
    SCOPED_TRACE(e->program + " with " + std::to_string(e->enemyRows) + " enemies");
    fs::remove_all(root_ / "dat2");
    fs::create_directories(root_ / "dat2");
    const std::string last = zeroPadded(2, e->enemyRows), past = zeroPadded(2, e->enemyRows + 1);
    script(e->prefix + "ibent001.dat", {
                                           "L000000" + last + "0000000000",
                                           "L000000" + past + "0000000000",
                                           "L000000000000000000",
                                       });
    const auto r = check(*e);
    const std::string file = "dat2/" + e->prefix + "ibent001.dat:";
    EXPECT_TRUE(reportedOnce(r, file + "2:",
                             "L slot 4: enemy " + std::to_string(e->enemyRows + 1) +
                                 " is outside the enemy table (1.." + std::to_string(e->enemyRows) +
                                 ")"));
    EXPECT_TRUE(reportedOnce(r, file + "3:", "has no enemy"));
    for (const Problem& p : r) {
      EXPECT_FALSE(p.file == "dat2/" + e->prefix + "ibent001.dat" && p.line == 1)
          << formatProblem(p);
    }
  }
}

TEST_F(ScriptFolderTest, BrokenCodePageIsReportedWithItsLine) {
  homeScripts();
  std::ofstream(root_ / "dat2" / "ibent001.dat", std::ios::binary) << "1ok\r\n1\x81\r\n";
  const auto r = check();
  ASSERT_EQ(r.size(), 1u) << all(r);
  EXPECT_EQ(r[0].file, "dat2/ibent001.dat");
  EXPECT_EQ(r[0].line, 2);
}

// Scripts that hand the event round without waiting for the player are
// reported once, at the hand-over of the ring's first script; a ring that a
// wait or a flag can break is not.
TEST_F(ScriptFolderTest, EndlessChainsAreReportedOnce) {
  struct Case {
    std::vector<std::pair<std::string, std::vector<std::string>>> scripts;
    const char* where;  // empty: no ring to report
    const char* what;
  };
  const Case cases[] = {
      {{{"ibent001.dat", {"60011", "I0010"}}}, "dat2/ibent001.dat:2:", "back to itself"},
      {{{"ibent002.dat", {"I0010"}}, {"ibent001.dat", {"I0020"}}},
       "dat2/ibent001.dat:1:",
       "(dat2/ibent001.dat → dat2/ibent002.dat → dat2/ibent001.dat)"},
      {{{"ibentB011.dat", {"B"}}}, "dat2/ibentB011.dat:1:", "back to itself"},
      {{{"ibentB011.dat", {"J12", "B"}}, {"ibentB012.dat", {"J11", "B"}}},
       "dat2/ibentB011.dat:2:",
       "ibentB012.dat"},
      {{{"ibent001.dat", {"1やあ", "I0010"}}}, "", ""},
      {{{"ibent001.dat", {"20051010000", "I0010"}}}, "", ""},
      {{{"ibentB011.dat", {"J12", "B"}}, {"ibentB012.dat", {"1ただいま。"}}}, "", ""},
  };
  for (const Case& c : cases) {
    fs::remove_all(root_ / "dat2");
    fs::create_directories(root_ / "dat2");
    homeScripts();
    for (const auto& [file, lines] : c.scripts) script(file, lines);
    const auto report = check();
    int rings = 0;
    for (const Problem& p : report) rings += p.what.find("round for ever") != std::string::npos;
    if (std::string(c.where).empty()) {
      EXPECT_EQ(rings, 0) << all(report);
    } else {
      EXPECT_EQ(rings, 1) << all(report);
      EXPECT_TRUE(reportedOnce(report, c.where, c.what));
    }
  }
}

TEST_F(ScriptFolderTest, NoScriptsNoChecks) { EXPECT_TRUE(check().empty()); }

}  // namespace
}  // namespace morak
