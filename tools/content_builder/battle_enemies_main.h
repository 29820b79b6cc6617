#pragma once
// The main game's enemies, one painter each, found by the name the enemy
// table gives them. A painter draws one frame on a canvas of the enemy's
// cell size: 0 standing, 1 being hit, 2 and on its attack, facing right
// towards the party with its feet on the bottom edge.
#include <vector>

#include "canvas.h"

namespace art::fray {

using EnemyPainter = void (*)(Canvas& c, int frame);

struct EnemyArt {
  const char* name;  // exactly as in the enemy table
  int frames;        // how many frames the painter draws
  EnemyPainter paint;
};

// The upper ruin, the collapsed ruin and the deep labyrinth (areas 1 to 3).
std::vector<EnemyArt> upperRuinEnemies();
std::vector<EnemyArt> lowerRuinEnemies();
std::vector<EnemyArt> labyrinthEnemies();
// The laboratory (area 4) and the depths (area 5).
std::vector<EnemyArt> laboratoryEnemies();
std::vector<EnemyArt> depthEnemies();
// The soldiers who lead the foreign squad, and the powers of the ruin.
std::vector<EnemyArt> squadLeaders();
std::vector<EnemyArt> ruinPowers();

}  // namespace art::fray
