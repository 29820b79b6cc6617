#pragma once
// The game's integers: 16-bit (and where the rules say so 32-bit) values whose
// arithmetic is range-checked. A result that leaves the range is an error,
// never a wrap-around; so is an index outside an array's declared bounds.
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace morak {

// Overflow, a bad index or a bad conversion inside the game's own logic.
// The event interpreter skips the failing step on it; elsewhere it ends the
// program with a report.
class RangeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class Rep>
class Checked {
 public:
  static constexpr std::int64_t kMin = std::numeric_limits<Rep>::min();
  static constexpr std::int64_t kMax = std::numeric_limits<Rep>::max();
  // What the value reads as in expressions: 16-bit values promote to int, in
  // which a sum or product of two cannot overflow; 32-bit ones read as 64-bit
  // so that `Money + price` cannot overflow before the check.
  using Wide = std::conditional_t<(sizeof(Rep) < sizeof(int)), Rep, std::int64_t>;

  constexpr Checked() = default;
  // Implicit, so that `hp = hp + 5` computes in a wide type and checks on
  // the way back in.
  constexpr Checked(std::int64_t v) : v_(check(v)) {}  // NOLINT(google-explicit-constructor)
  // A fraction must be rounded on purpose (roundToInt16), never cut off by
  // an implicit conversion.
  template <class F>
  requires std::is_floating_point_v<F> Checked(F)
  = delete;
  constexpr operator Wide() const { return v_; }  // NOLINT(google-explicit-constructor)
  constexpr Rep get() const { return v_; }

  constexpr Checked& operator+=(std::int64_t d) {
    v_ = check(std::int64_t{v_} + d);
    return *this;
  }
  constexpr Checked& operator-=(std::int64_t d) {
    v_ = check(std::int64_t{v_} - d);
    return *this;
  }
  constexpr Checked& operator*=(std::int64_t d) {
    v_ = check(std::int64_t{v_} * d);
    return *this;
  }

  static constexpr Rep check(std::int64_t v) {
    if (v < kMin || v > kMax) {
      throw RangeError("overflow: " + std::to_string(v) + " does not fit in " +
                       std::to_string(sizeof(Rep) * 8) + " bits");
    }
    return static_cast<Rep>(v);
  }

 private:
  Rep v_ = 0;
};

using Int16 = Checked<std::int16_t>;
using Int32 = Checked<std::int32_t>;

// Booleans of the state are 16-bit 0 (false) and -1 (true).
constexpr std::int16_t kTrue = -1;
constexpr std::int16_t kFalse = 0;

// Fixed array with declared bounds Lo..Hi (inclusive). Indexing outside them
// throws RangeError instead of touching memory.
template <class T, int Lo, int Hi>
class BoundedArray {
 public:
  static constexpr int kLow = Lo;
  static constexpr int kHigh = Hi;
  static constexpr int kSize = Hi - Lo + 1;

  T& operator[](std::int64_t i) { return items_[offset(i)]; }
  const T& operator[](std::int64_t i) const { return items_[offset(i)]; }
  bool operator==(const BoundedArray&) const = default;
  void fill(const T& v) {
    for (auto& x : items_) x = v;
  }
  static bool inBounds(std::int64_t i) { return i >= Lo && i <= Hi; }

 private:
  static std::size_t offset(std::int64_t i) {
    if (!inBounds(i)) {
      throw RangeError("index " + std::to_string(i) + " outside " + std::to_string(Lo) + ".." +
                       std::to_string(Hi));
    }
    return static_cast<std::size_t>(i - Lo);
  }
  T items_[kSize]{};
};

// `n` written with at least `width` digits, zero-padded (file names).
std::string zeroPadded(int width, int n);

// Fractions become integers by rounding to nearest, halves to even.
std::int64_t roundHalfEven(double v);
// The same, checked into 16 bits.
Int16 roundToInt16(double v);

}  // namespace morak
