#pragma once
// The title and game-over artwork belongs to the windows themselves, so it is
// painted by code and needs no data file: a data folder made for the game's
// file formats plays without it.
#include "core/edition.h"
#include "platform/surface.h"
#include "platform/ui.h"

namespace morak {

plat::Surface titleArtwork(const Edition& edition, int w, int h);
// The game's name and subtitle as labels over the artwork.
void addTitleLettering(plat::Window& window, const Edition& edition);

plat::Surface gameOverArtwork(int w, int h);
void addGameOverLettering(plat::Window& window);

}  // namespace morak
