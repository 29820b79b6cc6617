// Arbitrary text as map lines, item-list lines and input-log lines: every
// line is either read or refused with a DataError, never anything else.
#include <cstddef>
#include <cstdint>
#include <string>

#include "field/map_files.h"
#include "platform/input_log.h"
#include "platform/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (const std::string& line : plat::splitLines(text)) {
    try {
      morak::formatMapLine(morak::parseMapLine(line, "fuzz", 1));
    } catch (const plat::DataError&) {
    }
    try {
      morak::formatItemLine(morak::parseItemLine(line, "fuzz", 1));
    } catch (const plat::DataError&) {
    }
  }
  try {
    plat::parseInputLog("fuzz", text);
  } catch (const plat::DataError&) {
  }
  return 0;
}
