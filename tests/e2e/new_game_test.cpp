// The real engine from the title, driven by a recorded play script on the
// headless backend.
#include <gtest/gtest.h>

#include <filesystem>

#include <fstream>

#include "platform/text_file.h"
#include "support/play_run.h"

namespace morak {
namespace {

// Runs recorded play scripts through the real engine on the headless backend and checks how the
// program ends. play can take a callback that changes the game folder before the run. The breakage
// tests use it to plant one bad data file. They then expect exit code 1 and a single message box
// that names the file and the fault.
TEST(EndToEnd, NewGameFromTheTitleToTheHomeBase) {
  test::PlayRun run;
  play(run, mainEdition(), "new_game.play");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.backend.messageBoxes().empty());
}

TEST(EndToEnd, ABrokenTableEndsTheProgramWithItsFileAndLine) {
  test::PlayRun run;
  play(run, mainEdition(), "start_new_game.play", [](const std::string& folder) {
    // A non-number in a numeric field of the first line of wdata.dat must be reported with the
    // file, the line and the field's name.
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

TEST(EndToEnd, AnOversizedPictureEndsTheProgramWithItsFileAndSize) {
  test::PlayRun run;
  play(run, mainEdition(), "start_new_game.play", [](const std::string& folder) {
    // The portrait's header claims 60000 × 60000 pixels; the file stays small.
    std::filesystem::copy_file(test::builtFolder(mainEdition()) + "/dat1/h1.dat",
                               folder + "/dat1/h1.dat");
    // Opening with in and out together keeps the file's contents rather than truncating it.
    std::fstream f(folder + "/dat1/h1.dat", std::ios::in | std::ios::out | std::ios::binary);
    const unsigned char size[] = {0x60, 0xEA, 0, 0, 0x60, 0xEA, 0, 0};
    f.seekp(18);
    // The eight bytes replace the width and height in the header. The message must then quote the
    // size the header claims.
    f.write(reinterpret_cast<const char*>(size), sizeof size);
  });
  EXPECT_EQ(run.exitCode, 1);
  ASSERT_EQ(run.backend.messageBoxes().size(), 1u);
  const std::string& text = run.backend.messageBoxes()[0].text;
  EXPECT_NE(text.find("h1.dat: the picture is missing or cannot be read: 60000 × 60000 pixels"),
            std::string::npos)
      << text;
}

}  // namespace
}  // namespace morak
