/*
 * Tests the text-file layer: DataError's message format, splitLines, a CsvReader that reads typed
 * fields one at a time across commas and lines, the CsvLine writer, reading CP932 files as UTF-8,
 * and atomic CP932 writes. The fixture gives each test its own temporary folder, which is removed
 * afterwards, so counts of folder entries see only that test's files. dataErrorFrom runs a
 * callable and hands back the DataError it throws, so a test can check the error's file, line,
 * field and detail separately.
 */
#include "platform/text_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/text_codec.h"

namespace {

namespace fs = std::filesystem;

class TextFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp fills in the trailing XXXXXX in place, which is why it gets a writable buffer; on
    // success, pattern holds the created folder's path.
    std::string pattern = (fs::temp_directory_path() / "morak_text_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string path(const std::string& name) const { return (dir_ / name).string(); }

  // The stream is binary so bytes are written without line-end translation; the full path is
  // returned for the test to use.
  std::string writeBytes(const std::string& name, const std::string& bytes) const {
    std::ofstream(path(name), std::ios::binary) << bytes;
    return path(name);
  }
  // An encoding failure is recorded, but an empty file is still written so the test can go on.
  std::string writeCp932(const std::string& name, const std::string& utf8) const {
    const auto bytes = plat::utf8ToCp932(utf8);
    EXPECT_TRUE(bytes.has_value());
    return writeBytes(name, bytes.value_or(""));
  }
  std::string contents(const std::string& name) const { return plat::readFileBytes(path(name)); }

  fs::path dir_;
};

// Only DataError is caught, and any other exception passes through. If f throws nothing, the test
// is marked failed and a placeholder error is returned so the caller can still read its fields.
template <class F>
plat::DataError dataErrorFrom(F&& f) {
  try {
    f();
  } catch (const plat::DataError& e) {
    return e;
  }
  ADD_FAILURE() << "no DataError thrown";
  return plat::DataError("", 0, "");
}

TEST(DataErrorTest, MessageNamesFileLineAndField) {
  EXPECT_STREQ(plat::DataError("dat2/wdata.dat", 4, "price", "\"abc\" is not a number").what(),
               "dat2/wdata.dat, line 4, field price: \"abc\" is not a number");
  EXPECT_STREQ(plat::DataError("dat2/map01.dat", 7, "row too short").what(),
               "dat2/map01.dat, line 7: row too short");
  EXPECT_STREQ(plat::DataError("dat2/idata.dat", 0, "cannot open the file").what(),
               "dat2/idata.dat: cannot open the file");
}

// \r\n, \n and a lone \r each end one line. A final line end does not start another line, so
// "a\n\n" gives two lines and "" gives none.
TEST(SplitLinesTest, AcceptsEveryLineEnd) {
  using V = std::vector<std::string>;
  EXPECT_EQ(plat::splitLines("a\r\nb\nc\rd"), (V{"a", "b", "c", "d"}));
  EXPECT_EQ(plat::splitLines("a\r\n"), (V{"a"}));
  EXPECT_EQ(plat::splitLines("a\n\n"), (V{"a", ""}));
  EXPECT_EQ(plat::splitLines("\r\n\r\nx"), (V{"", "", "x"}));
  EXPECT_EQ(plat::splitLines(""), V{});
}

TEST(CsvReaderTest, ReadsQuotedAndBareFields) {
  plat::CsvReader in("t.dat",
                     "\"短剣, 改\",  12 , -7,\"say \"\"hi\"\"\"\r\n"
                     "#TRUE#,#FALSE#, bare text ,\"\",\r\n"
                     "+2147483647");
  EXPECT_EQ(in.readString("name"), "短剣, 改");
  EXPECT_EQ(in.readInt16("a"), 12);
  EXPECT_EQ(in.readInt16("b"), -7);
  EXPECT_EQ(in.readString("quote"), "say \"hi\"");
  // line() is the line where the most recently read field started.
  EXPECT_EQ(in.line(), 1);
  EXPECT_TRUE(in.readBool("t"));
  EXPECT_FALSE(in.readBool("f"));
  EXPECT_EQ(in.readString("bare"), "bare text");
  EXPECT_EQ(in.readString("empty quoted"), "");
  EXPECT_EQ(in.readString("after trailing comma"), "");
  EXPECT_EQ(in.line(), 2);
  EXPECT_FALSE(in.atEnd());
  EXPECT_EQ(in.readInt32("max"), 2147483647);
  EXPECT_EQ(in.line(), 3);
  EXPECT_TRUE(in.atEnd());
}

TEST(CsvReaderTest, SkipsBlankLinesBetweenRecordsAndTracksLines) {
  plat::CsvReader in("t.dat", "a,1\r\n\r\n   \r\nb,2\n\n");
  EXPECT_EQ(in.readString("n"), "a");
  EXPECT_EQ(in.readInt16("v"), 1);
  EXPECT_EQ(in.readString("n"), "b");
  EXPECT_EQ(in.line(), 4);
  EXPECT_EQ(in.readInt16("v"), 2);
  EXPECT_TRUE(in.atEnd());
}

TEST(CsvReaderTest, QuotedFieldMayRunOverALineEnd) {
  plat::CsvReader in("t.dat", "\"two\r\nlines\",5\r\nnext");
  EXPECT_EQ(in.readString("s"), "two\r\nlines");
  EXPECT_EQ(in.line(), 1);
  EXPECT_EQ(in.readInt16("v"), 5);
  EXPECT_EQ(in.readString("s"), "next");
  EXPECT_EQ(in.line(), 3);
}

TEST(CsvReaderTest, UnquotedCommaInACommentShiftsTheFollowingFields) {
  // The comment "sharp, light" is not quoted: its second half becomes the
  // next record's name and that record's name lands in its number field.
  plat::CsvReader in("t.dat", "knife,3,sharp, light\r\nsword,5,heavy\r\n");
  EXPECT_EQ(in.readString("name"), "knife");
  EXPECT_EQ(in.readInt16("value"), 3);
  EXPECT_EQ(in.readString("comment"), "sharp");
  EXPECT_EQ(in.readString("name"), "light");
  const auto e = dataErrorFrom([&] { in.readInt16("value"); });
  EXPECT_EQ(e.line(), 2);
  EXPECT_EQ(e.field(), "value");
  EXPECT_EQ(e.detail(), "\"sword\" is not a number");
}

TEST(CsvReaderTest, RejectsMalformedFields) {
  struct Case {
    const char* text;
    int kind;  // 0 int16, 1 int32, 2 bool, 3 string
    int line;
    const char* detail;
  };
  const Case cases[] = {
      {"abc", 0, 1, "\"abc\" is not a number"},
      {"32768", 0, 1, "\"32768\" is out of range -32768..32767"},
      {"-32769", 0, 1, "\"-32769\" is out of range -32768..32767"},
      {"99999999999999999999999", 1, 1,
       "\"99999999999999999999999\" is out of range -2147483648..2147483647"},
      {"1.5", 0, 1, "\"1.5\" is not a number"},
      {"--1", 0, 1, "\"--1\" is not a number"},
      {"+", 0, 1, "\"+\" is not a number"},
      {",", 0, 1, "an empty field where a number belongs"},
      {"TRUE", 2, 1, "\"TRUE\" is not #TRUE# or #FALSE#"},
      {"\n\n\"open", 3, 3, "the quoted text has no closing quote"},
      {"\"closed\" trailing", 3, 1, "unexpected text after the closing quote"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    plat::CsvReader in("t.dat", c.text);
    const auto e = dataErrorFrom([&] {
      switch (c.kind) {
        case 0:
          in.readInt16("f");
          break;
        case 1:
          in.readInt32("f");
          break;
        case 2:
          in.readBool("f");
          break;
        default:
          in.readString("f");
          break;
      }
    });
    EXPECT_EQ(e.file(), "t.dat");
    EXPECT_EQ(e.line(), c.line);
    EXPECT_EQ(e.field(), "f");
    EXPECT_EQ(e.detail(), c.detail);
  }
}

// The error names the line of the field being read, after the skipped blank line, and quotes the
// field trimmed of its spaces.
TEST(CsvReaderTest, NumberErrorNamesTheLaterLine) {
  plat::CsvReader in("t.dat", "x\r\n\r\n 12a ");
  in.readString("first");
  const auto e = dataErrorFrom([&] { in.readInt16("second"); });
  EXPECT_EQ(e.line(), 3);
  EXPECT_STREQ(e.what(), "t.dat, line 3, field second: \"12a\" is not a number");
}

// Reading past the end throws "record cut short" against the line of the last field read (1), not
// a later blank line. An empty input is at its end from the start.
TEST(CsvReaderTest, RunningOutOfFieldsCutsTheRecordShort) {
  plat::CsvReader in("t.dat", "a,1\r\n\r\n");
  in.readString("name");
  in.readInt16("kind");
  EXPECT_TRUE(in.atEnd());
  const auto e = dataErrorFrom([&] { in.readInt16("reach"); });
  EXPECT_EQ(e.line(), 1);
  EXPECT_EQ(e.field(), "reach");
  EXPECT_NE(e.detail().find("record cut short"), std::string::npos);

  plat::CsvReader empty("e.dat", "");
  EXPECT_TRUE(empty.atEnd());
  EXPECT_THROW(empty.readString("name"), plat::DataError);
}

// str always quotes and doubles inner quotes, numbers and booleans are written bare, and text()
// ends the record with \r\n. Reading the line back checks that writer and reader agree on every
// form, including the int16 and int32 extremes.
TEST(CsvLineTest, WritesWhatTheReaderReadsBack) {
  const std::string line = plat::CsvLine()
                               .str("名前, \"愛称\"")
                               .num(-32768)
                               .num(2147483647)
                               .boolean(true)
                               .boolean(false)
                               .str("")
                               .text();
  EXPECT_EQ(line, "\"名前, \"\"愛称\"\"\",-32768,2147483647,#TRUE#,#FALSE#,\"\"\r\n");
  plat::CsvReader in("t.dat", line);
  EXPECT_EQ(in.readString("s"), "名前, \"愛称\"");
  EXPECT_EQ(in.readInt16("a"), -32768);
  EXPECT_EQ(in.readInt32("b"), 2147483647);
  EXPECT_TRUE(in.readBool("c"));
  EXPECT_FALSE(in.readBool("d"));
  EXPECT_EQ(in.readString("e"), "");
  EXPECT_TRUE(in.atEnd());
}

// The file is decoded from CP932 and split by splitLines' rules, so the empty third line stays and
// the last line needs no line end.
TEST_F(TextFileTest, ReadsCp932LinesAsUtf8) {
  const std::string file = writeCp932("lines.dat", "一行目①\r\n髙ｱ～\r\n\r\nlast");
  const std::vector<std::string> expected{"一行目①", "髙ｱ～", "", "last"};
  EXPECT_EQ(plat::readTextLines(file), expected);
}

TEST_F(TextFileTest, BrokenCp932NamesItsLine) {
  struct Case {
    std::string bytes;
    int line;
    const char* what;
  };
  const Case cases[] = {
      {"ok\r\n\x82\xa0\r\nlead at end \x82", 3, "cut off by the end of the file"},
      {"ok\r\nbad \x82\x20trail\r\nok", 2, "invalid CP932 byte sequence"},
      {"a\rb\nc\r\n\x85\x40", 4, "invalid CP932 byte sequence"},
      {"ok\r\n\x80", 2, "invalid CP932 byte sequence"},  // last, but no lead byte
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const std::string file = writeBytes("broken.dat", c.bytes);
    // reader 0 is readTextLines and reader 1 is CsvReader::open, and both must report the same
    // error.
    for (int reader = 0; reader < 2; ++reader) {
      const auto e = dataErrorFrom([&] {
        if (reader == 0) {
          plat::readTextLines(file);
        } else {
          plat::CsvReader::open(file);
        }
      });
      EXPECT_EQ(e.file(), file);
      EXPECT_EQ(e.line(), c.line);
      EXPECT_NE(e.detail().find(c.what), std::string::npos) << e.what();
    }
  }
}

TEST_F(TextFileTest, MissingFileIsAnErrorOfTheWholeFile) {
  const std::string file = path("nothing.dat");
  const auto e = dataErrorFrom([&] { plat::readFileBytes(file); });
  EXPECT_EQ(e.line(), 0);
  EXPECT_EQ(std::string(e.what()).rfind(file + ": cannot open the file", 0), 0u) << e.what();
  EXPECT_THROW(plat::CsvReader::open(file), plat::DataError);
  EXPECT_THROW(plat::readTextLines(path("")), plat::DataError);  // a folder
}

// fileName() returns the path exactly as given to open.
TEST_F(TextFileTest, CsvReaderOpensCp932File) {
  const std::string file = writeCp932("t.dat", "\"ゼロ\",300\r\n");
  auto in = plat::CsvReader::open(file);
  EXPECT_EQ(in.fileName(), file);
  EXPECT_EQ(in.readString("name"), "ゼロ");
  EXPECT_EQ(in.readInt16("mp"), 300);
}

// The single folder entry shows that no temporary file is left behind after a successful replace.
TEST_F(TextFileTest, AtomicWriteReplacesTheFileWithCp932) {
  const std::string file = writeBytes("save.dat", "old");
  ASSERT_TRUE(plat::writeCp932FileAtomic(file, "デリンジャー①\r\n"));
  EXPECT_EQ(contents("save.dat"), *plat::utf8ToCp932("デリンジャー①\r\n"));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

// Each failure returns false instead of throwing: text CP932 cannot hold (the old bytes stay), a
// missing parent folder, and a target that is a folder, which must keep its contents.
TEST_F(TextFileTest, FailedAtomicWriteKeepsTheOldFile) {
  const std::string file = writeBytes("save.dat", "old");
  EXPECT_FALSE(plat::writeCp932FileAtomic(file, "名前😀"));
  EXPECT_EQ(contents("save.dat"), "old");

  EXPECT_FALSE(plat::writeCp932FileAtomic(path("no/such/folder.dat"), "x"));

  fs::create_directory(path("taken"));
  fs::create_directory(path("taken/sub"));
  EXPECT_FALSE(plat::writeCp932FileAtomic(path("taken"), "x"));  // cannot replace a folder
  EXPECT_TRUE(fs::is_directory(path("taken/sub")));

  // Nothing but the old file and the folder is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
}

}  // namespace
