#include "state/numbers.h"

#include <cmath>

namespace morak {

std::int64_t roundHalfEven(double v) {
  // Beyond 2^62 a double has no fraction left and the result would not fit.
  constexpr double kLimit = 4611686018427387904.0;
  if (!(v > -kLimit && v < kLimit)) {
    throw RangeError("overflow: " + std::to_string(v) + " cannot be rounded to an integer");
  }
  // Spelled out rather than left to the floating-point rounding mode, which
  // other code could have changed.
  const double below = std::floor(v);
  const double fraction = v - below;
  auto result = static_cast<std::int64_t>(below);
  if (fraction > 0.5 || (fraction == 0.5 && result % 2 != 0)) ++result;
  return result;
}

Int16 roundToInt16(double v) { return Int16(roundHalfEven(v)); }

std::string zeroPadded(int width, int n) {
  std::string digits = std::to_string(n < 0 ? -static_cast<long long>(n) : n);
  if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
  return n < 0 ? "-" + digits : digits;
}

}  // namespace morak
