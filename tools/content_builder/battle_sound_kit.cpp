/*
 * Builds compound sound effects by adding layered noise bursts and gliding tones to a Mix. Each
 * function derives every layer's timing, gain and frequency from a few parameters. Each noise
 * layer takes a seed offset from the caller's, and burst builds automatic fire by calling report
 * repeatedly.
 */
#include "battle_sound_kit.h"

#include <algorithm>
#include <cmath>

namespace snd::kit {

void swish(Mix& m, double at, double length, double pitch, double gain, std::uint32_t seed) {
  // The hiss swells while the blade speeds up, then dies behind it.
  m.noise(at, length, {length * 0.45, length * 0.18}, 1.3 * gain, 0.55, seed);
  m.noise(at, length, {length * 0.5, length * 0.15}, 0.9 * gain, 0.18, seed + 1);
  m.tone(at, length, Osc::Sine, pitch, pitch * 0.45, {length * 0.45, length * 0.16}, 0.18 * gain);
}

void report(Mix& m, double at, double size, double bright, double gain, std::uint32_t seed) {
  // The tail lengthens with size: 0.085 s at size 0.5 and 0.19 s at size 2. The thump glides from
  // 170/√size Hz (240 and 120 Hz for those sizes) down to 40, with its gain capped at size 1.5.
  const double tail = 0.05 + 0.07 * size;
  m.noise(at, 0.05, {0.0002, 0.008 + 0.006 * size}, (0.7 + 0.3 * bright) * gain, 0.6 + 0.4 * bright,
          seed);
  m.noise(at, tail * 4, {0.0008, tail}, 1.4 * gain, 0.12 + 0.1 * bright, seed + 1);
  m.tone(at, tail * 3, Osc::Sine, 170 / std::sqrt(size), 40, {0.0008, tail * 0.6},
         0.55 * std::min(size, 1.5) * gain);
}

void burst(Mix& m, double at, int count, double gap, double size, double bright, double gain,
           std::uint32_t seed) {
  for (int i = 0; i < count; ++i) {
    // Each shot loses 6% of the gain per position, and odd shots lose a further 10% and are 5%
    // smaller. The fourth shot (i = 3) plays at 0.82 × 0.9 = 0.738 of gain. Seeds step by 7, so
    // report's seed and seed + 1 never coincide between shots.
    const double g = gain * (1 - 0.06 * i) * (i % 2 ? 0.9 : 1.0);
    report(m, at + i * gap, size * (i % 2 ? 0.95 : 1.0), bright, g,
           seed + 7 * static_cast<std::uint32_t>(i));
  }
}

void clack(Mix& m, double at, double pitch, double gain, std::uint32_t seed) {
  m.noise(at, 0.02, {0.0002, 0.003}, 0.9 * gain, 0.85, seed);
  m.tone(at, 0.12, Osc::Sine, pitch, pitch * 0.98, {0.0003, 0.018}, 0.35 * gain);
  m.tone(at, 0.08, Osc::Square, pitch * 2.7, pitch * 2.7, {0.0003, 0.008}, 0.08 * gain);
  m.tone(at, 0.06, Osc::Sine, pitch * 0.25, pitch * 0.2, {0.0005, 0.012}, 0.3 * gain);
}

void slide(Mix& m, double at, double length, double gain, std::uint32_t seed) {
  m.noise(at, length, {length * 0.3, length * 0.5}, 0.7 * gain, 0.7, seed);
  m.tone(at, length, Osc::Saw, 900, 1300, {length * 0.3, length * 0.5}, 0.05 * gain);
}

void blast(Mix& m, double at, double size, double gain, std::uint32_t seed) {
  m.noise(at, 0.08, {0.0003, 0.015}, 0.8 * gain, 0.9, seed);
  m.noise(at, 0.9 * size, {0.003, 0.22 * size}, 2.2 * gain, 0.06, seed + 1);
  m.noise(at, 0.6 * size, {0.002, 0.09 * size}, 0.9 * gain, 0.3, seed + 2);
  m.tone(at, 0.7 * size, Osc::Sine, 110, 28, {0.002, 0.2 * size}, 0.8 * gain);
  // Debris pattering down after the blast.
  for (int i = 0; i < 6; ++i) {
    // Six ticks start 0.12·size after the blast and follow every 0.07·size, each 12% quieter,
    // ending at 0.4 of the first.
    m.noise(at + 0.12 * size + 0.07 * i * size, 0.04, {0.001, 0.01}, 0.15 * gain * (1 - 0.12 * i),
            0.7, seed + 10 + static_cast<std::uint32_t>(i));
  }
}

void flame(Mix& m, double at, double length, double gain, std::uint32_t seed) {
  // Full within a fifth of the time, then dying down to embers by the end.
  m.noise(at, length, {length * 0.2, length * 0.28}, 1.8 * gain, 0.08, seed);
  m.noise(at, length, {length * 0.15, length * 0.25}, 0.5 * gain, 0.45, seed + 1);
  // The crackle of burning.
  const int crackles = static_cast<int>(length * 24);
  for (int i = 0; i < crackles; ++i) {
    // Crackles spread from 10% to 85% of the length, nudged by 0, 11 or 22 ms from (i·7) mod 3,
    // and fade to 0.2 of their starting gain.
    const double t = at + length * (0.1 + 0.75 * i / crackles) + 0.011 * ((i * 7) % 3);
    m.noise(t, 0.012, {0.0005, 0.003}, 0.35 * gain * (1 - 0.8 * i / crackles), 0.9,
            seed + 5 + static_cast<std::uint32_t>(i));
  }
  m.tone(at, length, Osc::Saw, 60, 45, {length * 0.2, length * 0.28}, 0.12 * gain, 1.5);
}

void zap(Mix& m, double at, double length, double f0, double f1, double gain, std::uint32_t seed) {
  m.tone(at, length, Osc::Square, f0, f1, {0.004, length * 0.6}, 0.22 * gain, 2.0);
  m.tone(at, length, Osc::Saw, f0 * 1.51, f1 * 1.49, {0.004, length * 0.5}, 0.14 * gain, 3.0);
  // int(length·25) crackles fall every 40 ms across the length, each jittered by 0, 13 or 26 ms.
  for (int i = 0; i < static_cast<int>(length * 25); ++i) {
    const double t = at + i * 0.04 + 0.013 * ((i * 5) % 3);
    m.noise(t, 0.015, {0.0003, 0.004}, 0.5 * gain, 0.95, seed + static_cast<std::uint32_t>(i));
  }
}

void thud(Mix& m, double at, double weight, double gain, std::uint32_t seed) {
  m.noise(at, 0.03, {0.0003, 0.006}, 0.5 * gain, 0.6, seed);
  m.noise(at, 0.25 * weight, {0.001, 0.05 * weight}, 1.6 * gain, 0.08, seed + 1);
  // Heavier blows last longer and pitch lower; weight 2 starts the tone at 60 Hz.
  m.tone(at, 0.3 * weight, Osc::Sine, 120 / weight, 45, {0.001, 0.06 * weight}, 0.8 * gain);
}

}  // namespace snd::kit
