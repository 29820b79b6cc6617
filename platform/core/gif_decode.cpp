// Our own GIF reader for the window: SDL_image's trusts the compressed
// pixels and corrupts memory on damaged ones, so every code is checked here
// against the table it may refer to.
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/picture_io.h"

namespace plat {

namespace {

// GIF LZW codes are at most 12 bits wide, so the code table holds at most 4096 entries.
constexpr int kMaxCodes = 4096;

// A little-endian 16-bit value. When either byte lies past the end it returns 0, which gives a
// zero width or height.
std::uint32_t le16(const std::vector<unsigned char>& b, std::size_t at) {
  return at + 1 < b.size() ? b[at] | (b[at + 1] << 8) : 0;
}

// The data sub-blocks from `pos` joined together; `pos` ends past them.
std::optional<std::vector<unsigned char>> subBlocks(const std::vector<unsigned char>& b,
                                                    std::size_t& pos) {
  std::vector<unsigned char> out;
  while (pos < b.size()) {
    // Each sub-block starts with its length byte; a length of zero ends the chain.
    const std::size_t n = b[pos++];
    if (n == 0) return out;
    if (pos + n > b.size()) return std::nullopt;
    out.insert(out.end(), b.begin() + static_cast<std::ptrdiff_t>(pos),
               b.begin() + static_cast<std::ptrdiff_t>(pos + n));
    pos += n;
  }
  // Running out of bytes before the zero-length terminator is a failure.
  return std::nullopt;
}

// Variable-width LZW as GIF uses it; nothing when a code refers past the
// table or the pixels run out before `count`.
std::optional<std::vector<unsigned char>> unpack(const std::vector<unsigned char>& data,
                                                 int minCodeSize, std::size_t count) {
  // The clear and end codes follow the literal indices: with minCodeSize 8, clear is 256, end is
  // 257 and the first new code is 258.
  const int clear = 1 << minCodeSize, end = clear + 1;
  std::array<std::uint16_t, kMaxCodes> prefix{};
  std::array<unsigned char, kMaxCodes> suffix{};
  std::array<unsigned char, kMaxCodes> stack{};
  std::vector<unsigned char> out;
  out.reserve(count);
  int width = minCodeSize + 1, next = clear + 2, prev = -1;
  unsigned char first = 0;
  std::size_t bitPos = 0;
  // Writes the string of `code` and notes its first index.
  auto emit = [&](int code) {
    int len = 0;
    // Follows the prefix chain down to a literal, stacking suffixes in reverse order; the literal
    // becomes `first`.
    while (code >= clear) {
      stack[static_cast<std::size_t>(len++)] = suffix[static_cast<std::size_t>(code)];
      code = prefix[static_cast<std::size_t>(code)];
    }
    first = static_cast<unsigned char>(code);
    out.push_back(first);
    while (len > 0 && out.size() < count) out.push_back(stack[static_cast<std::size_t>(--len)]);
  };
  while (out.size() < count) {
    // Codes are read least-significant bit first across the bytes; too few bits left is a failure.
    if (bitPos + static_cast<std::size_t>(width) > data.size() * 8) return std::nullopt;
    int code = 0;
    for (int i = 0; i < width; ++i, ++bitPos) {
      code |= ((data[bitPos / 8] >> (bitPos % 8)) & 1) << i;
    }
    if (code == clear) {
      width = minCodeSize + 1;
      next = clear + 2;
      prev = -1;
      continue;
    }
    if (code == end) return std::nullopt;
    // The first code after a clear must be a literal index.
    if (prev < 0) {
      if (code > clear) return std::nullopt;
      emit(code);
    } else if (code < next) {
      emit(code);
    } else if (code == next) {
      emit(prev);
      if (out.size() < count) out.push_back(first);
    } else {
      return std::nullopt;
    }
    // Each code after the first adds prev plus the first index of the current string. The width
    // grows when next reaches 1 << width, up to 12; e.g. with minCodeSize 2 the width starts at 3
    // and becomes 4 when next reaches 8.
    if (prev >= 0 && next < kMaxCodes) {
      prefix[static_cast<std::size_t>(next)] = static_cast<std::uint16_t>(prev);
      suffix[static_cast<std::size_t>(next)] = first;
      ++next;
      if (next == (1 << width) && width < 12) ++width;
    }
    prev = code;
  }
  return out;
}

}  // namespace

std::optional<Surface> decodeGif(const std::vector<unsigned char>& b) {
  if (b.size() < 13) return std::nullopt;
  // Bit 7 of the flags marks a global colour table of 2 << (flags & 7) entries, e.g. 7 gives 256
  // entries, 768 bytes.
  const std::uint32_t flags = b[10];
  std::size_t pos = 13;
  std::size_t globalAt = 0, globalCount = 0;
  if (flags & 0x80) {
    globalAt = pos;
    globalCount = std::size_t{2} << (flags & 7);
    pos += 3 * globalCount;
  }
  while (pos < b.size()) {
    const unsigned char block = b[pos++];
    // Extension blocks are skipped: the label byte, then its sub-blocks.
    if (block == 0x21) {
      ++pos;
      if (!subBlocks(b, pos)) return std::nullopt;
      continue;
    }
    // Any block other than an image descriptor before the first image, the trailer included, is a
    // failure.
    if (block != 0x2C || pos + 9 > b.size()) return std::nullopt;
    // Width and height follow the left and top positions, at offsets 4 and 6 of the descriptor.
    const int w = static_cast<int>(le16(b, pos + 4)), h = static_cast<int>(le16(b, pos + 6));
    const std::uint32_t local = b[pos + 8];
    pos += 9;
    std::size_t coloursAt = globalAt, colourCount = globalCount;
    if (local & 0x80) {
      coloursAt = pos;
      colourCount = std::size_t{2} << (local & 7);
      pos += 3 * colourCount;
    }
    // A colour table must exist, either local or global, and lie inside the file.
    if (colourCount == 0 || coloursAt + 3 * colourCount > b.size() || pos >= b.size()) {
      return std::nullopt;
    }
    const int minCodeSize = b[pos++];
    // Only minimum code sizes from 2 to 8 are accepted.
    if (minCodeSize < 2 || minCodeSize > 8) return std::nullopt;
    const auto data = subBlocks(b, pos);
    if (!data) return std::nullopt;
    const std::size_t count = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    const auto indices = unpack(*data, minCodeSize, count);
    if (!indices) return std::nullopt;
    // Interlaced rows come in four passes: every 8th from 0, every 8th from
    // 4, every 4th from 2, every 2nd from 1.
    std::vector<int> rows;
    if (local & 0x40) {
      for (auto [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}}) {
        for (int y = start; y < h; y += step) rows.push_back(y);
      }
    } else {
      for (int y = 0; y < h; ++y) rows.push_back(y);
    }
    Surface out(w, h);
    // Decoded row r is stored at image row rows[r], which undoes the interlace order.
    for (int r = 0; r < h; ++r) {
      std::uint32_t* row = out.row(rows[static_cast<std::size_t>(r)]);
      for (int x = 0; x < w; ++x) {
        const std::size_t i = (*indices)[static_cast<std::size_t>(r) * static_cast<std::size_t>(w) +
                                         static_cast<std::size_t>(x)];
        // Indices past the colour table become 0.
        if (i >= colourCount) {
          row[x] = 0;
          continue;
        }
        const std::size_t c = coloursAt + 3 * i;
        // The three table bytes are packed as 0xRRGGBB.
        row[x] = (std::uint32_t{b[c]} << 16) | (std::uint32_t{b[c + 1]} << 8) | b[c + 2];
      }
    }
    // Only the first image is decoded.
    return out;
  }
  return std::nullopt;
}

}  // namespace plat
