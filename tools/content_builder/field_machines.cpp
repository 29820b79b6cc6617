/*
 * Paints the machine props of the field pictures directly onto a Canvas. Each function builds one
 * prop from boxes, lathed shapes and flat pens placed in a shared 3D space, then adds details in
 * the pen's own units. Within a function, later calls paint over earlier ones, so the order of the
 * calls is part of the picture. One world unit is 100 pen units, which is why a height of 138
 * becomes 1.38 when a top cap is placed. The small helpers in the unnamed namespace supply the
 * screens, lamps and tints that several props share.
 */
#include "field_machines.h"

#include <cmath>
#include <numbers>

namespace art {
namespace {

// Outline width for the open capsule's door; the other outlines give their widths inline.
constexpr double kInk = 1.8;
constexpr double kPi = std::numbers::pi;

// Lines of text and a graph on a screen w x h, in the screen's colour.
void screenContent(Pen& pen, double w, double h, Rgb colour, int seed) {
  // The background runs from shade 0.45 at the top-left corner to 0.15 at (w, h), so the lines and
  // graph drawn after it stand out.
  pen.fill(rect(0, 0, w, h), linear({0, 0}, shade(colour, 0.45), {w, h}, shade(colour, 0.15)));
  // Text lines sit every 5.5 units from y = 6 and stay in the upper 55% of the screen. For h = 40
  // that gives y = 6, 11.5 and 17, since 22.5 is past 22. The first line is drawn at shade 1.3 as
  // a heading.
  for (int i = 0; 6 + i * 5.5 < h * 0.55; ++i) {
    // If hash01 returns 0..1, each line runs from 30% to 95% of the usable width w - 10.
    const double len = (w - 10) * (0.3 + 0.65 * hash01(seed, i));
    pen.stroke(Poly{{5, 6 + i * 5.5}, {5 + len, 6 + i * 5.5}}, 1.6,
               shade(colour, i == 0 ? 1.3 : 1.0));
  }
  // Eleven points spread evenly from x = 5 to w - 5, each raised above the baseline h - 6 by up to
  // 30% of the height. The third hash argument, 2, keeps these calls distinct from the line-length
  // ones.
  Poly graph;
  for (int i = 0; i <= 10; ++i)
    graph.push_back({5 + (w - 10) * i / 10, h - 6 - (h * 0.3) * hash01(seed, i, 2)});
  pen.stroke(graph, 1.4, mix(colour, 0xFFFFFF, 0.5));
}

// A dark halo 1.7 times the radius, then a bulb shaded from a whitened centre out to the full
// colour. It paints on the Canvas directly, so callers must pass points already in canvas
// coordinates.
void lamp(Canvas& c, Pt p, double r, Rgb colour) {
  c.fill(circle(p, r * 1.7), solid(shade(colour, 0.4)));
  c.fill(circle(p, r), radial(p, r, mix(colour, 0xFFFFFF, 0.7), colour));
}

// A halfway mix toward the tint; it colours a capsule's occupant as seen through the glass.
Rgb tinted(Rgb c, Rgb tint) { return mix(c, tint, 0.5); }

}  // namespace

void drawTerminal(Canvas& c, Rgb body, Rgb screen, bool broken) {
  // The monitor box spans y -0.05..0.52 and sits above the desk box at 0.52..1; y grows downward
  // to the floor at 1.
  drawBox(c, {{-0.32, -0.05, 1.36}, {0.32, 0.52, 1.4}}, shade(body, 0.9),
          [&](Pen& pen, Side side, double w, double h) {
            if (side != Side::Front) return;
            // The frame is inset 5 units on three sides and 7 at the bottom. The dark glass or the
            // screen content then fills the area 1 unit inside it, at (6, 6, w - 12, h - 14).
            pen.shape(rect(5, 5, w - 10, h - 12), kFieldInk, kFieldInk, 1);
            if (broken) {
              pen.fill(rect(6, 6, w - 12, h - 14), rgb(16, 18, 22));
              // Six cracks start from (0.4w, 0.4h) at angles i * 1.05 radians, so together they
              // span about 6.3 radians, close to a full turn.
              for (int i = 0; i < 6; ++i)
                drawCrack(pen, {w * 0.4, h * 0.4}, 30, i * 1.05, 1, rgb(150, 160, 170), i);
            } else {
              // The second pen is anchored at the box corner plus 0.06 in x and y, which is 6 pen
              // units at 0.01 world units each. That matches the dark rectangle's corner, so
              // screenContent can draw from its own (0, 0).
              Pen inner(pen.canvas(),
                        PlaneMap({-0.32 + 0.06, -0.05 + 0.06, 1.36}, {0.01, 0, 0}, {0, 0.01, 0}));
              screenContent(inner, w - 12, h - 14, screen, 3);
            }
          });
  drawBox(c, {{-0.4, 0.52, 1.18}, {0.4, 1, 1.4}}, body,
          [&](Pen& pen, Side side, double w, double h) {
            if (side == Side::Top) {
              for (int row = 0; row < 3; ++row) {
                // Keys are 5 units wide, every 7 units from 6 while a < w - 8, in rows 5.5 units
                // apart.
                for (double a = 6; a < w - 8; a += 7)
                  pen.shape(rect(a, 4 + row * 5.5, 5, 4), shade(body, 1.25), kFieldInk, 0.5);
              }
            }
            if (side == Side::Front) {
              pen.stroke(Poly{{4, 10}, {w - 4, 10}}, 1, shade(body, 0.6));
              for (double a = 10; a < w; a += 24)
                pen.shape(rect(a, 18, 16, h - 26), shade(body, 0.9), kFieldInk, 0.8);
            }
          });
  // Five short yellow strokes start at projected points on the monitor front. Each rises 8 units
  // and leans sideways by up to 4 either way, assuming hash01 returns 0..1.
  if (broken) {
    for (int i = 0; i < 5; ++i) {
      const Pt p = project({-0.1 + 0.2 * hash01(i, 9), 0.15 + 0.1 * hash01(i, 8), 1.34});
      c.stroke({p, {p.x + 8 * (hash01(i, 7) - 0.5), p.y - 8}}, 1.6, rgb(255, 240, 120), false);
    }
  }
}

void drawControlPanel(Canvas& c, Rgb body, Rgb lamps) {
  drawBox(c, {{-0.48, 0.46, 1.2}, {0.48, 1, 1.42}}, body,
          [&](Pen& pen, Side side, double w, double h) {
            if (side == Side::Top) {
              for (int row = 0; row < 3; ++row) {
                for (int col = 0; col < 9; ++col) {
                  // A lamp is lit when its hash is below 0.7. A lit lamp then takes the caller's
                  // colour or green, split by a second hash at 0.5. The others show a dark body
                  // shade.
                  const Rgb lit = hash01(row, col, 4) < 0.5 ? lamps : rgb(80, 220, 120);
                  pen.shape(circle({10 + col * 9.5, 5 + row * 6.5}, 2.4),
                            hash01(row, col) < 0.7 ? lit : shade(body, 0.6), kFieldInk, 0.6);
                }
              }
            }
            if (side == Side::Front) {
              for (double a = 8; a < w - 8; a += 30)
                pen.shape(rect(a, 10, 22, h - 20), shade(body, 0.85), kFieldInk, 0.8);
            }
          });
  // The lever is drawn after the box so it lies on top of it. A 7-wide dark stroke under a
  // 4.5-wide light one gives the shaft an outline, and the knob's highlight is offset 3 units up
  // and to the left.
  const Pt pivot = project({0.3, 0.46, 1.36});
  const Pt knob = project({0.36, 0.12, 1.34});
  c.stroke({pivot, knob}, 7, kFieldInk, false);
  c.stroke({pivot, knob}, 4.5, rgb(200, 200, 210), false);
  c.fill(circle(knob, 8),
         radial({knob.x - 3, knob.y - 3}, 10, rgb(255, 240, 120), rgb(200, 140, 20)));
  c.stroke(circle(knob, 8), 1.6, kFieldInk, true);
}

void drawCapsule(Canvas& c, Rgb frame, Rgb tint, const FigureLook* occupant, bool open) {
  // The height is in pen units. The top cap is placed at bottom - height / 100, that is 0.84 -
  // 1.38 = -0.54.
  const double z = 1.36, bottom = 0.84, height = 138;
  drawLathe(c, {0, 1, z}, {{32, 0}, {32, 16}}, {frame});
  drawLathe(c, {0, bottom, z}, {{27, 0}, {27, height}}, {open ? shade(tint, 0.35) : tint});
  // The occupant is painted after the interior and before the glass, so the streaks and bubbles
  // cover it. A copy of the look is tinted, and its height is set to 130 so the figure fits inside
  // the 138-unit glass.
  if (occupant) {
    FigureLook look = *occupant;
    for (Rgb* part : {&look.skin, &look.coat, &look.legs, &look.hair, &look.trim})
      *part = tinted(*part, tint);
    look.height = 130;
    Pen pen = standing(c, 0, z, bottom);
    drawPerson(pen, look, Pose::Standing);
  }
  // This pen sits 0.27 off the axis in z, the interior's radius of 27, so its strokes land on the
  // cylinder's surface.
  Pen glass = standing(c, 0, z - 0.27, bottom);
  if (open) {
    glass.shape(Poly{{27, 0}, {42, -6}, {44, -height + 6}, {27, -height}}, shade(tint, 1.2),
                kFieldInk, kInk);
  } else {
    // The highlight at x = -16 is 3 wide and the one at x = -10 is 1.4 wide. Five bubbles follow,
    // placed by hash01.
    for (double x : {-16.0, -10.0})
      glass.stroke(Poly{{x, -8}, {x, -height + 8}}, x < -12 ? 3 : 1.4, mix(tint, 0xFFFFFF, 0.7));
    for (int i = 0; i < 5; ++i) {
      glass.shape(circle({-10 + 24 * hash01(i, 3), -20 - (height - 40) * hash01(i, 4)},
                         2 + 2 * hash01(i, 5)),
                  mix(tint, 0xFFFFFF, 0.5), shade(tint, 0.6), 0.6);
    }
  }
  drawLathe(c, {0, bottom - height / 100, z}, {{31, 0}, {27, 12}, {11, 20}}, {frame});
  // The lamp is red when the capsule is open and green when it is closed.
  lamp(c, project({0, bottom - 0.06, z - 0.33}), 4, open ? rgb(255, 60, 40) : rgb(80, 255, 140));
}

void drawTank(Canvas& c, Rgb frame, Rgb liquid, bool specimen, bool broken) {
  const double z = 1.38, bottom = 0.82;
  drawLathe(c, {0, 1, z}, {{36, 0}, {36, 18}}, {frame});
  // The broken variant returns early. It draws a puddle, low remains, a jagged glass rim with a
  // dark inside, and shards, but no liquid column, bubbles or top cap.
  if (broken) {
    Pen floor(c, level(1));
    floor.fill(ellipse({0, 122}, 70, 16), shade(liquid, 0.7));
    drawLathe(c, {0, bottom, z}, {{30, 0}, {30, 40}}, {rgb(40, 50, 50), 0, true});
    Pen shard = standing(c, 0, z - 0.3, bottom);
    // The jagged outline is the remaining glass. The darker polygon after it stays 4 units inside
    // that outline's sides and shows the empty interior.
    shard.shape(Poly{{-30, 0},
                     {-30, -50},
                     {-24, -70},
                     {-16, -44},
                     {-6, -58},
                     {4, -42},
                     {14, -76},
                     {22, -48},
                     {30, -60},
                     {30, 0}},
                mix(liquid, 0xFFFFFF, 0.6), kFieldInk, 1.2);
    shard.fill(Poly{{-26, -6},
                    {26, -6},
                    {26, -40},
                    {20, -36},
                    {14, -60},
                    {6, -36},
                    {-6, -48},
                    {-16, -30},
                    {-22, -56},
                    {-26, -40}},
               rgb(30, 38, 40));
    for (int i = 0; i < 5; ++i) {
      Pen pieces(c, level(1));
      const Pt p{-60 + 120 * hash01(i, 2), 108 + 30 * hash01(i, 3)};
      pieces.shape(Poly{{p.x, p.y}, {p.x + 8, p.y + 1}, {p.x + 3, p.y + 4}},
                   mix(liquid, 0xFFFFFF, 0.6), kFieldInk, 0.6);
    }
    return;
  }
  // The liquid column is 150 units tall. The top cap below is placed at 0.82 - 1.5 = -0.68 to meet
  // it.
  drawLathe(c, {0, bottom, z}, {{30, 0}, {30, 150}}, {liquid});
  Pen inside = standing(c, 0, z, bottom);
  // The specimen is drawn before the bubbles and the glass streak, so both pass over it. Its
  // colour is mixed 45% toward the liquid.
  if (specimen) {
    // Something curled up, asleep in the fluid.
    const Rgb flesh = mix(rgb(120, 60, 90), liquid, 0.45);
    inside.shape(ellipse({0, -80}, 17, 28), flesh, shade(liquid, 0.3), 1.6);
    inside.shape(ellipse({-4, -116}, 13, 12), flesh, shade(liquid, 0.3), 1.6);
    // s mirrors each limb about x = 0, giving two arms and two legs.
    for (int s : {-1, 1}) {
      inside.stroke(Poly{{s * 14.0, -90}, {s * 28.0, -70}, {s * 18.0, -52}}, 5, shade(flesh, 0.8));
      inside.stroke(Poly{{s * 8.0, -54}, {s * 16.0, -34}, {s * 6.0, -24}}, 6, shade(flesh, 0.8));
    }
    inside.fill(ellipse({-8, -118}, 3, 2), mix(rgb(255, 240, 120), liquid, 0.3));
    inside.stroke(Poly{{0, -150}, {-4, -128}}, 2, shade(liquid, 0.4));
  }
  for (int i = 0; i < 9; ++i) {
    const Pt p{-22 + 44 * hash01(i, 6), -10 - 135 * hash01(i, 7)};
    inside.shape(circle(p, 1.5 + 2.5 * hash01(i, 8)), mix(liquid, 0xFFFFFF, 0.6),
                 shade(liquid, 0.6), 0.5);
  }
  Pen glass = standing(c, 0, z - 0.3, bottom);
  glass.stroke(Poly{{-17, -10}, {-17, -140}}, 3, mix(liquid, 0xFFFFFF, 0.6));
  drawLathe(c, {0, bottom - 1.5, z}, {{36, 0}, {30, 14}, {12, 22}}, {frame});
  drawCylinder(c, {0, -0.9, z}, 6, 12, {frame});
}

void drawRobot(Canvas& c, Rgb body, Rgb eye, bool slumped) {
  // A slumped robot uses z 1.4 instead of 1.3 and drops the torso and head by 0.48, so the same
  // boxes read as sitting on the floor.
  const double z = slumped ? 1.4 : 1.3, drop = slumped ? 0.48 : 0;
  if (slumped) {
    // Slumped legs are low boxes (y 0.86..1) stretched along z from 1.16 to 1.4. Standing legs are
    // tall boxes from y 0.4 down to the floor.
    for (int s : {-1, 1})
      drawBox(c, {{s * 0.14 - 0.08, 0.86, 1.16}, {s * 0.14 + 0.08, 1, 1.4}}, shade(body, 0.8));
  } else {
    for (int s : {-1, 1})
      drawBox(c, {{s * 0.14 - 0.08, 0.4, z - 0.06}, {s * 0.14 + 0.08, 1, z + 0.06}},
              shade(body, 0.8));
  }
  for (int s : {-1, 1}) {
    const double x = s * 0.32;
    // Hands hang at y 0.36 when standing and rest at 0.9 when slumped. A 14-wide dark stroke under
    // a 10-wide body stroke leaves a 2-unit outline.
    const Vec3 shoulder{x, -0.2 + drop, z},
        hand{s * (slumped ? 0.42 : 0.36), slumped ? 0.9 : 0.36, z - 0.06};
    c.stroke({project(shoulder), project(hand)}, 14, kFieldInk, false);
    c.stroke({project(shoulder), project(hand)}, 10, shade(body, 0.85), false);
    c.fill(circle(project(hand), 8), solid(shade(body, 0.7)));
    c.stroke(circle(project(hand), 8), 1.6, kFieldInk, true);
  }
  drawBox(c, {{-0.28, -0.28 + drop, z - 0.12}, {0.28, 0.42 + drop, z + 0.1}}, body,
          [&](Pen& pen, Side side, double w, double h) {
            if (side != Side::Front) return;
            pen.shape(rect(w * 0.25, h * 0.2, w * 0.5, h * 0.35), shade(body, 0.7), kFieldInk, 1);
            for (double y = h * 0.65; y < h - 4; y += 5)
              pen.stroke(Poly{{8, y}, {w - 8, y}}, 1.6, shade(body, 0.6));
            // The core light turns dark grey when the robot is slumped.
            pen.fill(circle({w * 0.5, h * 0.37}, 5), slumped ? rgb(50, 50, 56) : eye);
          });
  // tilt moves the head 0.08 right and 0.08 down together.
  const double tilt = slumped ? 0.08 : 0;
  drawBox(
      c,
      {{-0.16 + tilt, -0.56 + drop + tilt, z - 0.08}, {0.16 + tilt, -0.3 + drop + tilt, z + 0.08}},
      body, [&](Pen& pen, Side side, double w, double h) {
        if (side != Side::Front) return;
        pen.shape(rect(4, h * 0.35, w - 8, h * 0.28), rgb(20, 20, 26), kFieldInk, 0.8);
        if (!slumped) {
          pen.fill(rect(6, h * 0.42, w - 12, h * 0.14), eye);
          pen.fill(rect(6, h * 0.47, w - 12, h * 0.04), mix(eye, 0xFFFFFF, 0.7));
        }
      });
  if (!slumped) {
    // The antenna's points leave out drop, which is 0 in this branch.
    c.stroke({project({0.08, -0.56, z}), project({0.12, -0.74, z})}, 2, kFieldInk, false);
    lamp(c, project({0.12, -0.76, z}), 3, eye);
  }
}

void drawTurret(Canvas& c, Rgb body, Rgb eye) {
  const double z = 1.32;
  for (int k = 0; k < 3; ++k) {
    // The three legs are 120° apart, rotated by π/2 + 0.5. Each foot lands on the floor on an
    // ellipse 0.34 wide in x and 0.16 deep in z. For k = 0, t ≈ 2.07, which puts the foot near x
    // -0.16, z 1.46.
    const double t = kPi / 2 + 2 * kPi * k / 3 + 0.5;
    const Poly leg{project({0, 0.55, z}), project({0.34 * std::cos(t), 1, z + 0.16 * std::sin(t)})};
    c.stroke(leg, 7, kFieldInk, false);
    c.stroke(leg, 4.5, shade(body, 0.7), false);
  }
  drawBox(c, {{-0.26, 0.18, z - 0.14}, {0.26, 0.56, z + 0.12}}, body,
          [&](Pen& pen, Side side, double w, double h) {
            if (side != Side::Front) return;
            pen.stroke(Poly{{4, h * 0.75}, {w - 4, h * 0.75}}, 1.4, shade(body, 0.6));
            pen.fill(Poly{{w - 14, 6}, {w - 4, 6}, {w - 4, 14}}, rgb(230, 180, 30));
          });
  // The barrel is painted over the body at z - 0.16, just past the box face at z - 0.14. Its black
  // bore has radius 7.
  const Pt muzzle = project({-0.02, 0.36, z - 0.16});
  c.fill(circle(muzzle, 15),
         radial({muzzle.x - 4, muzzle.y - 4}, 18, shade(body, 1.3), shade(body, 0.6)));
  c.stroke(circle(muzzle, 15), 1.8, kFieldInk, true);
  c.fill(circle(muzzle, 7), solid(rgb(10, 10, 12)));
  lamp(c, project({0.17, 0.26, z - 0.15}), 4, eye);
}

void drawRack(Canvas& c, Rgb body, Rgb lights) {
  for (int s : {-1, 1}) {
    // Two cabinets with a 0.12 gap between them: s = -1 spans x -0.66..-0.06 and s = 1 spans
    // 0.06..0.66.
    const double x0 = s < 0 ? -0.66 : 0.06, x1 = s < 0 ? -0.06 : 0.66;
    drawBox(c, {{x0, -0.72, 1.3}, {x1, 1, 1.48}}, body,
            [&](Pen& pen, Side side, double w, double h) {
              if (side != Side::Front) return;
              for (int unit = 0; unit < 8; ++unit) {
                // Eight units share the front height minus 12. Each unit box is 3 units shorter
                // than its slot, which leaves the gaps.
                const double y = 6 + unit * (h - 12) / 8;
                pen.shape(rect(4, y, w - 8, (h - 12) / 8 - 3), shade(body, 0.8), kFieldInk, 0.8);
                for (int k = 0; k < 5; ++k) {
                  // An LED shows when its hash is below 0.7, and it turns amber when a separate
                  // hash is below 0.4. Passing s and s + 3 gives the two cabinets different hash
                  // inputs.
                  const Rgb lamp = hash01(unit, k, s + 3) < 0.4 ? rgb(255, 180, 40) : lights;
                  if (hash01(unit, k, s) < 0.7) pen.fill(rect(8 + k * 5, y + 5, 3, 3), lamp);
                }
                for (double a = w * 0.55; a < w - 8; a += 4)
                  pen.stroke(Poly{{a, y + 3}, {a, y + 13}}, 1, shade(body, 0.5));
              }
            });
  }
}

void drawGenerator(Canvas& c, Rgb body, Rgb glow) {
  const double z = 1.36;
  drawLathe(c, {0, 1, z}, {{36, 0}, {36, 20}, {32, 26}}, {shade(body, 0.8)});
  // The 150-unit body starting at y 0.74 ends at 0.74 - 1.5 = -0.76, where the top cap is placed.
  drawLathe(c, {0, 0.74, z}, {{30, 0}, {30, 150}}, {body});
  // The window pen sits 0.3 off the axis, the body's radius of 30.
  Pen pen = standing(c, 0, z - 0.3, 0.74);
  pen.fill(rect(-16, -130, 32, 110),
           linear({-16, 0}, shade(glow, 0.6), {16, 0}, mix(glow, 0xFFFFFF, 0.5)));
  // Bars run every 14 units from -122 to -38, making seven, since -24 fails the test y < -24.
  for (double y = -122; y < -24; y += 14)
    pen.stroke(Poly{{-16, y}, {16, y}}, 2.6, shade(body, 0.5));
  pen.stroke(rect(-16, -130, 32, 110), 1.6, kFieldInk, true);
  for (double y : {0.6, -0.1, -0.62})
    drawCylinder(c, {0, y, z}, 32, 5, {glow, 0, false, 1.6, false});
  drawLathe(c, {0, -0.76, z}, {{34, 0}, {24, 14}, {10, 24}}, {shade(body, 0.9)});
  for (int s : {-1, 1}) {
    const Poly pipe{project({s * 0.3, 0.2, z}), project({s * 0.7, 0.2, z + 0.05}),
                    project({s * 0.7, 1, z + 0.05})};
    c.stroke(pipe, 12, kFieldInk, false);
    c.stroke(pipe, 8, shade(body, 0.75), false);
  }
}

void drawPipes(Canvas& c, Rgb metal, bool steam) {
  Pen pen(c, upright(0, 0, 1.42));
  const Light even = evenLight();
  // Three horizontal pipes: size 9 at y -60 and -20, and size 12, darker, at y 60.
  for (double b : {-60.0, -20.0}) drawPipe(pen, -120, 120, b, 9, metal, even);
  drawPipe(pen, -120, 120, 60, 12, shade(metal, 0.8), even);
  // The vertical pipes are painted over the horizontals and shaded left to right to look round.
  for (double a : {-50.0, 40.0}) {
    pen.fill(rect(a - 8, -100, 16, 200),
             linear({a - 8, 0}, shade(metal, 1.15), {a + 8, 0}, shade(metal, 0.6)));
    pen.stroke(Poly{{a - 8, -100}, {a - 8, 100}}, 1.2, kFieldInk);
    pen.stroke(Poly{{a + 8, -100}, {a + 8, 100}}, 1.2, kFieldInk);
  }
  // Each flange sits where a vertical pipe crosses a horizontal one.
  for (Pt p : {Pt{-50, -60}, Pt{40, -20}, Pt{-50, 60}})
    pen.shape(rect(p.x - 11, p.y - 11, 22, 22), shade(metal, 0.9), kFieldInk, 1.2);
  pen.shape(circle({10, 60}, 16), rgb(180, 40, 30), kFieldInk, 1.4);
  // Four diameters at 45° steps give the valve wheel eight spokes.
  for (int k = 0; k < 4; ++k) {
    const double t = kPi * k / 4;
    pen.stroke(Poly{{10 - 14 * std::cos(t), 60 - 14 * std::sin(t)},
                    {10 + 14 * std::cos(t), 60 + 14 * std::sin(t)}},
               2.5, rgb(120, 20, 20));
  }
  if (steam) {
    for (int i = 0; i < 9; ++i) {
      // Each puff rises 10 units, moves 2 units left and grows 1.3 in radius, so puff 8 has radius
      // 16.4 near y -100.
      const Pt p{70 + 16 * hash01(i, 1) - i * 2, -20 - i * 10 - 6 * hash01(i, 2)};
      pen.fill(circle(p, 6 + i * 1.3), mix(rgb(200, 206, 214), 0xFFFFFF, hash01(i, 3) * 0.6));
    }
  }
}

void drawWarpGate(Canvas& c, Rgb ring, Rgb energy, bool active) {
  const double z = 1.42;
  drawBox(c, {{-0.7, 0.84, z - 0.1}, {0.7, 1, z + 0.06}}, shade(ring, 0.8));
  Pen pen(c, upright(0, -0.04, z));
  const Poly outer = ellipse({0, 0}, 84, 84), inner = ellipse({0, 0}, 64, 64);
  if (active) {
    pen.fill(inner, radial({0, 0}, 64, mix(energy, 0xFFFFFF, 0.8), shade(energy, 0.5)));
    // Four arms 90° apart. Over 31 points, each arm's radius grows linearly from 0 to 60 while it
    // turns 4 radians.
    for (int arm = 0; arm < 4; ++arm) {
      Poly spiral;
      for (int i = 0; i <= 30; ++i) {
        const double t = i / 30.0, a = arm * kPi / 2 + t * 4;
        spiral.push_back({60 * t * std::cos(a), 60 * t * std::sin(a)});
      }
      pen.stroke(spiral, 3, mix(energy, 0xFFFFFF, 0.6));
    }
  } else {
    pen.fill(inner, rgb(14, 14, 20));
  }
  // Appending the inner outline reversed makes one polygon whose inner loop winds against the
  // outer, so the fill covers only the band between them.
  Poly annulus = outer;
  annulus.insert(annulus.end(), inner.rbegin(), inner.rend());
  pen.fill(annulus, linear({-84, -84}, shade(ring, 1.3), {84, 84}, shade(ring, 0.6)));
  pen.stroke(outer, 2, kFieldInk, true);
  pen.stroke(inner, 2, kFieldInk, true);
  for (int k = 0; k < 8; ++k) {
    const double a = kPi / 4 * k;
    // The lamp points are computed in pen space and mapped to canvas coordinates, because lamp
    // draws on the Canvas directly.
    const Pt p = pen.map()({74 * std::cos(a), 74 * std::sin(a)});
    lamp(c, p, 3.5, active ? energy : rgb(70, 70, 80));
  }
}

void drawTeleporter(Canvas& c, Rgb pad, Rgb beam) {
  const double z = 1.36;
  drawLathe(c, {0, -1, z}, {{30, 0}, {30, -8}}, {pad});
  drawLathe(c, {0, 1, z}, {{34, 0}, {33, 8}, {30, 12}}, {pad, mix(beam, 0xFFFFFF, 0.4)});
  Pen pen = standing(c, 0, z - 0.2, 0.88);
  // Nine strands sit at x = -22, -16.5 … 22; 5.5 is exact in binary, so the last step lands
  // exactly on 22. The three with |x| < 6 are drawn 2.2 wide, and each strand bends at its
  // midpoint by 2·sin(x).
  for (double x = -22; x <= 22; x += 5.5) {
    drawGlow(pen, Poly{{x, -2}, {x + 2 * std::sin(x), -90}, {x, -178}}, beam,
             std::abs(x) < 6 ? 2.2 : 1.2);
  }
  for (double y : {0.5, 0.0, -0.5}) {
    Pen ring(c, level(y));
    // On a level pen the second coordinate is z * 100, hence the centre at z * 100.
    drawGlow(ring, arc({0, z * 100}, 30, 30, kPi, 2 * kPi), beam, 1.4);
  }
}

void drawScreenWall(Canvas& c, Rgb frame, Rgb screen) {
  drawBox(c, {{-0.9, -0.8, 1.44}, {0.9, 0.7, 1.5}}, frame,
          [&](Pen& pen, Side side, double w, double h) {
            if (side != Side::Front) return;
            // The margins are 6 at the sides and 5 at the top and bottom, with 2-unit gaps: 6 +
            // 3·cw + 4 + 6 = w and 5 + 2·ch + 2 + 5 = h.
            const double cw = (w - 16) / 3, ch = (h - 12) / 2;
            for (int row = 0; row < 2; ++row) {
              for (int col = 0; col < 3; ++col) {
                const double a = 6 + col * (cw + 2), b = 5 + row * (ch + 2);
                pen.fill(rect(a - 1, b - 1, cw + 2, ch + 2), kFieldInk);
                // Offsetting the corner by a / 100 and b / 100 puts the pen's origin at (a, b) on
                // the face.
                Pen inner(pen.canvas(), PlaneMap({-0.9 + a / 100, -0.8 + b / 100, 1.44},
                                                 {0.01, 0, 0}, {0, 0.01, 0}));
                // Cells where row + col is odd use the plain colour; the others use a half mix
                // toward amber. Seeds 0..5 give each screen its own content.
                screenContent(inner, cw, ch,
                              (row + col) % 2 ? screen : mix(screen, rgb(255, 200, 60), 0.5),
                              row * 3 + col);
              }
            }
          });
  drawBox(c, {{-0.5, 0.7, 1.3}, {0.5, 1, 1.46}}, shade(frame, 0.9));
}

}  // namespace art
