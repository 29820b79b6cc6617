/*
 * Implements the affine maps and the Sprite through which every enemy drawing passes, plus shared
 * effects. A Sprite holds a placement from design space to canvas space and its cached inverse.
 * Polygons are mapped forward before they reach the Canvas. Paints, which the canvas evaluates at
 * canvas points, are wrapped to look up design coordinates through the inverse, so gradients turn
 * and scale with the part. Child sprites from turned and through apply their inner map before the
 * placement and keep the hurt flag and flash.
 */
#include "battle_side_kit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace art::foe {

// Multiplies the 2x2 parts as matrices and pushes in's translation through this map, so the result
// applied to q equals this(in(q)).
Affine Affine::after(const Affine& in) const {
  return {a * in.a + c * in.b, b * in.a + d * in.b,        a * in.c + c * in.d,
          b * in.c + d * in.d, a * in.tx + c * in.ty + tx, b * in.tx + d * in.ty + ty};
}

Affine Affine::inverse() const {
  // Assumes det is non-zero; it divides every term.
  const double det = a * d - b * c;
  const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

// Rotation about pivot, p' = R(q - pivot) + pivot. With y growing downwards, a positive angle
// swings a right-pointing part down: at pi/2, (1, 0) about the origin goes to (0, 1).
Affine Affine::turn(Pt p, double r) {
  const double cr = std::cos(r), sr = std::sin(r);
  return {cr, sr, -sr, cr, p.x - cr * p.x + sr * p.y, p.y - sr * p.x - cr * p.y};
}

Affine Affine::shift(double dx, double dy) { return {1, 0, 0, 1, dx, dy}; }

Affine Affine::scaled(Pt o, double sx, double sy) {
  return {sx, 0, 0, sy, o.x - sx * o.x, o.y - sy * o.y};
}

// The inverse is computed once here because wrap needs it for every paint.
Sprite::Sprite(Canvas& canvas, Affine place, bool hurt, Rgb flash, double flashAmount)
    : canvas_(&canvas),
      place_(place),
      inverse_(place.inverse()),
      hurt_(hurt),
      flash_(flash),
      flashAmount_(flashAmount) {}

Rgb Sprite::tint(Rgb c) const { return flashAmount_ > 0 ? mix(c, flash_, flashAmount_) : c; }

// Captures copies of the inverse, the flash and the paint, so the returned paint holds no
// reference to this sprite.
Paint Sprite::wrap(const Paint& p) const {
  const Affine inv = inverse_;
  const Rgb flash = flash_;
  const double amount = flashAmount_;
  return [=](double x, double y) {
    const Pt q = inv({x, y});
    const Rgb c = p(q.x, q.y);
    return amount > 0 ? mix(c, flash, amount) : c;
  };
}

Poly Sprite::map(const Poly& p) const {
  Poly m;
  m.reserve(p.size());
  for (const Pt& q : p) m.push_back(place_(q));
  return m;
}

void Sprite::shape(const Poly& p, const Paint& paint, double line) const {
  canvas_->shape(map(p), wrap(paint), tint(kInk), line);
}

void Sprite::fill(const Poly& p, const Paint& paint) const { canvas_->fill(map(p), wrap(paint)); }

void Sprite::stroke(const Poly& p, double width, Rgb colour, bool closed) const {
  // Widths scale by the square root of the area factor. A uniform scale by 2 gives det 4 and
  // doubles the width; a pure turn leaves it unchanged.
  const double k = std::sqrt(std::abs(place_.a * place_.d - place_.b * place_.c));
  canvas_->stroke(map(p), width * k, tint(colour), closed);
}

void Sprite::limb(const Poly& p, double width, Rgb colour) const {
  // The ink goes first and is 2 kLine wider, leaving a kLine rim on each side once the colour is
  // drawn over it.
  stroke(p, width + 2 * kLine, kInk);
  stroke(p, width, colour);
}

// The gradient box is the polygon's own design-space bounds, so the light turns with the part.
void Sprite::body(const Poly& p, Rgb colour, double line) const { shape(p, lit(p, colour), line); }

void Sprite::pushClip(const Poly& p) const { canvas_->pushClip(map(p)); }
void Sprite::popClip() const { canvas_->popClip(); }

Sprite Sprite::turned(Pt pivot, double radians, double dx, double dy) const {
  // The turn is applied first and the shift after it, both in the parent's design units, then the
  // parent's placement.
  return through(Affine::shift(dx, dy).after(Affine::turn(pivot, radians)));
}

Sprite Sprite::through(const Affine& inner) const {
  return Sprite(*canvas_, place_.after(inner), hurt_, flash_, flashAmount_);
}

Paint lit(const Poly& bounds, Rgb colour) {
  // Sentinels that any point replaces; with an empty polygon they remain as the gradient's ends.
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (const Pt& p : bounds) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  return linear({x0, y0}, shade(colour, 1.3), {x1, y1}, shade(colour, 0.62));
}

void glow(const Sprite& s, Pt centre, double r, Rgb colour) {
  s.fill(circle(centre, r), radial(centre, r, rgb(255, 255, 240), colour));
}

void muzzleFlash(const Sprite& s, Pt at, double angle, double size) {
  Poly star;
  constexpr int kPoints = 10;
  for (int k = 0; k < 2 * kPoints; ++k) {
    // Twenty vertices half a step apart: even ones are rays, odd ones notches at 0.3 size.
    const double t = angle + std::numbers::pi * k / kPoints;
    // Long along the barrel, shorter to the sides.
    const double along = std::abs(std::cos(t - angle));
    // along is 1 at k = 0 and k = 10, straight ahead and straight back, giving rays of 1.15 size;
    // at k = 4 it is about 0.31, giving about 0.61 size.
    const double r = k % 2 ? size * 0.3 : size * (0.55 + 0.6 * along * along);
    // The whole star sits 0.35 size ahead of at, so it opens away from the muzzle.
    star.push_back({at.x + r * std::cos(t) + size * 0.35 * std::cos(angle),
                    at.y + r * std::sin(t) + size * 0.35 * std::sin(angle)});
  }
  s.shape(star, radial(at, size * 1.2, rgb(255, 255, 210), rgb(255, 120, 20)), kFine);
  s.fill(circle({at.x + size * 0.3 * std::cos(angle), at.y + size * 0.3 * std::sin(angle)},
                size * 0.28),
         solid(rgb(255, 255, 235)));
}

void bolt(const Sprite& s, Pt from, Pt to, double width, Rgb colour, int seed) {
  Poly line{from};
  constexpr int kSteps = 7;
  const double dx = to.x - from.x, dy = to.y - from.y, len = std::hypot(dx, dy);
  for (int k = 1; k < kSteps; ++k) {
    // Six inner points at t = k/7, each pushed along the unit normal (-dy, dx)/len by up to 0.175
    // len either way; one seed gives the same zigzag in every frame.
    const double t = static_cast<double>(k) / kSteps, off = (scatter(seed, k) - 0.5) * len * 0.35;
    line.push_back({from.x + dx * t - dy / len * off, from.y + dy * t + dx / len * off});
  }
  line.push_back(to);
  // A wide, darker halo first, then the pale core over it.
  s.stroke(line, width * 2.6, shade(colour, 0.7));
  s.stroke(line, width, rgb(240, 250, 255));
}

Pt along(Pt from, double angle, double length) {
  return {from.x + length * std::cos(angle), from.y + length * std::sin(angle)};
}

double scatter(int a, int b) {
  std::uint32_t x = static_cast<std::uint32_t>(a) * 2654435761u ^
                    (static_cast<std::uint32_t>(b) + 0x9E3779B9u) * 40503u;
  x ^= x >> 13;
  x *= 0x5BD1E995u;
  x ^= x >> 15;
  // Keeps the low 16 bits, so results run from 0 to 65535/65536.
  return (x & 0xFFFF) / 65536.0;
}

}  // namespace art::foe
