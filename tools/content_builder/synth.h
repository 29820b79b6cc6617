#pragma once
// A small synthesiser for the game's sound effects: oscillators with pitch
// sweeps, filtered noise and decaying envelopes mixed into a mono buffer,
// written as 16-bit PCM WAV. Noise comes from a seeded generator, so every
// build writes the same bytes.
#include <cstdint>
#include <vector>

namespace snd {

constexpr int kSampleRate = 22050;

enum class Osc { Sine, Square, Triangle, Saw };

struct Envelope {
  double attack = 0.002;  // seconds to full level
  double decay = 0.1;     // seconds for the level to fall to 1/e
};

class Mix {
 public:
  explicit Mix(double seconds);

  // A tone from `start` lasting `length` seconds whose pitch glides
  // exponentially from f0 to f1; `vibrato` is a depth in semitones at 6 Hz.
  void tone(double start, double length, Osc osc, double f0, double f1, Envelope env, double gain,
            double vibrato = 0);
  // Noise through a one-pole low-pass: `brightness` 1 is raw white noise,
  // small values leave only rumble.
  void noise(double start, double length, Envelope env, double gain, double brightness,
             std::uint32_t seed);

  // Scales the whole sound so its loudest sample reaches `peak` (of full
  // scale): a sound built from many layers is then as loud as it may be
  // without clipping.
  void normalise(double peak);

  // 16-bit mono PCM in a RIFF WAVE file; samples are clipped to full scale.
  std::vector<unsigned char> wav() const;

 private:
  std::size_t index(double seconds) const;
  std::vector<double> s_;
};

}  // namespace snd
