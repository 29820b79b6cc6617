// The sounds event scripts play with their `E` command. The ruin's are
// stone, water and ancient machines; the side story's town is guns, cars and
// sirens.
#include <cstdint>

#include "build_io.h"
#include "story_content.h"
#include "synth.h"

namespace build {
namespace {

using snd::Envelope;
using snd::Mix;
using snd::Osc;

// A sound that holds its level: a slow rise and a decay far longer than it.
Envelope held(double attack) { return {attack, 30.0}; }

// Sounds of a few seconds use irregular bursts; the scatter comes from the
// seed alone, so every build writes the same bytes.
double scatter(std::uint32_t seed, int i) {
  std::uint32_t x = seed * 2654435761u + static_cast<std::uint32_t>(i) * 40503u + 1u;
  x ^= x >> 13;
  x *= 0x5BD1E995u;
  x ^= x >> 15;
  return (x & 0xFFFF) / 65536.0;
}

Mix stoneDoor() {
  Mix m(2.0);
  m.noise(0, 1.7, {0.25, 2.5}, 0.45, 0.04, 101);
  m.tone(0, 1.7, Osc::Triangle, 52, 44, {0.3, 3.0}, 0.25);
  // Stone catching and slipping against stone.
  for (int i = 0; i < 22; ++i) {
    const double at = 0.1 + 1.5 * i / 22 + 0.05 * scatter(5, i);
    m.noise(at, 0.09, {0.004, 0.03}, 0.18 + 0.2 * scatter(6, i), 0.25,
            110 + static_cast<std::uint32_t>(i));
  }
  // The slab settles into its groove.
  m.noise(1.65, 0.35, {0.002, 0.12}, 0.6, 0.12, 131);
  m.tone(1.65, 0.35, Osc::Sine, 70, 38, {0.002, 0.12}, 0.5);
  return m;
}

Mix quake() {
  Mix m(3.2);
  m.noise(0, 3.2, {0.5, 2.2}, 0.55, 0.015, 201);
  m.tone(0, 3.2, Osc::Sine, 34, 26, {0.6, 2.0}, 0.3, 0.8);
  for (int i = 0; i < 9; ++i) {
    const double at = 0.3 + 2.2 * scatter(7, i);
    m.noise(at, 0.4, {0.01, 0.12}, 0.15 + 0.15 * scatter(8, i), 0.18,
            210 + static_cast<std::uint32_t>(i));
  }
  return m;
}

Mix warp() {
  Mix m(1.6);
  m.tone(0, 1.2, Osc::Sine, 180, 1600, {0.3, 0.6}, 0.35, 1.2);
  m.tone(0.1, 1.1, Osc::Triangle, 360, 3200, {0.3, 0.5}, 0.15, 0.8);
  m.noise(0, 1.2, {0.4, 0.4}, 0.12, 0.9, 301);
  // The gate closes behind the party with a clear ring.
  m.tone(1.15, 0.45, Osc::Sine, 2093, 2093, {0.002, 0.15}, 0.25);
  m.tone(1.15, 0.45, Osc::Sine, 3136, 3136, {0.002, 0.1}, 0.1);
  return m;
}

Mix itemJingle() {
  Mix m(0.9);
  const double notes[] = {784.0, 1046.5, 1318.5, 1568.0};
  for (int i = 0; i < 4; ++i) {
    const double at = i * 0.06;
    m.tone(at, 0.1, Osc::Square, notes[i], notes[i], {0.002, 0.08}, 0.16);
  }
  for (const double f : {1046.5, 1318.5, 1568.0, 2093.0}) {
    m.tone(0.26, 0.6, Osc::Triangle, f, f, {0.005, 0.22}, 0.15);
  }
  return m;
}

Mix alarm() {
  Mix m(2.0);
  for (int i = 0; i < 8; ++i) {
    const double f = i % 2 ? 660 : 880;
    m.tone(i * 0.25, 0.22, Osc::Square, f, f, held(0.005), 0.16);
    m.tone(i * 0.25, 0.22, Osc::Sine, f / 2, f / 2, held(0.005), 0.12);
  }
  return m;
}

Mix roar() {
  Mix m(1.7);
  m.tone(0, 1.6, Osc::Saw, 190, 70, {0.08, 0.9}, 0.3, 1.5);
  m.tone(0, 1.6, Osc::Saw, 95, 40, {0.1, 0.9}, 0.25, 0.7);
  m.noise(0, 1.6, {0.06, 0.7}, 0.45, 0.25, 401);
  return m;
}

Mix heal() {
  Mix m(1.4);
  m.tone(0, 1.2, Osc::Sine, 523, 1046, {0.15, 0.6}, 0.2, 0.3);
  m.tone(0, 1.2, Osc::Sine, 659, 1318, {0.15, 0.6}, 0.15, 0.3);
  for (int i = 0; i < 10; ++i) {
    const double at = 0.1 + i * 0.1, f = 2000 + 2400 * scatter(9, i);
    m.tone(at, 0.25, Osc::Sine, f, f * 1.05, {0.002, 0.07}, 0.09);
  }
  return m;
}

// A short call of brass: the notes with the length each is held.
Mix fanfare() {
  struct Note {
    double at, length, f;
  };
  const Note notes[] = {{0.00, 0.14, 392.0}, {0.15, 0.14, 523.3}, {0.30, 0.14, 659.3},
                        {0.45, 0.45, 784.0}, {0.95, 0.14, 659.3}, {1.10, 0.14, 784.0},
                        {1.25, 0.95, 1046.5}};
  Mix m(2.3);
  for (const Note& n : notes) {
    m.tone(n.at, n.length, Osc::Saw, n.f, n.f, {0.02, n.length * 2}, 0.16, 0.15);
    m.tone(n.at, n.length, Osc::Square, n.f / 2, n.f / 2, {0.02, n.length * 2}, 0.08);
  }
  // The last note with its chord underneath.
  for (const double f : {523.3, 659.3}) m.tone(1.25, 0.95, Osc::Triangle, f, f, {0.03, 0.8}, 0.12);
  return m;
}

Mix townDoor() {
  Mix m(1.1);
  // The hinge creaks, then the door slams into its steel frame.
  m.tone(0, 0.55, Osc::Saw, 310, 430, {0.05, 1.0}, 0.08, 2.5);
  m.tone(0, 0.55, Osc::Square, 620, 860, {0.05, 1.0}, 0.03, 2.5);
  m.noise(0.6, 0.45, {0.001, 0.08}, 0.7, 0.35, 501);
  m.tone(0.6, 0.45, Osc::Sine, 95, 48, {0.001, 0.12}, 0.55);
  m.tone(0.6, 0.45, Osc::Sine, 740, 720, {0.001, 0.09}, 0.08);
  return m;
}

Mix gunshot() {
  Mix m(0.7);
  m.noise(0, 0.1, {0.0003, 0.025}, 0.6, 0.9, 601);
  m.noise(0, 0.6, {0.001, 0.15}, 0.45, 0.15, 602);
  m.tone(0, 0.3, Osc::Sine, 150, 45, {0.001, 0.08}, 0.4);
  // The echo off the street's walls.
  m.noise(0.14, 0.5, {0.01, 0.14}, 0.16, 0.12, 603);
  return m;
}

Mix car() {
  Mix m(2.4);
  // The engine turns over, catches and revs twice, then a double honk.
  m.noise(0, 0.4, {0.01, 0.3}, 0.25, 0.3, 701);
  m.tone(0.35, 1.3, Osc::Saw, 38, 92, {0.05, 1.5}, 0.3, 0.4);
  m.tone(0.35, 1.3, Osc::Square, 76, 184, {0.05, 1.5}, 0.08, 0.4);
  m.noise(0.35, 1.3, {0.05, 1.5}, 0.2, 0.12, 702);
  for (int i = 0; i < 2; ++i) {
    const double at = 1.7 + i * 0.35;
    m.tone(at, 0.28, Osc::Square, 392, 392, held(0.01), 0.09);
    m.tone(at, 0.28, Osc::Square, 494, 494, held(0.01), 0.09);
  }
  return m;
}

Mix siren() {
  Mix m(2.5);
  for (int i = 0; i < 5; ++i) {
    const bool up = i % 2 == 0;
    m.tone(i * 0.5, 0.5, Osc::Triangle, up ? 600 : 1150, up ? 1150 : 600, held(0.01), 0.3);
    m.tone(i * 0.5, 0.5, Osc::Sine, up ? 1200 : 2300, up ? 2300 : 1200, held(0.01), 0.06);
  }
  return m;
}

struct StorySound {
  const char* name;  // as a script's `E` command writes it, without the edition prefix
  Mix (*make)();
};

const StorySound kMainSounds[] = {
    {"door.wav", stoneDoor}, {"quake.wav", quake}, {"warp.wav", warp}, {"item.wav", itemJingle},
    {"alarm.wav", alarm},    {"roar.wav", roar},   {"heal.wav", heal}, {"fanfare.wav", fanfare},
};

const StorySound kSideSounds[] = {
    {"door.wav", townDoor},
    {"gun.wav", gunshot},
    {"car.wav", car},
    {"alarm.wav", siren},
};

}  // namespace

int writeStorySounds(const morak::Edition& edition, const std::filesystem::path& sndDir) {
  int n = 0;
  auto write = [&](const StorySound& s) {
    writeFile(sndDir / (edition.prefix + s.name), s.make().wav());
    ++n;
  };
  if (edition.side()) {
    for (const StorySound& s : kSideSounds) write(s);
  } else {
    for (const StorySound& s : kMainSounds) write(s);
  }
  return n;
}

}  // namespace build
