/*
 * Synthesises the interface sound effects at build time and writes them as WAV files. Each effect
 * builds a Mix of fixed length from tones and noise bursts, choosing other pitches, waveforms and
 * timings when its Flavour marks the side story. kSounds pairs each output name with its maker.
 * writeSounds runs every maker once with the edition's flavour and puts the edition's prefix on
 * each file name.
 */
#include "sounds.h"

#include "build_io.h"
#include "synth.h"

namespace build {
namespace {

using snd::Envelope;
using snd::Mix;
using snd::Osc;

// The side story is set in a town of concrete and steel: the same effects
// as the main game's, tuned harder and brighter.
struct Flavour {
  bool side;
};

Mix click(Flavour f) {
  Mix m(0.05);
  if (f.side) {
    m.tone(0, 0.03, Osc::Triangle, 1500, 1300, {0.0005, 0.006}, 0.55);
  } else {
    m.tone(0, 0.04, Osc::Sine, 2400, 1800, {0.0005, 0.008}, 0.5);
  }
  m.noise(0, 0.006, {0.0002, 0.0015}, 0.35, 0.9, 7);
  return m;
}

// A step is a noise burst over a sine that falls to 70% of its starting pitch; gain scales both
// layers and seed is passed on to the noise.
void footstep(Mix& m, double at, double pitch, double gain, Flavour f, std::uint32_t seed) {
  m.noise(at, 0.12, {0.002, f.side ? 0.02 : 0.03}, 0.8 * gain, f.side ? 0.35 : 0.12, seed);
  m.tone(at, 0.1, Osc::Sine, pitch, pitch * 0.7, {0.002, 0.035}, 0.6 * gain);
}

Mix walk(Flavour f) {
  Mix m(0.16);
  footstep(m, 0, f.side ? 120 : 90, 1.0, f, 11);
  return m;
}

Mix stairs(Flavour f) {
  Mix m(0.55);
  for (int i = 0; i < 3; ++i) {
    const double at = i * 0.16;
    // Each step comes 0.16 s after the last, with pitch rising 12 Hz and gain falling 0.15: 80 Hz
    // at 0.85, then 92 at 0.7, then 104 at 0.55.
    footstep(m, at, 80 + 12 * i, 0.85 - 0.15 * i, f, 21 + static_cast<std::uint32_t>(i));
    // Metal steps ring in the side story's service shafts.
    if (f.side) m.tone(at, 0.15, Osc::Sine, 620 + 40 * i, 600 + 40 * i, {0.001, 0.05}, 0.12);
  }
  return m;
}

Mix useItem(Flavour f) {
  Mix m(0.6);
  const double main[] = {1046.5, 1318.5, 1568.0, 2093.0};
  const double side[] = {880.0, 1108.7, 1318.5, 1760.0};
  const double* notes = f.side ? side : main;
  for (int i = 0; i < 4; ++i) {
    const double at = i * 0.07;
    // A duration of 0.6 - at makes every note end at the Mix's 0.6 s length; the fourth note
    // starts at 0.21 s and lasts 0.39 s.
    m.tone(at, 0.6 - at, f.side ? Osc::Triangle : Osc::Sine, notes[i], notes[i], {0.003, 0.14},
           0.28);
    // A quiet overtone at three times the note's frequency, with a shorter decay.
    m.tone(at, 0.6 - at, Osc::Sine, notes[i] * 3, notes[i] * 3, {0.003, 0.05}, 0.05);
  }
  return m;
}

Mix cash(Flavour f) {
  Mix m(0.7);
  m.noise(0, 0.03, {0.0005, 0.008}, 0.5, 0.8, 31);
  if (f.side) {
    // Coins dropping into a palm.
    const double hits[] = {0.02, 0.09, 0.13, 0.21, 0.26};
    for (int i = 0; i < 5; ++i) {
      m.tone(hits[i], 0.3, Osc::Sine, 3800 + 350 * i, 3800 + 350 * i, {0.0005, 0.06}, 0.2);
      m.tone(hits[i], 0.3, Osc::Sine, 5300 + 200 * i, 5300 + 200 * i, {0.0005, 0.03}, 0.08);
    }
  } else {
    // The register's bell, struck twice.
    for (int i = 0; i < 2; ++i) {
      // The second strike comes 0.09 s after the first and is higher (3136 Hz against 2637 Hz);
      // the 2.76 multiple adds a quieter upper partial.
      const double at = 0.03 + i * 0.09, base = i ? 3136.0 : 2637.0;
      m.tone(at, 0.6, Osc::Sine, base, base, {0.001, 0.22}, 0.28);
      m.tone(at, 0.6, Osc::Sine, base * 2.76, base * 2.76, {0.001, 0.08}, 0.08);
    }
  }
  return m;
}

Mix error(Flavour f) {
  Mix m(0.34);
  for (int i = 0; i < 2; ++i) {
    const double at = i * 0.17;
    // The main game gives two equal 150 Hz buzzes; the side story's pair falls from 220 Hz to 180
    // Hz.
    const double pitch = f.side ? 220.0 - 40 * i : 150.0;
    m.tone(at, 0.13, Osc::Square, pitch, pitch, {0.002, 0.5}, 0.22);
    m.tone(at, 0.13, Osc::Sine, pitch * 0.5, pitch * 0.5, {0.002, 0.5}, 0.2);
  }
  return m;
}

Mix die(Flavour f) {
  Mix m(0.8);
  m.tone(0, 0.75, f.side ? Osc::Saw : Osc::Sine, f.side ? 420 : 600, f.side ? 55 : 80,
         {0.005, 0.35}, f.side ? 0.3 : 0.45, 0.6);
  m.noise(0, 0.5, {0.002, 0.12}, 0.5, f.side ? 0.25 : 0.1, 41);
  return m;
}

struct SoundDef {
  const char* name;
  Mix (*make)(Flavour);
};

const SoundDef kSounds[] = {
    {"click.wav", click}, {"walk.wav", walk},   {"ud.wav", stairs}, {"useitem.wav", useItem},
    {"cash.wav", cash},   {"error.wav", error}, {"die.wav", die},
};

}  // namespace

int writeSounds(const morak::Edition& edition, const std::filesystem::path& sndDir) {
  const Flavour flavour{edition.side()};
  for (const SoundDef& s : kSounds)
    writeFile(sndDir / (edition.prefix + s.name), s.make(flavour).wav());
  // Returns the size of the table (7), however many files were written before.
  return static_cast<int>(std::size(kSounds));
}

}  // namespace build
