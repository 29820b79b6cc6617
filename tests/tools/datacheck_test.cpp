// The data checker against small data folders written by the test: a clean
// folder passes, and each kind of fault is reported with its file and line,
// all of them in one run.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "battle/battle_files.h"
#include "data/data_check.h"
#include "data/sound_check.h"
#include "field/map_loader.h"
#include "platform/picture_io.h"
#include "platform/text_file.h"
#include "save/slot_files.h"
#include "save/slot_writer.h"
#include "support/fixture_map.h"
#include "support/slot_fixture.h"

namespace fs = std::filesystem;

namespace morak {
namespace {

std::string weaponLine(int n) {
  if (n <= 5) return "\"Blade" + std::to_string(n) + "\",0,0,100,10,90,200,0,\"c\"";
  const int shopKinds[] = {1, 1, 2, 2, 3, 3, 3, 4};
  return "\"Gun" + std::to_string(n) + "\"," + std::to_string(shopKinds[n - 6]) +
         ",1,300,10,80,300,12,\"c\"";
}

std::string itemLine(int n) { return "\"Item" + std::to_string(n) + "\",1,50,\"c, with a comma\""; }

std::string enemyLine(int n) {
  return "\"Enemy" + std::to_string(n) + "\",1,50,120,90,3,2,20,0,40,7,0,0,0,0,10,0,\"c\"";
}

std::vector<unsigned char> tinyWave() {
  std::vector<unsigned char> b = {'R',  'I',  'F', 'F', 40,   0,    0, 0, 'W', 'A', 'V', 'E',
                                  'f',  'm',  't', ' ', 16,   0,    0, 0, 1,   0,   1,   0,
                                  0x22, 0x56, 0,   0,   0x44, 0xAC, 0, 0, 2,   0,   16,  0,
                                  'd',  'a',  't', 'a', 4,    0,    0, 0, 0,   0,   0,   0};
  return b;
}

class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder of its own: the same test may run in other builds at once.
    std::string pattern = (fs::temp_directory_path() / "datacheck_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    for (const char* sub : {"dat1", "dat2", "snd", "html"}) fs::create_directories(root_ / sub);
  }
  void TearDown() override { fs::remove_all(root_); }

  // A complete, valid folder of the given edition.
  void writeGoodFolder(const Edition& e) {
    writeTable(e.prefix + "wdata.dat", 13, weaponLine);
    writeTable(e.prefix + "idata.dat", e.itemRows, itemLine);
    writeTable(e.prefix + "edata.dat", 38, enemyLine);
    writePictures(e);
    writeBattleFiles(e);
    for (const char* sound : {"click.wav", "walk.wav", "ud.wav"}) {
      writeBytes("snd/" + e.prefix + sound, tinyWave());
    }
    writeBytes("html/" + e.prefix + "index.html",
               std::string("<!DOCTYPE html><html><body>help</body></html>"));
    for (int map = 1; map <= e.maps; ++map)
      goodMap(e, map).write((root_ / "dat2").string(), map, e.prefix);
  }

  // A map of solid rock but for the entrance and the cell east of it.
  static test::FixtureMap goodMap(const Edition& e, int map) {
    static const int mainEntrances[] = {0, 8, 5, 50, -1, 611};
    static const int sideEntrances[] = {418, 111, 920};
    const int entrance = e.side() ? sideEntrances[map - 1] : mainEntrances[map - 1];
    test::FixtureMap m;
    if (entrance >= 0) m.open(entrance, entrance + 1);
    return m;
  }

  void writeTable(const std::string& name, int rows, std::string (*line)(int)) {
    std::string text;
    for (int i = 1; i <= rows; ++i) text += line(i) + "\n";
    ASSERT_TRUE(plat::writeCp932FileAtomic((root_ / "dat2" / name).string(), text));
  }

  // Replaces line `n` (1-based) of a table in dat2.
  void replaceLine(const std::string& name, int n, const std::string& text) {
    const auto lines = plat::readTextLines((root_ / "dat2" / name).string());
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i)
      out += (static_cast<int>(i) + 1 == n ? text : lines[i]) + "\n";
    ASSERT_TRUE(plat::writeCp932FileAtomic((root_ / "dat2" / name).string(), out));
  }

