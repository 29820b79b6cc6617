#pragma once
// Pieces shared by the story's scene pictures (opening, ending, overlays,
// view pictures and stills): rocks, masonry, beams of light, little figures,
// ancient glyphs and handwriting. They use the portraits' ink and outline
// widths, so scenes and portraits read as one set of drawings.
#include "canvas.h"
#include "shapes.h"

namespace art::story {

// The outline colour of every figure, the same as the portraits'.
constexpr Rgb kInk = rgb(40, 24, 20);
constexpr double kLine = 2.2;
constexpr double kFine = 1.3;

// A value in [0, 1) that depends only on the integers, so scattered details
// land in the same places on every build.
double hash(int a, int b = 0, int c = 0);

// Fills the whole canvas.
void backdrop(Canvas& c, const Paint& paint);

// Small four-pointed sparkles and dots scattered over a rectangle.
void stars(Canvas& c, double x, double y, double w, double h, int count, int seed, Rgb colour);

// A cone of light from `from` (width w0) to `to` (width w1), bright at the source.
void beam(Canvas& c, Pt from, Pt to, double w0, double w1, Rgb near, Rgb far);

// Spokes of light around a centre, from radius r0 out to r1.
void rays(Canvas& c, Pt centre, double r0, double r1, int count, double halfWidth, Rgb colour,
          double phase = 0);

// An irregular stone; `seed` picks its outline.
Poly rockPoly(Pt centre, double r, int seed, int corners = 7);
// The stone filled, outlined and lit from the upper left.
void rock(Canvas& c, Pt centre, double r, int seed, Rgb base);

// Courses of stone blocks inside `area`, starting at the point `origin`.
void masonry(Canvas& c, const Poly& area, Pt origin, double blockW, double blockH, Rgb base,
             int seed);

// An interior seen from its open side: the back wall is the rectangle
// (x0, y0)-(x1, y1) and the other faces run out to the corners of the view.
struct Room {
  Poly back, left, right, floor, ceiling;
};
Room room(double x0, double y0, double x1, double y1, double size = 300);

// A person seen from a distance, standing with the feet at `feet`; scenes
// use them for survey teams, soldiers and the party walking away.
struct FigureLook {
  Rgb coat = rgb(90, 100, 60);
  Rgb legs = rgb(50, 54, 40);
  Rgb head = rgb(220, 170, 130);
  bool helmet = true;
  bool lamp = false;  // a lamp on the helmet, shining towards `facing`
  double facing = 0;  // -1 left, 0 towards or away from the viewer, 1 right
  bool fromBehind = false;
};
void figure(Canvas& c, Pt feet, double height, const FigureLook& look);

// One glyph of the ancients' script: strokes, rings and dots chosen by `seed`.
void glyph(Canvas& c, Pt centre, double size, int seed, Rgb colour, double width);

// A line of handwriting or print that reads as text from a distance.
void scribble(Canvas& c, Pt start, double length, double height, int seed, Rgb colour,
              double width);

}  // namespace art::story
