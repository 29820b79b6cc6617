// The slot chooser in the field window: the preview, saving and loading from
// both menus, from the title and from the game-over window, a save that
// fails, and a game installed where it may not write.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "field/map_loader.h"
#include "save/save_game.h"
#include "save/slot_writer.h"
#include "shell/game_over_window.h"
#include "support/event_harness.h"
#include "support/slot_fixture.h"

namespace fs = std::filesystem;

namespace morak {
namespace {

// The chooser's message line begins with kLoadPrompt when it was opened with open(false) and with
// kSavePrompt after open(true). The preview tests compare the whole message against these strings,
// byte for byte.
constexpr const char* kLoadPrompt = "ロードするデータを選択してください";
constexpr const char* kSavePrompt = "データのセーブ先を選択してください";

// The harness starts at the base with the Home menu frame shown. Every open() therefore takes the
// Home route until goOut hides that frame.
struct Chooser : test::EventHarness {
  explicit Chooser(const Edition& e = mainEdition()) : EventHarness(e) {
    f().show(MenuFrame::Home);
  }
  // Out of the base onto a hand-made map 1.
  void goOut(const test::FixtureMap& map) {
    // Home must be hidden before entering the map because open() picks its route from whether Home
    // is shown. Without this, a later save in the field would click the Home labels.
    f().hide(MenuFrame::Home);
    enter(map);
  }
  // ロード or セーブ from the menu on screen.
  void open(bool save) {
    // There are two routes to the chooser. From Home, lbl_Menu entry 3 saves and entry 2 loads.
    // Elsewhere, lbl_Menu8 entry 4 comes first, and then lbl_Menu5 entry 4 saves and entry 3
    // loads.
    if (f().shown(MenuFrame::Home)) {
      click("Form1", "lbl_Menu", save ? 3 : 2);
    } else {
      click("Form1", "lbl_Menu8", 4);
      click("Form1", "lbl_Menu5", save ? 4 : 3);
    }
  }
  // Slots count from 1 but lbl_Menu7 entries count from 0, so slot 2 is entry 1. The preview test
  // relies on this: hovering entry 1 shows "DATA 2".
  void choose(int slot) { click("Form1", "lbl_Menu7", slot - 1); }
  void save(int slot) {
    open(true);
    choose(slot);
  }
  void load(int slot) {
    open(false);
    choose(slot);
  }
  std::string shownMessage() { return label("Form1", "lbl_Msg").caption(); }
  bool onScreen(MenuFrame m) { return f().frmMenu(m).shownOnScreen(); }
  // Writes a slot straight through the real file operations, not through the game's save. A test
  // can plant contents the game never saved. writeSlot gives back nothing on success, hence
  // ASSERT_FALSE.
  void put(const std::string& folder, int n, const SlotContents& c) {
    fs::create_directories(folder);
    ASSERT_FALSE(writeSlot(systemFileOps(), slotPathsIn(folder, n, game->edition),
                           formatSlot(c, game->edition, test::slotNames(n, game->edition))));
  }
};

TEST(Chooser, ThePreviewNamesThePlaceTheHeroHisLevelAndMoney) {
  struct Case {
    const Edition* edition;
    int area;
    const char* place;
  };
  // Areas 1 to 5 of the main edition and 1 to 3 of the side edition have names. Area 0 of the main
  // edition and area 4 of the side edition show their number instead.
  const Case cases[] = {
      {&mainEdition(), 1, "Gamma"},
      {&mainEdition(), 2, "Lambda"},
      {&mainEdition(), 3, "Epsilon"},
      {&mainEdition(), 4, "Lab"},
      {&mainEdition(), 5, "Saint"},
      {&mainEdition(), 0, "0"},
      {&sideEdition(), 1, "Dick＆Jimmy"},
      {&sideEdition(), 2, "beauty:beast"},
      {&sideEdition(), 3, "Messiah double X"},
      {&sideEdition(), 4, "4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.edition->program) + " area " + std::to_string(c.area));
    Chooser h(*c.edition);
    h.s().Area = c.area;
    h.s().Money = 70000;
    h.s().Party[0].level = 23;
    // The slot is written with SaveGame directly. The chooser is only opened to read the preview.
    ASSERT_TRUE(SaveGame(*h.game, 2).ok);
    h.open(false);
    h.hover("Form1", "lbl_Menu7", 1);
    // The expected message has the prompt, a blank line, "DATA 2" with the place, and then the
    // hero's name with the level of 23 and the money of 70000 set above.
    EXPECT_EQ(h.shownMessage(), std::string(kLoadPrompt) + "\r\n\r\nDATA 2 " + c.place +
                                    "\r\nデリンジャー Level:23 所持金: $70000");
  }
}

TEST(Chooser, AnEmptySlotSaysNothingAndTheCloseEntryKeepsThePreview) {
  Chooser h;
  h.open(true);
  // Entry 3 is slot 4, which nothing has written, so the preview says "DATA 4 Nothing". Entry 4
  // lies past the four slots, and hovering it must leave that text unchanged.
  h.hover("Form1", "lbl_Menu7", 3);
  const std::string preview = std::string(kSavePrompt) + "\r\n\r\nDATA 4 Nothing";
  EXPECT_EQ(h.shownMessage(), preview);
  h.hover("Form1", "lbl_Menu7", 4);
  EXPECT_EQ(h.shownMessage(), preview);
}

TEST(Chooser, SavingReturnsToTheMenuOfWhereThePartyIs) {
  Chooser h;
  // A save from Home ends back on Home with an empty message line. The file lands in the overlay's
  // dat2 folder.
  h.save(2);
  EXPECT_TRUE(h.onScreen(MenuFrame::Home));
  EXPECT_EQ(h.shownMessage(), "");
  EXPECT_TRUE(fs::exists(h.overlay + "/dat2/gdata2.dat"));

  test::FixtureMap map;
  map.corridor(0, 50, 3);
  h.goOut(map);
  h.save(3);
  // Saved from the field, the game returns to the field menu, not to Home.
  EXPECT_TRUE(h.onScreen(MenuFrame::FieldMenu));
  EXPECT_TRUE(fs::exists(h.overlay + "/dat2/gdata3.dat"));
}

TEST(Chooser, LoadingAtTheBaseRunsTheBaseSceneAndShowsTheBaseMenu) {
  Chooser h;
  h.s().Money = 900;
  h.save(1);
  h.s().Money = 1;
  // Clearing the messages here means any message seen after the load came from the base scene that
  // the load ran.
  h.messages.clear();
  h.load(1);
  // Money goes from 1 back to the saved 900.
  EXPECT_EQ(h.s().Money, 900);
  EXPECT_EQ(h.s().Flags[511], 1) << "the base scene of area 1, step 1 ran after the load";
  EXPECT_FALSE(h.messages.empty());
  EXPECT_TRUE(h.onScreen(MenuFrame::Home));
  EXPECT_TRUE(h.f().frmState(0).visible()) << "the party panel is refreshed";
}

TEST(Chooser, LoadingInTheFieldReturnsToTheSavedCellAndFacingWithAnEmptyAutomap) {
  Chooser h;
  test::FixtureMap map;
  map.corridor(0, 50, 4);
  map.open(100, 101);
  h.goOut(map);
  h.key("Form1", plat::key::Up);
  h.key("Form1", plat::key::Left);  // south → east
  ASSERT_EQ(h.s().HeroPos, 50);
  h.save(1);
  // Clicking lbl_Menu5 entry 5 comes before these moves. The moves must end at cell 150, so the
  // load has a real position to undo.
  h.click("Form1", "lbl_Menu5", 5);
  h.key("Form1", plat::key::Right);
  h.key("Form1", plat::key::Up);
  h.key("Form1", plat::key::Up);
  ASSERT_EQ(h.s().HeroPos, 150);

  h.load(1);
  // The load restores the saved cell 50 and facing 1 and puts the movement menu on screen.
  // ReturnFrame points back at the field menu.
  EXPECT_EQ(h.s().HeroPos, 50);
  EXPECT_EQ(h.s().HeroFacing, 1);
  EXPECT_TRUE(h.onScreen(MenuFrame::Movement));
  EXPECT_EQ(h.f().ReturnFrame, static_cast<int>(MenuFrame::FieldMenu));
  // Every used cell is checked: the automap is cleared, and only the saved cell counts as visited
  // after the load.
  for (int k = 0; k < kMapCellsUsed; ++k) {
    ASSERT_EQ(h.s().Visited[k], k == 50 ? 1 : 0) << "cell " << k;
  }
}

TEST(Chooser, ALoadedGameIsPlayedOnTheMapItsAreaAndSpecialAreaName) {
  struct Case {
    int area, special, map;
  };
  // In the first case, area 5 with no special area plays on map 6. In the second, area 4 with
  // special area 1 plays on map 5. In the third, area 2 plays on map 2.
  for (const Case c : {Case{5, 0, 6}, Case{4, 1, 5}, Case{2, 0, 2}}) {
    SCOPED_TRACE("area " + std::to_string(c.area) + ", special " + std::to_string(c.special));
    Chooser h;
    // Each map told apart by one opening of its own.
    test::FixtureMap map;
    // Each map gets one opening, between cells 1900+map and 1901+map. Finding wallE 0 at 1900+map
    // after the load proves which map file was read.
    map.open(1900 + c.map, 1901 + c.map);
    map.write(h.overlay + "/dat2", c.map);
    SlotContents slot = captureSlot(h.s());
    slot.Area = c.area;
    slot.SpecialArea = c.special;
    slot.HeroPos = 1900 + c.map;
    slot.HeroFacing = 1;
    // MapLoaded false makes the load read the map file, not keep the cells in memory.
    slot.MapLoaded = false;
    h.put(h.overlay + "/dat2", 1, slot);
    h.load(1);
    EXPECT_EQ(h.s().MapCells[1900 + c.map].wallE, 0) << "map " << c.map << " was read";
    EXPECT_EQ(h.s().HeroPos, 1900 + c.map);
    // Field menu entry 4 is visible only without a special area. The second case, on map 5, hides
    // it.
    EXPECT_EQ(h.f().menuLabel(MenuFrame::FieldMenu, 4).visible(), c.special == 0)
        << "no saving in map 5, whose way back is not in a slot";
  }
}

TEST(Chooser, ADamagedSlotIsRefusedInTheMessageLineAndTheChooserStays) {
  Chooser h;
  SlotContents c = captureSlot(h.s());
  // The slot is whole except gilist2.dat, which is deleted after writing.
  h.put(h.overlay + "/dat2", 2, c);
  fs::remove(h.overlay + "/dat2/gilist2.dat");
  h.s().Money = 31;
  h.load(2);
  // The refusal names the slot and the missing file. The chooser stays on screen, and Money keeps
  // its value of 31.
  EXPECT_EQ(h.shownMessage(), "DATA 2 はロードできません。\r\ngilist2.dat: ファイルがありません");
  EXPECT_TRUE(h.onScreen(MenuFrame::Slots));
  EXPECT_EQ(h.s().Money, 31);
}

TEST(Chooser, AnEmptySlotReopensTheChooserWithAnEmptyMessage) {
  Chooser h;
  // Slot 4 was never written, so loading it puts the chooser back with an empty message line.
  h.load(4);
  EXPECT_TRUE(h.onScreen(MenuFrame::Slots));
  EXPECT_EQ(h.shownMessage(), "");
}

// The file system of an install whose dat2 the player may not write.
class ReadOnlyDat2 : public FileOps {
 public:
  explicit ReadOnlyDat2(std::string dat2) : dat2_(std::move(dat2)) {}

 protected:
  int intercept(Op op, const std::string& path) override {
    // rfind with position 0 matches only at the start of the path, so this is a prefix test. Paths
    // outside dat2_ return 0 and go through untouched.
    if (path.rfind(dat2_, 0) != 0) return 0;
    // Probing dat2 reports EACCES. Every other operation there reports EROFS.
    return op == Op::Probe ? EACCES : EROFS;
  }

 private:
  std::string dat2_;
};

TEST(Chooser, AReadOnlyInstallSavesInTheUsersFolderAndStillLoadsItsOwnSlots) {
  Chooser h;
  h.s().Money = 100;
  // Slot 1 is written to dat2 through the real file operations before the read-only operations are
  // swapped in.
  h.put(h.overlay + "/dat2", 1, captureSlot(h.s()));
  ReadOnlyDat2 readOnly(h.overlay + "/dat2");
  // The storage keeps a pointer to the local readOnly object, which lives until the end of the
  // test.
  h.game->part<SaveStorage>().ops = &readOnly;

  h.s().Money = 200;
  h.save(2);
  const std::string user = h.userData + "/morak";
  // The message names the user's folder that the save went to.
  EXPECT_EQ(
      h.shownMessage(),
      "DATA 2 を " + user + " にセーブしました。\r\n(ゲームの dat2 フォルダには書き込めません)");
  EXPECT_TRUE(fs::exists(user + "/gdata2.dat"));
  EXPECT_FALSE(fs::exists(h.overlay + "/dat2/gdata2.dat"));

  // Load 1 finds only the dat2 copy, with 100. Save 1 then writes 300 to the user's folder. The
  // next load 1 reads 300 there, so the user's folder is looked at before dat2.
  h.load(1);
  EXPECT_EQ(h.s().Money, 100) << "a slot saved in dat2 before still loads";
  h.s().Money = 300;
  h.save(1);
  h.s().Money = 0;
  h.load(1);
  EXPECT_EQ(h.s().Money, 300) << "the slot saved since, in the user's folder, comes first";
  h.load(2);
  EXPECT_EQ(h.s().Money, 200);
}

TEST(Chooser, AFailedSaveSaysSoAndTheOldSlotStays) {
  Chooser h;
  h.s().Money = 100;
  h.save(1);
  struct FullDisk : FileOps {
    // Only writes fail, each with ENOSPC. Probes, renames and the rest still succeed.
    int intercept(Op op, const std::string&) override { return op == Op::Write ? ENOSPC : 0; }
  } full;
  h.game->part<SaveStorage>().ops = &full;
  h.s().Money = 200;
  h.save(1);
  EXPECT_TRUE(h.onScreen(MenuFrame::Home)) << "the game goes on";
  // The failing file is gmap1.dat.new, the first file the save writes. strerror keeps the expected
  // reason in the platform's own wording.
  EXPECT_EQ(h.shownMessage(),
            "DATA 1 にセーブできませんでした。\r\ngmap1.dat.new を書き込めません (" +
                std::string(std::strerror(ENOSPC)) + ")\r\n前のデータはそのまま残っています。");
  h.load(1);
  // The earlier save's 100 is still in slot 1.
  EXPECT_EQ(h.s().Money, 100);
}

TEST(Chooser, TheTitleFindsASlotInTheUsersFolderAndLoadsIt) {
  // The slot exists only in the user's folder, as slot 4. Nothing is in dat2.
  test::GameHarness h(mainEdition(), false);
  SlotContents c = test::distinctSlot(mainEdition());
  c.HeroPos = kHomeBase;
  c.Money = 4444;
  const std::string user = h.userData + "/morak";
  fs::create_directories(user);
  ASSERT_FALSE(writeSlot(systemFileOps(), slotPathsIn(user, 4, mainEdition()),
                         formatSlot(c, mainEdition(), test::slotNames(4, mainEdition()))));
  h.game->title().open();
  // The entry is checked first, so a click on a disabled entry cannot pass the test by doing
  // nothing.
  ASSERT_TRUE(h.label("Form0", "lbl_Menu", 1).enabled());
  h.click("Form0", "lbl_Menu", 1);
  // Entry 3 of lbl_Menu7 is slot 4.
  h.click("Form1", "lbl_Menu7", 3);
  EXPECT_EQ(h.game->state.Money, 4444);
  EXPECT_TRUE(h.game->field().frmMenu(MenuFrame::Home).shownOnScreen());
}

TEST(Chooser, LoadStartAfterALostBattleGivesALivingParty) {
  Chooser h;
  h.s().Party[1].joined = 1;
  h.save(1);
  test::FixtureMap map;
  map.corridor(0, 50, 3);
  h.goOut(map);
  h.battles->outcome = test::RecordedBattles::Outcome::Lose;
  // After the lost battle, no member has joined. The load must bring the party back.
  h.game->battles().StartBattle("010000000000000000");
  ASSERT_FALSE(anyoneJoined(h.s()));

  h.game->gameOver();
  const plat::Rect r = h.control("Form3", "lbl_Menu", 0).windowRect();
  // The old idle handler is kept so the hook can restore it and fire only once.
  const auto readAlong = h.backend.onIdle;
  // When the backend goes idle, this pushes a press and a release 2 pixels inside the first entry
  // of the game-over window, then puts the previous handler back.
  h.backend.onIdle = [&](plat::HeadlessBackend& b, std::optional<std::uint64_t>) {
    plat::InputEvent ev;
    ev.window = h.window("Form3").id();
    ev.x = r.x + 2;
    ev.y = r.y + 2;
    ev.button = 1;
    ev.type = plat::EventType::MouseDown;
    b.push(ev);
    ev.type = plat::EventType::MouseUp;
    b.push(ev);
    b.onIdle = readAlong;
    return true;
  };
  h.game->windows().showGameOver();
  ASSERT_TRUE(h.onScreen(MenuFrame::Slots));
  // From the game-over window, the entry past the four slots is hidden.
  EXPECT_FALSE(h.f().menuLabel(MenuFrame::Slots, 4).visible());
  h.choose(1);
  EXPECT_EQ(h.s().Party[0].joined, 1);
  EXPECT_EQ(h.s().Party[1].joined, 1);
  // The second member's panel shows again, since slot 1 was saved with Party[1] joined.
  EXPECT_TRUE(h.f().frmState(1).visible());
  EXPECT_TRUE(h.onScreen(MenuFrame::Home));
}

}  // namespace
}  // namespace morak
