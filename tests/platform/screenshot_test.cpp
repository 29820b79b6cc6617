// Where screenshots go: the desktop's pictures folder as its own tools find
// it, in a Morak subfolder made on the way. Every variable the lookup reads
// points into a private folder, so the user's own settings never count.
#include "platform/screenshot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/picture_io.h"

namespace plat {
namespace {

namespace fs = std::filesystem;

class Screenshots : public ::testing::Test {
 protected:
  // Each variable in kVars is saved, or recorded as unset, before any is changed. HOME and
  // XDG_CONFIG_HOME are then pointed into dir_, and XDG_PICTURES_DIR is cleared.
  void SetUp() override {
    dir_ =
        fs::path(::testing::TempDir()) /
        ("shots_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "home");
    for (const char* name : kVars) {
      const char* v = std::getenv(name);
      saved_.push_back(v ? std::optional<std::string>(v) : std::nullopt);
    }
    setenv("HOME", home().c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
    unsetenv("XDG_PICTURES_DIR");
  }
  void TearDown() override {
    // saved_ is indexed like kVars; variables that were unset before the test are unset again
    // rather than set to an empty value.
    for (std::size_t i = 0; i < std::size(kVars); ++i) {
      if (saved_[i]) {
        setenv(kVars[i], saved_[i]->c_str(), 1);
      } else {
        unsetenv(kVars[i]);
      }
    }
    fs::remove_all(dir_);
  }
  std::string home() const { return (dir_ / "home").string(); }

  static constexpr const char* kVars[] = {"HOME", "XDG_CONFIG_HOME", "XDG_PICTURES_DIR"};
  fs::path dir_;
  std::vector<std::optional<std::string>> saved_;
};

TEST_F(Screenshots, GoToTheDesktopsPicturesFolder) {
  struct Case {
    const char* what;
    std::string variable;  // XDG_PICTURES_DIR, when set
    std::string userDirs;  // the user-dirs.dirs file, when there is one
    std::string folder;
  };
  // The variable is set in the first case and wins over the file, whose "$HOME" expands to the
  // fake home; an absolute path in the file is used as it is; with neither present, the folder is
  // Pictures under home.
  const Case cases[] = {
      {"the variable", (dir_ / "pics").string(), "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
       (dir_ / "pics/Morak").string()},
      {"the desktop's file", "",
       "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
       "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
       home() + "/Bilder/Morak"},
      {"an absolute path in the file", "", "XDG_PICTURES_DIR=\"" + (dir_ / "abs").string() + "\"\n",
       (dir_ / "abs/Morak").string()},
      {"neither", "", "", home() + "/Pictures/Morak"},
  };
  const Surface frame(4, 3, 0x123456);
  for (const Case& c : cases) {
    if (c.variable.empty()) {
      unsetenv("XDG_PICTURES_DIR");
    } else {
      setenv("XDG_PICTURES_DIR", c.variable.c_str(), 1);
    }
    // The config folder is removed for every case, so a file from an earlier case is never read.
    fs::remove_all(dir_ / "config");
    if (!c.userDirs.empty()) {
      fs::create_directories(dir_ / "config");
      std::ofstream(dir_ / "config/user-dirs.dirs") << c.userDirs;
    }
    EXPECT_EQ(screenshotFolder(), c.folder) << c.what;
    // The picture is read back from the returned path and must equal the frame.
    const SavedScreenshot shot = saveScreenshot(frame, 1700000000);
    EXPECT_EQ(shot.error, "") << c.what;
    EXPECT_EQ(fs::path(shot.path).parent_path().string(), c.folder) << c.what;
    const auto back = readPictureFile(shot.path);
    ASSERT_TRUE(back) << c.what;
    EXPECT_EQ(*back, frame) << c.what;
  }
}

TEST_F(Screenshots, TwoInOneSecondKeepBothAndFailureIsSaid) {
  setenv("XDG_PICTURES_DIR", (dir_ / "pics").c_str(), 1);
  const SavedScreenshot first = saveScreenshot(Surface(2, 2), 1700000000);
  // Both calls use the same time, so the second must still choose a new name rather than overwrite
  // the first.
  const SavedScreenshot second = saveScreenshot(Surface(2, 2), 1700000000);
  EXPECT_NE(first.path, second.path);
  EXPECT_TRUE(fs::exists(first.path) && fs::exists(second.path));

  std::ofstream(dir_ / "a-file") << "x";
  // The pictures folder is now a regular file, so the subfolder cannot be made; the result has no
  // path, and the error names the folder it tried.
  setenv("XDG_PICTURES_DIR", (dir_ / "a-file").c_str(), 1);
  const SavedScreenshot blocked = saveScreenshot(Surface(2, 2), 1700000000);
  EXPECT_EQ(blocked.path, "");
  EXPECT_NE(blocked.error.find((dir_ / "a-file/Morak").string()), std::string::npos)
      << blocked.error;
}

}  // namespace
}  // namespace plat
