#pragma once
// A member being hit is drawn from its own standing frame: knocked back a
// little and flushed red. Made in code, so every data folder's party plays.
#include "platform/surface.h"

namespace morak {

// One w x h frame with its mask below, from frame 1 of a standing sheet.
plat::Surface beingHitSheet(const plat::Surface& standing, int w, int h);

}  // namespace morak
