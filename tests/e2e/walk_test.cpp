// A recorded walk through area 1 on the headless backend, checked against
// reference pictures of the view and of the automap.
#include <gtest/gtest.h>

#include "support/fixture_map.h"
#include "support/golden.h"
#include "support/play_run.h"

namespace morak {
namespace {

TEST(EndToEnd, WalkARouteInAreaOneAndOpenTheAutomap) {
  test::PlayRun run;
  run.onStart = [](Game& game) { game.random.fixSeed(7); };
  const auto shots =
      test::play(run, mainEdition(), "walk_map1.play", [](const std::string& folder) {
        // A map of our own, so the route does not depend on the story's.
        test::FixtureMap m;
        m.corridor(0, 50, 5);
        m.corridor(200, 1, 6);
        m.corridor(205, -50, 3);
        m.open(102, 103);
        m.cells[152].ceilCode = 1;
        m.events[105].object = 1;
        m.events[105].showN = 1;
        m.write(folder + "/dat2", 1);
      });
  EXPECT_EQ(run.exitCode, 0);
  ASSERT_EQ(shots.count("automap"), 1u);
  test::expectMatchesGolden(shots.at("automap"), "walk_map1_automap");
  test::expectMatchesGolden(shots.at("field"), "walk_map1_field");
}

}  // namespace
}  // namespace morak
