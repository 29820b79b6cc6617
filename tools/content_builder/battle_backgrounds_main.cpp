#include "battle_backgrounds_main.h"
namespace art::foe {
std::vector<BackgroundArt> mainBattleBackgrounds() { return {}; }
}  // namespace art::foe
