#include "battle_enemies_main.h"
#include "foe_bodies.h"
#include "foe_gear.h"

namespace art::foe {
std::vector<EnemyArt> labyrinthEnemies() { return {}; }
}  // namespace art::foe
