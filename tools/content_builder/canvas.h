#pragma once
// A tiny raster toolkit for the game's generated pictures: polygons filled
// with solid colours or gradients, strokes for outlines and clipping, drawn
// on a supersampled canvas. Resolving the canvas gives either an opaque
// picture or the game's masked form (image above a black-and-white mask):
// edges inside the figure are smoothed, the outer edge stays crisp so the
// mask and the image agree pixel for pixel.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/surface.h"

namespace art {

using Rgb = std::uint32_t;  // 0xRRGGBB

struct Pt {
  double x = 0, y = 0;
};
using Poly = std::vector<Pt>;

constexpr Rgb rgb(int r, int g, int b) {
  return static_cast<Rgb>((r & 0xFF) << 16 | (g & 0xFF) << 8 | (b & 0xFF));
}
// t = 0 gives a, t = 1 gives b.
Rgb mix(Rgb a, Rgb b, double t);
// Darker towards black for f < 1, lighter towards white for f > 1.
Rgb shade(Rgb c, double f);

// The colour of a shape at a point, in canvas units.
using Paint = std::function<Rgb(double x, double y)>;
Paint solid(Rgb c);
Paint linear(Pt from, Rgb a, Pt to, Rgb b);
Paint radial(Pt centre, double radius, Rgb inner, Rgb outer);

class Canvas {
 public:
  Canvas(int width, int height, int supersample = 3);

  int width() const { return w_; }
  int height() const { return h_; }

  // Fills the union of the polygons (non-zero winding), inside the clip.
  void fill(const Poly& p, const Paint& paint);
  void fill(const std::vector<Poly>& polys, const Paint& paint);
  // A line of the given width along the points, with round joins and caps.
  void stroke(const Poly& p, double width, Rgb colour, bool closed);
  // Fill and outline in one go, the look of every figure in the game.
  void shape(const Poly& p, const Paint& paint, Rgb outline, double width);

  // Later drawing lands only inside every pushed polygon.
  void pushClip(const Poly& p);
  void popClip();

  // Writes the picture at (x, y) of `sheet` and its mask at (x, y + height):
  // black where something was painted, white (and a white image) elsewhere.
  void resolveMasked(plat::Surface& sheet, int x, int y) const;
  // Writes the picture at (x, y) as it stands, unpainted parts white.
  void resolveOpaque(plat::Surface& dst, int x, int y) const;

 private:
  using Coverage = std::vector<std::uint8_t>;
  // Calls span(row, x0, x1) for the sample columns x0..x1-1 inside the polygons.
  template <class Span>
  void scan(const std::vector<Poly>& polys, Span span) const;
  bool clipped(std::size_t index) const;

  int w_, h_, ss_, sw_, sh_;
  std::vector<Rgb> colour_;
  Coverage painted_;
  std::vector<Coverage> clips_;
};

}  // namespace art
