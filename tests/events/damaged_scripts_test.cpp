// Scripts a careless or hostile modder could write: a malformed field skips
// only its step, a missing picture only its load, chains that go round for
// ever end with a warning instead of a crash or a hang, and a warp to a map
// that does not exist is a skipped step wherever the script runs.
#include <gtest/gtest.h>

#include <functional>

#include "field/movement.h"
#include "support/event_harness.h"

namespace morak {
namespace {

using test::EventHarness;
using test::FixtureMap;

constexpr std::uint32_t kClean = 0x405060;

FixtureMap openRoom() {
  FixtureMap m;
  m.corridor(0, 50, 4);
  m.corridor(100, 1, 5);
  return m;
}

TEST(DamagedScripts, AFieldThatIsNoNumberSkipsItsStepInsteadOfWritingZero) {
  struct Case {
    std::vector<std::string> lines;
    std::function<int(const GameState&)> value;
    int kept;
  };
  const Case cases[] = {
      {{"A01033", "A0102"}, [](const GameState& s) { return s.HeroFacing.get(); }, 3},
      {{"61005", "6100"}, [](const GameState& s) { return s.Flags[100].get(); }, 5},
      {{"K21", "K2"}, [](const GameState& s) { return s.Party[1].joined.get(); }, 1},
  };
  for (const Case& c : cases) {
    EventHarness h;
    h.enter(openRoom());
    h.run(c.lines);
    EXPECT_EQ(c.value(h.s()), c.kept) << c.lines[0] << " then " << c.lines[1];
  }
}

// Only the load is skipped: G still puts the clean view back on screen over
// the overlay, H still clears the view and shows its picture control.
TEST(DamagedScripts, AMissingPictureSkipsOnlyItsLoad) {
  struct Case {
    const char* line;
    std::function<void(EventHarness&)> check;
  };
  const Case cases[] = {
      {"G88",
       [](EventHarness& h) {
         EXPECT_EQ(h.f().work().pixel(150, 150), kClean) << "the clean view is kept";
         EXPECT_EQ(h.f().main().picture(), h.f().work()) << "and put back on screen";
       }},
      {"H91",
       [](EventHarness& h) {
         EXPECT_NE(h.f().main().picture().pixel(150, 150), kClean) << "the view is cleared";
         EXPECT_TRUE(h.f().st().visible());
       }},
  };
  for (const Case& c : cases) {
    EventHarness h;
    h.f().work().fill(kClean);
    h.run({"D03"});
    ASSERT_NE(h.f().main().picture(), h.f().work()) << "the overlay is on";
    h.run({c.line, "60041"});
    c.check(h);
    EXPECT_EQ(h.s().Flags[4], 1) << c.line << ": the script goes on";
  }
}

// A chain that never waits for the player ends the event with a warning
// naming a script of the loop; the game answers afterwards.
TEST(DamagedScripts, ChainsThatGoRoundForEverEndWithAWarning) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> scripts;  // file, its one line
  };
  const Case cases[] = {
      {"a script that chains to itself", {{"ibent001.dat", "I0010"}}},
      {"two scripts that chain to each other",
       {{"ibent001.dat", "I0020"}, {"ibent002.dat", "I0010"}}},
  };
  for (const Case& c : cases) {
    EventHarness h;
    FixtureMap m = openRoom();
    m.events[50] = CellEvent{0, 0, 0, 0, 0, 1, 0};
    h.enter(m);
    for (const auto& [file, line] : c.scripts) h.write(file, {line});
    h.s().HeroPos = 0;
    h.s().HeroFacing = 2;
    testing::internal::CaptureStderr();
    Step(*h.game, 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(h.s().HeroPos, 50) << c.what;
    EXPECT_NE(err.find("ibent00"), std::string::npos) << c.what << ": " << err;
    EXPECT_NE(err.find("without waiting"), std::string::npos) << c.what << ": " << err;
    EXPECT_TRUE(h.f().frmMenu(MenuFrame::Movement).shownOnScreen()) << c.what;
  }
}

TEST(DamagedScripts, AHomeBaseSceneThatOnlyGoesHomeEndsAfterTheOpening) {
  test::GameHarness h;
  std::ofstream(h.overlay + "/dat2/ibentB011.dat", std::ios::binary) << "B\r\n";
  testing::internal::CaptureStderr();
  h.startNewGame();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("ibentB011.dat"), std::string::npos) << err;
  EXPECT_TRUE(h.control("Form1", "frm_Menu", 0).shownOnScreen()) << "the home-base menu is up";
  h.click("Form1", "lbl_Menu", 0);
  EXPECT_TRUE(h.control("Form1", "frm_Status").shownOnScreen()) << "and it answers";
}

TEST(DamagedScripts, AWarpToAMapThatDoesNotExistIsSkippedInEveryFamily) {
  // With the map in memory kept, a number the game has no map for is
  // refused all the same; inside a block too.
  const std::vector<std::string> warps[] = {{"Z010027"}, {"Z010020"}, {"21231010000", "Z010027"}};
  for (int family : {0, 1}) {
    for (bool mapLoaded : {false, true}) {
      for (std::vector<std::string> lines : warps) {
        EventHarness h;
        h.s().MapLoaded = mapLoaded;
        h.s().Flags[123] = 1;
        const std::string what = lines.back() + " in family " + std::to_string(family);
        lines.push_back("60071");
        h.run(900, lines, family);
        EXPECT_EQ(h.s().HeroPos, kHomeBase) << what;
        EXPECT_EQ(h.s().FieldEntered, 0) << what;
        EXPECT_EQ(h.s().Flags[7], 1) << what << ": the script goes on";
      }
    }
  }
}

}  // namespace
}  // namespace morak
