// Arbitrary bytes through the comma-separated reader, as a table or save file
// would reach it: decoded from CP932, then read field by field with the
// field types chosen by the input until the first error.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/text_codec.h"
#include "platform/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte picks the order of field types; the rest is the file.
  const unsigned pattern = data[0];
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  const auto text = plat::cp932ToUtf8(bytes);
  if (!text) return 0;
  plat::CsvReader in("fuzz.dat", *text);
  try {
    for (unsigned i = 0; !in.atEnd(); ++i) {
      const int before = in.line();
      switch ((pattern >> (2 * (i % 4))) & 3) {
        case 0:
          in.readString("s");
          break;
        case 1:
          in.readInt16("a");
          break;
        case 2:
          in.readInt32("b");
          break;
        default:
          in.readBool("c");
          break;
      }
      if (in.line() < before) __builtin_trap();
    }
  } catch (const plat::DataError& e) {
    if (e.file() != "fuzz.dat" || e.line() < 1) __builtin_trap();
  }
  return 0;
}
