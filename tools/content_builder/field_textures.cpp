/*
 * Light values are closures giving brightness at a design point; lightPool and lightRamp wrap an
 * underlying Light and multiply it, so they stack, and litPaint applies the result to a Paint
 * point by point. The pattern painters draw on a Pen in design units and take their variation from
 * hash01, keyed on grid position or a caller's seed rather than on draw order. The Pen form of
 * drawFire maps its base and size to canvas pixels and hands off to the Canvas form.
 */
#include "field_textures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {

Light evenLight() {
  return [](double, double) { return 1.0; };
}

Light lightPool(const Light& under, Pt centre, double radius, double strength) {
  return [=](double a, double b) {
    // t is 1 at the centre and 0 from radius outwards; with radius 70 and strength 0.25 the factor
    // 1 + strength·t² is 1.0625 at distance 35.
    const double t = std::max(0.0, 1 - std::hypot(a - centre.x, b - centre.y) / radius);
    return under(a, b) * (1 + strength * t * t);
  };
}

Light lightRamp(const Light& under, double b0, double at0, double b1, double at1) {
  return [=](double a, double b) {
    // Clamping holds at0 before b0 and at1 past b1; with b0 0, at0 1, b1 200, at1 0.8, b = 50
    // gives 0.95.
    const double t = std::clamp((b - b0) / (b1 - b0), 0.0, 1.0);
    return under(a, b) * (at0 + (at1 - at0) * t);
  };
}

Paint litPaint(const Paint& paint, const Light& light) {
  return [=](double a, double b) { return shade(paint(a, b), light(a, b)); };
}

void drawBlocks(Pen& pen, const Courses& k, const BlockLook& look, const Light& light) {
  const Region& r = k.area;
  // The small epsilon stops an exact multiple from rounding up to an extra course, so 152 / 38
  // yields 4; the last course is cut at y1.
  const int rows = static_cast<int>(std::ceil((r.y1 - r.y0) / k.height - 1e-9));
  for (int row = 0; row < rows; ++row) {
    const double y0 = r.y0 + row * k.height, y1 = std::min(r.y1, y0 + k.height);
    const double offset = row % 2 ? k.stagger : 0;
    // Starts at the column whose block covers x0, so blocks may hang past both ends: x0 0, stagger
    // 25, length 50 gives floor(-0.5) = -1, a block at -25..25.
    const int first = static_cast<int>(std::floor((r.x0 - offset) / k.length));
    for (int col = first; offset + col * k.length < r.x1; ++col) {
      const double x0 = offset + col * k.length, x1 = x0 + k.length;
      // Keyed on column and row, not draw order, so a block keeps its shade wherever the courses
      // are drawn from.
      const double h = hash01(col, row, k.seed);
      const Rgb base = shade(look.base, 1 + (h - 0.5) * 2 * look.jitter);
      const Rgb dark = shade(base, 0.78);
      const Poly block = rect(x0, y0, x1 - x0, y1 - y0);
      pen.fill(block, litPaint(linear({x0, y0}, shade(base, 1.08), {x1, y1}, dark), light));
      // The lit upper edge and the shadowed foot give each block its bulk.
      const double e = look.mortarWidth * 1.1;
      pen.fill(rect(x0, y0, x1 - x0, e), litPaint(solid(look.edge), light));
      pen.fill(rect(x0, y1 - e, x1 - x0, e), litPaint(solid(shade(dark, 0.8)), light));
      if (hash01(col, row, k.seed + 1) < look.crackChance) {
        const Pt start{x0 + (x1 - x0) * (0.2 + 0.6 * hash01(col, row, k.seed + 2)), y0};
        // Angle pi/2 points down in b; swapping row and col in the hash gives a tilt unrelated to
        // the block's shade.
        drawCrack(pen, start, (y1 - y0) * 0.9,
                  std::numbers::pi / 2 + (hash01(row, col, k.seed) - 0.5), 0.8, shade(dark, 0.55),
                  col * 31 + row);
      }
      if (hash01(col, row, k.seed + 3) < 0.25) {
        // A chipped corner.
        const double s = (y1 - y0) * 0.35;
        pen.fill(Poly{{x1, y1}, {x1 - s, y1}, {x1, y1 - s}},
                 litPaint(solid(shade(dark, 0.75)), light));
      }
      // Mortar goes last, over the edges, chips and cracks.
      pen.stroke(block, look.mortarWidth, look.mortar, true);
    }
  }
}

