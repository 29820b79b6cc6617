/*
 * Tests for plat::resolvePath, which maps a relative path written with backslashes or slashes in
 * any letter case onto the files that really exist under a root, one component at a time. They
 * also cover plat::fileExists, which matches case exactly, and plat::executableDir. The fixture
 * builds a tree of mixed-case names in a private mkdtemp folder.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class PathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "morak-paths-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    root_ = tmpl;
    touch("Dat2/WData.DAT");
    touch("Dat2/ibentB011.dat");
    touch("snd/Click.WAV");
  }
  void TearDown() override { fs::remove_all(root_); }

  void touch(const std::string& rel) {
    fs::path p = fs::path(root_) / rel;
    fs::create_directories(p.parent_path());
    std::ofstream(p) << "x";
  }

  std::string root_;
};

// Leading, backslash and doubled separators all resolve. A trailing slash on the root gives the
// same result.
TEST_F(PathsTest, MatchesEveryComponentIgnoringCase) {
  struct Case {
    const char* relative;
    const char* expected;
  };
  const Case cases[] = {
      {"\\dat2\\wdata.dat", "/Dat2/WData.DAT"},
      {"DAT2/WDATA.DAT", "/Dat2/WData.DAT"},
      {"dat2\\IBENTb011.DAT", "/Dat2/ibentB011.dat"},
      {"/snd//click.wav", "/snd/Click.WAV"},
      {"Dat2", "/Dat2"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plat::resolvePath(root_, c.relative), root_ + c.expected) << c.relative;
  }
  EXPECT_EQ(plat::resolvePath(root_ + "/", "dat2/wdata.dat"), root_ + "/Dat2/WData.DAT");
}

// When two names differ only in case, the one spelled exactly as asked wins.
TEST_F(PathsTest, PrefersTheExactSpellingAmongNamesThatDifferOnlyInCase) {
  touch("pics/a.bmp");
  touch("pics/A.BMP");
  EXPECT_EQ(plat::resolvePath(root_, "pics/a.bmp"), root_ + "/pics/a.bmp");
  EXPECT_EQ(plat::resolvePath(root_, "pics/A.BMP"), root_ + "/pics/A.BMP");
}

// A component that is not found is kept as written under the folders resolved before it.
TEST_F(PathsTest, KeepsMissingComponentsAsWritten) {
  EXPECT_EQ(plat::resolvePath(root_, "\\dat2\\gdata1.dat"), root_ + "/Dat2/gdata1.dat");
  // Nothing below a missing folder is looked up, even where a name elsewhere
  // would fold to the same spelling.
  EXPECT_EQ(plat::resolvePath(root_, "NewDir/SND/click.wav"), root_ + "/NewDir/SND/click.wav");
}

// The first lookup finds nothing, yet files made afterwards are found by later calls, so an
// earlier listing of a folder is not reused stale.
TEST_F(PathsTest, FindsAFileCreatedAfterItsFolderWasListed) {
  ASSERT_EQ(plat::resolvePath(root_, "dat2/gdata1.dat"), root_ + "/Dat2/gdata1.dat");
  touch("Dat2/GDATA1.DAT");
  touch("Save/Slot1.dat");
  EXPECT_EQ(plat::resolvePath(root_, "dat2/gdata1.dat"), root_ + "/Dat2/GDATA1.DAT");
  EXPECT_EQ(plat::resolvePath(root_, "save/slot1.DAT"), root_ + "/Save/Slot1.dat");
}

// Unlike resolvePath, fileExists matches case exactly and is false for folders.
TEST_F(PathsTest, FileExistsOnlyForFiles) {
  EXPECT_TRUE(plat::fileExists(root_ + "/Dat2/WData.DAT"));
  EXPECT_FALSE(plat::fileExists(root_ + "/Dat2/wdata.dat"));
  EXPECT_FALSE(plat::fileExists(root_ + "/Dat2"));
  EXPECT_FALSE(plat::fileExists(root_ + "/missing/file"));
}

TEST(ExecutableDir, IsTheFolderOfTheRunningProgram) {
  std::string dir = plat::executableDir();
  ASSERT_FALSE(dir.empty());
  EXPECT_EQ(dir.front(), '/');
  EXPECT_NE(dir.back(), '/');
  // program_invocation_short_name is the GNU name of the running program, so the folder must
  // contain that file.
  EXPECT_TRUE(plat::fileExists(dir + "/" + program_invocation_short_name));
}

}  // namespace
