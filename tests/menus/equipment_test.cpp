// The equipment frame: browsing the owned weapons of a category, the
// equipped mark and shots, equipping, and the explanation.
#include <gtest/gtest.h>

#include <vector>

#include "menus/menu_game.h"

namespace morak {
namespace {

using test::MenuGame;

// Indices of the lbl_Menu4 buttons as equipment() and onScreen() take them. kBlades and kGuns also
// index Equipped, and a weapon's id is category * 5 + browser index, so gun index 2 is id 7 and
// blade index 2 is id 2.
constexpr int kBlades = 0, kGuns = 1, kPrev = 2, kNext = 3, kEquip = 4, kExplain = 5, kClose = 6;

// Clears ids 1 to 13 before marking the list, so the owned set is exactly the list whatever the
// started game held.
void own(GameState& s, std::initializer_list<int> weapons) {
  for (int w = 1; w <= 13; ++w) s.OwnedWeapons[w] = 0;
  for (int w : weapons) s.OwnedWeapons[w] = 1;
}

// The equipment frame from the home-base menu.
void openEquipment(MenuGame& g) { g.home(1); }

TEST(EquipmentBrowse, VisitsOnlyOwnedWeaponsAndWraps) {
  struct Case {
    const char* what;
    std::initializer_list<int> owned;
    int category;
    int opensOn;
    std::string clicks;
    std::vector<int> visits;
  };
  // Visits are browser indexes, not ids. In the shotgun case the owned guns 6, 8 and 13 are
  // indexes 1, 3 and 8, so >>>< from 1 gives 3, 8, wraps to 1, then goes back to 8.
  const Case cases[] = {
      {"blades forward", {1, 3, 5, 6}, kBlades, 1, ">>>", {3, 5, 1}},
      {"blades backward", {1, 3, 5, 6}, kBlades, 1, "<<", {5, 3}},
      {"guns with the shotgun", {1, 6, 8, 13}, kGuns, 1, ">>><", {3, 8, 1, 8}},
      {"a lone weapon stays", {1, 6}, kGuns, 1, "><", {1, 1}},
      {"a category opens on its first owned weapon", {1, 7, 9}, kGuns, 2, ">", {4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MenuGame g;
    g.start();
    own(g.s(), c.owned);
    openEquipment(g);
    // The browsing, equip and explain buttons stay hidden until a category button is pressed.
    for (int hidden : {kPrev, kNext, kEquip, kExplain}) {
      EXPECT_FALSE(g.onScreen("lbl_Menu4", hidden)) << "before a category is chosen";
    }
    g.equipment(c.category);
    EXPECT_EQ(g.f().WeaponIdx, c.opensOn);
    std::vector<int> visits;
    for (char click : c.clicks) {
      // Any character but '<' counts as a press of the next button.
      g.equipment(click == '<' ? kPrev : kNext);
      visits.push_back(g.f().WeaponIdx);
    }
    EXPECT_EQ(visits, c.visits);
  }
}

TEST(EquipmentBrowse, ACategoryWithoutOwnedWeaponsEndsTheSearch) {
  MenuGame g;
  g.start();
  own(g.s(), {1});
  openEquipment(g);
  g.equipment(kGuns);
  // With no gun owned the frame shows only this message, with no picture and no browsing buttons.
  EXPECT_EQ(g.msg(), "銃器は一つも持っていない");
  EXPECT_FALSE(g.picture().visible());
  for (int hidden : {kPrev, kNext, kEquip, kExplain}) EXPECT_FALSE(g.onScreen("lbl_Menu4", hidden));

  // The blades browsed, then the only one gone from under the browser
  // (nothing in the game takes a weapon away; a broken slot could).
  g.equipment(kBlades);
  // The page shown for blade 1, kept to check that browsing with nothing owned leaves it as it
  // was.
  const std::string shown = g.msg();
  // Blade 1 is taken away while its page is on screen, so next and previous find no owned blade to
  // move to.
  g.s().OwnedWeapons[1] = 0;
  for (int click : {kNext, kPrev}) {
    g.equipment(click);
    EXPECT_EQ(g.f().WeaponIdx, 1);
    EXPECT_EQ(g.msg(), shown);
  }
  g.equipment(kEquip);
  EXPECT_EQ(g.s().Equipped[0], 1) << "still the one equipped, not re-equipped while not owned";
}

TEST(EquipmentPage, NamesTypesShotsAndTheMark) {
  struct Case {
    int category, index;
    int ammo;
    std::string message;
    const char* picture;
  };
  // A page is name, type, shots as ammo / magazine, then the equipped mark. Shots and mark appear
  // only for the equipped weapon, gun 6 at index 1 and blade 1, and blades leave the type line
  // empty.
  const Case cases[] = {
      {kGuns, 1, 11, "Steyr GB\r\nハンドガン\r\n11 / 18\r\n今装備してるぜ", "weponB1.dat"},
      {kGuns, 2, 11, "Desert Eagle\r\nハンドガン\r\n\r\n", "weponB2.dat"},
      {kGuns, 5, 11, "Micro Uzi\r\nサブマシンガン\r\n\r\n", "weponB5.dat"},
      {kGuns, 8, 11, "Ithaca M37\r\nショットガン\r\n\r\n", "weponB8.dat"},
      {kBlades, 1, 11, "コンバットナイフ\r\n\r\n\r\n今装備してるぜ", "weponA1.dat"},
      {kBlades, 4, 11, "Jungle King\r\n\r\n\r\n", "weponA4.dat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    MenuGame g;
    g.start();
    // Guns 6, 7, 10 and 13 are indexes 1, 2, 5 and 8, and the loop to c.index ends only because
    // every index in the table is owned.
    own(g.s(), {1, 4, 6, 7, 10, 13});
    g.s().Ammo[0] = c.ammo;
    openEquipment(g);
    g.equipment(c.category);
    while (g.f().WeaponIdx != c.index) g.equipment(kNext);
    EXPECT_EQ(g.msg(), c.message);
    ASSERT_TRUE(g.picture().shownOnScreen());
    EXPECT_TRUE(g.picture().picture() == g.shipped(c.picture));
    const plat::Rect r = g.picture().rect();
    EXPECT_EQ(r.w, 240);
    // The 240-wide picture has to fit inside the view and end above the status frame.
    EXPECT_LE(r.x + r.w, FieldWindow::kView);
    EXPECT_LE(r.y + r.h, g.f().frmStatus().rect().y);
  }
}

TEST(EquipmentEquip, ShotsNeverExceedTheNewMagazine) {
  struct Case {
    const char* what;
    int category, index;
    int ammo;
    int ammoAfter;
    std::string message;
  };
  // Shots after equipping are the smaller of the shots held and the new magazine. 18 against
  // Desert Eagle's 7 gives 7, and 18 against the M16A2's 30 stays 18. A blade sets them to 0.
  const Case cases[] = {
      {"a smaller magazine lowers the shots", kGuns, 2, 18, 7,
       "Desert Eagle\r\nハンドガン\r\n7 / 7\r\n今装備してるぜ"},
      {"a larger magazine keeps them", kGuns, 3, 18, 18,
       "M16A2\r\nアサルトライフル\r\n18 / 30\r\n今装備してるぜ"},
      {"an equal magazine keeps them", kGuns, 2, 7, 7,
       "Desert Eagle\r\nハンドガン\r\n7 / 7\r\n今装備してるぜ"},
      {"a blade, with no magazine, empties the gun", kBlades, 2, 18, 0,
       "マチェット\r\n\r\n\r\n今装備してるぜ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MenuGame g;
    g.start();
    own(g.s(), {1, 2, 6, 7, 8});
    g.s().Ammo[0] = c.ammo;
    openEquipment(g);
    g.equipment(c.category);
    while (g.f().WeaponIdx != c.index) g.equipment(kNext);
    g.equipment(kEquip);
    // Index 2 in guns gives id 1 * 5 + 2 = 7, and index 2 in blades gives id 2.
    EXPECT_EQ(g.s().Equipped[c.category], c.category * 5 + c.index);
    // The other slot keeps its start weapon: blade 1 when a gun is equipped, and gun 6 when a
    // blade is.
    EXPECT_EQ(g.s().Equipped[1 - c.category], c.category == kGuns ? 1 : 6) << "the other slot";
    EXPECT_EQ(g.s().Ammo[0], c.ammoAfter);
    EXPECT_EQ(g.msg(), c.message);
  }
}

TEST(EquipmentExplain, OnlyWithTheThirdMemberAndRunsTheWeaponsScript) {
  for (bool third : {false, true}) {
    MenuGame g;
    g.start();
    // The test takes Flags[907] reaching 1, after markScript, as the sign that the explanation ran
    // the script.
    g.markScript(107, 2, 907);
    // The explain button depends on Party[2], the third member, having joined.
    if (third) g.s().Party[2].joined = 1;
    g.s().OwnedWeapons[7] = 1;
    openEquipment(g);
    g.equipment(kGuns);
    EXPECT_EQ(g.onScreen("lbl_Menu4", kExplain), third);
    if (!third) continue;
    // One step on from the equipped gun 6 reaches index 2, Desert Eagle, whose page has no shots
    // or mark because it is not equipped.
    g.equipment(kNext);
    g.equipment(kExplain);
    EXPECT_EQ(g.s().Flags[907], 1);
    // Explaining leaves frame 3 on screen, with the weapon's picture and page still shown.
    EXPECT_TRUE(g.onScreen("frm_Menu", 3));
    EXPECT_TRUE(g.picture().shownOnScreen());
    EXPECT_EQ(g.msg(), "Desert Eagle\r\nハンドガン\r\n\r\n");
  }
}

TEST(EquipmentFrame, CloseReturnsWhereItWasOpened) {
  struct Case {
    bool fromField;
    int returnFrame;
  };
  // Opened from the home base, the frame closes back to frame 0. Opened through lbl_Menu5 index 1
  // of the field menu, it closes back to frame 4.
  for (const Case c : {Case{false, 0}, Case{true, 4}}) {
    MenuGame g;
    g.start();
    if (c.fromField) {
      g.fieldMenu();
      g.click("Form1", "lbl_Menu5", 1);
    } else {
      openEquipment(g);
    }
    g.equipment(kGuns);
    g.equipment(kClose);
    EXPECT_TRUE(g.onScreen("frm_Menu", c.returnFrame));
    EXPECT_FALSE(g.picture().visible());
    EXPECT_EQ(g.msg(), "");
    // Open again: only the categories and 閉じる.
    if (c.fromField) {
      g.click("Form1", "lbl_Menu5", 1);
    } else {
      openEquipment(g);
    }
    for (int hidden : {kPrev, kNext, kEquip, kExplain}) {
      EXPECT_FALSE(g.onScreen("lbl_Menu4", hidden));
    }
  }
}

TEST(EquipmentSide, ItsOwnPicturesAndTheHerosCounter) {
  MenuGame g(sideEdition());
  g.start();
  g.s().Party[1].joined = 1;
  g.s().OwnedWeapons[7] = 1;
  g.s().Ammo[0] = 18;
  // Ammo[0] is the hero's counter and Ammo[1] the second member's, so equipping the hero's gun may
  // change only Ammo[0].
  g.s().Ammo[1] = 12;
  openEquipment(g);
  g.equipment(kGuns);
  // With no third member joined, the explain button stays hidden.
  EXPECT_FALSE(g.onScreen("lbl_Menu4", kExplain));
  EXPECT_EQ(g.msg(), "Steyr GB\r\nハンドガン\r\n18 / 18\r\n今装備してるぜ");
  EXPECT_TRUE(g.picture().picture() == g.shipped("weponB1.dat"));
  g.equipment(kNext);
  g.equipment(kEquip);
  EXPECT_EQ(g.s().Equipped[1], 7);
  // Colt Python's magazine of 6 cuts the hero's 18 shots to 6, while the second member's 12 stay.
  EXPECT_EQ(g.s().Ammo[0], 6);
  EXPECT_EQ(g.s().Ammo[1], 12);
  EXPECT_EQ(g.msg(), "Colt Python\r\nハンドガン\r\n6 / 6\r\n今装備してるぜ");
}

}  // namespace
}  // namespace morak
