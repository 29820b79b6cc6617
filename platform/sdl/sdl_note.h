#pragma once
// A few lines of text over the bottom of a window's picture, on a dark band,
// in the game's own font: how the window says where a screenshot went.
#include <SDL.h>

#include <string>
#include <vector>

#include "platform/backend.h"

namespace plat {

// Draws `lines` over the bottom of `dest` (window pixels), the text sized for
// a frame shown at `scale`. A line too wide loses its beginning: the end of a
// path is the part worth reading.
void drawNote(SDL_Renderer* renderer, TextRenderer& text, const SDL_Rect& dest, int scale,
              const std::vector<std::string>& lines);

}  // namespace plat
