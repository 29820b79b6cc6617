/*
 * Tests readTables on CP932 data files written into a temporary dat2 folder. Each test starts from
 * good weapon, item and enemy files with their row counts set. It checks that records land in rows
 * 1..N, and that each fault is reported as a DataError naming the file, line and field. Values the
 * game cannot use are also refused.
 */
#include "state/tables.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/text_codec.h"
#include "platform/text_file.h"

namespace morak {
namespace {

namespace fs = std::filesystem;

// The fixture covers several cases: a quoted comment whose comma stays inside one field, and an
// unquoted name with spaces that must come out trimmed. A blank line does not count as a record.
// The fifth line lies past weaponRows = 3 and is never parsed, although it does not fit the
// format.
const char* const kWeapons =
    "\"短剣\",0,1,100,5,90,0,0,\"刃渡り, 15cm\"\r\n"
    "  ナイフ ,0,1,200,8,85,10,0,切れ味\r\n"
    "\r\n"
    "ハンドガン,1,2,1500,12,80,300,18,\r\n"
    "leftover,lines,are,not,read\r\n";
const char* const kItems =
    "薬草,1,30,回復\r\n"
    "\"毒消し\",5,0,\"\"\r\n";
// One enemy record of all 18 fields.
const char* const kEnemies = "\"スライム\",1,30,100,120,4,2,10,-1,1500,3,0,0,0,0,12,1,弱い\r\n";

class TablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "morak_tables_XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the buffer in place and returns null on failure.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    fs::create_directory(dir_ / "dat2");
    writeGoodFiles();
    // The row counts tell readTables how many records to read, and must match the fixtures.
    files_.weaponRows = 3;
    files_.itemRows = 2;
    files_.enemyRows = 1;
  }
  void TearDown() override { fs::remove_all(dir_); }

  void writeGoodFiles() {
    files_.weapons = write("wdata.dat", kWeapons);
    files_.items = write("idata.dat", kItems);
    files_.enemies = write("edata.dat", kEnemies);
  }
  // Writes the bytes unchanged, for content already encoded or deliberately broken.
  std::string writeBytes(const std::string& name, const std::string& bytes) {
    const std::string p = (dir_ / "dat2" / name).string();
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }
  std::string write(const std::string& name, const std::string& utf8) {
    // Converts the UTF-8 text to CP932, which the data files use; the fixtures are expected to
    // convert.
    return writeBytes(name, plat::utf8ToCp932(utf8).value());
  }

  fs::path dir_;
  TableFiles files_;
};

TEST_F(TablesTest, LoadsRecordsIntoRowsOneToN) {
  const Tables t = readTables(files_);

  EXPECT_EQ(t.WeaponTable[1].name, "短剣");
  EXPECT_EQ(t.WeaponTable[2].name, "ナイフ");
  const WeaponRecord& gun = t.WeaponTable[3];
  EXPECT_EQ(gun.name, "ハンドガン");
  // The columns after the name follow the file order: ハンドガン,1,2,1500,12,80,300,18 gives kind 1,
  // reach 2, price 1500, attack 12, accuracy 80, delay 300, magazine 18.
  EXPECT_EQ(std::vector<std::int64_t>({gun.kind, gun.reach, gun.price, gun.attack, gun.accuracy,
                                       gun.delay, gun.magazine}),
            std::vector<std::int64_t>({1, 2, 1500, 12, 80, 300, 18}));

  EXPECT_EQ(t.ItemTable[2].name, "毒消し");
  EXPECT_EQ(t.ItemTable[2].useClass, 5);
  EXPECT_EQ(t.ItemTable[2].amount, 0);

  // The file groups an attack as power, all-targets, speed, effect.
  const EnemyRecord& e = t.EnemyTable[1];
  EXPECT_EQ(e.name, "スライム");
  EXPECT_EQ(
      std::vector<std::int64_t>({e.kind, e.hp, e.cellWidth, e.cellHeight, e.frames, e.defense}),
      std::vector<std::int64_t>({1, 30, 100, 120, 4, 2}));
  EXPECT_EQ(e.powerA, 10);
  EXPECT_EQ(e.allTargetsA, -1);
  EXPECT_EQ(e.speedA, 1500);
  EXPECT_EQ(e.effectA, 3);
  EXPECT_EQ(e.powerB, 0);
  EXPECT_EQ(e.exp, 12);
  EXPECT_EQ(e.dropItem, 1);
  // curPower reads 0 after loading.
  EXPECT_EQ(e.curPower, 0);

  // Row 0 means "none" and everything past the stated count stays blank.
  EXPECT_EQ(t.WeaponTable[0].name, "");
  EXPECT_EQ(t.WeaponTable[0].price, 0);
  EXPECT_EQ(t.WeaponTable[4].name, "");
  EXPECT_EQ(t.ItemTable[0].name, "");
  EXPECT_EQ(t.ItemTable[3].name, "");
  EXPECT_EQ(t.EnemyTable[0].hp, 0);
  EXPECT_EQ(t.EnemyTable[2].name, "");
}

