/*
 * Tests for plat::IniFile's set, get, text, save and load, and for plat::settingsPath. The file
 * tests each work in a private folder made by mkdtemp and removed afterwards, writing and reading
 * bytes unchanged. Together they pin down the text layout, the case-insensitive lookup of sections
 * and keys, what set rejects, and how save treats folders and old files. A second fixture saves
 * and restores the environment variables that settingsPath reads.
 */
#include "platform/ini_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

class IniFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp rewrites the XXXXXX in place, so it needs the string's own writable buffer; it
    // returns null on failure.
    std::string tmpl = (fs::temp_directory_path() / "morak-ini-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string write(const std::string& name, const std::string& text) {
    std::string path = dir_ + "/" + name;
    // Binary mode keeps CR, LF and BOM bytes exactly as the test wrote them.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  static std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  std::string dir_;
};

// save creates the missing config/Morak folders. Sections appear in the order they were first set
// and keys in insertion order, separated by a blank line. Lines end in LF only.
TEST_F(IniFileTest, SavesIntoNewFoldersAndReadsBack) {
  plat::IniFile ini;
  ini.set("setting", "Path", "/games/morak");
  ini.set("display", "scale", "2");
  ini.set("setting", "Other", "x");
  std::string path = dir_ + "/config/Morak/settings.ini";
  ASSERT_TRUE(ini.save(path));

  EXPECT_EQ(read(path), "[setting]\nPath=/games/morak\nOther=x\n\n[display]\nscale=2\n");
  plat::IniFile back = plat::IniFile::load(path);
  EXPECT_EQ(back.get("setting", "Path"), "/games/morak");
  EXPECT_EQ(back.get("display", "scale"), "2");
  EXPECT_EQ(back.get("display", "Path"), std::nullopt);
  // Only the settings file is left behind, no temporary.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ + "/config/Morak"), fs::directory_iterator{}),
            1);
}

// These values carry edge whitespace, quotes, '=', a leading ';', non-ASCII text and brackets.
// Whatever form save writes them in, load must return each one byte for byte.
TEST_F(IniFileTest, ValuesSurviveARoundTripUnchanged) {
  const std::string values[] = {"",      "  leading",       "trailing\t",       "\"quoted\"", "\"",
                                "a=b=c", "; not a comment", "/フォルダ/日本語", "[x]"};
  plat::IniFile ini;
  for (std::size_t i = 0; i < std::size(values); ++i)
    ini.set("s", "k" + std::to_string(i), values[i]);
  std::string path = dir_ + "/values.ini";
  ASSERT_TRUE(ini.save(path));
  plat::IniFile back = plat::IniFile::load(path);
  for (std::size_t i = 0; i < std::size(values); ++i)
    EXPECT_EQ(back.get("s", "k" + std::to_string(i)), values[i]) << "value " << i;
}

// Loading strips the BOM, turns CRLF into LF and trims spaces around names and values. Sections
// and keys match ignoring case, and of the duplicate keys the first is the one found. Comments and
// lines without '=' are kept. The empty section means keys above the first header. A new key is
// added at the end of its section, so "first" goes after "top", before the blank line.
TEST_F(IniFileTest, ReadsHandEditedFilesAndKeepsTheirComments) {
  std::string path = write("hand.ini",
                           "\xEF\xBB\xBF; written by hand\r\n"
                           "top = 1\r\n"
                           "\r\n"
                           "  [ Display ]  \r\n"
                           "# the font to use\r\n"
                           "Font =  /usr/share/fonts/my font.ttf  \r\n"
                           "font=second\r\n"
                           "this line has no equals sign\r\n");
  plat::IniFile ini = plat::IniFile::load(path);
  EXPECT_EQ(ini.get("", "top"), "1");
  EXPECT_EQ(ini.get("display", "FONT"), "/usr/share/fonts/my font.ttf");

  ini.set("DISPLAY", "scale", "3");
  ini.set("", "first", "0");
  EXPECT_EQ(ini.text(),
            "; written by hand\n"
            "top=1\n"
            "first=0\n"
            "\n"
            "[Display]\n"
            "# the font to use\n"
            "Font=/usr/share/fonts/my font.ttf\n"
            "font=second\n"
            "this line has no equals sign\n"
            "scale=3\n");
}

// A rejected set throws std::invalid_argument and leaves the text as it was. It rejects line
// breaks in a value, and in a key an '=', emptiness, a leading '[' or a leading space; it also
// rejects a ']' in a section name.
TEST_F(IniFileTest, RefusesWhatCannotBeStoredAndKeepsTheRest) {
  plat::IniFile ini;
  ini.set("s", "k", "v");
  const std::string before = ini.text();
  EXPECT_THROW(ini.set("s", "k", "two\nlines"), std::invalid_argument);
  EXPECT_THROW(ini.set("s", "k", "cr\r"), std::invalid_argument);
  EXPECT_THROW(ini.set("s", "a=b", "v"), std::invalid_argument);
  EXPECT_THROW(ini.set("s", "", "v"), std::invalid_argument);
  EXPECT_THROW(ini.set("s", "[k", "v"), std::invalid_argument);
  EXPECT_THROW(ini.set("s", " k", "v"), std::invalid_argument);
  EXPECT_THROW(ini.set("a]b", "k", "v"), std::invalid_argument);
  EXPECT_EQ(ini.text(), before);
}

// A missing file loads as empty. When a parent in the path is a file, save returns false and the
// file is untouched.
TEST_F(IniFileTest, MissingFileIsEmptyAndBlockedFolderFailsToSave) {
  plat::IniFile ini = plat::IniFile::load(dir_ + "/none.ini");
  EXPECT_EQ(ini.text(), "");
  ini.set("s", "k", "v");
  std::string blocker = write("blocker", "a file, not a folder");
  EXPECT_FALSE(ini.save(blocker + "/settings.ini"));
  EXPECT_EQ(read(blocker), "a file, not a folder");
}

// The new text is shorter than the old, so no tail of the old file may remain.
TEST_F(IniFileTest, SaveReplacesTheOldFileWhole) {
  std::string path = write("s.ini", "[s]\nk=old value that is rather long\n");
  plat::IniFile ini = plat::IniFile::load(path);
  ini.set("s", "k", "new");
  ASSERT_TRUE(ini.save(path));
  EXPECT_EQ(read(path), "[s]\nk=new\n");
}

// settingsPath reads HOME and XDG_CONFIG_HOME, which these tests change for the whole process, so
// the original values, or their absence, are put back.
class SettingsPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"XDG_CONFIG_HOME", "HOME"}) {
      const char* v = std::getenv(name);
      saved_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
    }
  }
  void TearDown() override {
    for (auto& [name, v] : saved_) {
      if (v)
        setenv(name.c_str(), v->c_str(), 1);
      else
        unsetenv(name.c_str());
    }
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// An absolute XDG_CONFIG_HOME is used as it is; a relative or unset one falls back to
// $HOME/.config.
TEST_F(SettingsPathTest, FollowsTheXdgConfigFolder) {
  setenv("HOME", "/home/player", 1);
  setenv("XDG_CONFIG_HOME", "/cfg", 1);
  EXPECT_EQ(plat::settingsPath("Morak"), "/cfg/Morak/settings.ini");
  // A relative XDG folder is invalid and ignored.
  setenv("XDG_CONFIG_HOME", "cfg", 1);
  EXPECT_EQ(plat::settingsPath("Morak"), "/home/player/.config/Morak/settings.ini");
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(plat::settingsPath("Morak"), "/home/player/.config/Morak/settings.ini");
}

}  // namespace
