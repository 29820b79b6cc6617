// The real engine from the title, driven by a recorded play script on the
// headless backend.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/text_file.h"
#include "support/play_run.h"

namespace morak {
namespace {

TEST(EndToEnd, NewGameFromTheTitleToTheHomeBase) {
  test::PlayRun run;
  play(run, mainEdition(), "new_game.play");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.backend.messageBoxes().empty());
}

TEST(EndToEnd, ABrokenTableEndsTheProgramWithItsFileAndLine) {
  test::PlayRun run;
  play(run, mainEdition(), "start_new_game.play", [](const std::string& folder) {
    ASSERT_TRUE(plat::writeCp932FileAtomic(folder + "/dat2/wdata.dat",
                                           "\"ナイフ\",1,0,abc,5,90,0,0,\"\"\r\n"));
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