TEST_F(TablesTest, ReportsFileLineAndFieldOfEveryFault) {
  struct Case {
    const char* description;
    // A pointer to a TableFiles member selects which of the three paths a case overwrites.
    std::string TableFiles::*file;
    std::string bytes;  // already CP932
    int line;
    const char* field;
    const char* detail;
  };
  const auto cp = [](const char* utf8) { return plat::utf8ToCp932(utf8).value(); };
  // In the short records, the field named is the first one missing. "毒消し,2" stops before amount.
  // Sixteen of 18 enemy fields stops before dropItem. A surplus field names no field at all.
  const Case cases[] = {
      {"text where a number belongs", &TableFiles::weapons,
       cp("短剣,0,1,100,5,90,0,0,x\r\nナイフ,0,1,abc,8,85,10,0,x\r\n"), 2, "price",
       "\"abc\" is not a number"},
      {"a number outside 16 bits", &TableFiles::enemies,
       cp("スライム,1,40000,100,120,4,2,10,0,1500,3,0,0,0,0,12,1,x\r\n"), 1, "hp",
       "\"40000\" is out of range -32768..32767"},
      {"a record cut short by the end of the file", &TableFiles::items,
       cp("薬草,1,30,回復\r\n毒消し,2\r\n"), 2, "amount", "record cut short"},
      {"an unquoted comment with a comma", &TableFiles::items,
       cp("薬草,1,30,よく効く, 安い\r\n毒消し,2,0,x\r\n"), 1, "", "more than its 4 fields"},
      {"a record a field short", &TableFiles::weapons,
       cp("短剣,0,1,100,5,90,0,0\r\nナイフ,0,1,200,8,85,10,0,x\r\n"), 1, "comment",
       "only 8 of its 9 fields"},
      {"a record two fields short", &TableFiles::enemies,
       cp("スライム,1,30,100,120,4,2,10,-1,1500,3,0,0,0,0,12\r\nコウモリ,1,30,100,120,4,2,10,-1,"
          "1500,3,0,0,0,0,12,1,x\r\n"),
       1, "dropItem", "only 16 of its 18 fields"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    TableFiles files = files_;
    const std::string target = files.*c.file;
    // A line of 0 would mean the file is removed rather than rewritten.
    if (c.line == 0) {
      fs::remove(target);
    } else {
      // Only the file name is passed, because writeBytes adds the dat2 folder itself.
      writeBytes(fs::path(target).filename().string(), c.bytes);
    }
    try {
      readTables(files);
      ADD_FAILURE() << "no error";
    } catch (const plat::DataError& e) {
      EXPECT_EQ(e.file(), target);
      EXPECT_EQ(e.line(), c.line);
      EXPECT_EQ(e.field(), c.field);
      EXPECT_NE(e.detail().find(c.detail), std::string::npos) << e.what();
    }
    // Restores every good file, so the next case carries only its own fault.
    writeGoodFiles();
  }
}

// What the menus and the battle cannot use is refused at load too, at the
// line of its record, not only by the data checker.
TEST_F(TablesTest, RefusesValuesTheGameCannotUse) {
  using namespace std::string_literals;
  struct Case {
    std::string TableFiles::*file;
    std::string records;  // UTF-8
    const char* fault;
  };
  // Two valid blades follow the faulty one, because weaponRows is 3. Without them the file would
  // also be cut short, and that error is a different one.
  const std::string twoBlades = "\r\nb,0,1,1,1,90,0,0,x\r\nc,0,1,1,1,90,0,0,x";
  // The good fixture accepts powerB 0 with speedB 0. Here the speedB case sets powerB to 9, and
  // the speedA case keeps powerA at 10.
  const Case cases[] = {
      {&TableFiles::enemies, "スライム,1,-5,100,120,4,2,10,-1,1500,3,0,0,0,0,12,1,x", "hp -5"},
      {&TableFiles::enemies, "スライム,1,30,100,120,4,2,10,-1,0,3,0,0,0,0,12,1,x", "speedA 0"},
      {&TableFiles::enemies, "スライム,1,30,100,120,4,2,10,-1,900,3,9,0,0,4,12,1,x", "speedB 0"},
      {&TableFiles::enemies, "スライム,7,30,100,120,4,2,10,-1,900,3,0,0,0,0,12,1,x", "kind 7"},
      {&TableFiles::enemies, "スライム,1,30,100,120,4,2,10,-1,900,3,0,0,0,0,-4,1,x", "exp -4"},
      {&TableFiles::weapons, "短剣,0,1,-100,5,90,0,0,x" + twoBlades, "price -100"},
      {&TableFiles::weapons, "短剣,0,1,100,5,101,0,0,x" + twoBlades, "accuracy 101"},
      {&TableFiles::items, "薬\x01草,1,30,x\r\n毒消し,5,0,x", "control character 0x01"},
      {&TableFiles::items, "\"薬\x00草\",1,30,x\r\n毒消し,5,0,x"s, "control character 0x00"},
      {&TableFiles::items, "\"\",1,30,x\r\n毒消し,5,0,x", "no name"},
  };
  for (const Case& c : cases) {
    TableFiles files = files_;
    const std::string target = files.*c.file;
    writeBytes(fs::path(target).filename().string(), plat::utf8ToCp932(c.records).value());
    try {
      readTables(files);
      ADD_FAILURE() << c.fault << ": taken";
    } catch (const plat::DataError& e) {
      EXPECT_EQ(e.file(), target) << c.fault;
      EXPECT_EQ(e.line(), 1) << c.fault;
      // rfind at position 0 checks that the detail begins with "record 1: ".
      EXPECT_EQ(e.detail().rfind("record 1: ", 0), 0u) << e.what();
      EXPECT_NE(e.detail().find(c.fault), std::string::npos) << e.what();
    }
    writeGoodFiles();
  }
}

// what() joins the file, line, field and detail into one line.
TEST_F(TablesTest, MessageReadsAsOneLine) {
  writeBytes("wdata.dat",
             "a,0,1,100,5,90,0,0,x\r\nb,0,1,100,5,90,0,0,x\r\nc,0,1,100,5,90,0,0,x\r\n"
             "d,0,1,abc,5,90,0,0,x\r\n");
  // The count is raised to 4 so that the fourth record is actually read.
  files_.weaponRows = 4;
  try {
    readTables(files_);
    FAIL() << "no error";
  } catch (const plat::DataError& e) {
    EXPECT_EQ(std::string(e.what()),
              files_.weapons + ", line 4, field price: \"abc\" is not a number");
  }
}

}  // namespace
}  // namespace morak
