#pragma once
// The side story from the first evening out to the ending. There is no home
// base between its areas: each area's last event leads straight onto the next
// map, so the weapons found on the way are equipped from the field menu.
#include "support/route.h"

namespace morak::test {

inline Route sideRoute() {
  using namespace milestone;
  return {
      // Area 1, the back streets: the bar, its cellar, the DJ Brothers, the
      // gang boss in the scrapyard.
      goOut("into the harbour town", {at(8, 18)}),
      walk(10, 18, "a scream down the street", {flag(1, "the scream was heard")}),
      walk(13, 12, "stray dogs", {done(13, 12, "the dogs were fought")}),
      walk(6, 8, "the trash bins"),
      walk(18, 14, "the gang's graffiti"),
      walk(22, 14, "thugs in the alley", {done(22, 14, "the thugs were fought")}),
      walk(26, 12, "a dropped bag"),
      walk(15, 27, "a grenade behind the fence"),
      walk(4, 28, "the barkeeper talks"),
      walk(6, 35, "the bouncer", {done(6, 35, "the bouncer was fought")}),
      walk(4, 46, "the phone booth"),
      walk(5, 33, "the stairs down to the cellar", {at(24, 41)}),
      walk(28, 27, "the bar's secret stock"),
      walk(36, 40, "smugglers", {done(36, 40, "the smugglers were fought")}),
      walk(32, 26, "the safe with the back door's key", {flag(22, "the key is found")}),
      walk(24, 41, "the stairs up to the bar", {at(5, 33)}),
      bump(7, 34, kSouth, "the key opens the back door", {flag(10, "the back door is open")}),
      walk(10, 40, "the DJ Brothers at their van", {joined(1, "DJブラザーズ"), progress(1, 2)}),
      bump(20, 30, kEast, "ディック breaks the chain of gate B", {flag(13, "gate B is open")}),
      walk(20, 31, "the gang boss", {done(20, 31, "the boss was fought"), progress(1, 3)}),
      walk(22, 31, "crates"),
      walk(20, 38, "the vending machine"),
      walk(17, 37, "the manhole", {progress(2, 1), at(2, 11)}),

      // Area 2, the sewers: the iron pipe, the pipe key, the sewer lord.
      walk(3, 11, "the stench of the sewers"),
      walk(13, 12, "a worker's bag"),
      walk(8, 20, "a crocodile on the ledge", {done(8, 20, "the crocodile was fought")}),
      walk(5, 20, "the key in the pipe valve", {holds(5, "パイプの鍵"), progress(2, 2)}),
      walk(11, 20, "a worker's locker", {owns(2, "鉄パイプ")}),
      equip(),
      walk(14, 28, "the pump generator"),
      walk(4, 44, "the drain outlet"),
      walk(16, 40, "the stairs down into the old drain", {at(22, 2)}),
      walk(30, 4, "bones in the lair"),
      walk(26, 12, "zombies in the basin", {done(26, 12, "the zombies were fought")}),
      walk(34, 16, "an old boat"),
      walk(37, 20, "a giant leech", {done(37, 20, "the leech was fought")}),
      walk(26, 34, "the lord of the sewers", {done(26, 34, "the lord was fought"), progress(2, 3)}),
      bump(26, 38, kEast, "the pipe key opens gate C", {usedUp(5, "パイプの鍵")}),
      walk(29, 44, "crates"),
      walk(32, 44, "the ladder up into the laboratory", {progress(3, 1), at(18, 20)}),

      // Area 3, Emilio's laboratory: the hangar's key, the office upstairs,
      // the prototype and Messiah XX.
      walk(19, 20, "the smell of disinfectant"),
      walk(22, 20, "the security chief", {done(22, 20, "the chief was fought")}),
      walk(22, 4, "the cages"),
      walk(30, 2, "the skeleton's key", {holds(6, "白骨の鍵"), progress(3, 2)}),
      walk(29, 6, "test subject β", {done(29, 6, "the subject was fought")}),
      walk(37, 14, "a bag"),
      walk(35, 20, "the beast on the operating table", {done(35, 20, "the beast was fought")}),
      walk(36, 28, "a culture tank", {done(36, 28, "the tank's creature was fought")}),
      walk(33, 36, "a bag"),
      bump(24, 42, kEast, "the security terminal unlocks door E", {flag(109, "door E is open")}),
      walk(20, 38, "the guard dog Cerberus", {done(20, 38, "Cerberus was fought")}),
      walk(16, 34, "the stairs up to the clinic", {at(6, 34)}),
      walk(12, 14, "a hired killer", {done(12, 14, "the killer was fought")}),
      equip(),
      walk(5, 14, "a nurse's bag"),
      walk(10, 14, "Emilio's computer"),
      walk(8, 16, "the gold statue"),
      walk(8, 18, "the silver statue"),
      walk(3, 28, "a storeroom"),
      walk(9, 32, "a storeroom of grenades"),
      walk(6, 34, "the stairs down to the laboratory", {at(16, 34)}),
      bump(30, 40, kEast, "the skeleton's key opens the hangar", {usedUp(6, "白骨の鍵")}),
      walk(30, 41, "the prototype", {done(30, 41, "the prototype was fought"), progress(3, 3)}),
      walk(33, 48, "Messiah XX", {flag(113, "Messiah XX was fought"), home()}),
  };
}

}  // namespace morak::test
