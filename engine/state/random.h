#pragma once
// Every random draw of the game goes through one service so that tests can
// script the values. Draws have the form Int(Rnd * N) + K.
#include <cstdint>
#include <deque>
#include <optional>
#include <random>

namespace morak {

class Random {
 public:
  Random();
  // Reseeds from the clock (start-up and every map load), or with the fixed
  // seed once one is set (replays and tests need the same draws every run).
  void seedFromClock();
  void fixSeed(std::uint64_t s) { fixedSeed_ = s; }
  void seed(std::uint64_t s);
  // Uniform in [0, 1).
  double rnd();
  // Int(Rnd * n) + k.
  int draw(int n, int k = 0);

  // Tests: queue exact values for the next rnd() calls (each in [0, 1)).
  void script(std::initializer_list<double> values);
  // Tests: make the next draw(n, k) return `result` (queued as the fraction
  // that yields it).
  void scriptDraw(int n, int k, int result);
  bool scriptedEmpty() const { return scripted_.empty(); }

 private:
  std::mt19937_64 gen_;
  std::deque<double> scripted_;
  std::optional<std::uint64_t> fixedSeed_;
};

}  // namespace morak
