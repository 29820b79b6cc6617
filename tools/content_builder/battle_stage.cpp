/*
 * Draws the battle backdrop on the oblique geometry the header describes: a tiled floor, courses
 * of wall blocks and pillars. floorMap places floor shapes and wallMap places wall shapes, and
 * outFromWall pushes a wall shape forward onto the floor. Every piece is shaded through fieldLight
 * at its screen position, so colours from different maps darken together towards the edges.
 */
#include "battle_stage.h"

#include <algorithm>
#include <cmath>

#include "battle_backgrounds_main.h"

namespace art::fray {
namespace {

// One floor unit along u moves the screen by (kAlong, 1) and along v by (-1, kBack); multiplied by
// 104, these are the slot steps (72, 104) and (-104, 16).
constexpr double kAlong = 72.0 / 104, kBack = 16.0 / 104;
// The wall stands this far in floor units before the first slot of each row.
constexpr double kWallU = -52;

Poly floorArea() {
  const double w = kFieldWidth, h = kFieldHeight;
  return {{0, wallFoot(0)}, {w, wallFoot(w)}, {w, h}, {0, h}};
}

}  // namespace

Affine floorMap() { return {kAlong, -1, 1, kBack, 208, 172}; }

// This is the screen y of the floor line u = kWallU, found by putting u = kWallU into floorMap and
// solving its x for v. It falls by 16 px per 104 px to the right, and at x = 0 it is about 146.5.
double wallFoot(double x) { return kWallU * (1 + kAlong * kBack) + 172 + 208 * kBack - kBack * x; }

Affine wallMap() { return {1, 0, -kBack, 1, 0, wallFoot(0)}; }

Affine outFromWall(double depth) { return {1, 0, 0, 1, depth * kAlong, depth}; }

double fieldLight(Pt p) {
  const double d = std::hypot((p.x - 300) / 1.25, p.y - 250) / 400;
  // Light is 1.06 at (300, 250) and drops with distance, with x squeezed by 1.25. At d = 1 it is
  // 0.46, and by d = 1.4 the clamp holds it at 0.3.
  double light = 1.06 - 0.6 * std::pow(std::min(d, 1.4), 1.6);
  // The top 80 rows fade further, down to 70% at y = 0.
  if (p.y < 80) light *= 0.7 + 0.3 * p.y / 80;
  return std::clamp(light, 0.3, 1.1);
}

Rgb litAt(const Brush& b, Pt design, Rgb colour) {
  return shade(colour, fieldLight(b.map()(design)));
}

void tileFloor(Canvas& c, const TileLook& look, int seed) {
  const Brush f(c, floorMap());
  const Affine back = floorMap().inverse();
  // The floor area's corners, mapped back to floor units, bound the tile range. u starts at the
  // wall line kWallU rather than at the smallest corner u.
  double u1 = -1e9, v0 = 1e9, v1 = -1e9;
  for (const Pt& p : floorArea()) {
    const Pt q = back(p);
    u1 = std::max(u1, q.x);
    v0 = std::min(v0, q.y);
    v1 = std::max(v1, q.y);
  }
  c.pushClip(floorArea());
  c.fill(floorArea(), solid(shade(look.joint, 0.8)));
  const double s = look.size;
  const int i0 = static_cast<int>(std::floor(kWallU / s)), i1 = static_cast<int>(std::ceil(u1 / s));
  const int j0 = static_cast<int>(std::floor(v0 / s)), j1 = static_cast<int>(std::ceil(v1 / s));
  for (int i = i0; i <= i1; ++i) {
    for (int j = j0; j <= j1; ++j) {
      // For a negative odd sum, % gives -1, which is still true, so the chequer holds across zero.
      const Rgb tone = (i + j) % 2 ? look.dark : look.base;
      const Rgb base = shade(tone, 1 + (noise(seed, i, j) - 0.5) * 2 * look.jitter);
      const double u = i * s, v = j * s;
      const Poly tile = rect(u + 1.2, v + 1.2, s - 2.4, s - 2.4);
      f.fill(tile, linear({u, v + s}, litAt(f, {u, v + s}, shade(base, 1.08)), {u + s, v},
                          litAt(f, {u + s, v}, shade(base, 0.9))));
      if (noise(seed + 1, i, j) < 0.18) {
        const Pt a{u + s * noise(seed + 2, i, j), v + 2};
        f.stroke(Poly{a, {a.x + s * 0.2, v + s * 0.4}, {a.x + s * 0.1, v + s * 0.7}}, 0.9,
                 litAt(f, a, shade(base, 0.6)));
      }
    }
  }
  c.popClip();
}

void wallCourses(Canvas& c, const CourseLook& look, double b0, double b1, int seed) {
  const Brush w(c, wallMap());
  const double h = look.height, l = look.length;
  int row = 0;
  // b climbs towards b1, which is smaller because negative is up. The last course is cut at b1,
  // and the 1e-9 stops rounding from adding a sliver course. Odd rows shift by half a block, and
  // blocks run one length past each edge so the shifted rows still cover the width.
  for (double b = b0; b > b1 + 1e-9; b -= h, ++row) {
    const double top = std::max(b - h, b1);
    const double offset = row % 2 ? l / 2 : 0;
    for (double a = -l + offset; a < kFieldWidth + l; a += l) {
      const Rgb base =
          shade(look.base, 1 + (noise(seed, row, static_cast<int>(a)) - 0.5) * 2 * look.jitter);
      const Rgb lit = litAt(w, {a + l / 2, (b + top) / 2}, base);
      const Poly block = rect(a, top, l, b - top);
      w.fill(block, linear({a, top}, shade(lit, 1.08), {a + l, b}, shade(lit, 0.82)));
      w.fill(rect(a, top, l, 1.6), litAt(w, {a, top}, look.edge));
      w.stroke(block, 1.2, litAt(w, {a, b}, look.joint), true);
    }
  }
}

Brush pillarFront(Canvas& c, double x, const PillarLook& look) {
  return Brush(c, outFromWall(look.depth) * wallMap().moved(x, 0));
}

void pillar(Canvas& c, double x, const PillarLook& look) {
  const Brush w(c, wallMap());
  const Brush front = pillarFront(c, x, look);
  const double top = -wallFoot(x) - look.depth - 20;
  const Poly side{w.map()({x, top}), w.map()({x, 0}), front.map()({0, 0}), front.map()({0, top})};
  const Rgb sideLit = shade(look.side, fieldLight(front.map()({0, -60})));
  c.fill(side, linear(side[1], sideLit, side[0], shade(sideLit, 0.5)));
  const Poly face = rect(0, top, look.width, -top);
  front.fill(face, linear({0, 0}, litAt(front, {look.width / 2, -40}, look.face), {0, top},
                          shade(litAt(front, {look.width / 2, -40}, look.face), 0.45)));
  front.fill(rect(-3, -14, look.width + 6, 14), litAt(front, {0, -7}, look.trim));
  front.stroke(rect(-3, -14, look.width + 6, 14), 1.2, kInk, true);
  front.stroke(Poly{{0, -14}, {0, top}}, 1.4, kInk);
  front.stroke(Poly{{look.width, -14}, {look.width, top}}, 1.4, kInk);
  c.stroke(Poly{side[0], side[1], side[2]}, 1.2, kInk, false);
}

}  // namespace art::fray
