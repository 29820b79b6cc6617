#pragma once
// Nearest-neighbour maps of one axis of a stretched transfer. A redraw
// stretches the same few sizes again and again, so each map is built once
// per pair of sizes and kept: a warm redraw divides nothing and allocates
// nothing.
#include <cstdint>

namespace plat::detail {

// How many maps a thread keeps. A map handed out stays valid until at least
// this many further maps have been asked for on the same thread.
constexpr int kKeptAxisMaps = 16;

// The part of one axis a transfer writes: destination coordinate first + i
// (0 <= i < len) takes source coordinate shift + off[i].
struct AxisMap {
  int first = 0;
  int len = 0;
  int shift = 0;
  const int* off = nullptr;
  // For the vector gather: eight bytes per position i, byte j saying where
  // destination pixel i + j lies in a window of eight source pixels: the one
  // at off[i] or, with two windows, for j >= 4 the one at off[i + 4]. Lanes
  // of pixels past the end of the run are of no use. Null when the pixels do
  // not fit their windows (a strong shrink).
  const std::uint8_t* lanes = nullptr;
  bool oneWindow = false;
  bool identity = false;  // not scaled: off[i] == off[0] + i

  bool empty() const { return len == 0; }
};

// Destination pixel k (0 <= k < dn) of a span placed at d takes source pixel
// s + k * sn / dn. Kept are the pixels inside [0, dstLimit) whose source lies
// inside [0, srcLimit); the map is monotonic, so both clips trim the ends of
// one run and every kept pixel keeps the source it would have had unclipped.
// Empty when nothing is kept or either size is not positive.
AxisMap mapAxis(int d, int s, int dn, int sn, int dstLimit, int srcLimit);

}  // namespace plat::detail
