// The side story, Tovarine: the hero and the DJ brothers' gunner, three maps
// in three areas, no shop.
#include "core/edition_data.h"

namespace morak {

using namespace scene;

Edition makeSideEdition() {
  Edition e;
  e.id = EditionId::Side;
  e.prefix = "t_";
  e.program = "tovarine";
  e.caption = "Morak -Tovarine-";
  e.titleCaption = "Morak -Tovarine-";
  e.siblingEntry = "GO MORAK?";
  e.siblingMissing = "にMorak.exeが見つかりません。";
  e.titleEntries = {"NEW GAME", "LOAD GAME", "GO MORAK?", "END", "HELP"};

  e.title = {"TOVARINE", "— Morak side story —", 0x1E0828, 0x6E283C, 0xFF783C, 0x28121E, 0x783C46,
             77};

  e.partySize = 2;
  e.itemRows = 6;
  e.ammoCounters = 2;
  e.newGameAmmo = {18, 12};
  e.secondGunnerLoad = 12;
  // The second gunner starts at the first grade of his arts (level 10) with
  // the experience that level stands for (k = 11: 11 * 10^2). The third record
  // is never used and is left blank.
  e.party = {{"", 10, 1000, 100, 0, 20, 15, 15, 10, 1},
             {"DJブラザーズ", 10, 1100, 160, 0, 24, 18, 14, 28, 0},
             {"", 0, 0, 0, 0, 0, 0, 0, 0, 0}};
  e.maps = 3;
  e.areas = 3;
  e.hasShop = false;

  // Its shared pictures keep their own numbers (101..114); a map's own count
  // from element 6.
  e.mapSettings = {{},
                   {1, MapLayout{418, 2, 6, 18, 0}},
                   {1, MapLayout{111, 2, 20, 17, 0}},
                   {3, MapLayout{920, 2, 38, 13, 0}}};
  e.areaMaps = {0, 1, 2, 3};
  e.objects = {false, 6, 101, 114, {}};
  e.arrivalScripts = {};
  e.encounters = {
      {1,
       -1,
       11,
       10,
       {{{0, 0, 0, 1, 0, 1, 0, 0, 0},
         {0, 0, 0, 0, 2, 0, 0, 0, 0},
         {0, 0, 0, 1, 2, 0, 0, 0, 0},
         {0, 0, 0, 3, 2, 0, 0, 0, 0},
         {0, 0, 0, 0, 1, 1, 0, 3, 0},
         {0, 0, 0, 0, 0, 4, 0, 3, 0},
         {0, 0, 0, 1, 1, 1, 3, 0, 3},
         {0, 0, 0, 3, 4, 3, 0, 3, 0},
         {0, 0, 0, 2, 0, 4, 3, 0, 3},
         {0, 0, 0, 3, 4, 3, 0, 3, 0}}}},
      {2,
       -1,
       14,
       10,
       {{{0, 0, 0, 6, 6, 6, 0, 0, 0},
         {0, 0, 0, 8, 6, 8, 0, 0, 0},
         {0, 0, 0, 5, 0, 5, 0, 0, 0},
         {0, 0, 0, 5, 7, 5, 0, 0, 0},
         {0, 0, 0, 7, 0, 7, 5, 0, 5},
         {0, 0, 0, 6, 5, 6, 0, 9, 0},
         {0, 0, 0, 0, 8, 0, 9, 9, 0},
         {0, 0, 0, 5, 6, 7, 0, 0, 8},
         {0, 0, 5, 9, 9, 9, 0, 0, 0},
         {0, 0, 0, 8, 8, 8, 9, 0, 0}}}},
      {3,
       -1,
       19,
       5,
       {{{0, 0, 0, 12, 0, 12, 0, 0, 0},
         {0, 0, 0, 13, 0, 0, 0, 0, 12},
         {0, 0, 0, 12, 11, 12, 0, 0, 0},
         {0, 0, 0, 10, 0, 12, 0, 0, 0},
         {0, 0, 0, 13, 12, 13, 0, 0, 0},
         {0, 0, 0, 13, 12, 0, 12, 0, 12},
         {0, 0, 0, 12, 11, 12, 13, 11, 0},
         {0, 0, 0, 13, 10, 12, 0, 0, 0},
         {0, 10, 0, 13, 0, 10, 13, 0, 0},
         {0, 0, 0, 10, 0, 10, 12, 0, 12}}}},
  };
  e.stairsUp = 101;
  e.stairsDown = 102;

  e.commandSets = {"01245679ABCDEFGHIJKLYM", "01245679ABCDEFIJKL", "014567ACDEFJKL"};
  e.emptyLineEndsScript = true;
  e.stepThreeRewards = {};
  e.sellsTreasure = false;
  e.progressEntersArea = true;

  // Its hero has the first portrait and its gunner the third.
  e.statusPortraits = {1, 3, 3};
  e.placeNames = {"", "Dick＆Jimmy", "beauty:beast", "Messiah double X"};
  using Use = ItemEntry::Use;
  // The grenade only works in battle; the two keys open doors in the story.
  e.items = {item::used("携帯食", "体力を%回復する", Use::Hp),
             item::used("軍隊で使用される救急セット", "体力を%回復する", Use::Hp),
             item::used("弾薬の入った箱", "装備している銃の弾数を一杯まで回復する", Use::Ammo),
             item::kept("ハンドグレネード", "敵全体にダメージを与える"),
             item::kept("パイプの中に隠されていた鍵"),
             item::kept("白骨死体が持っていた鍵")};

  e.opening = {
      clear(2000),
      set("遺跡荒らしとして", 1000),
      add(2, "危険かつ多忙な日々を送る", 1000),
      add(2, "@", 2000),
      add(2, "彼は今、つかの間の休暇を過ごしていた・・・", 5000),
  };
  e.ending = {
      clearField(2000),
      set("これは後日談であるが・・・", 3000),
      add(3, "@が久しぶりにDJブラザーズを訪ねたところ", 2000),
      add(3, "どうやって持って帰ってきたものか", 1000),
      add(2, "エミリオの診療所にあった金と銀の像が", 1000),
      add(2, "並べて壁に飾られていて", 3000),
      add(3, "ディックは それを眺めては", 1000),
      add(2, "一人 悦に入っていたらしい", 4000),
  };
  e.endingBackground = "b01.dat";
  e.endingPicture = "v09.dat";
  return e;
}

}  // namespace morak
