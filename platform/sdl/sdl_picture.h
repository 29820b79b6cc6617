#pragma once
// Pictures decoded by SDL_image, but only after their header has passed the
// size check: SDL_image allocates whatever a header asks for, so it is handed
// only the formats whose size is read here first.
#include <string>
#include <vector>

#include "platform/surface.h"

namespace plat {

// Decodes a BMP, PNG, JPEG or GIF file's bytes. Throws PictureError naming
// `file` for any other content, a size beyond the limits, or damaged data.
Surface decodeWithSdlImage(const std::string& file, const std::vector<unsigned char>& bytes);

}  // namespace plat
