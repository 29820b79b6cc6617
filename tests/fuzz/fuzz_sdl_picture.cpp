// Arbitrary bytes as a picture file, the way the game window loads one: the
// header check, then SDL's and SDL_image's decoders (and ours for PNG).
// Whatever passes the check must decode or be refused, in good time, without
// asking for more memory than a picture within the limits needs (the
// runner's malloc limit turns a larger request into a crash).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/picture_header.h"
#include "sdl_picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<unsigned char> bytes(data, data + size);
  try {
    const plat::Surface s = plat::decodeWindowPicture("fuzz", bytes);
    if (s.empty() || !plat::pictureSizeAllowed(s.width(), s.height())) __builtin_trap();
  } catch (const plat::PictureError&) {
  }
  return 0;
}
