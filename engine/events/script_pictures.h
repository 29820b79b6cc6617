#pragma once
// The pictures event scripts put over the view: portraits, scene overlays, a
// new view picture and the still picture. A picture that cannot be loaded
// throws RangeError, which the interpreter treats as a failed step.
#include <string>

#include "platform/surface.h"

namespace morak {

class Game;

// dat1/<prefix><name>, or RangeError.
plat::Surface scriptPicture(Game& game, const std::string& name);

// Portrait n (1..9) frame `frame` at the left (side 0) or right; n = 0 takes
// portrait and overlay away.
void drawPortrait(Game& game, int n, int frame, int side);
// Overlay v<name>; "00" takes it away.
void drawOverlay(Game& game, const std::string& name);
// b<name> becomes the clean view.
void showViewPicture(Game& game, const std::string& name);
// st<n> shown over the view; show 0 hides it.
void showStillPicture(Game& game, int n, int show);

}  // namespace morak
