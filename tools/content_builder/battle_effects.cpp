/*
 * Gives any foe effect one frame on a 100 by 200 surface.
 */
#include "battle_effects.h"
namespace art::foe {
int effectFrames(int) { return 1; }
plat::Surface effectSheet(int) { return plat::Surface(100, 200); }
}  // namespace art::foe
