// The real engine from the title, driven by a recorded play script on the
// headless backend.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/play_script.h"
#include "platform/text_file.h"
#include "support/game_harness.h"

namespace morak {
namespace {

struct Run {
  int exitCode = -1;
  plat::HeadlessBackend backend;
  test::TempDir dir;
  std::string folder;
};

// Plays a script from the test data against a private copy of the game.
void play(Run& run, const Edition& edition, const std::string& script,
          const std::function<void(const std::string&)>& prepare = {}) {
  test::copyGameTree(run.dir.path());
  run.folder = edition.side() ? run.dir.path() + "/tovarine" : run.dir.path();
  if (prepare) prepare(run.folder);
  const std::string path = std::string(MORAK_TEST_DATA) + "/play/" + script;
  plat::PlayScript ps(path, plat::readFileBytes(path));
  run.exitCode = runGame(run.backend, edition, run.folder,
                         [&](Game& game) { ps.attach(game.ui, run.backend); });
  EXPECT_TRUE(ps.finished()) << ps.where();
}

TEST(EndToEnd, NewGameFromTheTitleToTheHomeBase) {
  Run run;
  play(run, mainEdition(), "new_game.play");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.backend.messageBoxes().empty());
}

TEST(EndToEnd, ABrokenTableEndsTheProgramWithItsFileAndLine) {
  Run run;
  play(run, mainEdition(), "start_new_game.play", [](const std::string& folder) {
    std::ofstream(folder + "/dat2/wdata.dat", std::ios::trunc) << "\"ナイフ\",1,0,abc,5,90,0,0,\"\"\r\n";
  });
  EXPECT_EQ(run.exitCode, 1);
  ASSERT_EQ(run.backend.messageBoxes().size(), 1u);
  const std::string& text = run.backend.messageBoxes()[0].text;
  EXPECT_NE(text.find("wdata.dat"), std::string::npos) << text;
  EXPECT_NE(text.find("line 1"), std::string::npos) << text;
  EXPECT_NE(text.find("price"), std::string::npos) << text;
  EXPECT_EQ(run.backend.messageBoxes()[0].title, "Morak");
}

}  // namespace
}  // namespace morak
