// The item frame: what each item says and does, paging through what is
// held, and whom an item goes to.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "menus/menu_game.h"

namespace morak {
namespace {

using test::MenuGame;

// Target buttons, by member.
constexpr int kTarget[] = {0, 4, 5, 6};
// Buttons of lbl_Menu6: 0 and 1 page back and on, 2 uses and 3 closes. kTarget maps members 1 to 3
// to their target buttons, with slot 0 unused.
constexpr int kUse = 2, kClose = 3;

// Sets only the listed counts and leaves every other item as the started game has it.
void hold(GameState& s, const std::map<int, int>& counts) {
  for (const auto& [item, count] : counts) s.ItemCounts[item] = count;
}

// Members are numbered from 1, the hero being 1, so member k sits at Party[k - 1].
void join(GameState& s, const std::vector<int>& members) {
  for (int k : members) s.Party[k - 1].joined = 1;
}

struct Effect {
  const char* what;
  int item;
  std::vector<int> company;  // members beside the hero
  int button;                // target button pressed after 使う, 0 for none
  int member;                // whose numbers change
  int hp, mp;                // before
  int hpAfter, mpAfter;
  // Any other value makes the test rewrite the ration's amount in the shipped table before the
  // game starts.
  int rationAmount = 50;  // the ration's amount in the item table
};

TEST(ItemUse, EffectsAndLimits) {
  // The ration adds 50 (30 to 80) and the kit stops at the hero's maximum of 100. The elixir fills
  // member 3 to 450 and 200, vitamins add 100 energy to ゼロ, and fuel's 150 stops at ミロク's 200. An
  // item only one member can take is used at once, even with company.
  const Effect cases[] = {
      {"ration heals the hero alone at once", 1, {}, 0, 1, 30, 0, 80, 0},
      {"the kit stops at the maximum", 2, {}, 0, 1, 30, 0, 100, 0},
      {"ration on the member picked", 1, {2}, kTarget[2], 2, 100, 0, 150, 0},
      {"elixir fills hp and energy", 5, {2, 3}, kTarget[3], 3, 1, 0, 450, 200},
      {"vitamins go to ゼロ at once", 3, {2, 3}, 0, 2, 180, 10, 180, 110},
      {"fuel goes to ミロク at once", 4, {3}, 0, 3, 450, 100, 450, 200},
      {"an amount that would leave hp below 1 leaves 0", 1, {}, 0, 1, 30, 0, 0, 0, -40},
  };
  for (const Effect& c : cases) {
    SCOPED_TRACE(c.what);
    MenuGame g;
    if (c.rationAmount != 50) {
      // The shipped table with the ration's amount changed.
      std::vector<std::string> rows = plat::readTextLines(g.folder + "/dat2/idata.dat");
      // Finds the first ",50," in row 0, taken to be the ration's amount field, so the surrounding
      // commas anchor the match.
      const std::size_t amount = rows[0].find(",50,");
      ASSERT_NE(amount, std::string::npos);
      // The four characters, commas and 50, become the new amount with its commas, e.g. ",-40,".
      rows[0].replace(amount, 4, "," + std::to_string(c.rationAmount) + ",");
      std::string table;
      // Rows are joined again with CRLF endings.
      for (const std::string& row : rows) table += row + "\r\n";
      // Written before start(), so the game loads the changed table.
      g.writeData("idata.dat", table);
    }
    g.start();
    GameState& s = g.s();
    join(s, c.company);
    // Two are held, so one is left to check the count after a use.
    hold(s, {{c.item, 2}});
    PartyMember& m = s.Party[c.member - 1];
    m.hp = c.hp;
    m.mp = c.mp;
    g.openItems();
    g.items(kUse);
    // With a target button the use waits for a member. Without one, the item is used on the press
    // of 使う.
    if (c.button) {
      EXPECT_EQ(m.hp, c.hp) << "nothing happens before a member is picked";
      g.items(c.button);
    } else {
      EXPECT_FALSE(g.onScreen("lbl_Menu6", kTarget[1])) << "no one to pick";
    }
    // For the -40 ration, 30 - 40 = -10, which the game leaves at 0.
    EXPECT_EQ(m.hp, c.hpAfter);
    EXPECT_EQ(m.mp, c.mpAfter);
    EXPECT_EQ(s.ItemCounts[c.item], 1);
    EXPECT_EQ(g.backend.sounds().back(), g.folder + "/snd/useitem.wav");
    // The member's hp label shows the new value.
    EXPECT_EQ(g.label("Form1", "lbl_H", c.member - 1).caption(), std::to_string(c.hpAfter));
    // The message ends with the count left after the use.
    EXPECT_EQ(g.msg().substr(g.msg().rfind("× ")), "× 1");
  }
}

struct Ammo {
  const char* what;
  const Edition& edition;
  std::vector<int> company;
  int button;  // 0: used at once
  int gun;     // in the gun slot
  int before0, before1;
  int after0, after1;
};

TEST(ItemUse, AmmunitionBoxFillsTheGunOfWhomItIsUsedOn) {
  // In the main edition the box fills the single counter Ammo[0] to the magazine of the gun in
  // slot 1, whoever is picked: gun 8 takes it to 30. In the side edition, picking the hero fills
  // Ammo[0] from that gun, while picking member 2 fills Ammo[1] to 12 and leaves Ammo[0].
  const Ammo cases[] = {
      {"main: the gun in the gun slot", mainEdition(), {}, 0, 8, 3, 0, 30, 0},
      {"main: even when already full", mainEdition(), {}, 0, 6, 18, 0, 18, 0},
      {"main: one counter, whoever is picked", mainEdition(), {2}, kTarget[2], 8, 3, 0, 30, 0},
      {"side: the hero's gun", sideEdition(), {2}, kTarget[1], 8, 3, 5, 30, 5},
      {"side: the gunner's own twelve", sideEdition(), {2}, kTarget[2], 8, 3, 5, 3, 12},
      {"side: the hero alone, at once", sideEdition(), {}, 0, 7, 1, 5, 6, 5},
  };
  for (const Ammo& c : cases) {
    SCOPED_TRACE(c.what);
    MenuGame g(c.edition);
    g.start();
    GameState& s = g.s();
    join(s, c.company);
    // The box is item 3 in the side edition and item 6 in the main one.
    const int box = c.edition.side() ? 3 : 6;
    hold(s, {{box, 1}});
    // Equipped[1] is the gun slot whose magazine sets the fill.
    s.Equipped[1] = c.gun;
    s.Ammo[0] = c.before0;
    s.Ammo[1] = c.before1;
    g.openItems();
    g.items(kUse);
    if (c.button) g.items(c.button);
    EXPECT_EQ(s.Ammo[0], c.after0);
    EXPECT_EQ(s.Ammo[1], c.after1);
    EXPECT_EQ(s.ItemCounts[box], 0);
  }
}

TEST(ItemUse, TargetButtonsCarryThePartysNames) {
  struct Case {
    const Edition& edition;
    std::vector<int> company;
    std::vector<std::string> captions;  // of the buttons shown, by member
    std::vector<bool> shown;
  };
  // Member 1's caption is the name set below, and the others are names the edition gives. A member
  // who has not joined has no button.
  const Case cases[] = {
      {mainEdition(), {2}, {"ケン", "ゼロ", ""}, {true, true, false}},
      {mainEdition(), {3}, {"ケン", "", "ミロク"}, {true, false, true}},
      {sideEdition(), {2}, {"ケン", "DJブラザーズ", ""}, {true, true, false}},
  };
  for (const Case& c : cases) {
    MenuGame g(c.edition);
    g.start();
    g.s().Party[0].name = "ケン";
    join(g.s(), c.company);
    hold(g.s(), {{1, 1}});
    g.openItems();
    g.items(kUse);
    // While waiting for a target the use button is hidden and nothing is spent.
    EXPECT_FALSE(g.onScreen("lbl_Menu6", kUse));
    EXPECT_EQ(g.s().ItemCounts[1], 1) << "waits for a member to be picked";
    for (int k = 1; k <= 3; ++k) {
      SCOPED_TRACE(std::string(c.edition.caption) + " member " + std::to_string(k));
      EXPECT_EQ(g.onScreen("lbl_Menu6", kTarget[k]), c.shown[k - 1]);
      if (c.shown[k - 1]) {
        EXPECT_EQ(g.label("Form1", "lbl_Menu6", kTarget[k]).caption(), c.captions[k - 1]);
      }
    }
    // Paging on takes the choice away again.
    g.items(1);
    // Paging on hides the target buttons and brings the use button back.
    EXPECT_FALSE(g.onScreen("lbl_Menu6", kTarget[1]));
    EXPECT_TRUE(g.onScreen("lbl_Menu6", kUse));
  }
}

struct Page {
  const char* what;
  const Edition& edition;
  std::map<int, int> held;
  int opensOn;  // 0: nothing shown
  std::string clicks;
  std::vector<int> visits;
};

TEST(ItemPaging, VisitsOnlyHeldItemsAndWraps) {
  // Opening goes to the lowest held item but does not open on the key, 13, which paging still
  // reaches. A count below 1 is not held, and the side edition has six items, so its item 7 is
  // skipped.
  const Page cases[] = {
      {"forward and back over the key",
       mainEdition(),
       {{2, 1}, {5, 3}, {13, 1}},
       2,
       ">>><",
       {5, 13, 2, 13}},
      {"backward from the first", mainEdition(), {{2, 1}, {12, 1}}, 2, "<<", {12, 2}},
      {"counts below 1 are not held", mainEdition(), {{1, 1}, {4, -2}, {9, 1}}, 1, ">>", {9, 1}},
      {"the key alone: the frame opens empty", mainEdition(), {{13, 1}}, 0, "><", {13, 13}},
      {"a lone item stays", mainEdition(), {{7, 1}}, 7, "><", {7, 7}},
      {"side: six items", sideEdition(), {{1, 1}, {6, 1}, {7, 1}}, 1, ">>", {6, 1}},
  };
  for (const Page& c : cases) {
    SCOPED_TRACE(c.what);
    MenuGame g(c.edition);
    g.start();
    hold(g.s(), c.held);
    g.openItems();
    if (c.opensOn) {
      EXPECT_EQ(g.f().ItemSel, c.opensOn);
      EXPECT_TRUE(g.picture().shownOnScreen());
    } else {
      EXPECT_EQ(g.msg(), "");
      EXPECT_FALSE(g.picture().visible());
    }
    std::vector<int> visits;
    for (char click : c.clicks) {
      // Button 0 pages back and button 1 pages on.
      g.items(click == '<' ? 0 : 1);
      visits.push_back(g.f().ItemSel);
    }
    EXPECT_EQ(visits, c.visits);
  }
}

TEST(ItemPaging, NothingHeldChangesNothing) {
  MenuGame g;
  g.start();
  // A negative count is not held, so nothing is.
  g.s().ItemCounts[3] = -1;
  g.openItems();
  // The item frame is frame 5, and it opens even with nothing to show, without the use button.
  EXPECT_TRUE(g.onScreen("frm_Menu", 5));
  EXPECT_FALSE(g.onScreen("lbl_Menu6", kUse));
  const int sel = g.f().ItemSel;
  for (int click : {0, 1, 0}) {
    g.items(click);
    EXPECT_EQ(g.f().ItemSel, sel);
    EXPECT_EQ(g.msg(), "");
    EXPECT_FALSE(g.picture().visible());
  }
}

struct Shown {
  const char* what;
  const Edition& edition;
  int item;
  std::vector<int> company;
  std::string message;
  bool usable;
  const char* picture;  // nullptr: none
};

TEST(ItemPage, DescriptionsPicturesAndUse) {
  // A message is name, description, an effect line, a blank line and the count. Vitamins show the
  // effect line and the use button only with ゼロ, and fuel only with ミロク. The treasure shows its
  // line without being usable.
  const Shown cases[] = {
      {"ration",
       mainEdition(),
       1,
       {},
       "レーション\r\n携帯食\r\n体力を50回復する\r\n\r\n× 2",
       true,
       "item01.dat"},
      {"vitamins without ゼロ",
       mainEdition(),
       3,
       {3},
       "ビタミン剤\r\nビタミンを主とした服用薬\r\n\r\n× 2",
       false,
       "item03.dat"},
      {"vitamins with ゼロ",
       mainEdition(),
       3,
       {2},
       "ビタミン剤\r\nビタミンを主とした服用薬\r\nゼロの精神力を100回復する\r\n\r\n× 2",
       true,
       "item03.dat"},
      {"fuel without ミロク",
       mainEdition(),
       4,
       {2},
       "燃料タンク\r\n液体燃料が入ったタンク\r\n\r\n× 2",
       false,
       "item04.dat"},
      {"fuel with ミロク",
       mainEdition(),
       4,
       {3},
       "燃料タンク\r\n液体燃料が入ったタンク\r\nミロクのエネルギーを150回復する\r\n\r\n× 2",
       true,
       "item04.dat"},
      {"elixir",
       mainEdition(),
       5,
       {},
       "古代の秘薬\r\n古代の遺産\r\n全回復\r\n\r\n× 2",
       true,
       "item05.dat"},
      {"treasure",
       mainEdition(),
       8,
       {},
       "黄金の仮面\r\n古代の遺産\r\n高値で売れる\r\n\r\n× 2",
       false,
       "item08.dat"},
      {"mirror",
       mainEdition(),
       11,
       {},
       "メリルの鏡\r\n賢者メリルが作ったとされる鏡\r\n\r\n× 2",
       false,
       "item11.dat"},
      {"the key beyond the table",
       mainEdition(),
       13,
       {},
       "\r\n研究施設のロックされた扉を開くキー\r\n\r\n× 2",
       false,
       nullptr},
      {"side: ammunition",
       sideEdition(),
       3,
       {},
       "弾薬箱\r\n弾薬の入った箱\r\n装備している銃の弾数を一杯まで回復する\r\n\r\n× 2",
       true,
       "item03.dat"},
      {"side: grenade",
       sideEdition(),
       4,
       {2},
       "手榴弾\r\nハンドグレネード\r\n敵全体にダメージを与える\r\n\r\n× 2",
       false,
       "item04.dat"},
      {"side: key",
       sideEdition(),
       6,
       {},
       "白骨の鍵\r\n白骨死体が持っていた鍵\r\n\r\n× 2",
       false,
       "item06.dat"},
  };
  for (const Shown& c : cases) {
    SCOPED_TRACE(c.what);
    MenuGame g(c.edition);
    g.start();
    join(g.s(), c.company);
    hold(g.s(), {{c.item, 2}});
    g.openItems();
    // The frame does not open on the key, 13, so one page on reaches it.
    if (c.item > 12) g.items(1);
    EXPECT_EQ(g.msg(), c.message);
    EXPECT_EQ(g.onScreen("lbl_Menu6", kUse), c.usable);
    if (c.picture) {
      ASSERT_TRUE(g.picture().shownOnScreen());
      EXPECT_TRUE(g.picture().picture() == g.shipped(c.picture));
      // Item pictures are 100 wide and, like the weapon ones, must fit inside the view above the
      // status frame.
      EXPECT_EQ(g.picture().rect().w, 100);
      // Over the view, clear of the status frame below it.
      const plat::Rect r = g.picture().rect();
      EXPECT_LE(r.x + r.w, FieldWindow::kView);
      EXPECT_LE(r.y + r.h, g.f().frmStatus().rect().y);
    } else {
      EXPECT_FALSE(g.picture().visible());
    }
  }
}

TEST(ItemUse, TheLastPieceMovesOnOrStaysAtZero) {
  struct Case {
    std::map<int, int> held;
    int shownAfter;
    std::string countAfter;
  };
  // Using the last ration moves the page to the next held item, 5 or the key 13. With nothing else
  // held, it stays on item 1 and shows × 0.
  const Case cases[] = {
      {{{1, 1}, {5, 2}}, 5, "× 2"},
      {{{1, 1}, {13, 1}}, 13, "× 1"},
      {{{1, 1}}, 1, "× 0"},
  };
  for (const Case& c : cases) {
    MenuGame g;
    g.start();
    hold(g.s(), c.held);
    // The hero is at 10 hp, so the ration's 50 shows as 60 after one use.
    g.s().Party[0].hp = 10;
    g.openItems();
    g.items(kUse);
    EXPECT_EQ(g.f().ItemSel, c.shownAfter);
    EXPECT_EQ(g.msg().substr(g.msg().rfind("× ")), c.countAfter);
    EXPECT_EQ(g.s().ItemCounts[1], 0);
  }
  // With none left, 使う does nothing at all.
  MenuGame g;
  g.start();
  hold(g.s(), {{1, 1}});
  g.s().Party[0].hp = 10;
  g.openItems();
  g.items(kUse);
  const std::size_t sounds = g.backend.sounds().size();
  // A second 使う with none left adds only the click sound and leaves hp at 60.
  g.items(kUse);
  EXPECT_EQ(g.s().ItemCounts[1], 0);
  EXPECT_EQ(g.s().Party[0].hp, 60);
  EXPECT_EQ(g.backend.sounds().size(), sounds + 1) << "only the click";
}

TEST(ItemFrame, CloseReturnsToTheFieldMenu) {
  // Both editions are run, since the click sound's file name carries the edition's prefix.
  for (const Edition* edition : {&mainEdition(), &sideEdition()}) {
    MenuGame g(*edition);
    g.start();
    join(g.s(), {2});
    hold(g.s(), {{2, 1}});
    g.openItems();
    // 使う with a member in the party leaves the target choice open, and closing drops it without
    // using the kit.
    g.items(kUse);
    g.items(kClose);
    EXPECT_EQ(g.msg(), "");
    EXPECT_FALSE(g.picture().visible());
    // Closing leaves the item frame, 5, for the field menu, frame 4.
    EXPECT_FALSE(g.onScreen("frm_Menu", 5));
    EXPECT_TRUE(g.onScreen("frm_Menu", 4));
    EXPECT_EQ(g.s().ItemCounts[2], 1);
    EXPECT_EQ(g.backend.sounds().back(), g.folder + "/snd/" + edition->prefix + "click.wav");
  }
}

}  // namespace
}  // namespace morak
