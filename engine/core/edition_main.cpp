// The main game, Morak: three members, six maps in five areas, a weapon shop.
#include "core/edition_data.h"

namespace morak {

using namespace scene;

// Each call builds and returns a new Edition by value, filled field by field from the fixed data
// below.
Edition makeMainEdition() {
  Edition e;
  e.id = EditionId::Main;
  // An empty prefix makes Engine::file and writableFile use data names as given, where the side
  // edition puts "t_" before each.
  e.prefix = "";
  e.program = "morak";
  e.caption = "Morak";
  e.titleCaption = "Morak";
  e.siblingEntry = "GO TOVARINE?";
  e.siblingMissing = "にTovarine.exeが見つかりません。";
  // The title menu in its shown order; here the sibling entry is fourth, while the side edition
  // lists it third and puts HELP last.
  e.titleEntries = {"NEW GAME", "LOAD GAME", "HELP", "GO TOVARINE?", "END"};

  e.title = {"MORAK", "— 遺跡『Ω』の伝説 —", 0x06081E, 0x283C5A, 0x78C8FF, 0x121626, 0x46648C,
             1234};

  e.partySize = 3;
  // Twelve rows against the thirteen entries of items, the last being the key that has no row.
  e.itemRows = 12;
  e.ammoCounters = 1;
  // The single counter; the unused second starts at 0 rather than keeping
  // anything from before.
  e.newGameAmmo = {18, 0};
  e.party = {{"", 10, 1000, 100, 0, 20, 15, 15, 10, 1},
             {"ゼロ", 10, 1300, 180, 300, 30, 15, 22, 25, 0},
             {"ミロク", 21, 3866, 450, 200, 65, 50, 45, 40, 0}};
  e.maps = 6;
  e.areas = 5;
  e.hasShop = true;

  // Map 5 is reached only by a warp: no entrance, no pictures of its own.
  e.mapSettings = {{},
                   {1, MapLayout{0, 2, 5, 11, 0}},
                   {1, MapLayout{8, 2, 13, 10, 11}},
                   {1, MapLayout{5, 2, 21, 11, 12}},
                   {4, MapLayout{50, 3, 28, 24, 0}},
                   {5, std::nullopt},
                   {6, MapLayout{611, 2, 49, 14, 0}}};
  // A leading 0, then five map numbers for the five areas; map 5 is not listed, in line with the
  // warp-only note above.
  e.areaMaps = {0, 1, 2, 3, 4, 6};
  e.objects = {true, 4, 0, 0, {8, 12}};
  e.arrivalScripts = {{4, 142, true}, {2, 50, false}, {6, 198, false}};
  // Six tables for five areas: area 4 has two, told apart by the second value (0 or 1), and every
  // other area has -1 there. Each table holds ten rows of nine numbers.
  e.encounters = {
      {1,
       -1,
       11,
       5,
       {{{0, 0, 0, 1, 0, 1, 0, 0, 0},
         {0, 0, 0, 0, 2, 0, 0, 0, 0},
         {0, 0, 0, 1, 2, 0, 0, 0, 0},
         {0, 0, 0, 0, 5, 0, 0, 0, 0},
         {0, 0, 0, 0, 1, 1, 0, 3, 0},
         {0, 0, 0, 4, 0, 4, 0, 3, 0},
         {0, 0, 0, 4, 1, 4, 3, 0, 3},
         {0, 0, 0, 3, 4, 3, 0, 3, 0},
         {0, 0, 0, 4, 0, 4, 3, 0, 3},
         {0, 0, 0, 4, 4, 4, 0, 3, 0}}}},
      {2,
       -1,
       13,
       5,
       {{{0, 0, 0, 6, 6, 6, 0, 0, 0},
         {0, 0, 0, 8, 6, 8, 0, 0, 0},
         {0, 0, 0, 9, 0, 9, 0, 0, 0},
         {0, 0, 0, 9, 7, 9, 0, 0, 0},
         {0, 0, 0, 7, 0, 7, 9, 0, 9},
         {0, 0, 0, 6, 11, 6, 0, 10, 0},
         {0, 0, 0, 0, 11, 0, 10, 10, 0},
         {0, 0, 0, 11, 10, 10, 0, 0, 0},
         {0, 0, 10, 11, 11, 11, 0, 0, 0},
         {0, 0, 0, 10, 10, 10, 11, 0, 0}}}},
      {3,
       -1,
       19,
       5,
       {{{0, 0, 0, 12, 0, 12, 0, 16, 0},
         {0, 0, 0, 0, 14, 13, 0, 0, 15},
         {0, 0, 0, 14, 14, 14, 0, 0, 0},
         {0, 0, 0, 16, 0, 16, 0, 0, 0},
         {0, 0, 0, 13, 12, 13, 0, 16, 0},
         {0, 0, 0, 13, 17, 13, 15, 16, 0},
         {0, 0, 0, 17, 17, 17, 0, 16, 16},
         {0, 0, 0, 16, 16, 16, 0, 0, 0},
         {0, 16, 0, 15, 0, 15, 0, 16, 0},
         {0, 0, 0, 0, 13, 0, 16, 0, 16}}}},
      {4,
       0,
       23,
       8,
       {{{0, 0, 0, 18, 0, 18, 0, 0, 0},
         {0, 0, 0, 19, 0, 19, 0, 0, 0},
         {0, 0, 0, 18, 0, 22, 20, 0, 0},
         {0, 0, 0, 21, 0, 0, 0, 0, 22},
         {0, 0, 0, 21, 0, 0, 21, 0, 0},
         {0, 0, 0, 20, 18, 19, 0, 0, 0},
         {0, 0, 0, 0, 22, 0, 0, 22, 23},
         {0, 0, 0, 21, 18, 0, 0, 22, 0},
         {20, 0, 0, 21, 0, 0, 20, 0, 22},
         {0, 0, 0, 20, 22, 19, 21, 0, 0}}}},
      // Any SpecialArea other than 0 draws from the second list.
      {4,
       1,
       23,
       8,
       {{{0, 0, 0, 20, 22, 19, 21, 0, 0},
         {0, 0, 0, 19, 0, 19, 0, 0, 0},
         {0, 0, 0, 18, 0, 20, 0, 21, 0},
         {0, 0, 0, 21, 0, 0, 20, 0, 18},
         {0, 0, 0, 21, 0, 18, 18, 0, 0},
         {0, 0, 0, 20, 18, 19, 0, 0, 0},
         {0, 0, 0, 18, 0, 18, 20, 0, 0},
         {0, 0, 0, 21, 18, 0, 20, 0, 0},
         {0, 0, 0, 21, 0, 0, 20, 0, 0},
         {0, 0, 0, 20, 0, 19, 21, 0, 0}}}},
      {5,
       -1,
       28,
       6,
       {{{0, 0, 0, 24, 0, 24, 0, 25, 0},
         {0, 0, 0, 25, 28, 25, 26, 0, 0},
         {0, 0, 0, 28, 24, 28, 0, 0, 0},
         {0, 0, 0, 0, 28, 0, 26, 0, 26},
         {0, 0, 24, 0, 0, 28, 0, 29, 0},
         {0, 0, 0, 27, 27, 26, 0, 29, 0},
         {0, 0, 0, 24, 27, 24, 0, 0, 29},
         {0, 0, 0, 30, 0, 30, 26, 0, 26},
         {0, 0, 0, 27, 27, 27, 0, 29, 0},
         {0, 0, 0, 30, 0, 28, 29, 0, 29}}}},
  };
  e.stairsUp = 1;
  e.stairsDown = 2;

  // Three command strings, each a subset of the one before: the second drops G, H and Y, and the
  // third also drops 2, 9, B and I.
  e.commandSets = {"012456789AZBCDEFGHIJKLY", "012456789AZBCDEFIJKL", "0145678AZCDEFJKL"};
  e.emptyLineEndsScript = false;
  // Six entries with only the second to fourth non-zero (5000, 10000, 30000); the side edition
  // leaves this list empty.
  e.stepThreeRewards = {0, 5000, 10000, 30000, 0, 0};
  e.sellsTreasure = true;
  e.progressEntersArea = false;

  // Member n shows portrait n, so wantedPictures checks h1.dat once and adds h2.dat and h3.dat
  // from this list.
  e.statusPortraits = {1, 2, 3};
  // A leading empty name, then one name per area for the five areas.
  e.placeNames = {"", "Gamma", "Lambda", "Epsilon", "Lab", "Saint"};
  using Use = ItemEntry::Use;
  // One kept entry, copied into three consecutive rows below so they share one text and detail. Of
  // the used items, the two Mp ones pass members 2 and 3 and always act on that member; the rest
  // pass 0 and act on the member the player picks.
  const ItemEntry treasure = item::kept("古代の遺産", "高値で売れる");
  // Item 13 has no row in the item table: a key the story hands over.
  e.items = {item::used("携帯食", "体力を%回復する", Use::Hp),
             item::used("軍隊で使用される救急セット", "体力を%回復する", Use::Hp),
             item::used("ビタミンを主とした服用薬", "ゼロの精神力を%回復する", Use::Mp, 2),
             item::used("液体燃料が入ったタンク", "ミロクのエネルギーを%回復する", Use::Mp, 3),
             item::used("古代の遺産", "全回復", Use::Full),
             item::used("弾薬の入った箱", "装備している銃の弾数を一杯まで回復する", Use::Ammo),
             treasure,
             treasure,
             treasure,
             item::kept("人間の血液で出来ている玉"),
             item::kept("賢者メリルが作ったとされる鏡"),
             item::kept("ワープゲートを開く鍵"),
             item::kept("研究施設のロックされた扉を開くキー")};

  // Lines run in order: clear sets ClearView, set starts new text, add appends after its count of
  // line breaks, and the last number is each line's wait. afterClear turns a set into a fresh
  // page, and withPicture shows op1..op3.dat before its line; wantedPictures checks exactly these
  // ShowPicture files.
  e.opening = {
      clear(2000),
      set("太古の昔、この地球上には", 1000),
      add(2, "今を遥かに凌ぐ高度な文明が", 1000),
      add(2, "存在していたと言われている", 3000),
      withPicture("op1.dat", add(3, "神話や伝説として語り継がれている", 1000)),
      add(2, "古代人達のテクノロジー・・・", 2000),
      add(3, "現代、さまざまな機関によって", 1000),
      add(2, "研究が進められているが", 1000),
      add(2, "その殆どが、今もって解明されていない", 4000),
      afterClear(set("神話や伝説と共に", 1000)),
      add(2, "世界各地に数多く残されている古代の遺跡", 2000),
      add(2, "それらの一つ『Ω』のある地方で", 1000),
      add(2, "大規模な地震が起こった", 3000),
      withPicture("op2.dat", add(3, "後日、遺跡の被害を調べるために", 1000)),
      add(2, "『Ω』に入った調査隊は、", 2000),
      add(2, "今まで最下層であると思われていた、その下に", 1000),
      add(2, "未知の巨大な遺跡が広がっている事を知った", 4000),
      afterClear(set("『Ω』には、一つの伝説が残っている", 2000)),
      withPicture("op3.dat", add(3, "現代よりも遥かに高度だったと言われる超古代文明", 1000)),
      add(2, "その全てを滅ぼした『破壊神モラク』が", 1000),
      add(2, "『Ω』の奥深くに眠っているという伝説が・・・", 4000),
  };
  // Starts with clearField rather than clear; wantedPictures does not scan these lines, only
  // endingBackground and endingPicture.
  e.ending = {
      clearField(2000),
      set("数日後、軍部の発掘調査隊が", 1000),
      add(2, "『Ω』の真の最下層に到達した", 3000),
      add(3, "無数のトラップや凶暴な古代生物、", 1000),
      add(2, "そして他国との争いによって", 1000),
      add(2, "多くの人命が犠牲になったものの", 2000),
      add(2, "数多くの貴重な遺産が発見された", 3000),
      add(3, "しかしながら", 2000),
      add(2, "彼らの『本当の目的』が不達成に終わった事は", 1000),
      add(2, "言うを待たないだろう・・・", 4000),
  };
  // Empty, so wantedPictures skips it; the side edition names a background here.
  e.endingBackground = "";
  // Checked as a picture over the view, 300 x 300 with its mask below.
  e.endingPicture = "v07.dat";
  return e;
}

}  // namespace morak
