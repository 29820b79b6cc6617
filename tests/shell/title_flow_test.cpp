// The front door on the headless backend: title entries, the name entry, the
// field window skeleton and the game-over window.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/picture_io.h"
#include "shell/game_over_window.h"
#include "support/game_harness.h"
#include "window/field_window.h"

namespace morak {
namespace {

using test::GameHarness;

// The fore colour an entry takes under the pointer. The others stay white on the title window and
// black (0) on the field window.
constexpr std::uint32_t kHover = 0xFF0F7B;

// Creates the file, or truncates it, with a single byte; the tests only need it to exist.
void touch(const std::string& path) { std::ofstream(path) << "x"; }

// The default harness has no slot files, so LOAD GAME is disabled. A click on it keeps the title
// open and plays no sound.
TEST(TitleFlow, LoadGameIsGreyedWithoutSlotFilesAndIgnoresClicks) {
  GameHarness h;
  plat::Label& load = h.label("Form0", "lbl_Menu", 1);
  ASSERT_EQ(load.caption(), "LOAD GAME");
  EXPECT_FALSE(load.enabled());
  h.click("Form0", "lbl_Menu", 1);
  EXPECT_TRUE(h.window("Form0").visible());
  EXPECT_TRUE(h.backend.sounds().empty());
}

TEST(TitleFlow, AnyOfTheFiveSlotFilesEnablesLoadGame) {
  // The slot file is created before the title is opened here, so the title sees it when it opens.
  // gdata5 is the last of the five slots.
  GameHarness h(mainEdition(), false);
  touch(h.overlay + "/dat2/gdata5.dat");
  h.game->title().open();
  EXPECT_TRUE(h.label("Form0", "lbl_Menu", 1).enabled());
  h.click("Form0", "lbl_Menu", 1);
  EXPECT_FALSE(h.window("Form0").visible());
  // LOAD GAME moves to the field window with the slot chooser frame shown and the fifth lbl_Menu7
  // entry hidden.
  EXPECT_TRUE(h.control("Form1", "frm_Menu", 6).shownOnScreen());
  EXPECT_FALSE(h.control("Form1", "lbl_Menu7", 4).visible());
  EXPECT_EQ(h.label("Form1", "lbl_Msg").caption(), "ロードするデータを選択してください");
}

TEST(TitleFlow, HoverLightsOneEntryAndStaysWhenThePointerLeaves) {
  GameHarness h;
  h.hover("Form0", "lbl_Menu", 0);
  // Hovering entry 4 after entry 0 must leave only entry 4 lit.
  h.hover("Form0", "lbl_Menu", 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(h.label("Form0", "lbl_Menu", i).foreColor(), 0xFFFFFFu);
  EXPECT_EQ(h.label("Form0", "lbl_Menu", 4).foreColor(), kHover);
  plat::InputEvent away;
  away.type = plat::EventType::MouseMove;
  away.window = h.window("Form0").id();
  // (300, 5) lies outside every entry, yet the highlight stays until a click resets the colours.
  away.x = 300;
  away.y = 5;
  h.backend.push(away);
  h.game->ui.pump();
  EXPECT_EQ(h.label("Form0", "lbl_Menu", 4).foreColor(), kHover);
  h.click("Form0", "lbl_Menu", 2);
  EXPECT_EQ(h.label("Form0", "lbl_Menu", 2).foreColor(), 0xFFFFFFu) << "a click resets the colours";
}

TEST(TitleFlow, EntriesSitAtTheirDesignPositions) {
  GameHarness h;
  // Rects are x, y, width and height within the window.
  EXPECT_EQ(h.control("Form0", "lbl_Menu", 0).rect(), (plat::Rect{96, 80, 117, 24}));
  EXPECT_EQ(h.control("Form0", "lbl_Menu", 1).rect(), (plat::Rect{88, 112, 131, 24}));
  EXPECT_EQ(h.control("Form0", "lbl_Menu", 2).rect(), (plat::Rect{8, 184, 57, 24}));
  EXPECT_EQ(h.control("Form0", "lbl_Menu", 3).rect(), (plat::Rect{8, 280, 164, 24}));
  EXPECT_EQ(h.control("Form0", "lbl_Menu", 4).rect(), (plat::Rect{248, 280, 45, 24}));
}

TEST(TitleFlow, WritesThePathSettingForEachEdition) {
  GameHarness main;
  // The main edition stores its own folder under this key, and the side story stores the parent of
  // its folder.
  EXPECT_EQ(main.backend.settings().at("Morak/setting/Path"), main.folder);
  GameHarness side(sideEdition());
  EXPECT_EQ(side.backend.settings().at("Morak/setting/Path"),
            std::filesystem::path(side.folder).parent_path().string());
}

TEST(TitleFlow, HelpAndF1OpenTheHelpPage) {
  GameHarness h;
  // HELP sends the help page as a shell request and keeps the title open. F1 on the field window
  // sends the same page again.
  h.click("Form0", "lbl_Menu", 2);
  ASSERT_EQ(h.backend.shellRequests().size(), 1u);
  EXPECT_EQ(h.backend.shellRequests()[0], h.folder + "/html/index.html");
  EXPECT_TRUE(h.window("Form0").visible());
  h.click("Form0", "lbl_Menu", 0);
  h.key("Form1", plat::key::F1);
  ASSERT_EQ(h.backend.shellRequests().size(), 2u);
  EXPECT_EQ(h.backend.shellRequests()[1], h.folder + "/html/index.html");
}

TEST(TitleFlow, AHelpPageThatCannotBeOpenedIsSaidWithItsPath) {
  // Tree::Copy gives the test a folder it may change, so the help page can be deleted.
  GameHarness h(mainEdition(), true, test::Tree::Copy);
  std::filesystem::remove(h.folder + "/html/index.html");
  h.click("Form0", "lbl_Menu", 2);
  ASSERT_EQ(h.backend.messageBoxes().size(), 1u);
  EXPECT_EQ(h.backend.messageBoxes()[0].title, "Morak");
  // The warning names the full path that could not be opened.
  EXPECT_EQ(h.backend.messageBoxes()[0].text,
            "ヘルプを開けませんでした: " + h.folder + "/html/index.html");
  EXPECT_EQ(h.backend.messageBoxes()[0].icon, plat::MsgIcon::Warning);
  EXPECT_TRUE(h.window("Form0").visible());
}

TEST(TitleFlow, MissingSiblingShowsTheMessageBoxAndStays) {
  GameHarness h(mainEdition(), true, test::Tree::Copy);
  // With the sibling program gone, a warning box appears, the title stays and nothing is started.
  std::filesystem::remove(h.folder + "/tovarine/tovarine");
  h.click("Form0", "lbl_Menu", 3);
  ASSERT_EQ(h.backend.messageBoxes().size(), 1u);
  EXPECT_EQ(h.backend.messageBoxes()[0].title, "Morak");
  EXPECT_EQ(h.backend.messageBoxes()[0].text,
            h.folder + "/tovarine" + "にTovarine.exeが見つかりません。");
  EXPECT_EQ(h.backend.messageBoxes()[0].icon, plat::MsgIcon::Warning);
  EXPECT_TRUE(h.window("Form0").visible());
  EXPECT_TRUE(h.backend.programsStarted().empty());
}

TEST(TitleFlow, PresentSiblingStartsAndThisProgramEnds) {
  GameHarness h(mainEdition(), true, test::Tree::Copy);
  touch(h.folder + "/tovarine/tovarine");
  // When the sibling exists it is started, and this program ends by throwing ProgramExit.
  EXPECT_THROW(h.click("Form0", "lbl_Menu", 3), plat::ProgramExit);
  ASSERT_EQ(h.backend.programsStarted().size(), 1u);
  EXPECT_EQ(h.backend.programsStarted()[0], h.folder + "/tovarine/tovarine");
}

TEST(TitleFlow, SideStoryLooksForTheMainGameInItsParentFolder) {
  GameHarness h(sideEdition(), true, test::Tree::Copy);
  EXPECT_EQ(h.label("Form0", "lbl_Menu", 2).caption(), "GO MORAK?");
  h.click("Form0", "lbl_Menu", 2);
  ASSERT_EQ(h.backend.messageBoxes().size(), 1u);
  EXPECT_EQ(h.backend.messageBoxes()[0].title, "Morak -Tovarine-");
  // The side story looks one folder up, and its message names that folder. After the file is
  // created there, the same click starts it.
  EXPECT_EQ(h.backend.messageBoxes()[0].text, h.dir.path() + "にMorak.exeが見つかりません。");
  touch(h.dir.path() + "/morak");
  EXPECT_THROW(h.click("Form0", "lbl_Menu", 2), plat::ProgramExit);
  EXPECT_EQ(h.backend.programsStarted().at(0), h.dir.path() + "/morak");
}

TEST(TitleFlow, EndAndClosingTheFieldWindowEndTheProgram) {
  GameHarness h;
  // END ends the program, and so does closing the field window after a new game.
  EXPECT_THROW(h.click("Form0", "lbl_Menu", 4), plat::ProgramExit);
  GameHarness g;
  g.click("Form0", "lbl_Menu", 0);
  EXPECT_THROW(g.close("Form1"), plat::ProgramExit);
}

TEST(NameEntry, NewGameShowsThePortraitAndTheEntry) {
  GameHarness h;
  h.click("Form0", "lbl_Menu", 0);
  EXPECT_FALSE(h.window("Form0").visible());
  plat::Window& f = h.window("Form1");
  EXPECT_TRUE(f.visible());
  EXPECT_EQ(f.caption(), "Morak");
  EXPECT_EQ(h.label("Form1", "lbl_Msg").caption(), "主人公の名前を入力してください");
  EXPECT_TRUE(h.control("Form1", "frm_Nminput").shownOnScreen());
  // The name box starts filled with the default name, and the click sound is the first sound
  // played.
  EXPECT_EQ(dynamic_cast<plat::TextBox&>(h.control("Form1", "Text1")).text(), "デリンジャー");
  EXPECT_EQ(h.backend.sounds().at(0), h.folder + "/snd/click.wav");
  // The portrait's transparent corner keeps the cleared view; its opaque
  // middle shows the picture.
  auto& view = dynamic_cast<plat::PictureBox&>(h.control("Form1", "main")).picture();
  // Pixel (299, 0) lies on the portrait's transparent corner and keeps the cleared view; (120,
  // 150) is opaque and matches the sheet.
  EXPECT_EQ(view.pixel(299, 0), 0u);
  const plat::Surface sheet = *plat::readPictureFile(h.folder + "/dat1/h1.dat");
  EXPECT_EQ(view.pixel(120, 150), sheet.pixel(120, 150));
}

TEST(NameEntry, OkStartsTheGameWithTheTypedName) {
  GameHarness h;
  h.click("Form0", "lbl_Menu", 0);
  auto& box = dynamic_cast<plat::TextBox&>(h.control("Form1", "Text1"));
  box.setText("");
  // A comma is accepted in a name and is kept as typed.
  h.type("Form1", "ミナト,ケイ");
  h.click("Form1", "lbl_NminputOK");
  const GameState& s = h.game->state;
  EXPECT_EQ(s.Party[0].name, "ミナト,ケイ");
  EXPECT_EQ(s.Area, 1);
  // A new game starts in area 1 at position 1999, and the status panel shows the new hero with 100
  // in lbl_H and 0 money.
  EXPECT_EQ(s.HeroPos, 1999);
  EXPECT_FALSE(h.control("Form1", "frm_Nminput").visible());
  EXPECT_TRUE(h.control("Form1", "frm_Menu", 0).shownOnScreen());
  EXPECT_EQ(h.label("Form1", "lbl_Name", 0).caption(), "ミナト,ケイ");
  EXPECT_EQ(h.label("Form1", "lbl_H", 0).caption(), "100");
  EXPECT_EQ(h.label("Form1", "lbl_Money").caption(), "0");
  EXPECT_TRUE(h.control("Form1", "frm_State", 0).shownOnScreen());
  EXPECT_FALSE(h.control("Form1", "frm_State", 1).visible());
  EXPECT_FALSE(h.control("Form1", "Label1").visible()) << "the opening has ended";
}

TEST(NameEntry, EmptyNameBecomesTheDefaultAndBlanksStay) {
  GameHarness h;
  h.click("Form0", "lbl_Menu", 0);
  dynamic_cast<plat::TextBox&>(h.control("Form1", "Text1")).setText("");
  // An empty box becomes the default name. A name of two spaces is kept as it is, not trimmed.
  h.click("Form1", "lbl_NminputOK");
  EXPECT_EQ(h.game->state.Party[0].name, "デリンジャー");
  GameHarness b;
  b.click("Form0", "lbl_Menu", 0);
  dynamic_cast<plat::TextBox&>(b.control("Form1", "Text1")).setText("  ");
  b.click("Form1", "lbl_NminputOK");
  EXPECT_EQ(b.game->state.Party[0].name, "  ");
}

TEST(NameEntry, NamesTheSaveFileCannotHoldAreRefused) {
  // A double quote, an emoji and a line feed are each refused. The entry stays on screen, the
  // prompt is still in the message, the home menu stays hidden and the name stays empty.
  for (const std::string& bad : {std::string("A\"B"), std::string("ゆう😀"), std::string("A\nB")}) {
    GameHarness h;
    h.click("Form0", "lbl_Menu", 0);
    dynamic_cast<plat::TextBox&>(h.control("Form1", "Text1")).setText(bad);
    h.click("Form1", "lbl_NminputOK");
    EXPECT_TRUE(h.control("Form1", "frm_Nminput").shownOnScreen()) << bad;
    EXPECT_NE(h.label("Form1", "lbl_Msg").caption().find("主人公の名前を入力してください"),
              std::string::npos);
    EXPECT_FALSE(h.control("Form1", "frm_Menu", 0).visible()) << bad;
    EXPECT_TRUE(h.game->state.Party[0].name.empty());
  }
}

TEST(NameEntry, OkLabelHighlightsOverItselfAndTurnsBlackOverTheFrame) {
  GameHarness h;
  h.click("Form0", "lbl_Menu", 0);
  h.hover("Form1", "lbl_NminputOK");
  EXPECT_EQ(h.label("Form1", "lbl_NminputOK").foreColor(), kHover);
  plat::InputEvent ev;
  ev.type = plat::EventType::MouseMove;
  ev.window = h.window("Form1").id();
  const plat::Rect fr = h.control("Form1", "frm_Nminput").windowRect();
  // One pixel inside the frame's corner lies off the OK label, which turns the label black instead
  // of white.
  ev.x = fr.x + 1;
  ev.y = fr.y + 1;
  h.backend.push(ev);
  h.game->ui.pump();
  EXPECT_EQ(h.label("Form1", "lbl_NminputOK").foreColor(), 0u);
}

TEST(FieldWindow, HomeBaseEntriesHighlightOnHoverOnePerArray) {
  GameHarness h;
  h.click("Form0", "lbl_Menu", 0);
  h.click("Form1", "lbl_NminputOK");
  // On the field window's home menu, hovering entry 5 after entry 2 leaves entries 0–4 black and
  // only entry 5 lit.
  h.hover("Form1", "lbl_Menu", 2);
  h.hover("Form1", "lbl_Menu", 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(h.label("Form1", "lbl_Menu", i).foreColor(), 0u);
  EXPECT_EQ(h.label("Form1", "lbl_Menu", 5).foreColor(), kHover);
  EXPECT_EQ(h.label("Form1", "lbl_Menu", 5).caption(), "外に出る");
  // windowRect is relative to the window, unlike rect, which the title tests use.
  EXPECT_EQ(h.control("Form1", "frm_Menu", 0).windowRect(), (plat::Rect{310, 224, 107, 173}));
  EXPECT_EQ(h.control("Form1", "lbl_Menu", 5).windowRect(), (plat::Rect{318, 376, 89, 17}));
}

TEST(FieldWindow, SideStoryNewGameShowsItsOwnParty) {
  GameHarness h(sideEdition());
  // The side story labels its fifth title entry HELP.
  EXPECT_EQ(h.label("Form0", "lbl_Menu", 4).caption(), "HELP");
  h.click("Form0", "lbl_Menu", 0);
  EXPECT_EQ(h.window("Form1").caption(), "Morak -Tovarine-");
  h.click("Form1", "lbl_NminputOK");
  EXPECT_EQ(h.game->state.Party[1].name, "DJブラザーズ");
  // The side story's first ammo count matches the main game's, and its second is 12.
  EXPECT_EQ(h.game->state.Ammo[0], 18);
  EXPECT_EQ(h.game->state.Ammo[1], 12);
  // The side story's click sound has its own file name.
  EXPECT_EQ(h.backend.sounds().at(0), h.folder + "/snd/t_click.wav");
}

TEST(GameOver, LoadStartOpensTheChooserInLoadMode) {
  GameHarness h;
  h.click("Form0", "lbl_Menu", 0);
  GameOverWindow& over = h.game->gameOver();
  over.window().show();
  h.hover("Form3", "lbl_Menu", 1);
  EXPECT_EQ(h.label("Form3", "lbl_Menu", 1).foreColor(), kHover);
  EXPECT_EQ(h.control("Form3", "lbl_Menu", 0).rect(), (plat::Rect{80, 40, 140, 24}));
  EXPECT_EQ(h.control("Form3", "lbl_Menu", 1).rect(), (plat::Rect{128, 96, 45, 24}));
  over.window().hide();
  // The modal window returns once LOAD START has been chosen.
  plat::Rect r = h.control("Form3", "lbl_Menu", 0).windowRect();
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
    // The hook clears itself, so the click is sent only once and later idle moments have nothing
    // to send.
    b.onIdle = nullptr;
    return true;
  };
  // showModal returns only after LOAD START is chosen.
  over.showModal();
  EXPECT_FALSE(h.window("Form3").visible());
  EXPECT_TRUE(h.control("Form1", "frm_Menu", 6).shownOnScreen());
  // In load mode the chooser frame's tag is "0", and the fifth lbl_Menu7 entry is hidden, as after
  // LOAD GAME on the title.
  EXPECT_EQ(dynamic_cast<plat::Frame&>(h.control("Form1", "frm_Menu", 6)).tag(), "0");
  EXPECT_FALSE(h.control("Form1", "lbl_Menu7", 4).visible());
}

}  // namespace
}  // namespace morak
