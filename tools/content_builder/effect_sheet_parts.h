#pragma once
// Pieces the effect sheets are built from: bursts, sparks, bolts, smoke and
// splashes, all drawn opaque (the sheets have no half-transparency), with
// the thin ink edge of the sprites, centred where the brush puts them.
#include "fray_kit.h"

namespace art::fray {

struct Tones {
  Rgb outer, middle, core;
};

// A spiky star in three layers, its points a little uneven.
void burst(const Brush& b, Pt c, double inner, double outer, int points, int seed, const Tones& t);
// Short streaks flying out to about `radius`.
void sparks(const Brush& b, Pt c, int count, double radius, int seed, Rgb colour);
// A zigzag of lightning from one point to another.
void bolt(const Brush& b, Pt from, Pt to, int seed, int kinks, Rgb colour, double width);
void smokePuff(const Brush& b, Pt c, double r, int seed, Rgb tone = rgb(130, 126, 124));
// Glowing specks scattered round a point.
void embers(const Brush& b, Pt c, double spread, int count, int seed);
// Rays round a centre between two radii.
void rayFan(const Brush& b, Pt c, double r0, double r1, int count, double halfWidth, Rgb colour,
            double phase);
// A splat with drops flung outwards.
void splash(const Brush& b, Pt c, double r, int seed, Rgb colour, Rgb light);
// Glyphs of a curse scattered on a ring.
void runes(const Brush& b, Pt c, double r, int count, int seed, Rgb colour);
// A little wailing ghost face trailing a wisp.
void ghost(const Brush& b, Pt c, double size, int seed, Rgb colour);

// The explosions, frame by frame: flash, fireball, smoke.
void grenadeBlast(const Brush& b, int frame);
void greatBlast(const Brush& b, int frame);

}  // namespace art::fray
