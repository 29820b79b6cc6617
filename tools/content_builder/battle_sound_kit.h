#pragma once
// The pieces the battle's sounds are built from: blades through the air,
// gun reports, metal parts, blasts, fire and electricity. Each adds itself to
// a mix at a time; sizes and pitches make one piece serve many weapons.
#include <cstdint>

#include "synth.h"

namespace snd::kit {

// A blade cutting the air: a swell of hiss with a falling whistle. `pitch`
// is the whistle's start, higher for lighter blades.
void swish(Mix& m, double at, double length, double pitch, double gain, std::uint32_t seed);

// A gun's report: the sharp crack, the body of the blast and a low thump.
// `size` runs from 0.5 (a small pistol) to 2 (a heavy rifle); `bright`
// from 0 (dull, big bore) to 1 (a high-velocity snap).
void report(Mix& m, double at, double size, double bright, double gain, std::uint32_t seed);

// The same shot `count` times, `gap` seconds apart, each a little weaker
// and slightly different, as a burst of automatic fire.
void burst(Mix& m, double at, int count, double gap, double size, double bright, double gain,
           std::uint32_t seed);

// Metal striking metal: a tick of noise and two ringing partials.
void clack(Mix& m, double at, double pitch, double gain, std::uint32_t seed);

// Metal sliding on metal, as a slide or a pump pulled.
void slide(Mix& m, double at, double length, double gain, std::uint32_t seed);

// An explosion: a crack, a deep thump and a rumble; `size` 1 is a grenade.
void blast(Mix& m, double at, double size, double gain, std::uint32_t seed);

// Fire catching and roaring for `length` seconds.
void flame(Mix& m, double at, double length, double gain, std::uint32_t seed);

// An electric buzz with crackles, its pitch gliding from f0 to f1.
void zap(Mix& m, double at, double length, double f0, double f1, double gain, std::uint32_t seed);

// A blow landing on a body: a dull thud with a slap on top.
void thud(Mix& m, double at, double weight, double gain, std::uint32_t seed);

}  // namespace snd::kit

namespace snd {

// The sound of hit effect `number` (0 a bullet striking, 1..17 the effect
// pictures' sounds), the same in both editions.
Mix effectSound(int number);

}  // namespace snd
