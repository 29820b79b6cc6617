/*
 * Draws the reusable pieces of the story pictures straight onto the Canvas it is handed, and keeps
 * no state between calls. Scattered detail comes from hash, which turns integer triples into
 * repeatable values in [0, 1), so a seed plus a loop index places stars, rock corners, block
 * tones, glyph marks and word lengths the same way every time. The routines that add inner detail,
 * rock and masonry, push a clip before that detail and pop it within the same call. Later fills
 * paint over earlier ones, so the order of calls inside each routine decides what lies on top.
 */
#include "story_kit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace art::story {

// Feeds a, b and c in turn into the running value, each time xoring it in, multiplying and folding
// high bits down with shifts, so a change to any one argument spreads through the whole result.
// Only the low 24 bits are kept and divided by 2^24, which gives a value from 0 up to just under
// 1.
double hash(int a, int b, int c) {
  std::uint32_t h = 2166136261u;
  for (int v : {a, b, c}) {
    h ^= static_cast<std::uint32_t>(v);
    h *= 16777619u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
  }
  return (h & 0xFFFFFF) / static_cast<double>(0x1000000);
}

void backdrop(Canvas& c, const Paint& paint) { c.fill(rect(0, 0, c.width(), c.height()), paint); }

// Each star takes its position from channels 1 and 2 of hash(seed, i, ...), so raising count keeps
// the earlier stars where they were. Size is 0.6 plus 1.8 times a product of two hashes, which
// favours small values. With hashes of 0.9 and 0.8 the size is 0.6 + 1.8 * 0.72 = 1.896, which is
// above 1.6, so that star becomes a sparkle with arms 4.17 long and a waist of 0.85.
void stars(Canvas& c, double x, double y, double w, double h, int count, int seed, Rgb colour) {
  for (int i = 0; i < count; ++i) {
    const Pt p{x + hash(seed, i, 1) * w, y + hash(seed, i, 2) * h};
    const double size = 0.6 + 1.8 * hash(seed, i, 3) * hash(seed, i, 4);
    if (size > 1.6) {
      const double l = size * 2.2, s = size * 0.45;
      c.fill(Poly{{p.x, p.y - l},
                  {p.x + s, p.y - s},
                  {p.x + l, p.y},
                  {p.x + s, p.y + s},
                  {p.x, p.y + l},
                  {p.x - s, p.y + s},
                  {p.x - l, p.y},
                  {p.x - s, p.y - s}},
             solid(colour));
    } else {
      // Smaller stars become dots, darkened towards black by up to 35 percent so they read as
      // fainter.
      c.fill(circle(p, size * 0.6), solid(mix(colour, rgb(0, 0, 0), 0.35 * hash(seed, i, 5))));
    }
  }
}

void beam(Canvas& c, Pt from, Pt to, double w0, double w1, Rgb near, Rgb far) {
  // The length is floored at 1e-9, so a beam whose from equals to divides by a tiny number instead
  // of zero; its normal then comes out as zero and the cone has no area.
  const double dx = to.x - from.x, dy = to.y - from.y, len = std::max(std::hypot(dx, dy), 1e-9);
  // (nx, ny) is the unit normal to the beam. The corners sit half of w0 or w1 off the centre line
  // on each side, and the gradient runs from near at from to far at to.
  const double nx = -dy / len, ny = dx / len;
  const Poly cone{{from.x + nx * w0 / 2, from.y + ny * w0 / 2},
                  {to.x + nx * w1 / 2, to.y + ny * w1 / 2},
                  {to.x - nx * w1 / 2, to.y - ny * w1 / 2},
                  {from.x - nx * w0 / 2, from.y - ny * w0 / 2}};
  c.fill(cone, linear(from, near, to, far));
}

void rays(Canvas& c, Pt centre, double r0, double r1, int count, double halfWidth, Rgb colour,
          double phase) {
  for (int i = 0; i < count; ++i) {
    // Spokes are spaced evenly round the circle starting at phase. Each one is a triangle with its
    // base on radius r0, spanning a ± halfWidth, and its tip along a. With count zero the loop
    // never runs.
    const double a = phase + 2 * std::numbers::pi * i / count;
    // The jitter uses count as the hash seed, so every call with the same count gets the same
    // spoke lengths, from 70 percent of r1 up to all of it: with r1 = 26 they range from 18.2 to
    // 26.
    const double len = r1 * (0.7 + 0.3 * hash(count, i, 9));
    const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(a + halfWidth),
                 sb = std::sin(a + halfWidth), cm = std::cos(a - halfWidth),
                 sm = std::sin(a - halfWidth);
    c.fill(Poly{{centre.x + r0 * cm, centre.y + r0 * sm},
                {centre.x + len * ca, centre.y + len * sa},
                {centre.x + r0 * cb, centre.y + r0 * sb}},
           solid(colour));
  }
}

