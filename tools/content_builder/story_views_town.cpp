// Pictures that replace the side story's view: the DJ Brothers' bar,
// Emilio's clinic, the gang's fortress gate and the town's street by night.
#include <cmath>

#include "story_art.h"
#include "story_kit.h"

namespace art::story {
namespace {

// The outline climbs from `base` at x: a 12-wide body up to 0.6 h, a curved shoulder narrowing to
// a 4-wide neck at 0.78 h, the neck up to h, then the same down the right side. With base 100 and
// h 30: the shoulder starts at y 82, the neck at 76.6 and the lip at 70.
void bottle(Canvas& c, double x, double base, double h, Rgb glass) {
  Path b({x - 6, base});
  b.to({x - 6, base - h * 0.6})
      .quad({x - 6, base - h * 0.72}, {x - 2, base - h * 0.78})
      .to({x - 2, base - h});
  b.to({x + 2, base - h})
      .to({x + 2, base - h * 0.78})
      .quad({x + 6, base - h * 0.72}, {x + 6, base - h * 0.6});
  b.to({x + 6, base});
  // The gradient runs across the 12-unit body, lighter on the left (1.5) and darker on the right
  // (0.6), so the glass reads as round.
  c.shape(b.poly(), linear({x - 6, 0}, shade(glass, 1.5), {x + 6, 0}, shade(glass, 0.6)), kInk,
          kFine);
  // The label is a pale 10-wide band from base - 0.45 h down to base - 0.25 h, filled without an
  // outline.
  c.fill(rect(x - 5, base - h * 0.45, 10, h * 0.2), solid(rgb(240, 230, 200)));
}

// The wide darker stroke goes first and the thin stroke, mixed 70% toward white, goes over it as
// the glowing core; drawn the other way round, the wide stroke would hide the core.
void neonTube(Canvas& c, const Poly& p, Rgb colour, bool closed) {
  c.stroke(p, 5, shade(colour, 0.8), closed);
  c.stroke(p, 2, mix(colour, rgb(255, 255, 255), 0.7), closed);
}

void building(Canvas& c, const Poly& face, Rgb wall, int seed, double vanishX) {
  c.shape(face, solid(wall), kInk, kFine);
  // The clip keeps windows inside the slanted face; which of the 10 by 6 window cells are lit is
  // chosen per cell by hash(seed, row, k).
  c.pushClip(face);
  for (int row = 0; row < 10; ++row) {
    for (int k = 0; k < 6; ++k) {
      if (hash(seed, row, k) < 0.45) continue;
      const double t = k / 6.0, y = 20 + row * 24.0;
      // Columns step from the face's first corner toward vanishX by up to 90%, while windows
      // shrink by t * 4 and drop by t * 20. On the street's left face (x 0, vanishX 130) at k = 3:
      // t = 0.5, x = 58.5, and the window is 6 by 8, 10 lower.
      const double x = face[0].x + (vanishX - face[0].x) * t * 0.9;
      c.fill(rect(x + 2, y + row * 0 + t * 20, 8 - t * 4, 10 - t * 4), solid(rgb(255, 220, 130)));
    }
  }
  c.popClip();
}

}  // namespace

void djBar(Canvas& c) {
  const Room r = room(40, 20, 260, 170);
  c.fill(r.ceiling, solid(rgb(30, 20, 30)));
  // Fills come back to front and outlines after them; later shapes paint over earlier ones, so the
  // counter hides the shelves' feet and the stools sit in front of the counter.
  for (const Poly* wall : {&r.left, &r.right}) c.fill(*wall, solid(rgb(60, 30, 50)));
  c.fill(r.back, linear({40, 20}, rgb(90, 44, 70), {260, 170}, rgb(50, 24, 40)));
  c.fill(r.floor, solid(rgb(40, 30, 30)));
  // The 12 by 12 cells of 25 by 11 start at y 170; only cells with odd k + j are filled, and the
  // plain floor shows in the others. The clip trims them to the floor.
  c.pushClip(r.floor);
  for (int k = 0; k < 12; ++k) {
    for (int j = 0; j < 12; ++j) {
      if ((k + j) % 2)
        c.fill(Poly{{k * 25.0, 170 + j * 11.0},
                    {k * 25.0 + 25, 170 + j * 11.0},
                    {k * 25.0 + 25, 181 + j * 11.0},
                    {k * 25.0, 181 + j * 11.0}},
               solid(rgb(200, 190, 170)));
    }
  }
  c.popClip();
  for (const Poly* p : {&r.back, &r.left, &r.right, &r.ceiling, &r.floor})
    c.stroke(*p, 1.4, kInk, true);
  // Shelves of bottles behind the bar under a neon sign.
  const Rgb glass[] = {rgb(40, 120, 60), rgb(150, 80, 30), rgb(170, 170, 190), rgb(120, 30, 40),
                       rgb(60, 80, 150)};
  // Two shelves at y 100 and 136, each with 11 bottles 16 apart from x 70 to 230. Their heights
  // are 24 + 8 * hash(500, row, k), and the colour index (k + 2 row) % 5 shifts the lower shelf's
  // cycle by two: k 0 on row 1 takes glass[2].
  for (int row = 0; row < 2; ++row) {
    const double y = 100 + row * 36;
    c.shape(rect(60, y, 180, 5), solid(rgb(120, 80, 50)), kInk, kFine);
    for (int k = 0; k < 11; ++k)
      bottle(c, 70 + k * 16.0, y, 24 + 8 * hash(500, row, k), glass[(k + row * 2) % 5]);
  }
  neonTube(c, {{92, 34}, {208, 34}, {208, 66}, {92, 66}}, rgb(255, 60, 160), true);
  scribble(c, {104, 52}, 92, 8, 501, rgb(120, 240, 255), 3);
  // A jukebox in the corner.
  Path juke({242, 240});
  // The arch goes from the left side's top at (242, 130), curving toward (270, 104), down to (298,
  // 130); the polygon closes along the bottom.
  juke.to({242, 130}).quad({270, 104}, {298, 130}).to({298, 240});
  c.shape(juke.poly(), linear({242, 110}, rgb(240, 160, 60), {298, 240}, rgb(160, 60, 40)), kInk,
          kLine);
  c.shape(arc({270, 150}, 20, 16, 3.14159, 6.28318, 12), solid(rgb(255, 240, 180)), kInk, kFine);
  // Four light bars at x 248, 262, 276 and 290, from y 170 to 230.
  for (int k = 0; k < 4; ++k)
    c.stroke(Poly{{248 + k * 14.0, 170}, {248 + k * 14.0, 230}}, 3, rgb(255, 230, 120), false);
  // The counter and its stools.
  c.shape(Poly{{0, 200}, {240, 200}, {240, 266}, {0, 266}},
          linear({0, 200}, rgb(120, 60, 40), {0, 266}, rgb(60, 26, 20)), kInk, kLine);
  // The counter top is 246 wide, 6 beyond the front's right edge at 240, and is drawn after the
  // front so it covers the front's top edge.
  c.shape(rect(0, 192, 246, 12), solid(rgb(170, 100, 60)), kInk, kLine);
  // Stools at x 30, 90, 150 and 210: a seat at y 266 and a post from 272 down to 300.
  for (int k = 0; k < 4; ++k) {
    const double x = 30 + k * 60;
    c.shape(ellipse({x, 266}, 20, 7), solid(rgb(200, 40, 50)), kInk, kLine);
    c.shape(rect(x - 3, 272, 6, 28), solid(rgb(200, 200, 210)), kInk, kFine);
  }
  // A glass from y 178 to 194 stands on the counter top, which begins at 192.
  c.shape(rect(90, 178, 12, 16), solid(rgb(250, 220, 120)), kInk, kFine);
  c.fill(rect(92, 178, 8, 4), solid(rgb(255, 255, 240)));
}

void clinic(Canvas& c) {
  const Room r = room(50, 30, 250, 190);
  c.fill(r.ceiling, solid(rgb(200, 210, 206)));
  for (const Poly* wall : {&r.left, &r.right}) c.fill(*wall, solid(rgb(190, 214, 206)));
  c.fill(r.back, solid(rgb(220, 236, 230)));
  // Tile joints every 12 units across the back wall (x 50 to 250, y 30 to 190), clipped to it.
  c.pushClip(r.back);
  for (double y = 30; y < 190; y += 12)
    c.stroke(Poly{{50, y}, {250, y}}, 0.8, rgb(180, 200, 196), false);
  for (double x = 50; x < 250; x += 12)
    c.stroke(Poly{{x, 30}, {x, 190}}, 0.8, rgb(180, 200, 196), false);
  c.popClip();
  c.fill(r.floor, linear({0, 190}, rgb(150, 160, 156), {0, 300}, rgb(200, 210, 206)));
  for (const Poly* p : {&r.back, &r.left, &r.right, &r.ceiling, &r.floor})
    c.stroke(*p, 1.4, kInk, true);
  // The eye chart and a cross on the wall.
  c.shape(rect(70, 50, 40, 60), solid(rgb(250, 250, 246)), kInk, kFine);
  for (int row = 0; row < 5; ++row) {
    // Row r has r + 1 squares of 0.8 s, where s = 10 - 1.6 r, stepped 1.2 s apart and centred near
    // x 90; row 4 gives five squares of 2.88 starting at x 79.2, inside the chart's 70 to 110.
    const double s = 10 - row * 1.6;
    for (int k = 0; k <= row; ++k) {
      c.fill(rect(90 - (row + 1) * s * 0.6 + k * s * 1.2, 56 + row * 11.0, s * 0.8, s * 0.8),
             solid(rgb(30, 30, 30)));
    }
  }
  // Two bars in one colour make a cross centred at (150, 66); their overlap does not show.
  c.fill(rect(142, 44, 16, 44), solid(rgb(220, 40, 40)));
  c.fill(rect(128, 58, 44, 16), solid(rgb(220, 40, 40)));
  // The medicine cabinet with its bottles.
  c.shape(rect(184, 50, 56, 90),
          linear({184, 50}, rgb(250, 250, 250), {240, 140}, rgb(190, 196, 200)), kInk, kLine);
  // Shelf lines at y 78, 106 and 134; each shelf's four 16-tall bottles at x 190, 202, 214 and 226
  // end on its line (62 + 28 row + 16). Each bottle takes one of two tints, chosen by hash(510,
  // row, k) < 0.5.
  for (int row = 0; row < 3; ++row) {
    c.stroke(Poly{{186, 78 + row * 28.0}, {238, 78 + row * 28.0}}, 1.5, rgb(150, 156, 160), false);
    for (int k = 0; k < 4; ++k) {
      const Rgb tint = hash(510, row, k) < 0.5 ? rgb(150, 90, 40) : rgb(80, 140, 200);
      c.shape(rect(190 + k * 12.0, 62 + row * 28.0, 8, 16), solid(tint), kInk, kFine);
    }
  }
  // The examination bed behind a half-drawn curtain.
  c.shape(Poly{{40, 206}, {170, 206}, {190, 226}, {20, 226}}, solid(rgb(250, 250, 250)), kInk,
          kLine);
  // The frame sits under the mattress; the legs are at x 30 and 176.
  c.shape(rect(20, 226, 170, 12), solid(rgb(130, 170, 160)), kInk, kLine);
  for (const double x : {30.0, 176.0})
    c.shape(rect(x, 238, 6, 50), solid(rgb(180, 184, 190)), kInk, kFine);
  c.shape(ellipse({60, 204}, 20, 7), solid(rgb(240, 244, 246)), kInk, kFine);
  // A rail at y 20 with five panels from x 220 to 300, each widening by 2 at the bottom and
  // alternating two tints. Drawn last, they cover the right part of the cabinet.
  c.stroke(Poly{{0, 20}, {300, 20}}, 2, rgb(160, 160, 170), false);
  for (int k = 0; k < 5; ++k) {
    const double x = 220 + k * 16;
    c.shape(Poly{{x, 20}, {x + 16, 20}, {x + 18, 260}, {x + 2, 260}},
            solid(k % 2 ? rgb(150, 200, 190) : rgb(170, 220, 210)), kInk, kFine);
  }
}

void fortressGate(Canvas& c) {
  backdrop(c, linear({150, 0}, rgb(10, 10, 24), {150, 200}, rgb(40, 40, 60)));
  stars(c, 0, 0, 300, 100, 30, 520, rgb(220, 220, 255));
  // Searchlights sweep the sky from the towers.
  beam(c, {40, 100}, {140, 0}, 6, 60, rgb(250, 250, 220), rgb(30, 30, 50));
  beam(c, {260, 96}, {200, 0}, 6, 50, rgb(250, 250, 220), rgb(30, 30, 50));
  // Concrete walls topped with wire, the towers, and the steel gate.
  c.shape(rect(0, 120, 300, 180), linear({0, 120}, rgb(130, 130, 130), {0, 300}, rgb(70, 70, 74)),
          kInk, kLine);
  // Vertical joints every 30 units, kept to the wall by the clip.
  c.pushClip(rect(0, 120, 300, 180));
  for (double x = 0; x < 300; x += 30)
    c.stroke(Poly{{x, 120}, {x, 300}}, 1, rgb(90, 90, 94), false);
  c.popClip();
  // Thirty coils of radius 5 every 10 units, from x 5 to 295 at y 114, so neighbours just touch.
  for (int k = 0; k < 30; ++k)
    c.stroke(circle({5 + k * 10.0, 114}, 5), 1.1, rgb(180, 180, 190), true);
  for (double dir : {-1.0, 1.0}) {
    // dir picks the left tower at x 14 or the right one at 236: 50 wide from y 100 down, a 62-wide
    // cap at 86 and a lit window.
    const double x = dir < 0 ? 14 : 236;
    c.shape(rect(x, 100, 50, 200), linear({x, 0}, rgb(150, 150, 150), {x + 50, 0}, rgb(80, 80, 84)),
            kInk, kLine);
    c.shape(rect(x - 6, 86, 62, 18), solid(rgb(60, 60, 66)), kInk, kLine);
    c.shape(rect(x + 12, 96, 26, 8), solid(rgb(255, 240, 170)), kInk, kFine);
  }
  c.shape(rect(80, 140, 140, 160),
          linear({80, 140}, rgb(110, 116, 126), {220, 300}, rgb(50, 54, 62)), kInk, kLine);
  // Ribs every 14 units across the gate from x 80 to 220; the thick line at 150 splits the two
  // leaves.
  for (double x = 80; x < 220; x += 14)
    c.stroke(Poly{{x, 142}, {x, 300}}, 1.4, rgb(70, 74, 84), false);
  c.stroke(Poly{{150, 140}, {150, 300}}, 3, kInk, false);
  // Warning stripes along the top of the gate.
  c.pushClip(rect(80, 140, 140, 16));
  for (int k = 0; k < 12; ++k) {
    const double x = 80 + k * 14;
    c.fill(Poly{{x, 156}, {x + 7, 140}, {x + 14, 140}, {x + 7, 156}}, solid(rgb(240, 200, 40)));
  }
  c.popClip();
  // A red plate from x 136 to 164 and y 200 to 222, with the two white strokes crossing at its
  // centre (150, 211).
  c.shape(rect(136, 200, 28, 22), solid(rgb(180, 30, 30)), kInk, kFine);
  c.stroke(Poly{{142, 206}, {158, 216}}, 2.5, rgb(250, 250, 250), false);
  c.stroke(Poly{{158, 206}, {142, 216}}, 2.5, rgb(250, 250, 250), false);
}

void townStreet(Canvas& c) {
  backdrop(c, linear({150, 0}, rgb(20, 14, 40), {150, 150}, rgb(60, 30, 70)));
  // Buildings down both sides towards the vanishing point.
  building(c, {{0, 0}, {130, 90}, {130, 150}, {0, 240}}, rgb(70, 60, 70), 530, 130);
  building(c, {{300, 0}, {170, 90}, {170, 150}, {300, 240}}, rgb(60, 56, 76), 531, 170);
  // The road widens from the 40-wide gap at y 150 to the full width at the bottom.
  c.fill(Poly{{130, 150}, {170, 150}, {300, 240}, {300, 300}, {0, 300}, {0, 240}},
         linear({150, 150}, rgb(40, 36, 50), {150, 300}, rgb(70, 66, 80)));
  // Wet asphalt: the road's centre line and the neon's reflections.
  for (int k = 0; k < 5; ++k) {
    // Dash k covers t from k/5 to k/5 + 0.1 of the way from y 150 to 300, with a half width of 1 +
    // 4t, so dashes widen toward the viewer and the gaps equal the dashes: k = 2 runs from y 210
    // to 225 with half widths 2.6 to 3.0.
    const double t0 = k / 5.0, t1 = t0 + 0.1;
    c.fill(Poly{{150 - 1 - 4 * t0, 150 + 150 * t0},
                {150 + 1 + 4 * t0, 150 + 150 * t0},
                {150 + 1 + 4 * t1, 150 + 150 * t1},
                {150 - 1 - 4 * t1, 150 + 150 * t1}},
           solid(rgb(230, 220, 160)));
  }
  // Pink under the left sign and cyan under the right match the two tubes' colours.
  c.fill(ellipse({60, 272}, 20, 5), solid(rgb(200, 60, 140)));
  c.fill(ellipse({240, 266}, 18, 4), solid(rgb(80, 200, 230)));
  // Neon signs and street lamps.
  neonTube(c, {{20, 90}, {60, 112}, {60, 150}, {20, 130}}, rgb(255, 60, 160), true);
  neonTube(c, {{240, 110}, {280, 86}, {280, 124}, {240, 148}}, rgb(80, 220, 255), true);
  scribble(c, {28, 120}, 26, 6, 532, rgb(255, 200, 240), 2);
  // Lamps at x 70 and 230; each pole's arm bends 14 toward the street's centre (x - dir * 14), and
  // the globe hangs at x - dir * 16.
  for (double dir : {-1.0, 1.0}) {
    const double x = 150 + dir * 80;
    c.stroke(Poly{{x, 280}, {x, 120}, {x - dir * 14, 116}}, 3, kInk, false);
    c.fill(circle({x - dir * 16, 120}, 6),
           radial({x - dir * 16, 120}, 6, rgb(255, 255, 230), rgb(250, 200, 100)));
  }
  // A figure in a hat at the corner.
  FigureLook look;
  look.coat = rgb(40, 40, 50);
  look.legs = rgb(30, 30, 36);
  look.helmet = false;
  look.fromBehind = true;
  figure(c, {196, 196}, 46, look);
  // The brim and crown are drawn after the figure, so they paint over it at (196, 153 to 156).
  c.fill(ellipse({196, 156}, 9, 2.5), solid(rgb(30, 30, 36)));
  c.fill(ellipse({196, 153}, 5, 4), solid(rgb(30, 30, 36)));
}

}  // namespace art::story