void drawPanels(Pen& pen, const Region& r, double w, double h, const PanelLook& look,
                const Light& light, int seed) {
  // The seam colour fills the whole region first and shows through the 1.2 gaps left round each
  // panel.
  pen.fill(r.poly(), look.seam);
  const double gap = 1.2, bevel = 2.2;
  for (int row = 0; r.y0 + row * h < r.y1 - 1e-9; ++row) {
    const int first = static_cast<int>(std::floor(r.x0 / w));
    // Columns sit on multiples of w from 0, not from r.x0, so panels line up between regions.
    for (int col = first; col * w < r.x1; ++col) {
      const double x0 = col * w + gap, y0 = r.y0 + row * h + gap;
      const double x1 = (col + 1) * w - gap, y1 = std::min(r.y1, r.y0 + (row + 1) * h) - gap;
      const Rgb base = shade(look.base, 1 + (hash01(col, row, seed) - 0.5) * 2 * look.jitter);
      pen.fill(rect(x0, y0, x1 - x0, y1 - y0),
               litPaint(linear({x0, y0}, shade(base, 1.1), {x0, y1}, shade(base, 0.86)), light));
      pen.fill(Poly{{x0, y0},
                    {x1, y0},
                    {x1 - bevel, y0 + bevel},
                    {x0 + bevel, y0 + bevel},
                    {x0 + bevel, y1 - bevel},
                    {x0, y1}},
               litPaint(solid(look.bevelLight), light));
      pen.fill(Poly{{x1, y1},
                    {x0, y1},
                    {x0 + bevel, y1 - bevel},
                    {x1 - bevel, y1 - bevel},
                    {x1 - bevel, y0 + bevel},
                    {x1, y0}},
               litPaint(solid(look.bevelDark), light));
      if (look.rivet != look.base) {
        for (Pt p :
             {Pt{x0 + 5, y0 + 5}, Pt{x1 - 5, y0 + 5}, Pt{x0 + 5, y1 - 5}, Pt{x1 - 5, y1 - 5}}) {
          // Rivets use plain colours shaded by the light sampled at their centre: a dark disc with
          // a smaller highlight up and left.
          pen.fill(circle(p, 1.6), shade(look.rivet, 0.6 * light(p.x, p.y)));
          pen.fill(circle({p.x - 0.5, p.y - 0.5}, 0.9), shade(look.rivet, 1.2 * light(p.x, p.y)));
        }
      }
    }
  }
}

void drawGlow(Pen& pen, const Poly& line, Rgb colour, double width, bool closed) {
  // Widest and dimmest first, so each narrower, brighter pass lies on the last: 3w at 0.35, 2w at
  // 0.65, w, and a 0.4w core 70% towards white.
  pen.stroke(line, width * 3, shade(colour, 0.35), closed);
  pen.stroke(line, width * 2, shade(colour, 0.65), closed);
  pen.stroke(line, width, colour, closed);
  pen.stroke(line, width * 0.4, mix(colour, 0xFFFFFF, 0.7), closed);
}

void drawCrack(Pen& pen, Pt start, double length, double angle, double width, Rgb colour,
               int seed) {
  Poly crack{start};
  Pt p = start;
  constexpr int kSteps = 5;
  for (int i = 0; i < kSteps; ++i) {
    // Each of the five equal steps turns away from angle by a hashed amount; fixing seed fixes the
    // six-point line.
    const double a = angle + (hash01(seed, i, 77) - 0.5) * 1.4;
    const double step = length / kSteps;
    p = {p.x + std::cos(a) * step, p.y + std::sin(a) * step};
    crack.push_back(p);
  }
  pen.stroke(crack, width, colour, false);
}

