// Arbitrary bytes through the CP932 decoder: it must either fail at an offset
// inside the input or produce UTF-8 that CP932 can store again (not always as
// the same bytes: the NEC and IBM rows hold duplicates).
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/text_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::size_t bad = size;
  const auto text = plat::cp932ToUtf8(bytes, &bad);
  if (!text) {
    if (bad >= size) __builtin_trap();
    return 0;
  }
  if (!plat::cp932CanEncode(*text)) __builtin_trap();
  const std::size_t chars = plat::utf8Length(*text);
  if (plat::utf8Substr(*text, 0, chars) != *text) __builtin_trap();
  // Arbitrary bytes taken as UTF-8 must not upset the encoder either.
  plat::utf8ToCp932(bytes);
  return 0;
}
