/*
 * Reads a sound file whole and checks that it is a RIFF WAVE holding uncompressed 8- or 16-bit
 * PCM. parseWave walks the chunks of the byte buffer and stops at the first `data` chunk. When
 * parsing fails, it leaves a reason in `why`, which checkSound reports against the file.
 */
#include "data/sound_check.h"

#include <fstream>
#include <iterator>

namespace morak {
namespace {

// Little-endian reads. The caller must make sure the bytes at `at` are inside the buffer.
std::uint32_t le32(const std::vector<unsigned char>& b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
         static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t le16(const std::vector<unsigned char>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
bool tagAt(const std::vector<unsigned char>& b, std::size_t at, const char* tag) {
  for (std::size_t i = 0; i < 4; ++i) {
    if (b[at + i] != static_cast<unsigned char>(tag[i])) return false;
  }
  return true;
}

constexpr std::uint16_t kFormatPcm = 1;

}  // namespace

std::optional<WaveInfo> parseWave(const std::vector<unsigned char>& bytes, std::string& why) {
  if (bytes.size() < 12 || !tagAt(bytes, 0, "RIFF") || !tagAt(bytes, 8, "WAVE")) {
    why = "not a RIFF WAVE file";
    return std::nullopt;
  }
  WaveInfo info;
  bool haveFormat = false;
  std::size_t at = 12;
  // Chunks follow one another, each padded to an even length.
  while (at + 8 <= bytes.size()) {
    const std::uint32_t size = le32(bytes, at + 4);
    const std::size_t body = at + 8;
    // Comparing against the remaining length avoids the overflow that body + size could cause;
    // body cannot exceed the buffer size because of the loop condition.
    if (size > bytes.size() - body) {
      why = "a chunk runs past the end of the file";
      return std::nullopt;
    }
    if (tagAt(bytes, at, "fmt ")) {
      // The format fields used here end with bits per sample at offset 14, so 16 bytes are needed.
      if (size < 16) {
        why = "the format chunk is too short";
        return std::nullopt;
      }
      if (le16(bytes, body) != kFormatPcm) {
        why = "the samples are not uncompressed PCM";
        return std::nullopt;
      }
      info.channels = le16(bytes, body + 2);
      info.sampleRate = static_cast<int>(le32(bytes, body + 4));
      info.bitsPerSample = le16(bytes, body + 14);
      haveFormat = true;
    } else if (tagAt(bytes, at, "data")) {
      if (!haveFormat) {
        why = "the samples come before their format";
        return std::nullopt;
      }
      info.dataBytes = size;
      // Only 8- or 16-bit samples with at least one channel and a nonzero rate are accepted.
      if (info.channels < 1 || info.sampleRate < 1 ||
          (info.bitsPerSample != 8 && info.bitsPerSample != 16)) {
        why = "unsupported format (" + std::to_string(info.channels) + " channels, " +
              std::to_string(info.bitsPerSample) + " bits)";
        return std::nullopt;
      }
      // The first `data` chunk ends the walk; later chunks are not read.
      return info;
    }
    // Odd sizes are padded; a 5-byte chunk puts the next header at body + 6.
    at = body + size + (size & 1);
  }
  why = haveFormat ? "the file holds no samples" : "the file has no format chunk";
  return std::nullopt;
}

bool checkSound(const DataFolder& folder, const std::string& name, Problems& problems) {
  if (!folder.exists(name)) {
    problems.add(name, 0, "the sound is missing");
    return false;
  }
  // A file that cannot be opened yields no bytes and is reported as not a RIFF WAVE file.
  std::ifstream in(folder.path(name), std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in),
                                         std::istreambuf_iterator<char>()};
  std::string why;
  if (!parseWave(bytes, why)) {
    problems.add(name, 0, why);
    return false;
  }
  return true;
}

}  // namespace morak
