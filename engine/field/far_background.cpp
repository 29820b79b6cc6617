#include "field/far_background.h"

#include <algorithm>
#include <cmath>

namespace morak {

plat::Surface farBackground() {
  plat::Surface s(300, 300, 0);
  // Darkest at the vanishing point, a faint haze of torchlight towards the
  // edges, so openings read as depth rather than as a black hole.
  for (int y = 0; y < 300; ++y) {
    std::uint32_t* row = s.row(y);
    for (int x = 0; x < 300; ++x) {
      const double d = std::hypot(x - 150.0, y - 150.0) / 212.0;
      const double t = std::clamp(d * d, 0.0, 1.0);
      const auto r = static_cast<std::uint32_t>(4 + 30 * t);
      const auto g = static_cast<std::uint32_t>(4 + 24 * t);
      const auto b = static_cast<std::uint32_t>(8 + 22 * t);
      row[x] = (r << 16) | (g << 8) | b;
    }
  }
  return s;
}

}  // namespace morak