  // A 240 x 300 portrait: a block on white, above its mask. A stray image
  // pixel outside the figure breaks the masked drawing.
  void writePortrait(const std::string& name, bool strayPixel) {
    plat::Surface s(240, 600, 0xFFFFFF);
    s.fillRect({60, 100, 120, 200}, 0x336699);
    s.fillRect({60, 400, 120, 200}, 0x000000);
    if (strayPixel) s.setPixel(5, 5, 0x123456);
    writePicture(name, s);
  }
  // Written afresh: the good folder links alike pictures to one file.
  void writePicture(const std::string& name, const plat::Surface& s) {
    fs::remove(root_ / name);
    ASSERT_TRUE(plat::writeBmpFile((root_ / name).string(), s));
  }

  // One file of each shape, written once and linked under every name that
  // has it; a masked shape is all figure.
  fs::path shape(int w, int h, bool masked) {
    fs::create_directories(root_ / "shapes");
    const fs::path path =
        root_ / "shapes" /
        (std::to_string(w) + "x" + std::to_string(h) + (masked ? "m" : "") + ".bmp");
    if (!fs::exists(path)) {
      plat::Surface s(w, h, 0x336699);
      if (masked) s.fillRect({0, h / 2, w, h / 2}, 0x000000);
      EXPECT_TRUE(plat::writeBmpFile(path.string(), s));
    }
    return path;
  }
  void link(const Edition& e, const std::string& sub, const std::string& file,
            const fs::path& target) {
    const fs::path at = root_ / sub / (e.prefix + file);
    fs::remove(at);
    fs::create_symlink(target, at);
  }

  // Every picture the game loads whatever the story does, in its shape.
  void writePictures(const Edition& e) {
    const fs::path view = shape(300, 300, false);
    const fs::path over = shape(300, 600, true);
    std::vector<std::pair<std::string, fs::path>> files = {{"nl01.dat", view},
                                                           {"nl02.dat", view},
                                                           {"nl03.dat", view},
                                                           {e.endingPicture, over},
                                                           {"h1.dat", shape(720, 600, true)}};
    for (int n : e.statusPortraits)
      files.push_back({"h" + std::to_string(n) + ".dat", files[4].second});
    for (const SceneLine& l : e.opening) {
      if (l.action == SceneLine::ShowPicture) files.push_back({l.picture, view});
    }
    if (!e.endingBackground.empty()) files.push_back({e.endingBackground, view});
    for (int map = 1; map <= e.maps; ++map) {
      const std::string chip = "chip" + std::to_string(e.map(map)->tileSet);
      files.push_back({chip + "1.dat", shape(400, 600, true)});
      files.push_back({chip + "2.dat", shape(300, 100, false)});
      files.push_back({chip + "3.dat", shape(300, 300, false)});
      if (const MapLayout* layout = e.layout(map)) {
        for (const auto& [element, file] : objectPictureFiles(*layout, e))
          files.push_back({file, over});
      }
    }
    for (const auto& [file, target] : files) link(e, "dat1", file, target);
  }

