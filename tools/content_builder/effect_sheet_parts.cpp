/*
 * Effect pieces built from polygons whose angles, radii and offsets are perturbed by noise(seed,
 * index, ...), each layer or item taking its own seed or index so layers do not line up. Every
 * piece draws through the Brush it is given, so its coordinates are relative to the brush's
 * placement. The blast sequence is kept private here and reached through grenadeBlast and
 * greatBlast, which differ only in size and seed base; the greater size also adds a shock ring.
 */
#include "effect_sheet_parts.h"

#include <cmath>
#include <numbers>

#include "story_kit.h"

namespace art::fray {
namespace {

constexpr double kPi = std::numbers::pi;

// Builds 2 * points vertices, even k on the outer radius and odd k on the inner, stepping pi /
// points radians; with 5 points a vertex every 36 degrees, each nudged by 0.3 of a step times its
// noise value.
Poly jaggedStar(Pt c, double inner, double outer, int points, int seed) {
  Poly p;
  for (int k = 0; k < points * 2; ++k) {
    const double a = kPi * (k + 0.3 * noise(seed, k)) / points;
    const double r =
        k % 2 ? inner * (0.85 + 0.3 * noise(seed, k, 1)) : outer * (0.7 + 0.3 * noise(seed, k, 2));
    p.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  return p;
}

const Tones kFire{rgb(220, 70, 20), rgb(255, 170, 40), rgb(255, 248, 200)};

// Heat blends from cooler tones toward kFire: heat 1 gives kFire exactly, 0.6 stays partway toward
// the browner colours.
void fireball(const Brush& b, double r, int seed, double heat) {
  const Tones t{mix(rgb(120, 30, 20), kFire.outer, heat), mix(rgb(170, 70, 30), kFire.middle, heat),
                mix(rgb(230, 150, 80), kFire.core, heat)};
  // Three nested lumps, each smaller layer shifted r * 0.1 and r * 0.15 in y; only the outer one
  // is outlined.
  b.shape(lump({0, 0}, r, r * 0.92, seed, 0.16, 7),
          radial({0, r * 0.2}, r * 1.1, t.middle, t.outer), kFine);
  b.fill(lump({0, r * 0.1}, r * 0.62, r * 0.56, seed + 1, 0.18, 6), t.middle);
  b.fill(lump({0, r * 0.15}, r * 0.32, r * 0.28, seed + 2, 0.2, 5), t.core);
}

// Frame order: flash, fireball, larger fireball under smoke, cooler fireball ringed by smoke,
// smoke round a dull core, then thin pale smoke with embers for frame 5 and beyond.
void blast(const Brush& b, int f, double size, int seed) {
  switch (f) {
    case 0:
      rayFan(b, {0, 0}, 8 * size, 30 * size, 10, 0.1, rgb(255, 240, 160), 0.2);
      burst(b, {0, 0}, 8 * size, 20 * size, 8, seed,
            {rgb(255, 200, 60), rgb(255, 245, 170), rgb(255, 255, 255)});
      break;
    case 1:
      // The ring appears only when size exceeds 1, which of the two callers means greatBlast at
      // 1.25.
      if (size > 1) b.stroke(circle({0, 0}, 40 * size), 3, rgb(255, 240, 200), true);
      fireball(b, 26 * size, seed + 1, 1);
      sparks(b, {0, 0}, 8, 40 * size, seed + 2, rgb(255, 220, 120));
      break;
    case 2:
      for (int i = 0; i < 3; ++i)
        smokePuff(b, {-16 * size + i * 16.0 * size, -30 * size}, 11 * size, seed + 3 + i);
      fireball(b, 34 * size, seed + 6, 1);
      sparks(b, {0, 0}, 10, 44 * size, seed + 7, rgb(255, 200, 90));
      break;
    case 3:
      for (int i = 0; i < 5; ++i) {
        // Five puffs fanned 0.7 rad apart around -pi/2, on an ellipse of 30 by 26 size units.
        const double a = -kPi / 2 + (i - 2) * 0.7;
        smokePuff(b, {30 * size * std::cos(a), 26 * size * std::sin(a)}, 13 * size, seed + 8 + i);
      }
      fireball(b, 26 * size, seed + 13, 0.6);
      break;
    case 4:
      for (int i = 0; i < 6; ++i) {
        const double a = 2 * kPi * i / 6 + 0.3;
        smokePuff(b, {22 * size * std::cos(a), 18 * size * std::sin(a) - 6}, 15 * size,
                  seed + 14 + i, rgb(100, 96, 96));
      }
      b.fill(lump({0, 0}, 12 * size, 10 * size, seed + 20, 0.2, 5), rgb(200, 80, 40));
      embers(b, {0, 0}, 40 * size, 7, seed + 21);
      break;
    default:
      for (int i = 0; i < 5; ++i) {
        const double a = 2 * kPi * i / 5 + 0.6;
        smokePuff(b, {30 * size * std::cos(a), 24 * size * std::sin(a) - 10}, 9 * size,
                  seed + 22 + i, rgb(150, 146, 146));
      }
      embers(b, {0, 0}, 44 * size, 5, seed + 27);
      break;
  }
}

}  // namespace

// Each layer gets its own seed so the points of the three stars differ; inner layers shrink to
// 0.7/0.68 and 0.45/0.4 of the radii, and only the outer is inked.
void burst(const Brush& b, Pt c, double inner, double outer, int points, int seed, const Tones& t) {
  b.shape(jaggedStar(c, inner, outer, points, seed), t.outer, kFine);
  b.fill(jaggedStar(c, inner * 0.7, outer * 0.68, points, seed + 1), t.middle);
  b.fill(jaggedStar(c, inner * 0.45, outer * 0.4, points, seed + 2), t.core);
}

// Each streak runs along its angle from radius * (0.5 + 0.2n) out to radius * (0.8 + 0.2n), with
// its own noise n per end.
void sparks(const Brush& b, Pt c, int count, double radius, int seed, Rgb colour) {
  for (int i = 0; i < count; ++i) {
    const double a = 2 * kPi * (i + noise(seed, i)) / count;
    const double r0 = radius * (0.5 + 0.2 * noise(seed, i, 1)),
                 r1 = radius * (0.8 + 0.2 * noise(seed, i, 2));
    b.inked(Poly{{c.x + r0 * std::cos(a), c.y + r0 * std::sin(a)},
                 {c.x + r1 * std::cos(a), c.y + r1 * std::sin(a)}},
            1.6, colour);
  }
}

// Adds kinks - 1 inner points along the line, each pushed sideways along the unit normal (-dy, dx)
// / len by (noise - 0.5) * 0.35 * len; with 5 kinks they sit at t = 0.2, 0.4, 0.6, 0.8. A dark
// stroke three times as wide goes under the inked core.
void bolt(const Brush& b, Pt from, Pt to, int seed, int kinks, Rgb colour, double width) {
  Poly p{from};
  const double dx = to.x - from.x, dy = to.y - from.y, len = std::hypot(dx, dy);
  for (int i = 1; i < kinks; ++i) {
    const double t = static_cast<double>(i) / kinks, off = (noise(seed, i) - 0.5) * len * 0.35;
    p.push_back({from.x + dx * t - dy / len * off, from.y + dy * t + dx / len * off});
  }
  p.push_back(to);
  b.stroke(p, width * 3, shade(colour, 0.55));
  b.inked(p, width, colour);
}

// The gradient's centre sits 0.3 r up-left, running from the tone lightened by 1.35 to it darkened
// to 0.8.
void smokePuff(const Brush& b, Pt c, double r, int seed, Rgb tone) {
  b.shape(lump(c, r, r * 0.85, seed, 0.14, 6),
          radial({c.x - r * 0.3, c.y - r * 0.3}, r * 1.4, shade(tone, 1.35), shade(tone, 0.8)),
          kFine);
}

// Each speck is offset (noise - 0.5) * 2 * spread across and * 1.6 * spread down, and its green
// channel is 170 + 60 * noise.
void embers(const Brush& b, Pt c, double spread, int count, int seed) {
  for (int i = 0; i < count; ++i) {
    const Pt p{c.x + (noise(seed, i) - 0.5) * spread * 2,
               c.y + (noise(seed, i, 1) - 0.5) * spread * 1.6};
    b.shape(circle(p, 1.5 + 1.5 * noise(seed, i, 2)),
            rgb(255, 170 + static_cast<int>(60 * noise(seed, i, 3)), 50), 0.8);
  }
}

// Each ray is a triangle with its base on the r0 circle spanning hw radians either side and its
// tip at len; the length noise is seeded by count, so fans with equal counts share ray lengths.
void rayFan(const Brush& b, Pt c, double r0, double r1, int count, double hw, Rgb colour,
            double phase) {
  for (int i = 0; i < count; ++i) {
    const double a = phase + 2 * kPi * i / count;
    const double len = r1 * (0.7 + 0.3 * noise(count, i, 9));
    b.fill(Poly{{c.x + r0 * std::cos(a - hw), c.y + r0 * std::sin(a - hw)},
                {c.x + len * std::cos(a), c.y + len * std::sin(a)},
                {c.x + r0 * std::cos(a + hw), c.y + r0 * std::sin(a + hw)}},
           colour);
  }
}

// Eight drops, each a leaf from half the radius out to a jittered tip plus a droplet 6 units
// beyond it, under a highlighted central blob.
void splash(const Brush& b, Pt c, double r, int seed, Rgb colour, Rgb light) {
  for (int i = 0; i < 8; ++i) {
    const double a = 2 * kPi * (i + 0.4 * noise(seed, i)) / 8;
    const double d = r * (1.0 + 0.5 * noise(seed, i, 1));
    const Pt tip{c.x + d * std::cos(a), c.y + d * std::sin(a)};
    const Pt base{c.x + r * 0.5 * std::cos(a), c.y + r * 0.5 * std::sin(a)};
    b.shape(leaf(base, tip, r * 0.22), colour, kFine);
    b.shape(circle({tip.x + 6 * std::cos(a), tip.y + 6 * std::sin(a)}, r * 0.1), colour, 0.8);
  }
  b.shape(lump(c, r * 0.7, r * 0.6, seed, 0.2, 6),
          radial({c.x - r * 0.2, c.y - r * 0.2}, r, light, colour), kFine);
}

// Positions are mapped through the brush into canvas coordinates because glyph draws straight on
// the canvas; size 9 is scaled by the map and each glyph uses seed * 10 + i.
void runes(const Brush& b, Pt c, double r, int count, int seed, Rgb colour) {
  for (int i = 0; i < count; ++i) {
    const double a = 2 * kPi * (i + 0.3 * noise(seed, i)) / count;
    const Pt p = b.map()({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    story::glyph(b.canvas(), p, 9 * b.map().scale(), seed * 10 + i, colour, 1.4);
  }
}

// The head is a cubic arch, two quads make the trailing wisp whose tip x depends on noise(seed),
// and dark ellipses give eyes and mouth.
void ghost(const Brush& b, Pt c, double s, int seed, Rgb colour) {
  const Poly body = Path({c.x - s, c.y})
                        .cubic({c.x - s, c.y - s * 1.4}, {c.x + s, c.y - s * 1.4}, {c.x + s, c.y})
                        .quad({c.x + s * 0.4, c.y + s * 1.2},
                              {c.x - s * (0.2 + 0.4 * noise(seed)), c.y + s * 1.8})
                        .quad({c.x - s * 0.6, c.y + s * 0.8}, {c.x - s, c.y})
                        .poly();
  b.shape(body, colour, kFine);
  b.fill(ellipse({c.x - s * 0.4, c.y - s * 0.3}, s * 0.18, s * 0.28), rgb(40, 30, 60));
  b.fill(ellipse({c.x + s * 0.35, c.y - s * 0.3}, s * 0.18, s * 0.28), rgb(40, 30, 60));
  b.fill(ellipse({c.x, c.y + s * 0.3}, s * 0.22, s * 0.35), rgb(40, 30, 60));
}

// Base size 1 and seed 130; greatBlast uses 1.25 and seed 140.
void grenadeBlast(const Brush& b, int frame) { blast(b, frame, 1.0, 130); }

void greatBlast(const Brush& b, int frame) { blast(b, frame, 1.25, 140); }

}  // namespace art::fray
