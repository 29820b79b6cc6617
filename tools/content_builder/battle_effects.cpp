#include "battle_effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "story_kit.h"

namespace art::battle {
namespace {

constexpr double kPi = std::numbers::pi;

Rgb heatColour(int heat, int layer) {
  // Outer, middle, inner layers; hotter fire burns yellower and then white-blue.
  static const Rgb kLayers[4][3] = {
      {rgb(200, 40, 10), rgb(250, 130, 20), rgb(255, 220, 120)},
      {rgb(220, 60, 10), rgb(255, 160, 30), rgb(255, 240, 170)},
      {rgb(240, 90, 20), rgb(255, 200, 60), rgb(255, 255, 230)},
      {rgb(250, 110, 20), rgb(255, 226, 130), rgb(200, 236, 255)},
  };
  return kLayers[std::clamp(heat, 0, 3)][layer];
}

}  // namespace

void muzzleFlash(Canvas& c, Pt muzzle, double angle, double size, int variant) {
  const Place at = Place::at(muzzle, angle, size / 22);
  const Poly star{{0, -3},   {4, -8}, {7, -4}, {16, -7}, {11, -1.5}, {22, 0},
                  {11, 1.5}, {16, 7}, {7, 4},  {4, 8},   {0, 3},     {-1, 0}};
  const Poly spun = variant % 2 ? scale(star, {0, 0}, 0.85, 1.3) : star;
  c.fill(at(spun), linear(at({0, 0}), rgb(255, 250, 200), at({22, 0}), rgb(255, 140, 20)));
  c.stroke(at(spun), 1.0, rgb(210, 80, 20), true);
  c.fill(at(ellipse({5, 0}, 6, 3.2)), solid(rgb(255, 255, 240)));
}

void spentCase(Canvas& c, Pt at, double angle, Rgb colour, double size) {
  const Place p = Place::at(at, angle, size);
  c.fill(p(rect(-2.2, -1, 4.4, 2)), solid(colour));
  c.stroke(p(rect(-2.2, -1, 4.4, 2)), 0.8, rgb(90, 60, 20), true);
}

void smoke(Canvas& c, Pt at, double size, int seed) {
  for (int i = 0; i < 4; ++i) {
    const double a = story::hash(seed, i) * 2 * kPi, d = size * 0.5 * story::hash(seed, i, 1);
    const Pt p{at.x + std::cos(a) * d, at.y + std::sin(a) * d - i * size * 0.2};
    const double r = size * (0.35 + 0.2 * story::hash(seed, i, 2));
    c.fill(circle(p, r), solid(rgb(214, 214, 210)));
    c.stroke(circle(p, r), 0.9, rgb(150, 150, 150), true);
  }
}

void streak(Canvas& c, Pt centre, double r, double a0, double a1, double width, Rgb colour) {
  constexpr int kSteps = 28;
  Poly outer, inner;
  for (int i = 0; i <= kSteps; ++i) {
    const double t = static_cast<double>(i) / kSteps, a = a0 + (a1 - a0) * t;
    const double w = width * std::sin(t * kPi * 0.5);
    outer.push_back({centre.x + std::cos(a) * r, centre.y + std::sin(a) * r});
    inner.push_back({centre.x + std::cos(a) * (r - w), centre.y + std::sin(a) * (r - w)});
  }
  Poly shape = outer;
  shape.insert(shape.end(), inner.rbegin(), inner.rend());
  const Pt tail = outer.front(), head = outer.back();
  c.fill(shape, linear(tail, mix(colour, 0xFFFFFF, 0.6), head, colour));
  c.stroke(shape, 0.9, shade(colour, 0.7), true);
}

void speedLines(Canvas& c, Pt from, double angle, double length, int count, double spread,
                Rgb colour) {
  const double nx = -std::sin(angle), ny = std::cos(angle);
  for (int i = 0; i < count; ++i) {
    const double off = (i - (count - 1) / 2.0) * spread;
    const double len = length * (0.6 + 0.4 * story::hash(count, i, 5));
    const Pt a{from.x + nx * off, from.y + ny * off};
    c.stroke({a, along(a, angle, len)}, 1.2, colour, false);
  }
}

void tracers(Canvas& c, Pt muzzle, double angle, int count) {
  for (int i = 0; i < count; ++i) {
    const double a = angle + (i - (count - 1) / 2.0) * 0.035;
    const Pt from = along(muzzle, a, 16 + i * 9);
    // Tracers stop short of the frame's edge rather than being cut by it.
    const double room = (from.x - 4) / std::max(0.1, -std::cos(a));
    if (room < 4) continue;
    const Pt to = along(from, a, std::min(18.0, room));
    c.stroke({from, to}, 3.2, rgb(200, 120, 30), false);
    c.stroke({from, to}, 1.6, rgb(255, 240, 150), false);
  }
}

void flame(Canvas& c, Pt base, double size, double lean, int heat) {
  for (int layer = 0; layer < 3; ++layer) {
    const double s = size * (1 - layer * 0.28), w = s * 0.42;
    const Pt tip{base.x + lean * s, base.y - s};
    Path f(base);
    f.cubic({base.x + w * 1.2, base.y}, {base.x + w, base.y - s * 0.45},
            {base.x + w * 0.35, base.y - s * 0.6});
    f.quad({base.x + w * 0.6, base.y - s * 0.8}, tip);
    f.quad({base.x - w * 0.1, base.y - s * 0.75}, {base.x - w * 0.2, base.y - s * 0.55});
    f.quad({base.x - w * 0.5, base.y - s * 0.7}, {base.x - w * 0.55, base.y - s * 0.85});
    f.cubic({base.x - w * 1.3, base.y - s * 0.5}, {base.x - w * 1.2, base.y}, base);
    c.fill(f.poly(),
           linear(tip, heatColour(heat, std::min(layer + 1, 2)), base, heatColour(heat, layer)));
    if (layer == 0) c.stroke(f.poly(), 1.0, shade(heatColour(heat, 0), 0.6), true);
  }
}

void fireball(Canvas& c, Pt centre, double r, int heat, int seed) {
  // Licks of flame trail back (to the right) from a round heart, curling.
  for (int i = 0; i < 4; ++i) {
    const double a = -0.5 + 1.0 * i / 3 + 0.2 * (story::hash(seed, i) - 0.5);
    const Pt base{centre.x + r * 0.3, centre.y};
    const double len = r * (1.7 + 0.7 * story::hash(seed, i, 1));
    const Pt tip = along(base, a, len);
    Path lick(along(base, a - kPi / 2, r * 0.6));
    lick.quad(along(base, a - 0.25, len * 0.6), tip);
    lick.quad(along(base, a + 0.3, len * 0.5), along(base, a + kPi / 2, r * 0.6));
    c.fill(lick.poly(), linear(base, heatColour(heat, 1), tip, heatColour(heat, 0)));
    c.stroke(lick.poly(), 0.9, shade(heatColour(heat, 0), 0.6), true);
  }
  for (int layer = 0; layer < 3; ++layer) {
    const double rr = r * (1 - layer * 0.3);
    const Pt p{centre.x - layer * r * 0.12, centre.y};
    c.fill(circle(p, rr),
           radial({p.x - rr * 0.3, p.y - rr * 0.3}, rr * 1.4,
                  heatColour(heat, std::min(layer + 1, 2)), heatColour(heat, layer)));
    if (layer == 0) c.stroke(circle(p, rr), 1.0, shade(heatColour(heat, 0), 0.6), true);
  }
}

void flameRing(Canvas& c, Pt centre, double r, int count, double size, int heat, int seed) {
  for (int i = 0; i < count; ++i) {
    const double a = 2 * kPi * (i + story::hash(seed, i)) / count;
    const Pt base{centre.x + std::cos(a) * r, centre.y + std::sin(a) * r * 0.8};
    flame(c, base, size * (0.7 + 0.5 * story::hash(seed, i, 3)), 0.25 * std::cos(a), heat);
  }
}

void flameWave(Canvas& c, Pt from, double toX, double halfHeight, int heat, int seed) {
  for (int layer = 0; layer < 3; ++layer) {
    const double h = halfHeight * (1 - layer * 0.3);
    const double len = from.x - toX;
    Poly shape{from};
    constexpr int kTongues = 7;
    for (int i = 1; i <= kTongues; ++i) {
      const double t = static_cast<double>(i) / kTongues;
      const double x = from.x - len * t, jag = story::hash(seed, i, layer) * 0.35;
      shape.push_back({x + len * 0.05, from.y - h * t * (0.75 + jag)});
      shape.push_back({x, from.y - h * t * (1.0 + jag)});
    }
    for (int i = kTongues; i >= 1; --i) {
      const double t = static_cast<double>(i) / kTongues;
      const double x = from.x - len * t, jag = story::hash(seed, i, layer + 7) * 0.35;
      shape.push_back({x, from.y + h * t * (1.0 + jag)});
      shape.push_back({x + len * 0.05, from.y + h * t * (0.75 + jag)});
    }
    c.fill(shape, linear(from, heatColour(heat, std::min(layer + 1, 2)), {toX, from.y},
                         heatColour(heat, layer)));
    if (layer == 0) c.stroke(shape, 1.0, shade(heatColour(heat, 0), 0.6), true);
  }
}

void energyBall(Canvas& c, Pt centre, double r, Rgb colour) {
  c.fill(circle(centre, r), solid(shade(colour, 0.8)));
  c.fill(circle(centre, r * 0.75), solid(colour));
  c.fill(circle(centre, r * 0.45), solid(mix(colour, 0xFFFFFF, 0.7)));
  c.stroke(circle(centre, r), 1.0, shade(colour, 0.5), true);
}

void energyBeam(Canvas& c, Pt from, double angle, double length, double width, Rgb colour) {
  // The beam's head is rounded: it is still travelling when the frame ends.
  const Place at = Place::at(from, angle);
  const auto band = [&](double w) {
    const double head = length - w / 2;
    return at(concat(Poly{{0, w * 0.6}, {0, -w * 0.6}, {head, -w / 2}},
                     arc({head, 0}, w / 2, w / 2, -std::numbers::pi / 2, std::numbers::pi / 2)));
  };
  c.fill(band(width), solid(shade(colour, 0.85)));
  c.stroke(band(width), 1.0, shade(colour, 0.5), true);
  c.fill(band(width * 0.62), solid(colour));
  c.fill(band(width * 0.28), solid(mix(colour, 0xFFFFFF, 0.8)));
  energyBall(c, from, width * 0.8, colour);
}

}  // namespace art::battle
