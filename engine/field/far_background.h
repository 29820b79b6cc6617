#pragma once
#include "platform/surface.h"

namespace morak {

// The far background of the view: the darkness beyond the third cell. It is
// part of the field window itself, so any data folder plays without it.
plat::Surface farBackground();

}  // namespace morak
