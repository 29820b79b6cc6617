// Going out, walking, turning, the input lock, the menus and the automap on
// the headless backend, over a small hand-made map.
#include <gtest/gtest.h>

#include "field/automap.h"
#include "field/movement.h"
#include "support/fixture_map.h"
#include "support/game_harness.h"
#include "window/field_window.h"

namespace morak {
namespace {

using test::FixtureMap;
using test::GameHarness;

// A hovered label takes this fore colour. The other labels in its array go back to 0.
constexpr std::uint32_t kHover = 0xFF0F7B;

// A new game standing at map 1's entrance (cell 0, facing south) with a
// corridor 0 → 50 → 100 → 150 and a side room east of 100.
struct FieldHarness : GameHarness {
  // The map is a member so each test can change cells or events before goOut writes it to disk.
  FixtureMap map;
  FieldHarness() {
    map.corridor(0, 50, 4);
    map.open(100, 101);
    startNewGame();
  }
  // The fixture is written into the overlay as map 1 before home menu label 5 is clicked, so the
  // map read on going out is this fixture.
  void goOut() {
    map.write(overlay + "/dat2", 1);
    click("Form1", "lbl_Menu", 5);
  }
  GameState& s() { return game->state; }
};

TEST(Field, GoingOutPlacesTheHeroAtTheEntrance) {
  FieldHarness h;
  h.goOut();
  // Going out plays ud.wav, puts the hero on cell 0 facing 2, marks the cell visited, and swaps
  // home frame 0 for movement frame 7.
  EXPECT_EQ(h.backend.sounds().back(), h.folder + "/snd/ud.wav");
  EXPECT_EQ(h.s().HeroPos, 0);
  EXPECT_EQ(h.s().HeroFacing, 2);
  EXPECT_TRUE(h.s().MapLoaded);
  EXPECT_EQ(h.s().Visited[0], 1);
  EXPECT_FALSE(h.control("Form1", "frm_Menu", 0).visible());
  EXPECT_TRUE(h.control("Form1", "frm_Menu", 7).shownOnScreen());
  EXPECT_EQ(h.label("Form1", "lbl_Msg").caption(), "");
}

TEST(Field, StepsAndTurnsByLabelAndKey) {
  FieldHarness h;
  h.goOut();
  // Label 0 of lbl_Menu8 steps forward, from 0 to 50. Up steps again, to 100. Left turns from 2 to
  // 1, Down turns about from 1 to 3, and label 1 turns from 3 to 0.
  h.click("Form1", "lbl_Menu8", 0);
  EXPECT_EQ(h.s().HeroPos, 50);
  EXPECT_EQ(h.backend.sounds().back(), h.folder + "/snd/walk.wav");
  EXPECT_EQ(h.s().Visited[50], 1);
  h.key("Form1", plat::key::Up);
  EXPECT_EQ(h.s().HeroPos, 100);
  h.key("Form1", plat::key::Left);  // south → east
  EXPECT_EQ(h.s().HeroFacing, 1);
  h.key("Form1", plat::key::Up);
  EXPECT_EQ(h.s().HeroPos, 101);
  h.key("Form1", plat::key::Down);  // east → west
  EXPECT_EQ(h.s().HeroFacing, 3);
  h.click("Form1", "lbl_Menu8", 1);  // west → north
  EXPECT_EQ(h.s().HeroFacing, 0);
  EXPECT_TRUE(h.control("Form1", "frm_Menu", 7).shownOnScreen());
}

TEST(Field, WallsBlockWithoutSoundOrEncounter) {
  FieldHarness h;
  h.goOut();
  // Down turns the hero about, from 2 to 0, so he faces the top border. The single scripted value
  // lets the test prove that the bump draws no random number and adds only one sound.
  h.key("Form1", plat::key::Down);  // face north, into the border
  const auto sounds = h.backend.sounds().size();
  h.game->random.script({0.0});
  h.key("Form1", plat::key::Up);
  EXPECT_EQ(h.s().HeroPos, 0);
  EXPECT_EQ(h.backend.sounds().size(), sounds + 1) << "only the click";
  EXPECT_FALSE(h.game->random.scriptedEmpty()) << "a bump never rolls";
}

TEST(Field, StepScriptsNeverRollButPlainStepsDo) {
  FieldHarness h;
  // With a script on cell 50, that step consumes neither scripted value and records no battle. The
  // plain step to 100 that follows uses both values and records the battle code.
  h.map.events[50].script = 7;
  h.goOut();
  h.game->random.script({0.0, 0.0});
  h.key("Form1", plat::key::Up);
  EXPECT_EQ(h.s().HeroPos, 50);
  EXPECT_TRUE(h.battles->last().empty());
  h.key("Form1", plat::key::Up);  // a plain step: r = 1 meets the area's first list
  EXPECT_EQ(h.s().HeroPos, 100);
  EXPECT_EQ(h.battles->last(), "000000010001000000");
  EXPECT_TRUE(h.window("Form1").visible()) << "the field comes back after the battle";
  EXPECT_TRUE(h.control("Form1", "frm_Menu", 7).shownOnScreen());
}

TEST(Field, ArrowKeysAreLockedWhileTheMovementFrameIsHidden) {
  FieldHarness h;
  h.goOut();
  // Label 4 shows frame 4 and hides frame 7, and Up then does nothing. Label 5 of lbl_Menu5 brings
  // frame 7 back, and Up steps again.
  h.click("Form1", "lbl_Menu8", 4);
  EXPECT_TRUE(h.control("Form1", "frm_Menu", 4).shownOnScreen());
  EXPECT_FALSE(h.control("Form1", "frm_Menu", 7).visible());
  h.key("Form1", plat::key::Up);
  EXPECT_EQ(h.s().HeroPos, 0);
  h.click("Form1", "lbl_Menu5", 5);
  EXPECT_TRUE(h.control("Form1", "frm_Menu", 7).shownOnScreen());
  h.key("Form1", plat::key::Up);
  EXPECT_EQ(h.s().HeroPos, 50);
}

TEST(Field, HoverHighlightsWithinOneArrayOnly) {
  FieldHarness h;
  h.goOut();
  // Hovering label 2 and then label 5 leaves only label 5 highlighted. After the click on label 4,
  // a hover in lbl_Menu5 highlights there, and lbl_Menu8's labels are back at 0.
  h.hover("Form1", "lbl_Menu8", 2);
  h.hover("Form1", "lbl_Menu8", 5);
  EXPECT_EQ(h.label("Form1", "lbl_Menu8", 2).foreColor(), 0u);
  EXPECT_EQ(h.label("Form1", "lbl_Menu8", 5).foreColor(), kHover);
  h.click("Form1", "lbl_Menu8", 4);
  h.hover("Form1", "lbl_Menu5", 1);
  EXPECT_EQ(h.label("Form1", "lbl_Menu5", 1).foreColor(), kHover);
  EXPECT_EQ(h.label("Form1", "lbl_Menu8", 5).foreColor(), 0u) << "the click reset its array";
}

TEST(Field, ReenteringKeepsTheChangedMapUntilTheAreaChanges) {
  FieldHarness h;
  h.goOut();
  // The south wall of cell 150 is changed in memory only. The return home is then set up by hand,
  // with the position and frames swapped.
  h.s().MapCells[150].wallS = 0;
  h.s().HeroPos = kHomeBase;
  h.game->field().frmMenu(MenuFrame::Movement).hide();
  h.game->field().frmMenu(MenuFrame::Home).show();
  h.click("Form1", "lbl_Menu", 5);
  EXPECT_EQ(h.s().MapCells[150].wallS, 0) << "MapLoaded kept the map in memory";
  // With MapLoaded cleared, the next trip out reads the map file again and restores the wall to 1.
  h.s().MapLoaded = false;
  h.game->field().frmMenu(MenuFrame::Movement).hide();
  h.game->field().frmMenu(MenuFrame::Home).show();
  h.click("Form1", "lbl_Menu", 5);
  EXPECT_EQ(h.s().MapCells[150].wallS, 1);
}

TEST(StatusPage, OpensWithTheHeroAndPagesOverMembersWhoJoined) {
  struct Case {
    int joined2, joined3;
    int button;
    int expect;
  } cases[] = {
      {0, 0, 1, 1}, {0, 0, 0, 1},  // only the hero: two skips land on him again
      {0, 1, 1, 3}, {0, 1, 0, 3},  // members 1 and 3: member 2 is skipped
      {1, 1, 1, 2}, {1, 1, 0, 3},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh harness, so the page one case lands on never carries into the next.
    GameHarness h;
    h.startNewGame();
    h.game->state.Party[1].joined = c.joined2;
    h.game->state.Party[2].joined = c.joined3;
    h.click("Form1", "lbl_Menu", 0);
    EXPECT_TRUE(h.control("Form1", "frm_Status").shownOnScreen());
    EXPECT_EQ(h.label("Form1", "lbl_Status", 4).caption(), "10");
    EXPECT_EQ(h.label("Form1", "lbl_Status", 0).caption(), "20");
    h.click("Form1", "lbl_Menu3", c.button);
    EXPECT_EQ(h.game->field().StatusPage, c.expect) << c.joined2 << c.joined3 << c.button;
    // Label 2 of lbl_Menu3 closes the status frame and shows home frame 0 again.
    h.click("Form1", "lbl_Menu3", 2);
    EXPECT_FALSE(h.control("Form1", "frm_Status").visible());
    EXPECT_TRUE(h.control("Form1", "frm_Menu", 0).shownOnScreen()) << "back to the home base";
  }
}

TEST(Automap, OpensBesideTheFieldAndFollowsTheHero) {
  FieldHarness h;
  h.goOut();
  h.key("Form1", plat::key::Up);
  h.click("Form1", "lbl_Menu8", 5);
  plat::Window& map = h.window("Form5");
  EXPECT_TRUE(map.visible());
  EXPECT_EQ(map.caption(), "Map");
  EXPECT_EQ(h.label("Form5", "lbl_H").caption(), "↓");
  // Cell 50 is row 1, column 0, and the marker is 10 pixels per cell, so it sits at y 10. After
  // moving to cell 100 (row 2) it sits at y 20.
  EXPECT_EQ(h.control("Form5", "lbl_H").rect(), (plat::Rect{0, 10, 10, 10}));
  // The plan refreshes by itself within five seconds.
  h.s().HeroPos = 100;
  // Advancing the clock 5000 ms and pumping the UI lets the map's own refresh move the marker
  // without any input.
  h.backend.advance(5000);
  h.game->ui.pump();
  EXPECT_EQ(h.control("Form5", "lbl_H").rect(), (plat::Rect{0, 20, 10, 10}));
}

TEST(Automap, ArrowsPressedOverItWalkOnlyWhileTheFieldWindowWould) {
  FieldHarness h;
  h.goOut();
  h.click("Form1", "lbl_Menu8", 5);
  h.key("Form5", plat::key::Up);
  EXPECT_EQ(h.s().HeroPos, 50);
  EXPECT_EQ(h.backend.sounds().back(), h.folder + "/snd/walk.wav");
  // Keys sent to the map window turn the hero as on the field: Right takes facing 2 to 3. Once
  // label 4 hides frame 7, Left changes nothing.
  h.key("Form5", plat::key::Right);
  EXPECT_EQ(h.s().HeroFacing, 3);
  h.click("Form1", "lbl_Menu8", 4);  // the field menu hides the movement frame
  h.key("Form5", plat::key::Left);
  EXPECT_EQ(h.s().HeroFacing, 3) << "the movement frame is the lock";
}

TEST(Automap, TileCodesFollowTheWallRules) {
  struct Case {
    MapCell c;
    int tile;
  } cases[] = {
      {{0, 0, 0, 0, 0, 0}, 1},  {{1, 0, 0, 0, 0, 0}, 2},  {{0, 1, 0, 0, 0, 0}, 3},
      {{0, 0, 1, 0, 0, 0}, 4},  {{0, 0, 0, 1, 0, 0}, 5},  {{1, 1, 0, 0, 0, 0}, 6},
      {{1, 0, 1, 0, 0, 0}, 7},  {{1, 0, 0, 1, 0, 0}, 8},  {{1, 1, 1, 0, 0, 0}, 9},
      {{1, 1, 0, 1, 0, 0}, 10}, {{1, 0, 1, 1, 0, 0}, 11}, {{0, 1, 1, 1, 0, 0}, 12},
      {{1, 1, 1, 1, 0, 0}, 13}, {{0, 1, 0, 1, 0, 0}, 14}, {{0, 0, 1, 1, 0, 0}, 15},
      {{0, 1, 1, 0, 0, 0}, 16}, {{2, 0, 0, 0, 0, 0}, 0},  {{2, 2, 0, 0, 0, 0}, 13},
      {{2, 1, 0, 0, 0, 0}, 0},
  };
  // In these cases, the first four values set to 0 or 1 give the sixteen codes 1 to 16. The cases
  // with a 2 among them give 0 or 13.
  for (const Case& c : cases) EXPECT_EQ(automapTile(c.c), c.tile) << formatMapLine(c.c);
}

TEST(Automap, ShowsEveryVisitedStairEvenBeyondThirtyThree) {
  FieldHarness h;
  h.goOut();
  // Forty cells, 200 to 239, are marked visited, with object 1 on odd cells and 2 on even ones.
  // Every one of them must show a visible lbl_U or lbl_D.
  for (int k = 200; k < 240; ++k) {
    h.s().Visited[k] = 1;
    h.s().CellEvents[k].object = k % 2 ? 1 : 2;
  }
  AutomapWindow& a = h.game->part<AutomapWindow>();
  a.ShowMap();
  int shown = 0;
  for (const auto& c : a.window().controls()) {
    if ((c->name() == "lbl_U" || c->name() == "lbl_D") && c->visible()) ++shown;
  }
  EXPECT_EQ(shown, 40);
}

TEST(Encounters, TheHeroLevelChoosesTheList) {
  struct Case {
    int area, special, level;
    double r, pick;
    std::string code;
  } cases[] = {
      // r = 1 meets; level 11 in area 1 is strong: F4..F9, pick 0 → F4.
      {1, 0, 11, 0.0, 0.0, "000000000101000300"},
      {1, 0, 10, 0.0, 0.99, "000000000101000300"},  // weak: F0..F4, the top → F4
      {1, 0, 10, 0.0, 0.0, "000000010001000000"},
      {1, 0, 11, 0.0, 0.99, "000000040404000300"},  // strong top → F9
      {4, 1, 1, 0.0, 0.0, "000000202219210000"},    // the special list
      {5, 0, 28, 0.0, 0.0, "000024000028002900"},
  };
  for (const Case& c : cases) {
    // Each case builds its own GameState and Random. The two scripted values are read as the
    // encounter chance and then the pick within the list.
    GameState s;
    s.Area = c.area;
    s.SpecialArea = c.special;
    s.Party[0].level = c.level;
    Random r;
    r.script({c.r, c.pick});
    // value_or("none") turns "no encounter" into a string, so a missing battle fails the
    // comparison with the case's code.
    EXPECT_EQ(RollEncounter(mainEdition(), s, r).value_or("none"), c.code) << c.area << c.level;
  }
}

TEST(Encounters, ChancesAndAreasWithoutEncounters) {
  GameState s;
  s.Area = 1;
  Random r;
  r.scriptDraw(100, 1, 5);  // not below the limit of 5
  // One Random carries on across all checks. Area 6, and area 4 in the side edition, must draw
  // nothing, which scriptedEmpty confirms before the last two draws are scripted.
  EXPECT_FALSE(RollEncounter(mainEdition(), s, r));
  s.Area = 4;
  r.scriptDraw(100, 1, 7);
  r.scriptDraw(5, 0, 2);
  EXPECT_TRUE(RollEncounter(mainEdition(), s, r));
  s.Area = 6;
  EXPECT_FALSE(RollEncounter(mainEdition(), s, r));
  s.Area = 4;
  EXPECT_FALSE(RollEncounter(sideEdition(), s, r)) << "the side story has three areas";
  EXPECT_TRUE(r.scriptedEmpty()) << "no area, no roll";
  s.Area = 1;
  r.scriptDraw(100, 1, 9);
  r.scriptDraw(5, 0, 3);
  EXPECT_EQ(RollEncounter(sideEdition(), s, r).value_or(""), "000000030200000000");
}

}  // namespace
}  // namespace morak
