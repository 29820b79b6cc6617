/*
 * Renders sound effects sample by sample into a mono buffer of doubles sized from the sound's
 * length at kSampleRate, then packs it as 16-bit PCM WAV bytes. tone and noise each add their
 * samples into the slots from index(start) to index(start + length), so layers can be laid in any
 * order and may overlap. Each sample's loudness comes from level: a linear attack, an exponential
 * decay after it, and a 5 ms fade at the very end. normalise works on the finished mix, so it
 * belongs after every layer and before wav, which clamps each sample to [-1, 1].
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace snd {
namespace {

double wave(Osc osc, double phase) {
  // The phase is wrapped into [0, 1), so each waveform only needs one cycle: the triangle climbs
  // from -1 at 0 to 1 at 0.5 and falls back.
  const double p = phase - std::floor(phase);
  switch (osc) {
    case Osc::Sine:
      return std::sin(2 * std::numbers::pi * p);
    case Osc::Square:
      return p < 0.5 ? 1 : -1;
    case Osc::Triangle:
      return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    case Osc::Saw:
      return 2 * p - 1;
  }
  return 0;
}

// Level at time t of a sound `length` long; the last 5 ms fade out so no
// sound ends in a click.
double level(const Envelope& env, double t, double length) {
  const double rise = env.attack > 0 ? std::min(1.0, t / env.attack) : 1.0;
  const double fall = std::exp(-std::max(0.0, t - env.attack) / env.decay);
  // Two milliseconds before the end the tail is 0.002 / 0.005 = 0.4, and it reaches 0 at the last
  // sample.
  const double tail = std::min(1.0, std::max(0.0, (length - t) / 0.005));
  return rise * fall * tail;
}

void put16(std::vector<unsigned char>& b, std::uint32_t v) {
  b.push_back(static_cast<unsigned char>(v & 0xFF));
  b.push_back(static_cast<unsigned char>(v >> 8 & 0xFF));
}
void put32(std::vector<unsigned char>& b, std::uint32_t v) {
  put16(b, v & 0xFFFF);
  put16(b, v >> 16);
}
void tag(std::vector<unsigned char>& b, const char* t) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(t[i]));
}

}  // namespace

// ceil gives a part of a sample a whole slot: 0.5 s makes 11025 samples.
Mix::Mix(double seconds) : s_(static_cast<std::size_t>(std::ceil(seconds * kSampleRate)), 0.0) {}

// Negative times clamp to 0 and times past the end clamp to the size, so a layer that runs past
// the buffer is cut off there.
std::size_t Mix::index(double seconds) const {
  return std::min(s_.size(),
                  static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * kSampleRate)));
}

void Mix::tone(double start, double length, Osc osc, double f0, double f1, Envelope env,
               double gain, double vibrato) {
  double phase = 0;
  const std::size_t first = index(start), last = index(start + length);
  for (std::size_t i = first; i < last; ++i) {
    const double t = static_cast<double>(i - first) / kSampleRate;
    // The glide is exponential: f0 220 and f1 880 give 440 Hz halfway through.
    double f = f0 * std::pow(f1 / f0, t / length);
    if (vibrato != 0) f *= std::pow(2.0, vibrato / 12 * std::sin(2 * std::numbers::pi * 6 * t));
    // The phase accumulates instead of being computed from t, so a changing pitch never jumps the
    // waveform.
    phase += f / kSampleRate;
    s_[i] += gain * level(env, t, length) * wave(osc, phase);
  }
}

void Mix::noise(double start, double length, Envelope env, double gain, double brightness,
                std::uint32_t seed) {
  // Xorshift needs a nonzero state; a zero seed would stay zero for ever.
  std::uint32_t x = seed ? seed : 1;
  double low = 0;
  const std::size_t first = index(start), last = index(start + length);
  for (std::size_t i = first; i < last; ++i) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    const double white = static_cast<double>(x) / 4294967295.0 * 2 - 1;
    // One-pole low-pass: brightness 0.1 moves `low` 10% of the way toward each new white sample.
    low += brightness * (white - low);
    const double t = static_cast<double>(i - first) / kSampleRate;
    s_[i] += gain * level(env, t, length) * low;
  }
}

void Mix::normalise(double peak) {
  double loudest = 0;
  for (double v : s_) loudest = std::max(loudest, std::abs(v));
  // A silent buffer is left as it is, which also avoids dividing by zero.
  if (loudest <= 0) return;
  for (double& v : s_) v *= peak / loudest;
}

std::vector<unsigned char> Mix::wav() const {
  const auto dataBytes = static_cast<std::uint32_t>(s_.size() * 2);
  std::vector<unsigned char> b;
  b.reserve(44 + dataBytes);
  tag(b, "RIFF");
  // The RIFF size counts everything after its own field: 36 bytes of header plus the samples.
  put32(b, 36 + dataBytes);
  tag(b, "WAVE");
  tag(b, "fmt ");
  put32(b, 16);
  put16(b, 1);  // PCM
  put16(b, 1);  // mono
  put32(b, kSampleRate);
  put32(b, kSampleRate * 2);
  put16(b, 2);
  put16(b, 16);
  tag(b, "data");
  put32(b, dataBytes);
  for (double v : s_) {
    const long q = std::lround(std::clamp(v, -1.0, 1.0) * 32767);
    // The int16 cast keeps the two's-complement bits, which the uint16 cast then hands to put16
    // unchanged.
    put16(b, static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(q))));
  }
  return b;
}

}  // namespace snd
