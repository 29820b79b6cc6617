#pragma once
// The object pictures of both editions: each a 300 x 600 sheet, the thing as
// it stands in the hero's own cell above its mask. The renderer shrinks the
// same picture for the cells further ahead.
//
// Main game, by object number (the map's fifth item-list field):
//   1 stairs up, 2 stairs down, 3 sealed ancient door, 4 treasure chest.
//   Area 1:  5 broken statue, 6 skeleton, 7 altar, 8 pillar (also areas 2, 3),
//            9 rubble, 10 dead soldier, 11 stone tablet, 12 lever (also areas 2, 3).
//   Area 2: 13 well, 14 sarcophagus, 15 guardian statue, 16 brazier, 17 crystal,
//           18 spider web, 19 abandoned camp.
//   Area 3: 21 obelisk, 22 caved-in passage, 23 iron bars, 24 urns, 25 fountain,
//           26 giant skull, 27 magic circle, 28 ancient console (also area 4).
//   Area 4: 29 open stasis capsule, 30 occupied capsule, 31 terminal, 32 broken
//           terminal, 33 fallen robot, 34 guard robot, 35 specimen tank,
//           36 broken tank, 37 locked card door, 38 open card door, 39 warp gate,
//           40 dead warp gate, 41 server racks, 42 supply crates, 43 dead
//           researcher, 44 laser barrier, 45 lift, 46 generator, 47 steaming
//           pipes, 48 control panel.
//   Area 5: 49 the destroyer's idol, 50 red brazier, 51 the sealed god's gate,
//           52 altar of offerings, 53 gilded pillar, 54 candelabrum, 55 praying
//           statue, 56 red orb, 57 dead priest, 58 curtain of red light, 59 throne.
// Side story:
//   101 stairs up, 102 stairs down, 103 door, 104 crate, 105 pipes, 106 skeleton,
//   107 barrel, 108 car, 109 bar counter, 110 dumpster, 111 vending machine,
//   112 street lamp, 113 table, 114 safe.
//   Map 1:  6 fire barrel, 7 neon sign, 8 motorbike, 9 sleeping drunk, 10 thug,
//           11 tyres, 12 boxes and a cat, 13 slot machine, 14 phone booth,
//           15 billboard, 16 fence, 17 hydrant, 18 bouncer.
//   Map 2: 20 outflow, 21 giant rat, 22 ladder up, 23 valve, 24 sludge,
//          25 crocodile, 26 rusty bars, 27 hanging lantern, 28 covered crates,
//          29 slime, 30 pump, 31 dead gangster.
//   Map 3: 38 security robot, 39 turret, 40 computer core, 41 laser barrier,
//          42 security door, 43 captive in a capsule, 44 monitor wall, 45 teleporter.
#include <functional>
#include <string>
#include <vector>

#include "canvas.h"
#include "platform/surface.h"

namespace art {

struct ObjectPicture {
  std::string name;  // the file name without the edition's prefix
  std::function<void(Canvas&)> paint;
};

std::vector<ObjectPicture> mainObjectPictures();
std::vector<ObjectPicture> sideObjectPictures();

// "obj" and the number in three digits, ".dat".
std::string objectFileName(int number);

// Paints an object on a fresh canvas and lays it out as image over mask.
plat::Surface objectSheet(const std::function<void(Canvas&)>& paint);

}  // namespace art
