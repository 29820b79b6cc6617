/*
 * Supplies the game's random numbers from a 64-bit Mersenne Twister, seeded from the clock or from
 * a fixed seed. Queued scripted values are handed out first, so tests can fix each draw.
 */
#include "state/random.h"

#include <chrono>
#include <cmath>
#include <stdexcept>
#include <string>

namespace morak {

Random::Random() { seedFromClock(); }

void Random::seedFromClock() {
  if (fixedSeed_) {
    seed(*fixedSeed_);
    return;
  }
  seed(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
       static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

void Random::seed(std::uint64_t s) { gen_.seed(s); }

double Random::rnd() {
  if (!scripted_.empty()) {
    const double v = scripted_.front();
    scripted_.pop_front();
    return v;
  }
  // The top 53 bits give every double in [0, 1) on a grid of 2^-53.
  return static_cast<double>(gen_() >> 11) * 0x1.0p-53;
}

// Example: rnd 0.75 with n 4 and k 1 gives floor(3.0)+1 = 4.
int Random::draw(int n, int k) { return static_cast<int>(std::floor(rnd() * n)) + k; }

void Random::script(std::initializer_list<double> values) {
  for (double v : values) {
    // Written as a negated range test so that NaN, which fails every comparison, is refused too.
    if (!(v >= 0.0 && v < 1.0)) {
      throw std::invalid_argument("scripted random value " + std::to_string(v) +
                                  " is not in [0, 1)");
    }
  }
  scripted_.insert(scripted_.end(), values.begin(), values.end());
}

void Random::scriptDraw(int n, int k, int result) {
  const int j = result - k;
  // Example: scriptDraw(6, 1, 3) gives j 2 and queues 2.5/6, about 0.417; draw(6, 1) then floors
  // 2.5 and adds 1, returning 3.
  if (n <= 0 || j < 0 || j >= n) {
    throw std::invalid_argument("draw(" + std::to_string(n) + ", " + std::to_string(k) +
                                ") cannot return " + std::to_string(result));
  }
  // The middle of the slice of [0, 1) that yields j, clear of rounding at
  // either edge.
  scripted_.push_back((j + 0.5) / n);
}

}  // namespace morak
