// The sounds of the hit effects: each matches its picture, a slash, a
// bullet, a burst of fire, a bite, a curse, and plays while it is drawn.
#include <cstdint>

#include "battle_sound_kit.h"

namespace snd {
namespace {

using namespace kit;

// A fixed scatter in [0, 1) for the pieces of a sound, the same every build.
double jitter(int i, int salt) {
  // Multiplies the index, adds the salt and mixes the high bits down with xor-shifts around a
  // second multiply. Unsigned arithmetic wraps modulo 2^32, so the result is the same on every
  // build. The low 16 bits over 65536 give at most 65535/65536, never 1.
  std::uint32_t x = static_cast<std::uint32_t>(i) * 2654435761u + static_cast<std::uint32_t>(salt);
  x ^= x >> 15;
  x *= 0x2C1B3C6Du;
  x ^= x >> 12;
  return (x & 0xFFFF) / 65536.0;
}

Mix bulletStrike() {
  Mix m(0.35);
  thud(m, 0, 0.5, 0.8, 1001);
  m.noise(0, 0.04, {0.0002, 0.006}, 0.8, 0.95, 1003);
  // The ricochet whining off.
  m.tone(0.02, 0.3, Osc::Sine, 3200, 1500, {0.004, 0.1}, 0.18);
  return m;
}

Mix slash() {
  Mix m(0.32);
  swish(m, 0, 0.16, 3000, 0.8, 1011);
  m.noise(0.12, 0.18, {0.0005, 0.04}, 0.9, 0.8, 1013);
  m.tone(0.12, 0.18, Osc::Sine, 4200, 3900, {0.0005, 0.05}, 0.08);
  return m;
}

Mix smallHit() {
  Mix m(0.25);
  thud(m, 0, 0.6, 0.9, 1021);
  m.noise(0, 0.03, {0.0002, 0.005}, 0.7, 0.9, 1023);
  return m;
}

Mix spark() {
  Mix m(0.3);
  zap(m, 0, 0.22, 1800, 3000, 0.8, 1031);
  m.noise(0, 0.05, {0.0002, 0.01}, 0.6, 1.0, 1039);
  return m;
}

Mix fireBurst() {
  Mix m(0.7);
  m.tone(0, 0.25, Osc::Sine, 140, 50, {0.001, 0.08}, 0.6);
  flame(m, 0, 0.65, 0.8, 1041);
  return m;
}

Mix energyBurst() {
  Mix m(1.0);
  m.tone(0, 0.3, Osc::Saw, 300, 1500, {0.25, 0.1}, 0.25);
  m.tone(0, 0.3, Osc::Sine, 600, 3000, {0.25, 0.1}, 0.2);
  blast(m, 0.28, 0.8, 0.8, 1051);
  // Eight sparks start 0.05 apart from 0.3. Each pitch is 1500 plus up to 2500 from jitter, so it
  // lies in [1500, 4000), and it falls to 80% of itself.
  for (int i = 0; i < 8; ++i) {
    const double f = 1500 + 2500 * jitter(i, 5);
    m.tone(0.3 + 0.05 * i, 0.3, Osc::Sine, f, f * 0.8, {0.002, 0.08}, 0.1);
  }
  return m;
}

Mix crushingSwipe() {
  Mix m(0.55);
  swish(m, 0, 0.2, 900, 0.7, 1061);
  thud(m, 0.16, 1.3, 0.9, 1063);
  // Bone and armour giving way.
  for (int i = 0; i < 5; ++i) {
    m.noise(0.17 + 0.025 * i, 0.03, {0.0005, 0.008}, 0.4, 0.6,
            1065 + static_cast<std::uint32_t>(i));
  }
  return m;
}

Mix bite() {
  Mix m(0.45);
  m.tone(0, 0.4, Osc::Saw, 110, 80, {0.03, 0.2}, 0.35, 1.5);
  // Two bites, at 0.08 and 0.24. Noise seeds 1071 and 1072 and thud seeds 1075 and 1078 keep every
  // piece distinct.
  for (int i = 0; i < 2; ++i) {
    const double at = 0.08 + 0.16 * i;
    m.noise(at, 0.05, {0.0003, 0.01}, 0.9, 0.85, 1071 + static_cast<std::uint32_t>(i));
    thud(m, at, 0.5, 0.4, 1075 + static_cast<std::uint32_t>(i) * 3);
  }
  return m;
}

Mix sting() {
  Mix m(0.3);
  m.noise(0, 0.12, {0.03, 0.03}, 0.5, 0.95, 1081);
  m.tone(0.06, 0.2, Osc::Sine, 3400, 2600, {0.001, 0.05}, 0.25);
  m.noise(0.08, 0.03, {0.0002, 0.005}, 0.6, 0.9, 1083);
  return m;
}

Mix heavyBlow() {
  Mix m(0.6);
  thud(m, 0, 1.6, 1.0, 1091);
  m.noise(0, 0.05, {0.0002, 0.012}, 0.6, 0.8, 1094);
  m.tone(0, 0.4, Osc::Triangle, 70, 40, {0.001, 0.15}, 0.4);
  return m;
}

Mix flameBreath() {
  Mix m(1.1);
  m.tone(0, 1.0, Osc::Saw, 140, 70, {0.05, 0.3}, 0.2, 2.0);
  flame(m, 0.05, 1.0, 1.0, 1101);
  return m;
}

Mix laserShock() {
  Mix m(0.55);
  m.tone(0, 0.2, Osc::Square, 2600, 500, {0.001, 0.08}, 0.25);
  m.tone(0, 0.2, Osc::Sine, 3800, 800, {0.001, 0.08}, 0.2);
  zap(m, 0.12, 0.4, 120, 90, 0.9, 1111);
  return m;
}

Mix acidSplash() {
  Mix m(0.75);
  m.noise(0, 0.3, {0.002, 0.07}, 1.0, 0.35, 1121);
  // Bubbles rising and the sizzle of eaten metal and skin.
  for (int i = 0; i < 9; ++i) {
    // Nine bubbles start 0.06 apart, each pitched in [300, 800) and rising to 1.8 times that.
    const double f = 300 + 500 * jitter(i, 12), at = 0.1 + 0.06 * i;
    m.tone(at, 0.07, Osc::Sine, f, f * 1.8, {0.003, 0.02}, 0.2);
  }
  m.noise(0.15, 0.6, {0.1, 0.15}, 0.35, 0.98, 1129);
  return m;
}

Mix grenadeExplosion() {
  Mix m(1.0);
  blast(m, 0, 1.0, 1.0, 1131);
  return m;
}

Mix largeExplosion() {
  Mix m(1.3);
  blast(m, 0, 1.3, 1.0, 1141);
  blast(m, 0.22, 1.1, 0.7, 1151);
  return m;
}

Mix iceShards() {
  Mix m(0.75);
  m.noise(0, 0.06, {0.0002, 0.015}, 0.8, 0.9, 1161);
  for (int i = 0; i < 14; ++i) {
    // Salts 16 and 17 draw pitch and timing from separate scatters, so a shard's pitch does not
    // predict how late it comes. Each start adds up to 0.02 to its 0.035 step, and pitches lie in
    // [2600, 6400).
    const double f = 2600 + 3800 * jitter(i, 16), at = 0.02 + 0.035 * i + 0.02 * jitter(i, 17);
    m.tone(at, 0.2, Osc::Sine, f, f, {0.0005, 0.05}, 0.16);
    // A shorter, quieter tone at 1.49 times the pitch adds an overtone to each shard.
    m.tone(at, 0.12, Osc::Sine, f * 1.49, f * 1.49, {0.0005, 0.025}, 0.05);
  }
  return m;
}

Mix darkCurse() {
  Mix m(1.0);
  // The three saw voices slide together to 0.6 of their starting pitch, so the chord keeps its
  // intervals as it sinks.
  for (const double f : {110.0, 116.5, 164.8}) {
    m.tone(0, 0.95, Osc::Saw, f, f * 0.6, {0.25, 0.5}, 0.15, 0.8);
  }
  m.noise(0, 0.9, {0.45, 0.25}, 0.8, 0.12, 1171);
  m.tone(0.1, 0.8, Osc::Sine, 880, 440, {0.3, 0.3}, 0.08, 1.0);
  return m;
}

Mix ghostlyWail() {
  Mix m(1.2);
  m.tone(0, 0.6, Osc::Sine, 480, 820, {0.2, 2.0}, 0.25, 0.6);
  m.tone(0.55, 0.6, Osc::Sine, 820, 380, {0.01, 0.35}, 0.25, 0.6);
  // The triangle voices run 5 above the sine voices (485 against 480 at the start), so each pair
  // beats as it rises and falls.
  m.tone(0, 0.6, Osc::Triangle, 485, 830, {0.25, 2.0}, 0.1, 0.9);
  m.tone(0.55, 0.6, Osc::Triangle, 830, 385, {0.01, 0.35}, 0.1, 0.9);
  m.noise(0, 1.15, {0.3, 0.3}, 0.1, 0.3, 1181);
  return m;
}

}  // namespace

Mix effectSound(int number) {
  using Make = Mix (*)();
  // number must be 0 to 17. The order of these 18 entries is what ties each hit effect number to
  // its sound.
  static constexpr Make kMakes[] = {
      bulletStrike,   slash,     smallHit,  spark,       fireBurst,  energyBurst, crushingSwipe,
      bite,           sting,     heavyBlow, flameBreath, laserShock, acidSplash,  grenadeExplosion,
      largeExplosion, iceShards, darkCurse, ghostlyWail,
  };
  return kMakes[number]();
}

}  // namespace snd
