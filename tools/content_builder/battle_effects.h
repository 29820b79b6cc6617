#pragma once
// What flies off an attack: muzzle flashes, spent cases, smoke, the streak a
// blade leaves, fire and energy. All opaque shapes, since a sprite's mask has
// no half measures.
#include "battle_rig.h"

namespace art::battle {

// A flash at `muzzle` firing towards `angle` (screen radians); `variant`
// turns the spikes so consecutive shots differ.
void muzzleFlash(Canvas& c, Pt muzzle, double angle, double size, int variant);
// A spent case tumbling through the air.
void spentCase(Canvas& c, Pt at, double angle, Rgb colour = rgb(222, 180, 80), double size = 1);
// Streaks of tracer fire from a muzzle towards the left edge of the frame.
void tracers(Canvas& c, Pt muzzle, double angle, int count);
// A few puffs of smoke round `at`.
void smoke(Canvas& c, Pt at, double size, int seed);
// The arc a swing leaves: between radius r - width and r about `centre`,
// from angle a0 (thin tail) to a1 (full width, where the blade is now).
void streak(Canvas& c, Pt centre, double r, double a0, double a1, double width, Rgb colour);
// Speed lines trailing from `from` in direction `angle`.
void speedLines(Canvas& c, Pt from, double angle, double length, int count, double spread,
                Rgb colour);

// A ball of fire; `heat` 0..3 runs from orange to white-blue at the heart.
void fireball(Canvas& c, Pt centre, double r, int heat, int seed);
// A ring of small flames round a point, rising, as fire gathers.
void flameRing(Canvas& c, Pt centre, double r, int count, double size, int heat, int seed);
// A standing flame with its base at `base`.
void flame(Canvas& c, Pt base, double size, double lean, int heat);
// A wave of fire rolling from `from` to the left edge at x = `toX`, its
// front `halfHeight` tall above and below the line.
void flameWave(Canvas& c, Pt from, double toX, double halfHeight, int heat, int seed);
// A glow of energy: rings of colour round a white core.
void energyBall(Canvas& c, Pt centre, double r, Rgb colour);
// A beam from `from` along `angle`, `length` long and `width` thick.
void energyBeam(Canvas& c, Pt from, double angle, double length, double width, Rgb colour);

}  // namespace art::battle
