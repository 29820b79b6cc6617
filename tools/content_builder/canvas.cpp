/*
 * Rasterises polygons into a buffer with supersample × supersample samples per pixel, then
 * averages them down onto a surface. Each fill scan-converts at sample centres using the nonzero
 * winding rule, asks the Paint for a colour at the sample's position in canvas pixels, and marks
 * the sample painted. A stack of clip masks limits every fill, so pushClip and popClip must pair
 * up. resolveOpaque averages every sample, unpainted white included, while resolveMasked averages
 * only painted samples and adds a mask.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {
namespace {

int channel(Rgb c, int shift) { return static_cast<int>(c >> shift & 0xFF); }

struct Crossing {
  double x;
  int dir;
};

}  // namespace

Rgb mix(Rgb a, Rgb b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  auto lerp = [&](int shift) {
    return static_cast<int>(
        std::lround(channel(a, shift) + (channel(b, shift) - channel(a, shift)) * t));
  };
  return rgb(lerp(16), lerp(8), lerp(0));
}

// Below 1 the colour is scaled towards black; above 1 it is blended towards white. For example, a
// channel of 200 at 1.08 becomes 200 + 55 × 0.08, about 204.
Rgb shade(Rgb c, double f) { return f < 1 ? mix(0x000000, c, f) : mix(c, 0xFFFFFF, f - 1); }

Paint solid(Rgb c) {
  return [c](double, double) { return c; };
}

Paint linear(Pt from, Rgb a, Pt to, Rgb b) {
  const double dx = to.x - from.x, dy = to.y - from.y;
  // t is the projection onto the line from→to: 0 at from, 1 at to, and clamped by mix beyond them.
  // The floor on len2 avoids dividing by zero when the two points coincide.
  const double len2 = std::max(dx * dx + dy * dy, 1e-9);
  return
      [=](double x, double y) { return mix(a, b, ((x - from.x) * dx + (y - from.y) * dy) / len2); };
}

Paint radial(Pt centre, double radius, Rgb inner, Rgb outer) {
  return [=](double x, double y) {
    return mix(inner, outer, std::hypot(x - centre.x, y - centre.y) / radius);
  };
}

Canvas::Canvas(int width, int height, int supersample)
    : w_(width),
      h_(height),
      ss_(supersample),
      sw_(width * supersample),
      sh_(height * supersample),
      colour_(static_cast<std::size_t>(sw_) * sh_, 0xFFFFFF),
      painted_(static_cast<std::size_t>(sw_) * sh_, 0) {}

template <class Span>
void Canvas::scan(const std::vector<Poly>& polys, Span span) const {
  std::vector<Crossing> xs;
  double top = 1e9, bottom = -1e9;
  for (const Poly& p : polys) {
    for (const Pt& q : p) {
      top = std::min(top, q.y);
      bottom = std::max(bottom, q.y);
    }
  }
  // Only sample rows within the polygons' vertical extent, cut to the buffer, are scanned.
  const int row0 = std::max(0, static_cast<int>(std::floor(top * ss_)));
  const int row1 = std::min(sh_ - 1, static_cast<int>(std::ceil(bottom * ss_)));
  for (int row = row0; row <= row1; ++row) {
    const double y = (row + 0.5) / ss_;
    xs.clear();
    for (const Poly& p : polys) {
      for (std::size_t i = 0; i < p.size(); ++i) {
        const Pt& a = p[i];
        const Pt& b = p[(i + 1) % p.size()];
        // The half-open test counts a vertex on the scan line once and skips horizontal edges.
        if ((a.y <= y && b.y > y) || (b.y <= y && a.y > y)) {
          const double x = a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x);
          // Downward edges count +1 and upward edges -1. The span between two neighbouring
          // crossings is filled while the running sum is nonzero.
          xs.push_back({x, a.y < b.y ? 1 : -1});
        }
      }
    }
    std::sort(xs.begin(), xs.end(), [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
    int winding = 0;
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
      winding += xs[i].dir;
      if (winding == 0) continue;
      // Sample centres lie at (column + 0.5) / ss.
      const int c0 = std::max(0, static_cast<int>(std::ceil(xs[i].x * ss_ - 0.5)));
      const int c1 = std::min(sw_, static_cast<int>(std::ceil(xs[i + 1].x * ss_ - 0.5)));
      if (c0 < c1) span(row, c0, c1);
    }
  }
}

bool Canvas::clipped(std::size_t index) const {
  for (const Coverage& c : clips_) {
    // A sample is drawn only if every pushed clip covers it.
    if (!c[index]) return true;
  }
  return false;
}

void Canvas::fill(const Poly& p, const Paint& paint) { fill(std::vector<Poly>{p}, paint); }

void Canvas::fill(const std::vector<Poly>& polys, const Paint& paint) {
  scan(polys, [&](int row, int c0, int c1) {
    const double y = (row + 0.5) / ss_;
    for (int c = c0; c < c1; ++c) {
      const std::size_t i = static_cast<std::size_t>(row) * sw_ + c;
      if (clipped(i)) continue;
      colour_[i] = paint((c + 0.5) / ss_, y);
      painted_[i] = 1;
    }
  });
}

void Canvas::stroke(const Poly& p, double width, Rgb colour, bool closed) {
  if (p.empty()) return;
  const double r = width / 2;
  std::vector<Poly> parts;
  const std::size_t segments = closed ? p.size() : p.size() - 1;
  for (std::size_t i = 0; i < segments; ++i) {
    const Pt& a = p[i];
    const Pt& b = p[(i + 1) % p.size()];
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    if (len < 1e-9) continue;
    // Each segment becomes a quad offset by half the width on both sides. Each vertex also gets a
    // 12-sided disc, giving round joins and ends.
    const double nx = -(b.y - a.y) / len * r, ny = (b.x - a.x) / len * r;
    parts.push_back(
        {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}});
  }
  constexpr int kJoinSides = 12;
  for (const Pt& q : p) {
    Poly join;
    for (int k = 0; k < kJoinSides; ++k) {
      const double t = 2 * std::numbers::pi * k / kJoinSides;
      join.push_back({q.x + r * std::cos(t), q.y + r * std::sin(t)});
    }
    parts.push_back(std::move(join));
  }
  // Each part alone, so opposite windings of overlapping parts cannot cancel.
  for (const Poly& part : parts) fill(part, solid(colour));
}

void Canvas::shape(const Poly& p, const Paint& paint, Rgb outline, double width) {
  fill(p, paint);
  stroke(p, width, outline, true);
}

void Canvas::pushClip(const Poly& p) {
  // The mask marks the samples the clip polygon covers; clips already on the stack do not limit
  // it.
  Coverage c(painted_.size(), 0);
  scan({p}, [&](int row, int c0, int c1) {
    std::fill(c.begin() + static_cast<std::ptrdiff_t>(row) * sw_ + c0,
              c.begin() + static_cast<std::ptrdiff_t>(row) * sw_ + c1, 1);
  });
  clips_.push_back(std::move(c));
}

void Canvas::popClip() {
  if (!clips_.empty()) clips_.pop_back();
}

void Canvas::resolveMasked(plat::Surface& sheet, int x, int y) const {
  const int samples = ss_ * ss_;
  for (int py = 0; py < h_; ++py) {
    for (int px = 0; px < w_; ++px) {
      int n = 0, r = 0, g = 0, b = 0;
      for (int sy = 0; sy < ss_; ++sy) {
        for (int sx = 0; sx < ss_; ++sx) {
          const std::size_t i = static_cast<std::size_t>(py * ss_ + sy) * sw_ + px * ss_ + sx;
          if (!painted_[i]) continue;
          ++n;
          r += channel(colour_[i], 16);
          g += channel(colour_[i], 8);
          b += channel(colour_[i], 0);
        }
      }
      // A pixel is opaque when at least half its samples were painted, such as 2 of 4 at ss 2. Its
      // colour is the rounded mean of the painted samples only.
      const bool opaque = 2 * n >= samples;
      const Rgb c = opaque ? rgb((r + n / 2) / n, (g + n / 2) / n, (b + n / 2) / n) : 0xFFFFFF;
      sheet.setPixel(x + px, y + py, c);
      // The mask is written h_ rows below the image: black where opaque, white where not.
      sheet.setPixel(x + px, y + h_ + py, opaque ? 0x000000 : 0xFFFFFF);
    }
  }
}

void Canvas::resolveOpaque(plat::Surface& dst, int x, int y) const {
  const int samples = ss_ * ss_;
  for (int py = 0; py < h_; ++py) {
    for (int px = 0; px < w_; ++px) {
      int r = 0, g = 0, b = 0;
      for (int sy = 0; sy < ss_; ++sy) {
        for (int sx = 0; sx < ss_; ++sx) {
          // Unpainted samples keep their starting white, so shape edges blend towards white here.
          const Rgb c = colour_[static_cast<std::size_t>(py * ss_ + sy) * sw_ + px * ss_ + sx];
          r += channel(c, 16);
          g += channel(c, 8);
          b += channel(c, 0);
        }
      }
      dst.setPixel(x + px, y + py,
                   rgb((r + samples / 2) / samples, (g + samples / 2) / samples,
                       (b + samples / 2) / samples));
    }
  }
}

}  // namespace art
