// Arbitrary bytes as a picture file: the BMP and PNG decoders must refuse or
// decode without reading outside the input, and a decoded picture must
// encode again.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/picture_io.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<unsigned char> bytes(data, data + size);
  if (auto bmp = plat::decodeBmp(bytes)) {
    if (bmp->width() <= 0 || bmp->height() <= 0) __builtin_trap();
    if (!plat::decodeBmp(plat::encodeBmp(*bmp))) __builtin_trap();
  }
  plat::decodePng(bytes);
  return 0;
}
