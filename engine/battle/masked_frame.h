#pragma once
// One frame of a masked sheet, compiled once into runs per row. Pixels under
// the black of the mask are copied, pixels both transparent and white are
// skipped, and any other pixel (art that breaks the white-ground rule) takes
// the two raster passes, so drawing gives what plat::drawMasked gives, pixel
// for pixel, while touching only the opaque part of the frame.
#include <cstdint>
#include <vector>

#include "platform/surface.h"

namespace morak {

class MaskedFrame {
 public:
  // The frame `from` of `sheet`, its mask `maskDy` lower. What lies outside
  // the sheet draws nothing, as a clipped transfer would.
  MaskedFrame(const plat::Surface& sheet, plat::Rect from, int maskDy);
  void draw(plat::Surface& dst, int x, int y) const;

 private:
  struct Run {
    int row, x, len;
    bool exact;  // both raster passes, with the mask pixels kept
    std::size_t imageAt, maskAt;
  };
  std::vector<Run> runs_;
  std::vector<std::uint32_t> image_, mask_;
};

}  // namespace morak
