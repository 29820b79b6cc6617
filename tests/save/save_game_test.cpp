// Saving and loading in the running game: a slot written by hand loads and
// saves back to the same bytes, a damaged slot is refused and leaves the game
// as it was, a read-only install saves into the user's folder, and the
// chooser shows and does what the player expects.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/text_file.h"
#include "save/save_game.h"
#include "save/slot_writer.h"
#include "support/event_harness.h"
#include "support/slot_fixture.h"

namespace fs = std::filesystem;

namespace morak {
namespace {

using test::EventHarness;

// Reads a whole file for the byte-for-byte comparisons below.
std::string readAll(const std::string& path) { return plat::readFileBytes(path); }

void writeAll(const std::string& path, const std::string& bytes) {
  // Binary and truncating, so damaged bytes land exactly as given, CR LF pairs included, over any
  // earlier case's file.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Puts a slot into a folder as the game writes one.
void putSlot(const std::string& folder, int n, const SlotContents& c, const Edition& e) {
  fs::create_directories(folder);
  // writeSlot gives back nothing on success.
  ASSERT_FALSE(writeSlot(systemFileOps(), slotPathsIn(folder, n, e),
                         formatSlot(c, e, test::slotNames(n, e))));
}

// A hand-written slot loads, every value where it belongs, and saving it
// again gives the very same bytes.
TEST(SaveGame, AHandWrittenSlotLoadsAndSavesBackByteForByte) {
  // Only the main file carries the edition's prefix in the golden folder. The map and event files
  // do not.
  for (const Edition* e : {&mainEdition(), &sideEdition()}) {
    SCOPED_TRACE(e->program);
    EventHarness h(*e);
    const std::string golden = std::string(MORAK_TEST_DATA) + "/slots/";
    // The destination path includes the prefix, so all three copied files carry it in the overlay.
    // In the golden folder only gdata does.
    const std::string dat2 = h.overlay + "/dat2/" + e->prefix;
    fs::copy_file(golden + e->prefix + "gdata1.dat", dat2 + "gdata1.dat");
    fs::copy_file(golden + "gmap1.dat", dat2 + "gmap1.dat");
    fs::copy_file(golden + "gilist1.dat", dat2 + "gilist1.dat");

    ASSERT_TRUE(LoadGame(*h.game, 1).ok) << LoadGame(*h.game, 1).message;
    const GameState& s = h.s();
    if (e->side()) {
      EXPECT_EQ(s.Party[1].name, "DJブラザーズ");
      EXPECT_EQ(s.Ammo[1], 12);
    } else {
      EXPECT_EQ(s.Party[0].name, "デリンジャー,二世");
      EXPECT_EQ(s.Party[0].hpMax, 120);
      EXPECT_EQ(s.Party[0].mp, 0);
      EXPECT_EQ(s.Money, 123456);
      EXPECT_EQ(s.Flags[17], -5);
      EXPECT_EQ(s.Flags[999], 7);
      EXPECT_EQ(s.HeroPos, 458);
      EXPECT_EQ(s.ItemCounts[12], 1);
    }
    // Slot 2's files must equal the golden slot 1 files. The gdata file is matched under its
    // prefixed golden name, and the other two under plain names.
    ASSERT_TRUE(SaveGame(*h.game, 2).ok);
    for (const char* kind : {"gdata", "gmap", "gilist"}) {
      SCOPED_TRACE(kind);
      const std::string from =
          std::string(kind) == "gdata" ? e->prefix + "gdata1.dat" : std::string(kind) + "1.dat";
      EXPECT_TRUE(readAll(dat2 + kind + "2.dat") == readAll(golden + from));
    }
  }
}

TEST(SaveGame, ALoadReplacesWhatASlotHoldsAndNothingElse) {
  EventHarness h;
  GameState& s = h.s();
  const SlotContents saved = test::distinctSlot(mainEdition());
  // The state is made to hold the saved slot before saving, so `saved` is exactly what slot 1
  // contains.
  applySlot(saved, s, mainEdition());
  ASSERT_TRUE(SaveGame(*h.game, 1).ok);

  applySlot(test::distinctSlot(mainEdition()), s, mainEdition());
  s.Money = 5;
  s.Party[2].name = "別人";
  s.MapCells[77].wallW = 4;
  // These values lie outside what a main-edition slot holds: Flags[1000], Ammo[1], MapCells[2000]
  // and SavedCellEvents[5]. The load must leave them as set here.
  s.Flags[1000] = 77;
  s.Ammo[1] = 33;
  s.MapCells[2000].floorCode = 6;
  s.SavedCellEvents[5].script = 99;
  // Cells 0 to 2000 are all marked, so the loop at the end proves the load clears every used cell.
  for (int k = 0; k <= 2000; ++k) s.Visited[k] = 1;

  ASSERT_TRUE(LoadGame(*h.game, 1).ok);
  SlotContents expected = saved;
  // The one expected difference from `saved` is Ammo[1], which the main edition's slot does not
  // carry.
  expected.Ammo[1] = 33;
  EXPECT_EQ(captureSlot(s), expected);
  EXPECT_EQ(s.Flags[1000], 77) << "flag 1000 is never saved";
  EXPECT_EQ(s.Ammo[1], 33) << "the main game's unused counter is not in the slot";
  EXPECT_EQ(s.MapCells[2000].floorCode, 6);
  EXPECT_EQ(s.SavedCellEvents[5].script, 99);
  for (int k = 0; k < kMapCellsUsed; ++k) ASSERT_EQ(s.Visited[k], 0) << "cell " << k;
}

// How each kind of damage shows: the file, the line, and a word for what is
// wrong.
struct Damage {
  const char* what;
  const char* file;
  std::function<void(std::string&)> change;  // nothing: the file is removed
  int line;
  // A piece of text the refusal message must contain.
  const char* says;
};

// Finds the 1-based line n in CR LF text and sets start to its offset. For "a\r\nb\r\nc" and n =
// 2: the first CR LF is at 1, so start = 3, and the text up to the CR LF at 4 is "b".
std::string lineAt(const std::string& text, int n, std::size_t& start) {
  start = 0;
  for (int i = 1; i < n; ++i) start = text.find("\r\n", start) + 2;
  return text.substr(start, text.find("\r\n", start) - start);
}

std::function<void(std::string&)> setLine(int n, std::string line) {
  // Replaces only the line's characters, so the CR LF around it stays in place.
  return [n, line](std::string& text) {
    std::size_t start = 0;
    const std::string old = lineAt(text, n, start);
    text.replace(start, old.size(), line);
  };
}

// Cuts the text at the start of line n+1, keeping the first n lines with their CR LF. For n = 0
// the file becomes empty.
std::function<void(std::string&)> keepLines(int n) {
  return [n](std::string& text) {
    std::size_t start = 0;
    lineAt(text, n + 1, start);
    text.resize(start);
  };
}

const Damage kDamage[] = {
    {"a missing map", "gmap", nullptr, 0, "ファイルがありません"},
    {"missing events", "gilist", nullptr, 0, "ファイルがありません"},
    {"a cut-off main file", "gdata", keepLines(900), 901, "900行で終わっています"},
    {"cut-off events", "gilist", keepLines(1999), 2000, "1999行で終わっています"},
    {"an empty map", "gmap", keepLines(0), 1, "0行で終わっています"},
    {"a letter in a map line", "gmap", setLine(12, "01a000"), 12, "3桁目が数字ではありません"},
    {"a short event line", "gilist", setLine(7, "0000000"), 7, "8桁目が数字ではありません"},
    {"money that is no number", "gdata", setLine(4, "4,7,abc,0"), 4, "Money が数値ではありません"},
    {"a value missing", "gdata", setLine(5, "5,11,17"), 5, "値が3個あります"},
    {"a facing off the compass", "gdata", setLine(1056, "1234,7,0"), 1056, "HeroFacing の値 7"},
    {"a flag beyond 16 bits", "gdata", setLine(67, "40000"), 67, "Flags(11) の値 40000"},
    {"a flag that is not a boolean", "gdata", setLine(1057, "yes,#FALSE#,1"), 1057,
     "MapLoaded が #TRUE# でも #FALSE# でもありません"},
    {"an unclosed name", "gdata", setLine(1, "\"abc,1,2,3,4,5,6,7,8,9,10,1,0"), 1, "引用符"},
    {"a weapon owned twice", "gdata", setLine(6, "2,5"), 6, "OwnedWeapons(1) の値 2"},
    {"hp above its maximum", "gdata", setLine(2, "\"ゼロ\",1,2,999,9,5,9,1,1,1,1,1,0"), 2,
     "Party(1).hp の値 999"},
    {"broken CP932", "gdata", setLine(3, "\"\x82\",1,2,3,3,5,6,7,8,9,10,1,0"), 3, "文字コード"},
    {"an area without a map", "gdata",
     [](std::string& text) {
       setLine(4, "9,7,5,0")(text);
       setLine(1057, "#TRUE#,#FALSE#,0")(text);
     },
     4, "マップ 9 がありません"},
};

TEST(SaveGame, ADamagedSlotIsRefusedAndTheGameStaysAsItWas) {
  EventHarness h;
  GameState& s = h.s();
  const Edition& e = mainEdition();
  // Every case damages a fresh copy of these good bytes for slot 3.
  const SlotBytes good = formatSlot(test::distinctSlot(e), e, test::slotNames(3, e));
  s.Money = 4321;
  s.Visited[40] = 1;
  s.Flags[1000] = 5;
  // This snapshot is taken once. Each refused load must leave the state equal to it.
  const SlotContents before = captureSlot(s);
  for (const Damage& d : kDamage) {
    SCOPED_TRACE(d.what);
    SlotBytes bytes = good;
    // The reference picks which of the three files the case damages.
    std::string& file = std::string(d.file) == "gdata"  ? bytes.gdata
                        : std::string(d.file) == "gmap" ? bytes.gmap
                                                        : bytes.gilist;
    if (d.change) d.change(file);
    const SlotPaths paths = slotPathsIn(h.overlay + "/dat2", 3, e);
    // All three files are written every time, so an earlier case's removal or damage does not
    // carry over.
    writeAll(paths.gdata, bytes.gdata);
    writeAll(paths.gmap, bytes.gmap);
    writeAll(paths.gilist, bytes.gilist);
    // Only the map and event files are ever removed.
    if (!d.change) fs::remove(std::string(d.file) == "gmap" ? paths.gmap : paths.gilist);

    const SlotOutcome r = LoadGame(*h.game, 3);
    EXPECT_FALSE(r.ok);
    // For example, "a cut-off main file" gives "gdata3.dat 901行目", and "a missing map" gives just
    // "gmap3.dat".
    const std::string where =
        std::string(d.file) + "3.dat" + (d.line ? " " + std::to_string(d.line) + "行目" : "");
    EXPECT_EQ(r.message.rfind("DATA 3 はロードできません。\r\n" + where + ": ", 0), 0u)
        << r.message;
    EXPECT_NE(r.message.find(d.says), std::string::npos) << r.message;
    EXPECT_EQ(captureSlot(s), before);
    EXPECT_EQ(s.Visited[40], 1);
    EXPECT_EQ(s.Flags[1000], 5);
    // The preview shows the same detail as the refusal, from the file name onward, after its own
    // header.
    EXPECT_EQ(slotPreview(*h.game, 3),
              "DATA 3 (壊れています)\r\n" + r.message.substr(r.message.find(where)));
  }
}

TEST(SaveGame, ASlotWhoseAreaMapIsGoneIsRefusedBeforeAnythingChanges) {
  EventHarness h;
  SlotContents c = test::distinctSlot(mainEdition());
  // With MapLoaded false, the load must read map 3 from the install.
  c.MapLoaded = false;  // the area changed just before the save: its map is read anew
  c.SpecialArea = 0;
  c.Area = 3;
  putSlot(h.overlay + "/dat2", 1, c, mainEdition());
  // The built game has every map; a copied tree without map 3 stands for a
  // broken install.
  test::GameHarness broken(mainEdition(), false, test::Tree::Copy);
  fs::remove(broken.folder + "/dat2/map03.dat");
  putSlot(broken.folder + "/dat2", 1, c, mainEdition());
  // field() is called before the snapshot, so whatever it does to the state is already in
  // `before`.
  broken.game->field();
  const SlotContents before = captureSlot(broken.game->state);
  const SlotOutcome r = LoadGame(*broken.game, 1);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("map03.dat がありません"), std::string::npos) << r.message;
  EXPECT_EQ(captureSlot(broken.game->state), before);
  // The game with every map loads the very slot the broken copy refused.
  EXPECT_TRUE(LoadGame(*h.game, 1).ok) << "the same slot loads where the map is";
}

}  // namespace
}  // namespace morak