void drawIncised(Pen& pen, const Poly& line, double width, Rgb stone, bool closed) {
  // Light 0.35w below and shadow 0.15w above; the shadow is drawn second and covers the light
  // where they overlap.
  pen.stroke(translate(line, 0, width * 0.35), width * 0.8, shade(stone, 1.18), closed);
  pen.stroke(translate(line, 0, -width * 0.15), width * 0.8, shade(stone, 0.5), closed);
}

void drawFire(Canvas& c, Pt base, double size, double lean, const FlameColours& colours) {
  const struct {
    double scale;
    Rgb outer, inner;
  } layers[] = {{1.0, colours.outer, colours.middle},
                {0.7, colours.middle, mix(colours.middle, colours.core, 0.6)},
                {0.42, mix(colours.middle, colours.core, 0.5), colours.core}};
  // Layers go from largest to smallest so the core ends on top; each layer's tip leans sideways by
  // lean times its height.
  for (const auto& l : layers) {
    const double s = size * l.scale, w = s * 0.36;
    const Pt tip{base.x + lean * s, base.y - s};
    Path flame(base);
    flame.cubic({base.x + w * 1.3, base.y}, {base.x + w * 1.1, base.y - s * 0.45},
                {base.x + w * 0.35, base.y - s * 0.62});
    flame.quad({base.x + w * 0.55, base.y - s * 0.8}, tip);
    flame.quad({base.x - w * 0.15, base.y - s * 0.72}, {base.x - w * 0.25, base.y - s * 0.55});
    flame.quad({base.x - w * 0.55, base.y - s * 0.68}, {base.x - w * 0.6, base.y - s * 0.82});
    flame.cubic({base.x - w * 1.35, base.y - s * 0.5}, {base.x - w * 1.25, base.y}, base);
    c.fill(flame.poly(), linear(tip, l.inner, base, l.outer));
  }
}

void drawFire(Pen& pen, Pt base, double size, double lean, const FlameColours& colours) {
  // The lean is a ratio of height, so only base and size need mapping.
  drawFire(pen.canvas(), pen.map()(base), size * pen.map().scaleAt(base), lean, colours);
}

Poly omegaGlyph(Pt c, double r) {
  Poly p{{c.x - r * 1.15, c.y + r * 0.95}, {c.x - r * 0.55, c.y + r * 0.95}};
  // A bow spanning 1.56 pi between two flat feet, each foot 0.6r long.
  const Poly bow =
      arc({c.x, c.y - r * 0.1}, r, r, 0.72 * std::numbers::pi, 2.28 * std::numbers::pi, 28);
  p.insert(p.end(), bow.begin(), bow.end());
  p.push_back({c.x + r * 0.55, c.y + r * 0.95});
  p.push_back({c.x + r * 1.15, c.y + r * 0.95});
  return p;
}

void destroyerSigil(Pen& pen, Pt c, double r, Rgb colour, double width) {
  pen.stroke(circle(c, r * 0.55), width, colour, true);
  for (int side : {-1, 1}) {
    Path horn({c.x + side * r * 0.45, c.y - r * 0.3});
    horn.cubic({c.x + side * r * 1.05, c.y - r * 0.55}, {c.x + side * r * 0.95, c.y - r * 1.1},
               {c.x + side * r * 0.6, c.y - r * 1.25});
    pen.stroke(horn.poly(), width, colour);
  }
  pen.fill(circle(c, r * 0.18), colour);
}

void drawPipe(Pen& pen, double a0, double a1, double b, double radius, Rgb colour,
              const Light& light) {
  const Poly body = rect(a0, b - radius, a1 - a0, radius * 2);
  pen.fill(body, litPaint(
                     [=](double, double y) {
                       // A cylinder lit from above: bright band high, dark underside.
                       const double t = (y - (b - radius)) / (2 * radius);
                       // Brightness climbs from 0.95 at the top to 1.25 at 30% down, then falls to
                       // 0.62 at the bottom.
                       const double f = t < 0.3 ? 0.95 + t : 1.25 - (t - 0.3) * 0.9;
                       return shade(colour, f);
                     },
                     light));
  pen.stroke(Poly{{a0, b - radius}, {a1, b - radius}}, 0.8, kFieldInk);
  pen.stroke(Poly{{a0, b + radius}, {a1, b + radius}}, 0.8, kFieldInk);
}

}  // namespace art
