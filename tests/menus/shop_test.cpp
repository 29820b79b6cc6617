// The weapon shop: the stock of each category, prices, buying at the edges
// of the money, the dealer's scripts, and leaving.
#include <gtest/gtest.h>

#include <vector>

#include "menus/menu_game.h"

namespace morak {
namespace {

using test::MenuGame;

// Indices of the shop's lbl_Menu2 buttons that shop() clicks: 0 to 4 move, buy, explain and leave,
// while 5 and 6 open the blade and gun racks.
constexpr int kPrev = 0, kNext = 1, kBuy = 2, kExplain = 3, kLeave = 4, kBlades = 5, kGuns = 6;

// Into the shop from the home-base menu.
MenuGame& enterShop(MenuGame& g) {
  // Entry 4 of the home-base menu is the shop; the side edition hides it (see
  // TheSideStoryHasNone).
  g.home(4);
  return g;
}

// Each rack opens on weapon 1, and stepping wraps around the rack. The blade rack jumps from 3 to
// 5 because weapon 4 is not on sale there, so Prev from 1 lands on 5; every gun from 1 to 7 is on
// sale, so Prev from 1 lands on 7.
TEST(ShopStock, CyclesSkipWhatIsNotSold) {
  struct Case {
    int category;
    int click;
    std::vector<int> visits;
  };
  const Case cases[] = {
      {kBlades, kNext, {2, 3, 5, 1, 2}},
      {kBlades, kPrev, {5, 3, 2, 1, 5}},
      {kGuns, kNext, {2, 3, 4, 5, 6, 7, 1}},
      {kGuns, kPrev, {7, 6, 5, 4, 3, 2, 1, 7}},
  };
  for (const Case& c : cases) {
    // Each case uses a new game so that no position in a rack carries over between cases.
    MenuGame g;
    enterShop(g.start()).shop(c.category);
    EXPECT_EQ(g.f().WeaponIdx, 1);
    std::vector<int> visits;
    for (std::size_t i = 0; i < c.visits.size(); ++i) {
      g.shop(c.click);
      visits.push_back(g.f().WeaponIdx);
    }
    EXPECT_EQ(visits, c.visits);
  }
}

// A page has four lines: the name, the rack type (empty for blades), a blank line, then the price
// or "もう持ってるぜ". Weapon 1 of each rack shows the owned line because the default hero starts with
// it. The picture shown is compared with weponA<index> or weponB<index> as the game ships it.
TEST(ShopPage, NamesRackTypesAndPrices) {
  struct Case {
    int category;
    int index;
    std::string message;
    const char* picture;
  };
  const Case cases[] = {
      {kBlades, 1, "コンバットナイフ\r\n\r\n\r\nもう持ってるぜ", "weponA1.dat"},
      {kBlades, 5, "退魔刀\r\n\r\n\r\n$12000", "weponA5.dat"},
      {kGuns, 1, "Steyr GB\r\nハンドガン\r\n\r\nもう持ってるぜ", "weponB1.dat"},
      {kGuns, 2, "Desert Eagle\r\nハンドガン\r\n\r\n$1500", "weponB2.dat"},
      {kGuns, 4, "H&K G3\r\nアサルトライフル\r\n\r\n$5000", "weponB4.dat"},
      {kGuns, 7, "FN P90\r\nサブマシンガン\r\n\r\n$12000", "weponB7.dat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    MenuGame g;
    enterShop(g.start()).shop(c.category);
    while (g.f().WeaponIdx != c.index) g.shop(kNext);
    EXPECT_EQ(g.msg(), c.message);
    ASSERT_TRUE(g.picture().shownOnScreen());
    EXPECT_TRUE(g.picture().picture() == g.shipped(c.picture));
  }
}

// The gun at index 2 is weapon 7 (5 + 2). Its page still reads ハンドガン, as the shipped page for that
// place does, even though its table row differs; only the name "G" and price 1500 come from the
// table.
TEST(ShopPage, RackTypeFollowsThePlaceNotTheTable) {
  MenuGame g;
  // A table whose second gun (weapon 7) claims to be a shotgun.
  std::string table;
  for (int w = 1; w <= 13; ++w) {
    table += w == 7 ? "\"G\",4,1,1500,1,1,1,7,\"\"\r\n" : "\"X\",1,1,100,1,1,1,1,\"\"\r\n";
  }
  // Written before start() so that the game reads this table from the overlay.
  g.writeData("wdata.dat", table);
  enterShop(g.start()).shop(kGuns);
  g.shop(kNext);
  EXPECT_EQ(g.msg(), "G\r\nハンドガン\r\n\r\n$1500");
}

// Script 201 is the dealer's refusal for a weapon already owned, and 202 is his refusal for too
// little money; each is replaced by a script that raises its own flag. Money must be at least the
// price, so 1500 buys a 1500 gun and 1499 does not. For the top case, 2147483647 − 12000 =
// 2147471647.
TEST(ShopBuy, AtTheEdgesOfTheMoney) {
  struct Case {
    const char* what;
    int category, index;
    std::int32_t money;
    bool owned;
    bool bought;
    int scene;  // the dealer's script that ran, 0 none
    std::int32_t moneyAfter;
  };
  const Case cases[] = {
      {"exactly the price leaves nothing", kGuns, 2, 1500, false, true, 0, 0},
      {"one short", kGuns, 2, 1499, false, false, 202, 1499},
      {"owned is never charged", kGuns, 1, 100000, true, false, 201, 100000},
      {"no money at all", kBlades, 2, 0, false, false, 202, 0},
      {"money in debt", kBlades, 2, -5, false, false, 202, -5},
      {"the top of 32 bits", kGuns, 7, 2147483647, false, true, 0, 2147471647},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MenuGame g;
    // Scripts go in before start() so that the overlay is in place when the game loads them.
    g.markScript(201, 2, 921);
    g.markScript(202, 2, 922);
    g.start();
    GameState& s = g.s();
    s.Money = c.money;
    g.f().Setdata();
    // Blades are weapons 1 to 5 and guns follow from 6, so gun index 7 is weapon 12.
    const int weapon = (c.category == kBlades ? 0 : 5) + c.index;
    enterShop(g).shop(c.category);
    while (g.f().WeaponIdx != c.index) g.shop(kNext);
    // Kept so that a refused purchase can be checked to return to this exact page.
    const std::string page = g.msg();
    g.shop(kBuy);
    EXPECT_EQ(s.Money, c.moneyAfter);
    EXPECT_EQ(g.label("Form1", "lbl_Money").caption(), std::to_string(c.moneyAfter));
    // A weapon already owned stays owned; a refused purchase of an unowned one leaves it at 0.
    EXPECT_EQ(s.OwnedWeapons[weapon], c.bought || c.owned ? 1 : 0);
    EXPECT_EQ(s.Flags[921], c.scene == 201 ? 1 : 0);
    EXPECT_EQ(s.Flags[922], c.scene == 202 ? 1 : 0);
    EXPECT_TRUE(g.onScreen("frm_Menu", 1));
    if (c.bought) {
      EXPECT_EQ(g.msg(), g.game->tables.WeaponTable[weapon].name + "を購入した");
      EXPECT_EQ(g.backend.sounds().back(), g.folder + "/snd/cash.wav");
    } else {
      EXPECT_EQ(g.msg(), page) << "back on the weapon after the dealer's word";
      EXPECT_TRUE(g.picture().shownOnScreen());
    }
  }
}

// Buying the Desert Eagle for 1500 from 2000 leaves 500. Moving Next then Prev redraws its page as
// owned. The later equipment page lists the same weapon with an empty price line, so both menus
// read the one ownership record.
TEST(ShopBuy, ABoughtWeaponIsOwnedEverywhereAtOnce) {
  MenuGame g;
  g.start();
  g.s().Money = 2000;
  enterShop(g).shop(kGuns);
  g.shop(kNext);
  g.shop(kBuy);
  g.shop(kNext);
  g.shop(kPrev);
  EXPECT_EQ(g.msg(), "Desert Eagle\r\nハンドガン\r\n\r\nもう持ってるぜ");
  g.shop(kBuy);
  EXPECT_EQ(g.s().Money, 500) << "a second purchase is refused";
  g.shop(kLeave);
  g.home(1);
  g.equipment(1);
  g.equipment(3);
  EXPECT_EQ(g.msg(), "Desert Eagle\r\nハンドガン\r\n\r\n");
}

TEST(ShopFlow, EnteringExplainingAndLeavingRunTheirScripts) {
  MenuGame g;
  g.markScript(10, 2, 910);   // the dealer's greeting in area 1
  g.markScript(103, 2, 903);  // the third blade explained
  g.markScript(11, 1, 911);   // the home base at area 1, step 1
  g.start();
  // start() passes through the home base, so this flag is cleared here; a 1 later can only come
  // from leaving the shop.
  g.s().Flags[911] = 0;
  enterShop(g);
  EXPECT_EQ(g.s().Flags[910], 1);
  EXPECT_TRUE(g.onScreen("frm_Menu", 1));
  // Until a rack is chosen, the navigation, buy and explain buttons are not on screen.
  for (int i = kPrev; i <= kExplain; ++i) EXPECT_FALSE(g.onScreen("lbl_Menu2", i));
  g.shop(kBlades);
  for (int i = kPrev; i <= kExplain; ++i) EXPECT_TRUE(g.onScreen("lbl_Menu2", i));
  // Two steps of Next from blade 1 reach blade 3, whose explanation is script 103. The page stays
  // on that blade afterwards.
  g.shop(kNext);
  g.shop(kNext);
  g.shop(kExplain);
  EXPECT_EQ(g.s().Flags[903], 1);
  EXPECT_EQ(g.msg(), "日本刀\r\n\r\n\r\n$3500");
  EXPECT_TRUE(g.onScreen("frm_Menu", 1));
  // Leaving runs the home-base script, hides the shop frame and picture, and empties the message.
  g.shop(kLeave);
  EXPECT_EQ(g.s().Flags[911], 1);
  EXPECT_TRUE(g.onScreen("frm_Menu", 0));
  EXPECT_FALSE(g.onScreen("frm_Menu", 1));
  EXPECT_FALSE(g.picture().visible());
  EXPECT_EQ(g.msg(), "");
  // On re-entry the buttons are hidden again, so the chosen rack is not kept.
  enterShop(g);
  for (int i = kPrev; i <= kExplain; ++i) EXPECT_FALSE(g.onScreen("lbl_Menu2", i));
}

// In the side edition, shop entry 4 is invisible, and clicking it anyway stays on the home-base
// frame.
TEST(ShopFlow, TheSideStoryHasNone) {
  MenuGame g(sideEdition());
  g.start();
  EXPECT_FALSE(g.control("Form1", "lbl_Menu", 4).visible());
  g.home(4);
  EXPECT_TRUE(g.onScreen("frm_Menu", 0));
  EXPECT_FALSE(g.onScreen("frm_Menu", 1));
}

}  // namespace
}  // namespace morak