Poly rockPoly(Pt centre, double r, int seed, int corners) {
  Poly p;
  for (int k = 0; k < corners; ++k) {
    // Each corner's angle moves forward by at most 0.35 of a step, which keeps the corners in
    // angular order so the outline does not cross itself. The radius varies from 0.72r to 1.08r,
    // and heights are squashed to 0.8, so the stone is wider than it is tall.
    const double a = 2 * std::numbers::pi * (k + 0.35 * hash(seed, k, 1)) / corners;
    const double rr = r * (0.72 + 0.36 * hash(seed, k, 2));
    p.push_back({centre.x + rr * std::cos(a), centre.y + rr * 0.8 * std::sin(a)});
  }
  return p;
}

void rock(Canvas& c, Pt centre, double r, int seed, Rgb base) {
  const Poly p = rockPoly(centre, r, seed);
  // The gradient runs from lighter at the upper left of the stone's bounding square to darker at
  // its lower right.
  c.fill(p, linear({centre.x - r, centre.y - r}, shade(base, 1.25), {centre.x + r, centre.y + r},
                   shade(base, 0.6)));
  // The facet and crack are clipped to the stone so they never spill past its edge. The clip is
  // popped before the outline is stroked, so the outline covers the edge at full width.
  c.pushClip(p);
  // A lit facet on the upper left and a crack across the face.
  c.fill(rockPoly({centre.x - r * 0.3, centre.y - r * 0.35}, r * 0.45, seed + 7, 5),
         solid(shade(base, 1.35)));
  c.stroke(Poly{{centre.x - r * 0.1, centre.y - r * 0.2},
                {centre.x + r * 0.2, centre.y + r * 0.15},
                {centre.x + r * 0.1, centre.y + r * 0.6}},
           std::max(0.8, r * 0.05), shade(base, 0.5), false);
  c.popClip();
  // The outline width grows with size but stays between 1 and kLine: r = 10 gives 0.8, raised to
  // 1.0; r = 20 gives 1.6; r = 40 gives 3.2, cut to 2.2.
  c.stroke(p, std::clamp(r * 0.08, 1.0, kLine), kInk, true);
}

void masonry(Canvas& c, const Poly& area, Pt origin, double bw, double bh, Rgb base, int seed) {
  // Finds the bounding box of area so the block grid below covers all of it. The mortar fill at
  // 0.55 shade shows through the one-pixel gaps left round each block.
  double top = 1e9, bottom = -1e9, left = 1e9, right = -1e9;
  for (const Pt& p : area) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
    left = std::min(left, p.x);
    right = std::max(right, p.x);
  }
  c.pushClip(area);
  c.fill(area, solid(shade(base, 0.55)));
  // Rows are counted from origin, so blocks line up across separate calls that share an origin.
  const int row0 = static_cast<int>(std::floor((top - origin.y) / bh));
  const int row1 = static_cast<int>(std::ceil((bottom - origin.y) / bh));
  for (int row = row0; row <= row1; ++row) {
    const double y = origin.y + row * bh;
    // Odd rows shift by half a block for a staggered bond. For negative odd rows, row % 2 is -1,
    // which is still true, so rows above origin stagger the same way.
    const double offset = (row % 2 ? 0.5 : 0.0) * bw;
    // One extra column on the left keeps the shifted rows covering the left edge. With origin.x 0,
    // bw 20, left 5 and an offset of 10, col0 is floor(-0.25) - 1 = -2, which starts a block at x
    // = -30.
    const int col0 = static_cast<int>(std::floor((left - origin.x - offset) / bw)) - 1;
    const int col1 = static_cast<int>(std::ceil((right - origin.x - offset) / bw));
    for (int col = col0; col <= col1; ++col) {
      const double x = origin.x + offset + col * bw;
      // Each block's tone lies between 0.85 and 1.15. The crack test hashes seed + 1, so which
      // blocks crack does not follow their brightness; about a quarter of them get a crack.
      const double tone = 0.85 + 0.3 * hash(seed, row, col);
      const Rgb stone = shade(base, tone);
      c.fill(rect(x + 1, y + 1, bw - 2, bh - 2),
             linear({x, y}, shade(stone, 1.12), {x + bw, y + bh}, shade(stone, 0.85)));
      if (hash(seed + 1, row, col) < 0.25) {
        c.stroke(
            Poly{{x + bw * 0.3, y + 2}, {x + bw * 0.4, y + bh * 0.5}, {x + bw * 0.33, y + bh - 2}},
            1.0, shade(base, 0.5), false);
      }
    }
  }
  c.popClip();
}

