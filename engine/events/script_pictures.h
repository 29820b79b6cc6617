#pragma once
// The pictures event scripts put over the view: portraits, scene overlays, a
// new view picture and the still picture. A picture that cannot be loaded
// throws RangeError, which the interpreter treats as a failed step.
#include <string>

#include "platform/surface.h"

namespace morak {

class Engine;

// dat1/<prefix><name>, or RangeError.
plat::Surface scriptPicture(Engine& engine, const std::string& name);

// Portrait n (1..9) frame `frame` at the left (side 0) or right; n = 0 takes
// portrait and overlay away.
void drawPortrait(Engine& engine, int n, int frame, int side);
// Overlay v<name>; "00" takes it away.
void drawOverlay(Engine& engine, const std::string& name);
// b<name> becomes the clean view (it is not put on screen yet).
void loadViewPicture(Engine& engine, const std::string& name);
// The clean view on screen, without portrait or overlay.
void showCleanView(Engine& engine);
// st<n> as the still picture, shown over the view; a picture that cannot be
// loaded leaves the control as it was and it is shown all the same.
void showStillPicture(Engine& engine, int n);
void hideStillPicture(Engine& engine);

}  // namespace morak
