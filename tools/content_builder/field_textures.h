#pragma once
// Surface patterns for the corridor sheets: courses of stone or brick,
// metal panels, glowing lines and cracks. Everything is given in the design
// units of the pen's plane, so one pattern serves a wall seen straight on
// and the same wall running into the distance.
#include <functional>

#include "field_art.h"

namespace art {

// How bright a surface is at a design point: 1 leaves colours as they are.
using Light = std::function<double(double a, double b)>;
Light evenLight();
// A pool of light around a point, fading out at `radius`; `strength` is the
// extra brightness at the centre.
Light lightPool(const Light& under, Pt centre, double radius, double strength);
// Brightness changing linearly from `at0` (b = b0) to `at1` (b = b1) along b.
Light lightRamp(const Light& under, double b0, double at0, double b1, double at1);
Paint litPaint(const Paint& paint, const Light& light);

struct Region {
  double x0, y0, x1, y1;
  Poly poly() const { return rect(x0, y0, x1 - x0, y1 - y0); }
};

struct BlockLook {
  Rgb base;       // the middle colour of the blocks
  double jitter;  // how far blocks differ in brightness, 0..1
  Rgb mortar;
  double mortarWidth;
  Rgb edge;            // the lit top edge of each block
  double crackChance;  // share of blocks with a crack
};

// Staggered courses: blocks `length` long and `height` high, every other
// course shifted by `stagger`; joints fall on multiples of the length from
// a = 0, so neighbouring sheets meet on a joint.
struct Courses {
  Region area;
  double length, height, stagger;
  int seed;
};
void drawBlocks(Pen& pen, const Courses& courses, const BlockLook& look, const Light& light);

struct PanelLook {
  Rgb base;
  Rgb seam;  // the dark gap between panels
  Rgb bevelLight, bevelDark;
  Rgb rivet;  // no rivets when equal to the base colour
  double jitter;
};
void drawPanels(Pen& pen, const Region& area, double width, double height, const PanelLook& look,
                const Light& light, int seed);

// A line of light: a dim halo, the line and a bright core.
void drawGlow(Pen& pen, const Poly& line, Rgb colour, double width, bool closed = false);
// A crack wandering from `start` in direction `angle` (radians).
void drawCrack(Pen& pen, Pt start, double length, double angle, double width, Rgb colour, int seed);
// A line cut into stone: a shadow along its upper side, light along its lower.
void drawIncised(Pen& pen, const Poly& line, double width, Rgb stone, bool closed = false);
// A flame standing on `base` (canvas pixels), `size` high, in three layers
// from the outer colour to the core.
struct FlameColours {
  Rgb outer, middle, core;
};
constexpr FlameColours kFireFlame{rgb(200, 40, 12), rgb(250, 150, 30), rgb(255, 240, 180)};
void drawFire(Canvas& c, Pt base, double size, double lean,
              const FlameColours& colours = kFireFlame);
// The same on a plane, in its design units.
void drawFire(Pen& pen, Pt base, double size, double lean,
              const FlameColours& colours = kFireFlame);
// The Ω of the ruin's builders as a line to stroke, centred on c.
Poly omegaGlyph(Pt c, double r);
// The destroyer god's sign: a ring with two horns rising from it.
void destroyerSigil(Pen& pen, Pt c, double r, Rgb colour, double width);
// A round pipe lying along a (from a0 to a1) with its middle at b.
void drawPipe(Pen& pen, double a0, double a1, double b, double radius, Rgb colour,
              const Light& light);

}  // namespace art
