/*
 * Draws the props of street, yard and sewer scenes, each function painting one prop at fixed spots
 * in the hero's own cell, between z 1.1 and 1.47. They build on field_solids: boxes with
 * face-decor lambdas for cabinets and panels, lathe bodies for barrels, posts and bottles, and
 * standing or upright pens for flat parts such as a car seen side on. Within each function the
 * farther or lower parts go first so nearer ones drawn later cover them. The local helpers outline
 * a line, light a lamp or draw a wheel; scattered details take their places from hash01 with fixed
 * arguments.
 */
#include "field_street.h"

#include <cmath>
#include <numbers>
#include <tuple>

namespace art {
namespace {

constexpr double kInk = 1.8;
constexpr double kPi = std::numbers::pi;

// The ink stroke is 2.6 wider and goes first, so the coloured line on top keeps a 1.3 outline on
// each side.
void pole(Canvas& c, Vec3 a, Vec3 b, double width, Rgb colour) {
  const Poly line{project(a), project(b)};
  c.stroke(line, width + 2.6, kFieldInk, false);
  c.stroke(line, width, colour, false);
}

// Three layers from outside in: a dim disc at 2.2 r, a brighter one at 1.5 r, then the core
// shading from near white at p out to the full colour at r.
void halo(Canvas& c, Pt p, double r, Rgb colour) {
  c.fill(circle(p, r * 2.2), solid(shade(colour, 0.35)));
  c.fill(circle(p, r * 1.5), solid(shade(colour, 0.6)));
  c.fill(circle(p, r), radial(p, r, mix(colour, 0xFFFFFF, 0.8), colour));
}

void wheel(Pen& pen, Pt c, double r) {
  pen.shape(circle(c, r), rgb(30, 30, 32), kFieldInk, kInk);
  pen.shape(circle(c, r * 0.5), rgb(170, 170, 176), kFieldInk, 1.2);
  pen.fill(circle(c, r * 0.15), rgb(60, 60, 64));
}

}  // namespace

void drawBarrel(Canvas& c, double x, double z, Rgb colour, bool open) {
  // Profile in design units: radius 20 at the foot, bulging to 24.5 at 28 and back to 20 at 56, so
  // the top is 0.56 above the floor at y 0.44.
  drawLathe(c, {x, 1, z}, {{20, 0}, {24, 18}, {24.5, 28}, {24, 38}, {20, 56}},
            {colour, shade(colour, 1.1), open});
  // The hoop plane sits 0.245 in front of the axis, the widest radius, so the hoops lie on the
  // barrel's near face, 8 and 48 units above the floor.
  Pen pen = standing(c, x, z - 0.245);
  for (double b : {-8.0, -48.0}) pen.stroke(Poly{{-22.5, b}, {22.5, b}}, 3, shade(colour, 0.55));
}

void drawFireBarrel(Canvas& c, Rgb rust) {
  drawBarrel(c, 0, 1.3, rust, true);
  drawFire(c, project({0, 0.42, 1.3}), 58, 0.05);
  for (int i = 0; i < 7; ++i) {
    // Seven sparks over x from -0.2 to 0.2 and y from 0.1 up to -0.4, over the flames at the rim.
    const Pt p = project({-0.2 + 0.4 * hash01(i, 1), 0.1 - 0.5 * hash01(i, 2), 1.3});
    c.fill(circle(p, 1.6), solid(rgb(255, 200, 80)));
  }
}

void drawDumpster(Canvas& c, Rgb paint) {
  const Box body{{-0.56, 0.4, 1.2}, {0.56, 0.94, 1.46}};
  // Castors 6 units tall reach from the floor to y 0.94, the body's underside.
  for (double x : {-0.48, 0.48}) drawLathe(c, {x, 1, 1.24}, {{5, 0}, {5, 6}}, {rgb(40, 40, 44)});
  // The bags are drawn before the body and lid so those cover whatever part of them they overlap.
  Pen bags(c, upright(0, 0.4, 1.3));
  for (double x : {-24.0, 6.0, 30.0})
    bags.shape(ellipse({x, -6}, 16, 10), rgb(36, 36, 42), kFieldInk, kInk);
  drawBox(c, body, paint, [&](Pen& pen, Side side, double w, double h) {
    if (side != Side::Front) return;
    // Vertical ribs every sixth of the width, then a light band at 30% of the height and five rust
    // spots.
    for (double a = w / 6; a < w; a += w / 6)
      pen.stroke(Poly{{a, 4}, {a, h - 4}}, 2.2, shade(paint, 0.7));
    pen.fill(rect(6, h * 0.3, w - 12, 3), shade(paint, 1.2));
    for (int i = 0; i < 5; ++i)
      pen.fill(ellipse({w * hash01(i, 3), h * hash01(i, 4)}, 5, 3), rgb(120, 70, 40));
  });
  // The lid covers the front half of the top, reaching a little wider and nearer than the body so
  // it overhangs it.
  drawBox(c, {{-0.58, 0.36, 1.19}, {0.58, 0.4, 1.3}}, shade(paint, 0.85));
}

void drawVending(Canvas& c, Rgb body, Rgb glow) {
  // The box reaches above the eye and straddles x = 0, so only its front is drawn: a glass window
  // over the left two thirds, buttons and a coin slot to its right, a delivery flap below.
  drawBox(c, {{-0.36, -0.62, 1.28}, {0.36, 1, 1.46}}, body,
          [&](Pen& pen, Side side, double w, double h) {
            if (side != Side::Front) return;
            pen.fill(rect(6, 8, w * 0.66, h * 0.62),
                     linear({0, 8}, mix(glow, 0xFFFFFF, 0.7), {0, h * 0.62}, glow));
            const Rgb cans[] = {rgb(220, 30, 40), rgb(40, 120, 220), rgb(250, 200, 30),
                                rgb(60, 180, 80)};
            for (int row = 0; row < 5; ++row) {
              for (int col = 0; col < 5; ++col) {
                // Cans 6 by 12 on an 8.6 by 18 grid; (row + col) % 4 shifts the colour one step
                // per row, giving diagonal bands.
                pen.shape(rect(10 + col * 8.6, 14 + row * 18, 6, 12), cans[(row + col) % 4],
                          kFieldInk, 0.6);
              }
              // Each shelf is one unit under the bottoms of its row of cans, at 26 + 18 row.
              pen.stroke(Poly{{6, 27.0 + row * 18}, {6 + w * 0.66, 27.0 + row * 18}}, 1.2,
                         shade(body, 0.6));
            }
            pen.stroke(rect(6, 8, w * 0.66, h * 0.62), 1.4, kFieldInk, true);
            for (int k = 0; k < 6; ++k)
              pen.shape(rect(w * 0.8, 14 + k * 8, 6, 5), rgb(230, 230, 230), kFieldInk, 0.6);
            pen.shape(rect(w * 0.78, h * 0.5, 8, 14), rgb(40, 40, 44), kFieldInk, 0.8);
            pen.shape(rect(10, h * 0.76, w * 0.6, 14), rgb(20, 20, 24), kFieldInk, 1);
          });
}

void drawSlotMachine(Canvas& c, Rgb body) {
  drawBox(
      c, {{-0.3, -0.3, 1.28}, {0.3, 1, 1.44}}, body, [&](Pen& pen, Side side, double w, double h) {
        if (side != Side::Front) return;
        pen.fill(rect(4, 4, w - 8, 22),
                 linear({0, 4}, rgb(255, 230, 120), {0, 26}, rgb(230, 120, 20)));
        for (double a = 10; a < w - 6; a += 9) pen.fill(circle({a, 15}, 2.4), rgb(255, 255, 220));
        for (int k = 0; k < 3; ++k) {
          // The three reels share the width less 16 of margin, each 3 narrower than its share; mid
          // is the reel's centre, 51 being the middle of its 36 to 66 span.
          const double a = 8 + k * (w - 16) / 3;
          pen.shape(rect(a, 36, (w - 16) / 3 - 3, 30), rgb(250, 248, 240), kFieldInk, 1);
          const Pt mid{a + ((w - 16) / 3 - 3) / 2, 51};
          if (k == 1) {
            pen.stroke(Poly{{mid.x - 5, mid.y - 7}, {mid.x + 5, mid.y - 7}, {mid.x - 2, mid.y + 8}},
                       3, rgb(220, 30, 30));
          } else {
            pen.fill(circle({mid.x - 3, mid.y + 3}, 4), rgb(220, 30, 40));
            pen.fill(circle({mid.x + 4, mid.y + 4}, 4), rgb(220, 30, 40));
            pen.stroke(Poly{{mid.x - 3, mid.y}, {mid.x + 2, mid.y - 9}, {mid.x + 4, mid.y}}, 1.4,
                       rgb(40, 140, 40));
          }
        }
        pen.shape(rect(10, h * 0.62, w - 20, 12), shade(body, 0.6), kFieldInk, 1);
        pen.shape(rect(w * 0.3, h - 24, w * 0.4, 10), rgb(30, 30, 30), kFieldInk, 1);
      });
  // The lever rises from the cabinet's right side; its knob is shaded from a point up and left of
  // its centre for a highlight.
  pole(c, {0.32, 0.4, 1.34}, {0.38, -0.05, 1.34}, 3, rgb(200, 200, 210));
  c.fill(circle(project({0.38, -0.08, 1.34}), 7),
         radial(project({0.36, -0.1, 1.34}), 8, rgb(255, 140, 140), rgb(200, 20, 20)));
  c.stroke(circle(project({0.38, -0.08, 1.34}), 7), 1.4, kFieldInk, true);
}

void drawCar(Canvas& c, Rgb paint) {
  // Side view on one plane at z 1.38, the feet line at the floor; the body is one ten-point
  // outline shaded lighter toward the roof.
  Pen pen = standing(c, 0, 1.38);
  const Poly body{{-120, -14}, {-122, -40}, {-110, -54}, {-60, -58}, {-40, -92},
                  {36, -94},   {64, -60},   {112, -54},  {124, -40}, {122, -14}};
  pen.shape(body, linear({0, -94}, shade(paint, 1.25), {0, -14}, shade(paint, 0.65)), kFieldInk, 2);
  // Two windows split at x -2 by the pillar line drawn next, each darkening toward its lower
  // right.
  pen.fill(Poly{{-34, -86}, {-4, -86}, {-4, -60}, {-52, -60}},
           linear({-50, -86}, rgb(170, 200, 220), {0, -60}, rgb(60, 80, 100)));
  pen.fill(Poly{{2, -86}, {32, -86}, {54, -60}, {2, -60}},
           linear({2, -86}, rgb(170, 200, 220), {50, -60}, rgb(60, 80, 100)));
  pen.stroke(Poly{{-120, -36}, {124, -36}}, 2, mix(paint, 0xFFFFFF, 0.5));
  pen.stroke(Poly{{-2, -58}, {-2, -18}}, 1.2, shade(paint, 0.5));
  for (int i = 0; i < 6; ++i)
    pen.fill(ellipse({-100 + 200 * hash01(i, 2), -50 + 30 * hash01(i, 3)}, 5, 3), rgb(130, 70, 40));
  pen.shape(rect(-126, -26, 14, 8), rgb(200, 200, 210), kFieldInk, 1);
  pen.shape(rect(114, -30, 12, 8), rgb(255, 220, 150), kFieldInk, 1);
  for (double x : {-74.0, 74.0}) wheel(pen, {x, -20}, 22);
  pen.fill(rect(52, -6, 44, 6), rgb(30, 30, 32));
}

void drawMotorbike(Canvas& c, Rgb paint) {
  Pen pen = standing(c, 0, 1.32);
  // Wheels of radius 24 at -46 and 48; the frame is stroked twice, ink 5 wide then metal 3, for an
  // outline, and the fork runs from the front axle up to the bar.
  for (double x : {-46.0, 48.0}) wheel(pen, {x, -24}, 24);
  pen.stroke(Poly{{-46, -24}, {-10, -40}, {30, -44}, {48, -24}}, 5, kFieldInk);
  pen.stroke(Poly{{-46, -24}, {-10, -40}, {30, -44}, {48, -24}}, 3, rgb(180, 180, 190));
  pen.stroke(Poly{{48, -24}, {36, -70}, {28, -82}}, 4, rgb(180, 180, 190));
  pen.shape(Poly{{-14, -50}, {-6, -64}, {26, -66}, {30, -50}},
            linear({0, -66}, shade(paint, 1.3), {0, -50}, shade(paint, 0.7)), kFieldInk, kInk);
  pen.shape(Poly{{-44, -52}, {-14, -56}, {-12, -48}, {-44, -46}}, rgb(40, 30, 26), kFieldInk, 1.4);
  pen.shape(circle({40, -64}, 7), rgb(255, 240, 180), kFieldInk, 1.4);
  pen.stroke(Poly{{22, -84}, {34, -80}}, 3, kFieldInk);
  pen.shape(rect(-10, -40, 24, 14), rgb(90, 90, 96), kFieldInk, 1.2);
}

void drawCounter(Canvas& c, Rgb wood) {
  const Rgb bottles[] = {rgb(60, 130, 60), rgb(140, 60, 30), rgb(200, 200, 220), rgb(90, 40, 90),
                         rgb(160, 120, 30)};
  // Seven bottles spread evenly from x -0.7 to 0.7 (steps of 1.4 / 6), cycling through the five
  // colours, stand on y 0.44, the top of the slab drawn after them.
  for (int i = 0; i < 7; ++i) {
    const double x = -0.7 + 1.4 * i / 6;
    drawLathe(c, {x, 0.44, 1.42}, {{4, 0}, {4, 12}, {1.5, 16}, {1.5, 22}}, {bottles[i % 5]});
  }
  drawBox(c, {{-0.94, 0.48, 1.3}, {0.94, 1, 1.44}}, wood,
          [&](Pen& pen, Side side, double w, double h) {
            if (side != Side::Front) return;
            for (double a = 0; a < w; a += 24)
              pen.shape(rect(a + 4, 8, 16, h - 16), shade(wood, 0.85), kFieldInk, 0.8);
            pen.fill(rect(0, h - 6, w, 6), rgb(200, 170, 80));
          });
  // The slab is wider and deeper than the body on every side, so it overhangs it.
  drawBox(c, {{-0.98, 0.44, 1.27}, {0.98, 0.48, 1.46}}, shade(wood, 1.2));
  // Two stools at z 1.2, nearer than the counter and drawn last: a leg down to the floor and a
  // seat 5 units thick at y 0.62.
  for (double x : {-0.5, 0.5}) {
    pole(c, {x, 0.62, 1.2}, {x, 1, 1.2}, 3, rgb(180, 180, 190));
    drawLathe(c, {x, 0.62, 1.2}, {{12, 0}, {12, 5}}, {rgb(160, 30, 30)});
  }
}

void drawTable(Canvas& c, Rgb wood) {
  // A bench on each side at x ±0.46: a seat at y 0.64 to 0.7, a back along its far edge, and two
  // legs to the floor.
  for (int s : {-1, 1}) {
    const double x = s * 0.46;
    drawBox(c, {{x - 0.12, 0.64, 1.34}, {x + 0.12, 0.7, 1.46}}, wood);
    drawBox(c, {{x - 0.12, 0.2, 1.42}, {x + 0.12, 0.64, 1.46}}, shade(wood, 0.9));
    for (double dx : {-0.1, 0.1})
      pole(c, {x + dx, 0.7, 1.36}, {x + dx, 1, 1.36}, 2.5, shade(wood, 0.7));
  }
  // A 16-wide foot, a 4-wide stem and a 34-radius top from 36 to 40 above the floor, so the
  // tabletop is at y 0.6, where the bottle and the open cup stand.
  drawLathe(c, {0, 1, 1.34}, {{16, 0}, {4, 3}, {4, 34}, {34, 36}, {34, 40}}, {wood});
  drawLathe(c, {-0.1, 0.6, 1.3}, {{4, 0}, {4, 14}, {1.5, 18}, {1.5, 24}}, {rgb(80, 50, 20)});
  drawLathe(c, {0.12, 0.6, 1.3}, {{3, 0}, {4, 7}}, {rgb(220, 230, 240), rgb(200, 140, 40), true});
}

void drawSafe(Canvas& c, Rgb metal) {
  drawBox(c, {{-0.32, 0.3, 1.2}, {0.32, 1, 1.44}}, metal,
          [&](Pen& pen, Side side, double w, double h) {
            if (side != Side::Front) return;
            pen.stroke(rect(5, 5, w - 10, h - 10), 1.6, shade(metal, 0.6), true);
            // The dial is 45% across and down, its highlight offset up and left; twelve ticks
            // follow, one every pi/6, from radius 8 to 10.5.
            const Pt dial{w * 0.45, h * 0.45};
            pen.shape(circle(dial, 11),
                      radial({dial.x - 3, dial.y - 3}, 14, shade(metal, 1.5), shade(metal, 0.7)),
                      kFieldInk, 1.4);
            for (int k = 0; k < 12; ++k) {
              const double t = kPi / 6 * k;
              pen.stroke(Poly{{dial.x + 8 * std::cos(t), dial.y + 8 * std::sin(t)},
                              {dial.x + 10.5 * std::cos(t), dial.y + 10.5 * std::sin(t)}},
                         0.8, kFieldInk);
            }
            pen.stroke(Poly{{w * 0.75, h * 0.4}, {w * 0.75, h * 0.6}}, 4, rgb(200, 190, 150));
            for (double b : {h * 0.2, h * 0.8})
              pen.shape(rect(1, b - 5, 5, 10), shade(metal, 0.5), kFieldInk, 0.8);
          });
}

void drawTires(Canvas& c) {
  const Rgb rubber = rgb(44, 44, 48);
  // Two stacks, four tyres at x -0.36 and three at 0.34; the nearer one (z 1.28) goes second so it
  // overlaps the other.
  for (const auto& [x, z, n] : {std::tuple{-0.36, 1.36, 4}, std::tuple{0.34, 1.28, 3}}) {
    for (int i = 0; i < n; ++i) {
      // Each tyre is 14 units tall and the next starts 0.14 higher, so they sit on one another;
      // drawn bottom first, each open top is mostly covered by the tyre above.
      drawLathe(c, {x, 1 - i * 0.14, z}, {{24, 0}, {28, 4}, {28, 10}, {24, 14}},
                {rubber, shade(rubber, 1.3), true});
    }
  }
}

void drawLampPost(Canvas& c, Rgb metal, Rgb light) {
  // The post tops out at 170 units, y -0.7; the arm at -0.68 runs from it to x 0, and the lamp
  // hangs just under the arm's end.
  drawLathe(c, {0.3, 1, 1.4}, {{10, 0}, {8, 10}, {4, 14}, {4, 170}}, {metal});
  pole(c, {0.3, -0.68, 1.4}, {0.0, -0.68, 1.4}, 4, metal);
  const Pt lamp = project({-0.04, -0.6, 1.4});
  halo(c, lamp, 10, light);
  // The shade is a trapezoid 8 to 16 view units above the lamp's centre, filled and then outlined
  // with the same four points.
  c.fill(Poly{{lamp.x - 14, lamp.y - 8},
              {lamp.x + 14, lamp.y - 8},
              {lamp.x + 8, lamp.y - 16},
              {lamp.x - 8, lamp.y - 16}},
         solid(shade(metal, 0.8)));
  c.stroke(Poly{{lamp.x - 14, lamp.y - 8},
                {lamp.x + 14, lamp.y - 8},
                {lamp.x + 8, lamp.y - 16},
                {lamp.x - 8, lamp.y - 16}},
           1.4, kFieldInk, true);
}

void drawPhoneBooth(Canvas& c, Rgb frame) {
  drawBox(
      c, {{-0.32, -0.84, 1.24}, {0.32, 1, 1.46}}, frame,
      [&](Pen& pen, Side side, double w, double h) {
        if (side != Side::Front) return;
        pen.fill(rect(4, 4, w - 8, 12), rgb(250, 250, 230));
        pen.fill(rect(6, 22, w - 12, h - 40),
                 linear({0, 22}, rgb(170, 200, 210), {w, h}, rgb(90, 120, 140)));
        pen.shape(rect(w * 0.55, 60, 14, 22), rgb(40, 40, 44), kFieldInk, 1);
        pen.stroke(Poly{{w * 0.55 + 2, 60}, {w * 0.5, 72}, {w * 0.55 + 2, 84}}, 3, rgb(30, 30, 34));
        // Crossbars step by a quarter of the pane's h - 40 height, splitting it into rows; the
        // mullion halves it.
        for (double b = 22; b < h - 18; b += (h - 40) / 4)
          pen.stroke(Poly{{6, b}, {w - 6, b}}, 2.4, frame);
        pen.stroke(Poly{{w / 2, 22}, {w / 2, h - 18}}, 2.4, frame);
        pen.stroke(Poly{{14, 30}, {26, 80}}, 2, rgb(230, 240, 250));
      });
}

void drawBillboard(Canvas& c, Rgb poster) {
  // Legs from the floor up to the panel's bottom at y 0.2, just behind it.
  for (double x : {-0.5, 0.5})
    drawBox(c, {{x - 0.04, 0.2, 1.42}, {x + 0.04, 1, 1.46}}, rgb(90, 80, 70));
  drawBox(c, {{-0.82, -0.62, 1.4}, {0.82, 0.2, 1.44}}, rgb(230, 226, 210),
          [&](Pen& pen, Side side, double w, double h) {
            if (side != Side::Front) return;
            pen.fill(rect(6, 6, w - 12, h - 12),
                     linear({0, 6}, shade(poster, 1.2), {0, h}, shade(poster, 0.7)));
            // A smiling mascot holding up a bottle.
            pen.shape(circle({w * 0.3, h * 0.5}, 22), rgb(250, 220, 180), kFieldInk, 1.4);
            pen.stroke(arc({w * 0.3, h * 0.5 + 2}, 11, 8, 0.3, kPi - 0.3), 2, kFieldInk);
            for (int s : {-1, 1}) pen.fill(circle({w * 0.3 + s * 7, h * 0.44}, 2.4), kFieldInk);
            pen.shape(Poly{{w * 0.62, h * 0.85},
                           {w * 0.62, h * 0.35},
                           {w * 0.65, h * 0.22},
                           {w * 0.69, h * 0.22},
                           {w * 0.72, h * 0.35},
                           {w * 0.72, h * 0.85}},
                      rgb(120, 60, 30), kFieldInk, 1.4);
            pen.fill(rect(w * 0.62, h * 0.5, w * 0.1, h * 0.15), rgb(250, 240, 200));
            for (int i = 0; i < 4; ++i)
              pen.fill(rect(w * 0.78, h * 0.25 + i * 12, w * 0.14, 5), rgb(250, 250, 240));
            // Five cracks from the poster's top edge at scattered x.
            for (int i = 0; i < 5; ++i)
              drawCrack(pen, {w * hash01(i, 1), 6}, 30, 1.6, 1.2, shade(poster, 0.5), i);
          });
}

void drawNeonSign(Canvas& c, Rgb neon) {
  // The near-black box lets the glow strokes stand out; the pole runs from its bottom to the
  // floor.
  pole(c, {0, 0.2, 1.42}, {0, 1, 1.42}, 5, rgb(70, 70, 76));
  drawBox(c, {{-0.6, -0.6, 1.38}, {0.6, 0.2, 1.42}}, rgb(28, 26, 34),
          [&](Pen& pen, Side side, double w, double h) {
            if (side != Side::Front) return;
            // A cocktail glass and a star, and the bar's name in looping neon.
            const Pt g{w * 0.22, h * 0.45};
            // The bowl is a closed triangle; the stem and foot are an open line hanging from its
            // point.
            drawGlow(pen, Poly{{g.x - 16, g.y - 18}, {g.x + 16, g.y - 18}, {g.x, g.y + 2}}, neon,
                     1.6, true);
            drawGlow(
                pen,
                Poly{{g.x, g.y + 2}, {g.x, g.y + 20}, {g.x - 9, g.y + 24}, {g.x + 9, g.y + 24}},
                neon, 1.6);
            Poly star;
            for (int k = 0; k < 10; ++k) {
              // Ten points alternating between radius 12 and 5, starting straight up, make a
              // five-pointed star.
              const double t = -kPi / 2 + kPi / 5 * k, r = k % 2 ? 5 : 12;
              star.push_back({w * 0.22 + 18 + r * std::cos(t), h * 0.2 + r * std::sin(t)});
            }
            drawGlow(pen, star, rgb(255, 230, 90), 1.2, true);
            Poly script;
            // The script is 41 points moving right over half the width while circling through 40
            // radians, about six loops.
            for (int i = 0; i <= 40; ++i) {
              const double t = i / 40.0;
              script.push_back({w * 0.42 + t * w * 0.5 + 5 * std::sin(t * 40),
                                h * 0.5 + 10 * std::cos(t * 40) * 0.8});
            }
            drawGlow(pen, script, rgb(90, 220, 255), 1.4);
          });
}

void drawFence(Canvas& c, Rgb wire) {
  const double z = 1.42;
  Pen pen(c, upright(0, 0, z));
  // Lines at 45 degrees each way every 10 units make the chain-link mesh; design y 100 is the
  // floor and -40 is 0.4 above the eye, where the top rail runs.
  for (double d = -140; d < 140; d += 10) {
    pen.stroke(Poly{{d, -40}, {d + 140, 100}}, 1.1, wire);
    pen.stroke(Poly{{d + 140, -40}, {d, 100}}, 1.1, wire);
  }
  pen.stroke(Poly{{-100, -40}, {100, -40}}, 3, shade(wire, 0.7));
  Poly barbs;
  for (double x = -100; x <= 100; x += 5)
    barbs.push_back({x, -46.0 - 4 * (static_cast<int>(x / 5) % 2)});
  pen.stroke(barbs, 1.2, shade(wire, 0.6));
  // Posts 146 tall reach a little above the rail and are drawn last, over the mesh.
  for (double x : {-0.92, 0.0, 0.92}) drawCylinder(c, {x, 1, z}, 3.5, 146, {shade(wire, 0.8)});
}

void drawHydrant(Canvas& c, Rgb paint) {
  const double z = 1.28;
  drawLathe(c, {0, 1, z}, {{18, 0}, {18, 5}, {13, 8}, {13, 42}, {16, 46}, {11, 54}, {4, 60}},
            {paint});
  // The nozzle plane is 0.14 in front of the axis, close to the barrel's front; nozzles jut out on
  // both sides 24 to 34 above the floor, with a cap between them.
  Pen pen = standing(c, 0, z - 0.14);
  for (int s : {-1, 1})
    pen.shape(rect(s > 0 ? 12 : -20, -34, 8, 10), shade(paint, 0.85), kFieldInk, 1.2);
  pen.shape(circle({0, -28}, 5), shade(paint, 0.8), kFieldInk, 1.2);
}

void drawValve(Canvas& c, Rgb pipe, Rgb wheel) {
  const double z = 1.36;
  // A pipe rises from the floor to y 0.2 and a horizontal one runs on a plane just behind; a short
  // upright stem 0.12 nearer than the axis, from y 0.22 up to 0.1, carries the wheel.
  drawCylinder(c, {0, 1, z}, 10, 80, {pipe});
  Pen across = standing(c, 0, z + 0.05);
  drawPipe(across, -120, 120, -90, 10, pipe, evenLight());
  drawCylinder(c, {0, 0.22, z - 0.12}, 4, 12, {shade(pipe, 0.8)});
  // The wheel plane is centred on the stem at y 0.16: a rim stroked twice for its outline, three
  // spokes through the centre making six arms, and a hub.
  Pen pen = standing(c, 0, z - 0.14, 0.16);
  pen.stroke(circle({0, 0}, 26), 7.5, kFieldInk, true);
  pen.stroke(circle({0, 0}, 26), 5, wheel, true);
  for (int k = 0; k < 3; ++k) {
    const double t = kPi / 3 * k + 0.3;
    pen.stroke(Poly{{-26 * std::cos(t), -26 * std::sin(t)}, {26 * std::cos(t), 26 * std::sin(t)}},
               4, shade(wheel, 0.8));
  }
  pen.shape(circle({0, 0}, 6), shade(wheel, 1.2), kFieldInk, 1.2);
}

void drawLadder(Canvas& c, Rgb metal) {
  const double z = 1.44;
  Pen ceiling(c, level(-1));
  // The hatch lies on the ceiling plane, design (0, 132) being z 1.32.
  ceiling.shape(ellipse({0, 132}, 30, 12),
                radial({0, 132}, 30, rgb(200, 210, 240), rgb(60, 70, 90)), kFieldInk, 2);
  // Rails 200 tall span from the floor (y 1) to the ceiling (y -1); eleven rungs from -90 to 90
  // lie on a plane just in front of them.
  for (double x : {-0.2, 0.2}) drawCylinder(c, {x, 1, z}, 2.8, 200, {metal});
  Pen pen(c, upright(0, 0, z - 0.03));
  for (double y = -90; y <= 90; y += 18) {
    pen.stroke(Poly{{-19, y}, {19, y}}, 4, kFieldInk);
    pen.stroke(Poly{{-19, y}, {19, y}}, 2.4, shade(metal, 1.1));
  }
}

void drawOutflow(Canvas& c, Rgb concrete, Rgb water) {
  const double z = 1.47;
  // The mouth is on a wall plane at z 1.47 centred at y 0.3, so design y 70 on it is the floor.
  Pen wall(c, upright(0, 0.3, z));
  const Poly outer = circle({0, 0}, 46), inner = circle({0, 0}, 36);
  wall.fill(inner, radial({0, 0}, 36, rgb(6, 6, 8), rgb(40, 40, 44)));
  // The ring is one outline, the outer circle and then the inner one backwards, filled after the
  // dark mouth.
  Poly ring = outer;
  ring.insert(ring.end(), inner.rbegin(), inner.rend());
  wall.fill(ring, linear({-46, -46}, shade(concrete, 1.2), {46, 46}, shade(concrete, 0.6)));
  wall.stroke(outer, 2, kFieldInk, true);
  wall.stroke(inner, 1.6, kFieldInk, true);
  for (double x = -30; x <= 30; x += 10) wall.stroke(Poly{{x, -34}, {x, 34}}, 3, rgb(70, 60, 50));
  Pen floor(c, level(1));
  floor.fill(ellipse({0, 134}, 70, 14), shade(water, 0.8));
  // The stream falls from 24, inside the lower lip, down to the floor at 70, widening; its streaks
  // and the splash drops near 66 to 72 are lighter.
  wall.fill(Poly{{-30, 24}, {30, 24}, {36, 70}, {-36, 70}},
            linear({0, 24}, mix(water, 0xFFFFFF, 0.3), {0, 70}, water));
  for (double x : {-20.0, 0.0, 18.0})
    wall.stroke(Poly{{x, 26}, {x * 1.15, 68}}, 1.6, mix(water, 0xFFFFFF, 0.7));
  for (int i = 0; i < 8; ++i) {
    const Pt p{-40 + 80 * hash01(i, 1), 66 + 6 * hash01(i, 2)};
    wall.fill(circle(p, 2 + 2 * hash01(i, 3)), mix(water, 0xFFFFFF, 0.6));
  }
}

void drawHangingLantern(Canvas& c, Rgb metal, Rgb light) {
  const double z = 1.3;
  // The chain runs from the ceiling to y -0.42; the body rises 38 units from y -0.08 to -0.46, and
  // the halo, drawn first, sits behind its middle.
  pole(c, {0, -1, z}, {0, -0.42, z}, 1.6, shade(metal, 0.7));
  const Pt centre = project({0, -0.26, z});
  halo(c, centre, 12, light);
  drawLathe(c, {0, -0.08, z}, {{12, 0}, {12, 3}, {9, 5}, {9, 28}, {14, 31}, {4, 38}}, {metal});
  // The window's plane is 0.09 in front of the axis, the body's radius; it spans 6 to 26 above the
  // base, crossed by two bars.
  Pen pen = standing(c, 0, z - 0.09, -0.08);
  pen.fill(rect(-7, -26, 14, 20), radial({0, -16}, 14, rgb(255, 250, 210), light));
  for (double x : {-3.0, 3.0}) pen.stroke(Poly{{x, -26}, {x, -6}}, 1.2, kFieldInk);
}

void drawPump(Canvas& c, Rgb body) {
  drawBox(c, {{-0.46, 0.3, 1.24}, {0.3, 1, 1.44}}, body,
          [&](Pen& pen, Side side, double w, double h) {
            if (side != Side::Front) return;
            for (double a = 8; a < w - 8; a += 12)
              pen.stroke(Poly{{a, 8}, {a, h - 8}}, 1.2, shade(body, 0.6));
            pen.shape(circle({w * 0.3, h * 0.3}, 9), rgb(240, 236, 220), kFieldInk, 1.2);
            pen.stroke(Poly{{w * 0.3, h * 0.3}, {w * 0.3 + 6, h * 0.3 - 4}}, 1.2, rgb(200, 20, 20));
          });
  // The flywheel is centred at x 0.44, past the cabinet's right edge at 0.3, and drawn after it so
  // it overlaps the front; six spokes, one every pi/3.
  Pen wheel = standing(c, 0.44, 1.3, 0.46);
  wheel.stroke(circle({0, 0}, 30), 6.5, kFieldInk, true);
  wheel.stroke(circle({0, 0}, 30), 4, shade(body, 0.8), true);
  for (int k = 0; k < 6; ++k) {
    const double t = kPi / 3 * k;
    wheel.stroke(Poly{{0, 0}, {30 * std::cos(t), 30 * std::sin(t)}}, 2.6, shade(body, 0.7));
  }
  wheel.shape(circle({0, 0}, 6), shade(body, 1.2), kFieldInk, 1.2);
  // A tank 60 tall stands on the cabinet's top at y 0.3.
  drawCylinder(c, {-0.3, 0.3, 1.34}, 8, 60, {rgb(150, 90, 50)});
}

void drawTarpCrates(Canvas& c, Rgb tarp) {
  drawCrate(c, -0.36, 1.36, 0.46, rgb(150, 110, 64));
  drawCrate(c, 0.22, 1.34, 0.5, rgb(140, 100, 58));
  drawCrate(c, -0.2, 1.32, 0.4, rgb(160, 118, 70), 0.5);
  // The tarp is one polygon on a plane at z 1.1, nearer than the crates, shaded from upper left to
  // lower right, with a rope across it.
  Pen pen = standing(c, 0, 1.1);
  pen.shape(
      Poly{{-30, -92}, {10, -96}, {62, -52}, {66, 0}, {40, -4}, {24, 0}, {4, -40}, {-20, -50}},
      linear({-30, -96}, shade(tarp, 1.2), {60, 0}, shade(tarp, 0.6)), kFieldInk, kInk);
  pen.stroke(Poly{{-4, -92}, {50, -10}}, 1.6, rgb(210, 190, 140));
}

void drawBoxesWithCat(Canvas& c) {
  const Rgb card = rgb(178, 140, 90);
  drawCrate(c, 0.3, 1.36, 0.36, shade(card, 0.9));
  drawCrate(c, -0.28, 1.34, 0.44, card);
  drawCrate(c, -0.22, 1.3, 0.3, shade(card, 1.08), 0.56);
  // The cat stands at the third crate's x and z with its feet at y 0.26.
  Pen pen = standing(c, -0.22, 1.3, 0.26);
  drawCat(pen, rgb(60, 56, 60));
}

void drawSludge(Canvas& c, Rgb sludge) {
  Pen pen = standing(c, 0, 1.32);
  Path mound(Pt{-90, 0});
  // Two cubic curves from -90 to 92 meet at the top, 62 up; the gradient's centre up and to the
  // left gives the highlight.
  mound.cubic({-80, -30}, {-40, -60}, {0, -62}).cubic({36, -64}, {80, -30}, {92, 0});
  pen.shape(mound.poly(), radial({-20, -50}, 100, mix(sludge, 0xFFFFFF, 0.25), shade(sludge, 0.45)),
            kFieldInk, kInk);
  for (int i = 0; i < 9; ++i) {
    const Pt p{-60 + 120 * hash01(i, 1), -8 - 40 * hash01(i, 2)};
    const double r = 3 + 5 * hash01(i, 3);
    pen.shape(circle(p, r), mix(sludge, 0xFFFFFF, 0.35), shade(sludge, 0.4), 0.8);
    // Each of the nine bubbles gets a bright dot offset up and left by 0.3 r.
    pen.fill(circle({p.x - r * 0.3, p.y - r * 0.3}, r * 0.3), mix(sludge, 0xFFFFFF, 0.8));
  }
  // An open pail widening upward; top 0 gives its rim the body colour, lightened.
  drawLathe(c, {0.3, 0.82, 1.3}, {{12, 0}, {14, 26}}, {rgb(120, 110, 100), 0, true});
}

}  // namespace art
