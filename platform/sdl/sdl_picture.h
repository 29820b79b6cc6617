#pragma once
// Pictures for the game window, each only after its header has passed the
// size check: the decoders allocate whatever a header asks for, so they are
// handed only the formats whose size is read here first.
#include <string>
#include <vector>

#include "platform/surface.h"

namespace plat {

// Decodes a BMP, PNG, JPEG or GIF file's bytes: BMP, JPEG and GIF through
// SDL and SDL_image, PNG through our own reader (SDL_image's can loop for
// ever on a damaged one). Throws PictureError naming `file` for any other
// content, a size beyond the limits, or damaged data.
Surface decodeWindowPicture(const std::string& file, const std::vector<unsigned char>& bytes);

}  // namespace plat
