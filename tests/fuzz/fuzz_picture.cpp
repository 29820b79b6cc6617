// Arbitrary bytes as a picture file, the way the headless backend and the
// data checker read one: the header check, then our BMP and PNG decoders.
// Either refuses with a PictureError or gives a picture within the limits;
// the decoders are also driven directly, past the check, and a decoded
// picture must encode again.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/picture_io.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<unsigned char> bytes(data, data + size);
  try {
    const plat::Surface s = plat::decodePicture("fuzz", bytes);
    if (s.empty() || !plat::pictureSizeAllowed(s.width(), s.height())) __builtin_trap();
  } catch (const plat::PictureError&) {
  }
  if (auto bmp = plat::decodeBmp(bytes)) {
    if (bmp->width() <= 0 || bmp->height() <= 0) __builtin_trap();
    if (!plat::decodeBmp(plat::encodeBmp(*bmp))) __builtin_trap();
  }
  plat::decodePng(bytes);
  return 0;
}
