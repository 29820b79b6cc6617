#pragma once
// The side story's enemies by name, as the enemy table spells them. Each is
// drawn for one frame of its sheet: 0 standing, 1 struck, 2 and on its
// attack; it is designed for a cell of `width` x `height` with its feet at
// the origin, and scaled to the table's cell if that differs.
#include <vector>

#include "battle_side_kit.h"

namespace art::foe {

struct EnemyArt {
  const char* name;
  double width, height;
  void (*draw)(const Sprite& s, int frame);
  // Where the feet stand, as a share of the width from the left: people
  // stand further back to leave room for the arm and what it holds.
  double originX = 0.44;
};

std::vector<EnemyArt> peopleArt();
std::vector<EnemyArt> beastArt();
std::vector<EnemyArt> monsterArt();
std::vector<EnemyArt> machineArt();

}  // namespace art::foe