Room room(double x0, double y0, double x1, double y1, double size) {
  // Each side face is a quad from two corners of the size-by-size view to the matching corners of
  // the back wall; for example, the left face joins (0, 0) and (0, size) to the wall's left edge.
  // room(100, 100, 200, 200) puts a 100 by 100 back wall in the middle of the default 300 view.
  return {rect(x0, y0, x1 - x0, y1 - y0),
          {{0, 0}, {x0, y0}, {x0, y1}, {0, size}},
          {{size, 0}, {x1, y0}, {x1, y1}, {size, size}},
          {{0, size}, {x0, y1}, {x1, y1}, {size, size}},
          {{0, 0}, {size, 0}, {x1, y0}, {x0, y0}}};
}

void figure(Canvas& c, Pt feet, double h, const FigureLook& f) {
  // The outline scales with height but never drops below 0.8, so a figure 24 high (24 * 0.018 =
  // 0.432) still gets a 0.8 outline.
  const double w = std::max(0.8, h * 0.018);
  // lean moves the shoulders, the tops of the arms and, at 1.6 times, the head towards facing,
  // while the hips and feet stay put, so the body tilts the way it faces. At facing 0 the figure
  // stands straight.
  const double lean = f.facing * h * 0.03;
  // Heights are fractions of h measured up from feet: the hips at 46 percent, the shoulders at 80
  // and the centre of the head at 90.
  const double hipY = feet.y - h * 0.46, shoulderY = feet.y - h * 0.8, headY = feet.y - h * 0.9;
  const double half = h * 0.11;
  // Legs apart a little, boots at the bottom.
  for (double side : {-1.0, 1.0}) {
    const Poly leg{{feet.x + side * half * 0.15, hipY},
                   {feet.x + side * half * 0.95, hipY},
                   {feet.x + side * half * 0.9, feet.y},
                   {feet.x + side * half * 0.15, feet.y}};
    // The right leg is shaded darker so the two legs read as separate shapes.
    c.shape(leg, solid(side > 0 ? shade(f.legs, 0.8) : f.legs), kInk, w);
  }
  Poly coat{{feet.x - half + lean, shoulderY},
            {feet.x + half + lean, shoulderY},
            {feet.x + half * 1.1, hipY + h * 0.06},
            {feet.x - half * 1.1, hipY + h * 0.06}};
  c.shape(coat,
          linear({feet.x - half, shoulderY}, shade(f.coat, 1.15), {feet.x + half, hipY},
                 shade(f.coat, 0.75)),
          kInk, w);
  for (double side : {-1.0, 1.0}) {
    const Poly arm{{feet.x + side * half * 0.95 + lean, shoulderY + h * 0.02},
                   {feet.x + side * half * 1.25, shoulderY + h * 0.2},
                   {feet.x + side * half * 1.15, hipY + h * 0.02}};
    // Each arm is stroked twice, first in ink 2w wider and then in the coat colour, leaving an ink
    // edge of width w on each side; the right arm is darker, like the right leg.
    c.stroke(arm, h * 0.06 + 2 * w, kInk, false);
    c.stroke(arm, h * 0.06, shade(f.coat, side > 0 ? 0.8 : 1.0), false);
  }
  const Pt head{feet.x + lean * 1.6, headY};
  const double hr = h * 0.075;
  // Seen from behind, the face colour gives way to a darker shade of the legs colour.
  c.shape(circle(head, hr), solid(f.fromBehind ? shade(f.legs, 0.9) : f.head), kInk, w);
  if (f.helmet) {
    // With y growing downwards, the angles from pi to 2 pi trace the half of the ellipse above the
    // head. A brim line wider than that half closes it.
    const Poly helmet = concat(
        arc(head, hr * 1.25, hr * 1.2, std::numbers::pi, 2 * std::numbers::pi, 12),
        Poly{{head.x + hr * 1.35, head.y + hr * 0.15}, {head.x - hr * 1.35, head.y + hr * 0.15}});
    c.shape(helmet, solid(shade(f.coat, 0.8)), kInk, w);
    if (f.lamp) {
      // The lamp sits on the side of the helmet towards facing, and it is drawn only when helmet
      // is also set.
      const Pt lamp{head.x + f.facing * hr * 0.9, head.y - hr * 0.45};
      c.shape(circle(lamp, hr * 0.45), solid(rgb(255, 246, 200)), kInk, w * 0.8);
    }
  }
}