  // Everything a fight of the folder's tables can load: the backgrounds, the
  // party's sheets by weapon and grade, the enemies' (every row 3 frames of
  // 120 x 90), the effects, the item pictures and the sounds.
  void writeBattleFiles(const Edition& e) {
    namespace bf = battle_files;
    for (int area = 1; area <= e.areas; ++area) {
      for (int special : {0, 1}) {
        const std::string bg = bf::background(e.side(), area, special);
        if (!bg.empty()) link(e, "dat1", bg, shape(610, 412, false));
      }
    }
    const int gunKinds[] = {1, 1, 2, 2, 3, 3, 3, 4};
    for (int b = 1; b <= 5; ++b) link(e, "dat1", bf::memberSheet(1, 1, b), shape(800, 500, true));
    for (int g = 1; g <= 8; ++g) {
      link(e, "dat1", bf::memberSheet(1, 2, g),
           shape(gunKinds[g - 1] == 1 ? 1600 : 1200, 500, true));
    }
    for (int g = 0; g <= 3; ++g) {
      link(e, "dat1", bf::memberSheet(2, 1, g), shape(800, e.side() ? 480 : 500, true));
      link(e, "dat1", bf::memberSheet(2, 2, g),
           e.side() ? shape(1330, 420, true) : shape(1200, 500, true));
      if (!e.side() && g >= 1 && g <= 2) {
        link(e, "dat1", bf::memberSheet(3, 1, g), shape(800, 500, true));
        link(e, "dat1", bf::memberSheet(3, 2, g), shape(800, 500, true));
      }
    }
    for (int id = 1; id <= 38; ++id) link(e, "dat1", bf::enemySheet(id), shape(360, 180, true));
    const int effectWidths[] = {300, 100, 100, 300, 300, 300, 300, 200, 300,
                                400, 200, 200, 600, 600, 200, 200, 300};
    for (int effect = 1; effect <= 17; ++effect)
      link(e, "dat1", bf::effectSheet(effect), shape(effectWidths[effect - 1], 200, true));
    for (int item = 1; item <= e.itemRows; ++item)
      link(e, "dat1", bf::itemPicture(item), shape(100, 100, false));
    fs::create_directories(root_ / "sounds");
    const fs::path wave = root_ / "sounds" / "tiny.wav";
    if (!fs::exists(wave)) writeBytes("sounds/tiny.wav", tinyWave());
    std::vector<std::string> sounds = {"error.wav", "useitem.wav", "die.wav", "w282.wav",
                                       "w41.wav",   "w42.wav",     "w51.wav"};
    for (const char* s : e.side() ? std::vector<const char*>{"ggun.wav", "rocket.wav", "drill.wav"}
                                  : std::vector<const char*>{"w521.wav", "w522.wav"}) {
      sounds.push_back(s);
    }
    for (int n = 0; n <= 17; ++n) sounds.push_back(bf::effectSound(n));
    for (int n : {11, 12, 13, 14, 15, 21, 22, 23, 24, 25, 26, 27, 28, 31, 32, 33})
      sounds.push_back("w" + std::to_string(n) + ".wav");
    for (const std::string& s : sounds) link(e, "snd", s, wave);
  }

