#include "battle_side_backgrounds.h"

namespace art::foe {
std::vector<Background> backgrounds() { return {}; }
}  // namespace art::foe