void glyph(Canvas& c, Pt p, double s, int seed, Rgb colour, double width) {
  // A frame stroke, then two or three marks inside it.
  const int frame = static_cast<int>(hash(seed, 1) * 4);
  switch (frame) {
    case 0:
      c.stroke(circle(p, s * 0.45), width, colour, true);
      break;
    case 1:
      c.stroke(Poly{{p.x - s * 0.4, p.y + s * 0.45},
                    {p.x, p.y - s * 0.5},
                    {p.x + s * 0.4, p.y + s * 0.45}},
               width, colour, true);
      break;
    case 2:
      c.stroke(Poly{{p.x - s * 0.4, p.y - s * 0.5},
                    {p.x - s * 0.4, p.y + s * 0.5},
                    {p.x + s * 0.4, p.y + s * 0.5}},
               width, colour, false);
      break;
    default:
      c.stroke(arc(p, s * 0.45, s * 0.45, 0.5, 5.3, 12), width, colour, false);
      break;
  }
  // Each call draws two or three marks, each placed within a quarter of s left or right and 0.3 s
  // up or down of the centre. The 10, 20 and 30 offsets give each mark's kind and coordinates
  // their own hash inputs.
  const int marks = 2 + static_cast<int>(hash(seed, 2) * 2);
  for (int k = 0; k < marks; ++k) {
    const double kind = hash(seed, 10 + k);
    const Pt q{p.x + (hash(seed, 20 + k) - 0.5) * s * 0.5,
               p.y + (hash(seed, 30 + k) - 0.5) * s * 0.6};
    if (kind < 0.35) {
      c.fill(circle(q, width * 0.9), solid(colour));
    } else if (kind < 0.7) {
      c.stroke(Poly{{q.x - s * 0.18, q.y}, {q.x + s * 0.18, q.y}}, width, colour, false);
    } else {
      c.stroke(Poly{{q.x, q.y - s * 0.2}, {q.x, q.y + s * 0.2}}, width, colour, false);
    }
  }
}

void scribble(Canvas& c, Pt start, double length, double h, int seed, Rgb colour, double width) {
  // Words of loops and strokes with gaps between them.
  Poly word;
  double x = start.x;
  int i = 0;
  while (x < start.x + length) {
    // Each word is 2h to 7h long, but it never runs past the end of the line, so the last word may
    // be cut short.
    const double wordLen = std::min(h * (2 + 5 * hash(seed, i, 1)), start.x + length - x);
    word.clear();
    // Points come every 0.35 h: odd ones rise by half of h and even ones dip by a tenth, each
    // scaled by 0.6 to 1.4, so the word zigzags like joined letters. With h = 10, a word 20 long
    // gets points at 0, 3.5, and so on up to 17.5.
    for (double t = 0; t <= wordLen; t += h * 0.35) {
      const int k = static_cast<int>(t / (h * 0.35));
      const double up = (k % 2 ? -0.5 : 0.1) * h * (0.6 + 0.8 * hash(seed, i, 10 + k));
      word.push_back({x + t, start.y + up});
    }
    // A word shorter than 0.35 h yields a single point and is skipped.
    if (word.size() > 1) c.stroke(word, width, colour, false);
    // The gap of 0.9 h between words counts towards length, so no word starts past start.x +
    // length.
    x += wordLen + h * 0.9;
    ++i;
  }
}

}  // namespace art::story