  template <class Bytes>
  void writeBytes(const std::string& name, const Bytes& bytes) {
    std::ofstream out(root_ / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }

  // Ways to damage one file of the folder, for tables of cases.
  using Breaker = std::function<void(const std::string&)>;
  Breaker sized(int w, int h) {
    return [this, w, h](const std::string& f) { writePicture(f, plat::Surface(w, h, 0x336699)); };
  }
  Breaker text() {
    return [this](const std::string& f) {
      fs::remove(root_ / f);
      writeBytes(f, std::string("not a picture"));
    };
  }
  Breaker gone() {
    return [this](const std::string& f) { fs::remove(root_ / f); };
  }

  std::vector<std::string> check(const Edition& e) {
    const CheckReport report = checkDataFolder(DataFolder(root_.string(), e));
    std::vector<std::string> lines;
    for (const Problem& p : report.problems.list()) lines.push_back(formatProblem(p));
    return lines;
  }

  fs::path root_;
};

// True when exactly one reported line starts with `where` and holds `what`.
::testing::AssertionResult reportedOnce(const std::vector<std::string>& report,
                                        const std::string& where, const std::string& what) {
  int hits = 0;
  for (const std::string& line : report) {
    if (line.rfind(where, 0) == 0 && line.find(what) != std::string::npos) ++hits;
  }
  if (hits == 1) return ::testing::AssertionSuccess();
  std::string all;
  for (const std::string& line : report) all += "\n  " + line;
  return ::testing::AssertionFailure()
         << "expected one \"" << where << " ... " << what << "\" among:" << all;
}

TEST_F(DataFolderTest, CleanFoldersOfBothEditionsPass) {
  for (const Edition* e : {&mainEdition(), &sideEdition()}) {
    writeGoodFolder(*e);
    EXPECT_TRUE(check(*e).empty()) << e->prefix;
    EXPECT_EQ(&detectEdition(root_.string()),
              e == &mainEdition() ? &mainEdition() : &sideEdition());
  }
}

TEST_F(DataFolderTest, EveryBrokenFileIsReportedInOneRun) {
  writeGoodFolder(mainEdition());
  replaceLine("wdata.dat", 3, "\"Blade3\",0,0,abc,10,90,200,0,\"c\"");
  replaceLine("edata.dat", 5, "\"Enemy5\",1,50,120,90,3,2,20,0,0,7,0,0,0,0,10,0,\"c\"");
  writePortrait("dat1/h1.dat", true);
  writeBytes("snd/click.wav", std::string("RIFF....WAVEjunk"));
  fs::remove(root_ / "html" / "index.html");

  const auto report = check(mainEdition());
  EXPECT_EQ(report.size(), 5u);
  EXPECT_TRUE(reportedOnce(report, "dat2/wdata.dat:3:", "price"));
  EXPECT_TRUE(reportedOnce(report, "dat2/edata.dat:5:", "speedA 0"));
  EXPECT_TRUE(reportedOnce(report, "dat1/h1.dat:0:", "(5, 5)"));
  EXPECT_TRUE(reportedOnce(report, "snd/click.wav:0:", "no format chunk"));
  EXPECT_TRUE(reportedOnce(report, "html/index.html:0:", "missing"));
}

// What the game loads whatever the story does is read with its own reader and
// held to the size the code draws from.
TEST_F(DataFolderTest, PicturesAndSoundsTheGameAlwaysLoadsAreChecked) {
  struct Case {
    const char* file;
    Breaker breakIt;
    const char* expected;
  };
  const auto greyMask = [this](const std::string& f) {
    plat::Surface s(300, 600, 0xFFFFFF);
    s.fillRect({0, 300, 300, 300}, 0x808080);
    writePicture(f, s);
  };
  const Case cases[] = {
      {"dat1/chip42.dat", sized(300, 120), "is 300x120; the game draws the other top and bottom"},
      {"dat1/chip61.dat", sized(300, 600), "is 300x600; the game draws the near side walls"},
      {"dat1/obj033.dat", sized(300, 300), "is 300x300; the game draws a picture over the view"},
      {"dat1/obj00B.dat", greyMask, "mask pixel at (0, 300)"},
      {"dat1/h2.dat", sized(700, 600), "a whole number of frames 240 wide"},
      {"dat1/nl02.dat", gone(), "the picture is missing"},
      {"dat1/op3.dat", text(), "cannot be read"},
      {"dat1/v07.dat", sized(300, 300), "is 300x300"},
      {"snd/walk.wav", text(), "not a RIFF WAVE file"},
      {"snd/ud.wav", gone(), "the sound is missing"},
  };
  for (const Case& c : cases) {
    writeGoodFolder(mainEdition());
    c.breakIt(c.file);
    const auto report = check(mainEdition());
    EXPECT_EQ(report.size(), 1u) << c.file;
    EXPECT_TRUE(reportedOnce(report, std::string(c.file) + ":0:", c.expected));
  }
}

// A fight loads its pictures and sounds only as it starts, so the folder is
// held to everything any fight of its tables can call for, at the size the
// battle gives it.
TEST_F(DataFolderTest, EverythingAFightCanLoadIsChecked) {
  struct Case {
    const Edition* edition;
    const char* file;
    Breaker breakIt;
    const char* expected;
  };
  const auto greyMask = [this](const std::string& f) {
    plat::Surface s(360, 180, 0xFFFFFF);
    s.fillRect({0, 90, 360, 90}, 0x808080);
    writePicture(f, s);
  };
  const Edition* main = &mainEdition();
  const Edition* side = &sideEdition();
  const Case cases[] = {
      {main, "dat1/enemy07.dat", gone(), "the picture is missing"},
      {main, "dat1/enemy12.dat", sized(360, 200),
       "is 360x200; the game draws enemy 12 (Enemy12): 3 frames of 120 x 90"},
      {main, "dat1/enemy03.dat", greyMask, "mask pixel at (0, 90)"},
      {side, "dat1/t_enemy38.dat", gone(), "the picture is missing"},
      {main, "dat1/w124.dat", sized(1600, 500), "the hero's gun 4"},
      {main, "dat1/w115.dat", sized(800, 480), "from a picture of 800x500"},
      {main, "dat1/w312.dat", gone(), "the picture is missing"},
      {side, "dat1/t_w213.dat", sized(800, 500), "DJブラザーズ's normal attack at grade 3"},
      {side, "dat1/t_w220.dat", sized(1200, 500), "from a picture of 1330x420"},
      {main, "dat1/effect10.dat", sized(300, 200), "from a picture of 400x200"},
      {main, "dat1/bb05.dat", gone(), "the picture is missing"},
      {side, "dat1/t_bb03.dat", text(), "cannot be read"},
      {main, "dat1/item06.dat", sized(100, 120), "item 6"},
      {main, "snd/w522.wav", gone(), "the sound is missing"},
      {main, "snd/w33.wav", gone(), "the sound is missing"},
      {main, "snd/effect17.wav", text(), "not a RIFF WAVE file"},
      {side, "snd/t_drill.wav", text(), "not a RIFF WAVE file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    writeGoodFolder(*c.edition);
    c.breakIt(c.file);
    const auto report = check(*c.edition);
    EXPECT_EQ(report.size(), 1u);
    EXPECT_TRUE(reportedOnce(report, std::string(c.file) + ":0:", c.expected));
    // The next case starts from a good folder of its own edition.
    fs::remove(root_ / c.file);
  }
}

// The random encounters live in the edition's own data; each enemy they name
// must be a row of that edition's table, however long it is.
TEST_F(DataFolderTest, EncountersNameOnlyEnemiesOfTheTable) {
  Edition main = mainEdition();
  main.encounters[4].formations[2][5] = 39;
  writeGoodFolder(main);
  auto report = check(main);
  ASSERT_EQ(report.size(), 1u);
  EXPECT_TRUE(reportedOnce(report, "encounters of area 4 (SpecialArea 1):0:",
                           "formation 3, slot 6: enemy 39 is outside the enemy table (1..38)"));

  Edition side = sideEdition();
  side.enemyRows = 12;  // area 3 draws enemies 10..13
  writeGoodFolder(side);
  report = check(side);
  EXPECT_TRUE(reportedOnce(report, "encounters of area 3:0:",
                           "formation 2, slot 4: enemy 13 is outside the enemy table (1..12)"));
  for (const std::string& line : report) EXPECT_EQ(line.rfind("encounters of area 3:0:", 0), 0u);
}

// A member's charge divides by the speed: a saved fighter without one is
// refused where it stands, the side story's unused third record is not.
TEST_F(DataFolderTest, ASavedFighterWithoutSpeedIsReported) {
  for (const Edition* e : {&mainEdition(), &sideEdition()}) {
    SCOPED_TRACE(e->program);
    fs::remove_all(root_ / "dat2");
    fs::create_directories(root_ / "dat2");
    writeGoodFolder(*e);
    const std::string dat2 = (root_ / "dat2").string();
    ASSERT_FALSE(writeSlot(systemFileOps(), slotPathsIn(dat2, 1, *e),
                           formatSlot(test::distinctSlot(*e), *e, test::slotNames(1, *e))));
    const std::string gdata = e->prefix + "gdata1.dat";
    const auto lines = plat::readTextLines((root_ / "dat2" / gdata).string());
    // The speed is the eleventh value of a member's line.
    auto withoutSpeed = [&](int line) {
      std::string text = lines[static_cast<std::size_t>(line - 1)];
      std::size_t at = 0;
      for (int comma = 0; comma < 10; ++comma) at = text.find(',', at) + 1;
      return text.substr(0, at) + "0" + text.substr(text.find(',', at));
    };
    // ミロク in the main game; in the side story ディック, and the third
    // record nobody fights with.
    replaceLine(gdata, 3, withoutSpeed(3));
    if (e->side()) replaceLine(gdata, 2, withoutSpeed(2));
    const auto report = check(*e);
    ASSERT_EQ(report.size(), 1u);
    EXPECT_TRUE(e->side() ? reportedOnce(report, "dat2/t_gdata1.dat:2:", "Party(1).speed: 0")
                          : reportedOnce(report, "dat2/gdata1.dat:3:", "Party(2).speed: 0"));
  }
}

TEST_F(DataFolderTest, TableEndingEarlyIsReportedAtItsEnd) {
  writeGoodFolder(mainEdition());
  writeTable("idata.dat", 11, itemLine);
  EXPECT_TRUE(reportedOnce(check(mainEdition()), "dat2/idata.dat:11:", "cut short"));
}

// Slots are read with the game's own reader: a good one passes, a damaged
// one is reported at its file and line, and a backup standing in for a save
// that stopped half-way is pointed out.
TEST_F(DataFolderTest, SaveSlotsAreCheckedWithTheGamesReader) {
  for (const Edition* e : {&mainEdition(), &sideEdition()}) {
    SCOPED_TRACE(e->program);
    fs::remove_all(root_ / "dat2");
    fs::create_directories(root_ / "dat2");
    writeGoodFolder(*e);
    const SlotContents slot = test::distinctSlot(*e);
    const std::string dat2 = (root_ / "dat2").string();
    for (int n : {1, 2, 3}) {
      ASSERT_FALSE(writeSlot(systemFileOps(), slotPathsIn(dat2, n, *e),
                             formatSlot(slot, *e, test::slotNames(n, *e))));
    }
    EXPECT_TRUE(check(*e).empty());

    replaceLine(e->prefix + "gdata2.dat", 1056, "1234,9,0");
    const SlotPaths third = slotPathsIn(dat2, 3, *e);
    fs::copy_file(third.gdata, backupOf(third.gdata));
    fs::copy_file(third.gmap, backupOf(third.gmap));
    fs::copy_file(third.gilist, backupOf(third.gilist));
    replaceLine(e->prefix + "gmap3.dat.bak", 40, "1x1100");
    const auto report = check(*e);
    EXPECT_EQ(report.size(), 3u);
    EXPECT_TRUE(reportedOnce(report, "dat2/" + e->prefix + "gdata2.dat:1056:", "HeroFacing: 9"));
    EXPECT_TRUE(reportedOnce(
        report, "dat2/" + e->prefix + "gdata3.dat.bak:0: warning:", "stopped half-way"));
    EXPECT_TRUE(reportedOnce(report, "dat2/" + e->prefix + "gmap3.dat.bak:40:", "column 2"));
  }
}

struct RecordCase {
  const char* file;
  int line;
  const char* text;
  const char* expected;  // empty: the record is fine
};

class RecordRuleTest : public DataFolderTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(RecordRuleTest, ReportsTheRecordAtItsLine) {
  const RecordCase& c = GetParam();
  writeGoodFolder(mainEdition());
  replaceLine(c.file, c.line, c.text);
  auto report = check(mainEdition());
  if (std::string(c.expected).empty()) {
    EXPECT_TRUE(report.empty()) << report.front();
  } else {
    // A row's frames also size its sheet, which is then reported apart.
    std::erase_if(report, [](const std::string& line) { return line.rfind("dat1/enemy", 0) == 0; });
    ASSERT_EQ(report.size(), 1u) << c.text;
    EXPECT_TRUE(reportedOnce(
        report, "dat2/" + std::string(c.file) + ":" + std::to_string(c.line) + ":", c.expected));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, RecordRuleTest,
    ::testing::Values(
        // Guns: the shop's type text by index must match the kind the battle fires.
        RecordCase{"wdata.dat", 8, "\"Gun8\",3,1,300,10,80,300,12,\"c\"", "shop's type for gun 3"},
        RecordCase{"wdata.dat", 13, "\"Gun13\",0,1,300,10,80,300,12,\"c\"", "gun kind 0"},
        RecordCase{"wdata.dat", 6, "\"Gun6\",1,1,300,10,80,300,0,\"c\"", "magazine 0"},
        RecordCase{"wdata.dat", 2, "\"Blade2\",0,0,100,10,0,200,0,\"c\"", "accuracy 0"},
        RecordCase{"idata.dat", 1, "\"\",1,50,\"c\"", "no name"},
        // Attack B is only checked where it can be chosen.
        RecordCase{"edata.dat", 7, "\"Enemy7\",1,50,120,90,3,2,20,0,40,7,30,1,0,7,10,0,\"c\"",
                   "speedB 0"},
        RecordCase{"edata.dat", 7, "\"Enemy7\",1,50,120,90,3,2,20,0,40,7,0,0,0,0,10,0,\"c\"", ""},
        RecordCase{"edata.dat", 14, "\"悪霊\",2,50,120,90,4,2,20,0,40,7,0,0,0,7,10,0,\"c\"",
                   "speedB 0"},
        // Named behaviours draw more frames than the standard attack.
        RecordCase{"edata.dat", 33,
                   "\"スナッチャー\",0,50,120,90,4,2,20,0,40,7,20,1,40,13,10,20,\"c\"",
                   "its attacks draw 8"},
        RecordCase{"edata.dat", 9, "\"Enemy9\",1,50,120,90,3,2,20,0,40,18,0,0,0,0,10,0,\"c\"",
                   "effectA 18"},
        RecordCase{"edata.dat", 9, "\"Enemy9\",1,50,700,90,3,2,20,0,40,7,0,0,0,0,10,0,\"c\"",
                   "battle field"},
        RecordCase{"edata.dat", 9, "\"Enemy9\",1,50,120,90,3,2,20,0,40,7,0,0,0,0,10,21,\"c\"", ""},
        RecordCase{"edata.dat", 9, "\"Enemy9\",1,50,120,90,3,2,20,0,40,7,0,0,0,0,10,13,\"c\"",
                   "dropItem 13"},
        RecordCase{"edata.dat", 9, "\"\",1,50,120,90,3,2,20,0,40,7,0,0,0,0,10,0,\"c\"", "no name"},
        // The faults the game itself refuses at load, in the same words.
        RecordCase{"edata.dat", 9, "\"Enemy9\",1,-50,120,90,3,2,20,0,40,7,0,0,0,0,10,0,\"c\"",
                   "hp -50"},
        RecordCase{"idata.dat", 3,
                   "\"It\x01"
                   "em\",1,50,\"c\"",
                   "control character 0x01"},
        RecordCase{"wdata.dat", 4, "\"Blade4\",0,0,100,10,90,200", "only 7 of its 9 fields"}),
    [](const ::testing::TestParamInfo<RecordCase>& info) {
      return "case" + std::to_string(info.index);
    });

TEST_F(DataFolderTest, SideStoryHasNoWeaponSpoils) {
  writeGoodFolder(sideEdition());
  replaceLine("t_edata.dat", 4, "\"Enemy4\",1,50,120,90,3,2,20,0,40,7,0,0,0,0,10,20,\"c\"");
  replaceLine("t_edata.dat", 5, "\"Enemy5\",1,50,120,90,3,2,20,0,40,7,0,0,0,0,10,6,\"c\"");
  const auto report = check(sideEdition());
  ASSERT_EQ(report.size(), 1u);
  EXPECT_TRUE(reportedOnce(report, "dat2/t_edata.dat:4:", "dropItem 20"));
}

TEST_F(DataFolderTest, BrokenMapsAreReportedCellByCell) {
  writeGoodFolder(mainEdition());
  const std::string dat2 = (root_ / "dat2").string();
  test::FixtureMap lambda = goodMap(mainEdition(), 2);
  lambda.cells[3].wallN = 0;   // a hole in the border
  lambda.cells[20].wallE = 0;  // open from the west only
  lambda.events[100].object = 30;
  lambda.events[101].script = 7;
  lambda.events[101].trigger = 1;
  lambda.open(101, 102);
  lambda.open(101, 151);
  lambda.open(101, 51);
  lambda.open(100, 101);
  lambda.write(dat2, 2);
  test::FixtureMap(/* the entrance left walled in */).write(dat2, 3);

  const auto report = check(mainEdition());
  EXPECT_EQ(report.size(), 5u);
  EXPECT_TRUE(
      reportedOnce(report, "dat2/map02.dat:4:", "cell 0,3: the north side is open on the border"));
  EXPECT_TRUE(reportedOnce(
      report, "dat2/map02.dat:21:", "east side is 0 but cell 0,21 has 1 on its west side"));
  EXPECT_TRUE(reportedOnce(report, "dat2/ilist02.dat:101:", "object 30 has no picture on map 2"));
  EXPECT_TRUE(reportedOnce(report, "dat2/ilist02.dat:102:", "the cell has none"));
  EXPECT_TRUE(reportedOnce(
      report, "dat2/map03.dat:6:", "the entrance cell 0,5 is closed on all four sides"));
}

TEST_F(DataFolderTest, MapFilesThatDoNotParseAreReportedWithTheGameReadersWords) {
  writeGoodFolder(mainEdition());
  replaceLine("ilist04.dat", 7, "0000abc0000");
  std::vector<std::string> lines = plat::readTextLines((root_ / "dat2" / "map05.dat").string());
  lines.pop_back();
  std::string cut;
  for (const std::string& l : lines) cut += l + "\n";
  ASSERT_TRUE(plat::writeCp932FileAtomic((root_ / "dat2" / "map05.dat").string(), cut));
  fs::remove(root_ / "dat2" / "ilist06.dat");

  const auto report = check(mainEdition());
  EXPECT_EQ(report.size(), 3u);
  EXPECT_TRUE(reportedOnce(report, "dat2/ilist04.dat:7:", "is not a digit"));
  EXPECT_TRUE(reportedOnce(report, "dat2/map05.dat:2000:", "a map needs 2000"));
  EXPECT_TRUE(reportedOnce(report, "dat2/ilist06.dat:0:", "missing"));
}

TEST_F(DataFolderTest, ScriptsAreRequiredOnceTheFolderHasAny) {
  writeGoodFolder(mainEdition());
  test::FixtureMap gamma = goodMap(mainEdition(), 1);
  gamma.events[1].script = 23;
  gamma.write((root_ / "dat2").string(), 1);
  EXPECT_TRUE(check(mainEdition()).empty());

  writeBytes("dat2/ibent050.dat", std::string("1\r\n"));
  // The home-base and shop scripts, which the script checks want once any
  // script exists.
  for (const char* home : {"ibentB011", "ibentC010", "ibentC201", "ibentC202"}) {
    writeBytes(std::string("dat2/") + home + ".dat", std::string("1\r\n"));
  }
  for (int w = 1; w <= 13; ++w)
    writeBytes("dat2/ibentC" + std::to_string(100 + w) + ".dat", std::string("1\r\n"));
  const auto report = check(mainEdition());
  EXPECT_EQ(report.size(), 3u);
  EXPECT_TRUE(
      reportedOnce(report, "dat2/ilist01.dat:2:", "script 23 has no file dat2/ibent023.dat"));
  EXPECT_TRUE(reportedOnce(report, "dat2/map04.dat:0:", "script 142 on arrival"));
  EXPECT_TRUE(reportedOnce(report, "dat2/map06.dat:0:", "script 198 on arrival"));
}

TEST_F(DataFolderTest, SideStoryMapsUseTheirOwnPictureNumbers) {
  writeGoodFolder(sideEdition());
  test::FixtureMap town = goodMap(sideEdition(), 1);
  town.events[418].object = 101;  // shared by every side-story map
  town.events[419].object = 18;   // the last of map 1's own
  town.events[0].object = 2;      // the main game's stairs have no side-story picture
  town.events[1].object = 20;     // map 2's first
  town.write((root_ / "dat2").string(), 1, "t_");

  const auto report = check(sideEdition());
  EXPECT_EQ(report.size(), 2u);
  EXPECT_TRUE(reportedOnce(report, "dat2/t_ilist01.dat:1:",
                           "object 2 has no picture on map 1 (its objects are 101..114, 6..18)"));
  EXPECT_TRUE(reportedOnce(report, "dat2/t_ilist01.dat:2:", "object 20"));
}

TEST(WaveTest, AcceptsPcmAndNamesTheFault) {
  std::string why;
  const auto ok = parseWave(tinyWave(), why);
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->sampleRate, 22050);
  EXPECT_EQ(ok->dataBytes, 4u);

  auto compressed = tinyWave();
  compressed[20] = 2;
  EXPECT_FALSE(parseWave(compressed, why));
  EXPECT_NE(why.find("PCM"), std::string::npos);

  auto cut = tinyWave();
  cut.resize(cut.size() - 3);
  EXPECT_FALSE(parseWave(cut, why));
  EXPECT_NE(why.find("past the end"), std::string::npos);
}

}  // namespace
}  // namespace morak
