/*
 * Draws furnishings and fixtures for the cell-ahead picture from shared building blocks. These are
 * lathe and cylinder solids placed at projected depths, boxes with per-face painters, flat shapes
 * on Pens bound to the floor or an upright plane, and raw strokes and fills on the canvas at
 * projected points. Two local helpers add outlined bars and glowing dots; glowDot takes canvas
 * points, so shapes laid out in pen coordinates go through pen.map() first. Call order is depth
 * order, since later fills cover earlier ones. Scatter and jitter come from hash01 with fixed
 * arguments, so every build draws the same picture.
 */
#include "field_relics.h"

#include <cmath>
#include <numbers>

namespace art {
namespace {

constexpr double kInk = 1.8;
constexpr double kPi = std::numbers::pi;

void bar(Canvas& c, Vec3 a, Vec3 b, double width, Rgb colour) {
  const Poly line{project(a), project(b)};
  c.stroke(line, width + 2.6, kFieldInk, false);
  c.stroke(line, width, colour, false);
}

// A dimmed halo 1.8 times the radius, then a core that shades from 70% white at the centre to the
// plain colour at r.
void glowDot(Canvas& c, Pt p, double r, Rgb colour) {
  c.fill(circle(p, r * 1.8), solid(shade(colour, 0.45)));
  c.fill(circle(p, r), radial(p, r, mix(colour, 0xFFFFFF, 0.7), colour));
}

}  // namespace

void drawBrazier(Canvas& c, Rgb metal, const FlameColours& flame) {
  const double z = 1.3;
  // Three legs 120° apart, starting at π/2 + 0.5. Each runs from radius 0.1 under the bowl out to
  // 0.26 across and 0.2 in depth at the floor, so the legs splay.
  for (int k = 0; k < 3; ++k) {
    const double t = kPi / 2 + 2 * kPi * k / 3 + 0.5;
    bar(c, {0.1 * std::cos(t), 0.56, z + 0.1 * std::sin(t)},
        {0.26 * std::cos(t), 1, z + 0.2 * std::sin(t)}, 4, metal);
  }
  drawLathe(c, {0, 0.56, z}, {{8, 0}, {22, 8}, {30, 16}, {31, 20}},
            {metal, rgb(255, 150, 40), true});
  drawFire(c, project({0, 0.38, z}), 78, 0.04, flame);
}

void drawCandelabra(Canvas& c, Rgb metal, const FlameColours& flame) {
  const double z = 1.32;
  drawLathe(c, {0, 1, z}, {{20, 0}, {16, 5}, {4, 10}, {3, 100}, {6, 104}, {3, 108}}, {metal});
  for (int s : {-1, 1}) {
    Poly arm;
    for (int i = 0; i <= 10; ++i) {
      const double t = kPi * i / 10;
      // The arm offset s·0.16·(1 − cos t) reaches ±0.32 at t = π, exactly the outer candles' x,
      // and bows by 0.1 at its middle.
      arm.push_back(project({s * 0.16 * (1 - std::cos(t)) / 2 * 2, 0.0 + 0.1 * std::sin(t), z}));
    }
    c.stroke(arm, 6.5, kFieldInk, false);
    c.stroke(arm, 4, metal, false);
  }
  for (double x : {-0.32, 0.0, 0.32}) {
    // The centre candle stands 0.1 higher than the outer two.
    const double top = x == 0 ? -0.12 : -0.02;
    drawLathe(c, {x, top + 0.03, z}, {{7, 0}, {3, 3}}, {metal});
    drawCylinder(c, {x, top, z}, 2.6, 16, {rgb(240, 232, 210)});
    drawFire(c, project({x, top - 0.16, z}), 20, 0.05, flame);
  }
}

void drawUrns(Canvas& c, Rgb clay, int count, int seed) {
  // Urns are drawn from the last to the first; odd-numbered ones sit 0.1 deeper.
  for (int i = count - 1; i >= 0; --i) {
    // Spreads the urns evenly over -0.4 to 0.4, plus a jitter of up to ±0.05. A count of 1 is
    // centred, which avoids dividing by count - 1 = 0. For a count of 3 the bases are near -0.4, 0
    // and 0.4.
    const double x =
        (count == 1 ? 0 : -0.4 + 0.8 * i / (count - 1)) + (hash01(seed, i) - 0.5) * 0.1;
    // Height is 40 plus 30 times a hash and width is 14 plus 8 times a hash, each from its own
    // hash channel.
    const double z = 1.28 + (i % 2) * 0.1, h = 40 + 30 * hash01(seed, i, 1),
                 w = 14 + 8 * hash01(seed, i, 2);
    const Rgb colour = shade(clay, 0.85 + 0.3 * hash01(seed, i, 3));
    drawLathe(c, {x, 1, z},
              {{w * 0.5, 0}, {w, h * 0.3}, {w * 0.95, h * 0.6}, {w * 0.4, h * 0.85}, {w * 0.5, h}},
              {colour, 0, true});
    // The band pen's z is pulled forward by the urn's width in hundredths, so the bands are drawn
    // nearer than the urn's axis.
    Pen band = standing(c, x, z - w / 100);
    band.stroke(Poly{{-w * 0.9, -h * 0.45}, {w * 0.9, -h * 0.45}}, 2.5, shade(colour, 0.6));
    band.stroke(Poly{{-w * 0.8, -h * 0.36}, {w * 0.8, -h * 0.36}}, 1.2, rgb(230, 200, 140));
  }
}

void drawWell(Canvas& c, Rgb stone, Rgb wood) {
  const double z = 1.34;
  drawLathe(c, {0, 1, z}, {{32, 0}, {32, 34}}, {stone, shade(stone, 1.15), true});
  Pen ring = standing(c, 0, z - 0.32);
  // Three courses of masonry, 11.3 high each. Joints fall every 20, and every second course is
  // offset by 10.
  for (int row = 0; row < 3; ++row) {
    const double y = -row * 11.3;
    ring.stroke(Poly{{-31, y - 11}, {31, y - 11}}, 0.8, shade(stone, 0.5));
    for (double x = -26 + (row % 2) * 10; x < 30; x += 20)
      ring.stroke(Poly{{x, y}, {x, y - 11}}, 0.8, shade(stone, 0.5));
  }
  for (int s : {-1, 1})
    drawBox(c, {{s * 0.38 - 0.04, -0.1, z - 0.04}, {s * 0.38 + 0.04, 0.66, z + 0.04}}, wood);
  drawBox(c, {{-0.46, -0.18, z - 0.05}, {0.46, -0.1, z + 0.05}}, shade(wood, 1.1));
  bar(c, {0, -0.1, z}, {0, 0.3, z}, 1.5, rgb(200, 180, 140));
  drawLathe(c, {0, 0.45, z}, {{8, 0}, {10, 15}}, {wood, 0, true});
}

void drawFountain(Canvas& c, Rgb stone, Rgb water) {
  const double z = 1.38;
  // Basin, stem, upper bowl and spout, stacked by their y from 1 up to 0.18.
  drawLathe(c, {0, 1, z}, {{34, 0}, {35, 20}, {36, 24}}, {stone, water, false});
  drawLathe(c, {0, 0.76, z}, {{8, 0}, {6, 40}, {10, 46}}, {stone});
  drawLathe(c, {0, 0.3, z}, {{6, 0}, {24, 8}, {28, 12}}, {stone, water, false});
  drawLathe(c, {0, 0.18, z}, {{4, 0}, {3, 18}, {6, 22}}, {stone});
  for (int s : {-1, 1}) {
    for (double spread : {0.2, 0.3}) {
      Poly jet;
      for (int i = 0; i <= 12; ++i) {
        const double t = i / 12.0;
        // Each jet rises from the spout, and the t² term brings it back down. At t = 1 the end
        // lies at y 0.2 − 0.25·sin(0.8π) + 0.55, about 0.60, and 0.2 or 0.3 to the side.
        jet.push_back(project(
            {s * spread * t, 0.2 - 0.25 * std::sin(t * kPi * 0.8) + 0.55 * t * t, z - 0.05}));
      }
      c.stroke(jet, 4, shade(water, 0.8), false);
      c.stroke(jet, 1.6, mix(water, 0xFFFFFF, 0.7), false);
    }
  }
}

void drawSarcophagus(Canvas& c, Rgb stone, Rgb trim) {
  drawBox(c, {{-0.55, 0.62, 1.2}, {0.55, 1, 1.44}}, stone,
          [&](Pen& pen, Side side, double w, double h) {
            if (side != Side::Front) return;
            // Panels every 18 along the front, starting at 12 and stopping before the last 6.
            for (double a = 12; a < w - 6; a += 18)
              drawIncised(pen, rect(a, 8, 12, h - 16), 1.6, stone, true);
          });
  drawBox(c, {{-0.58, 0.54, 1.18}, {0.58, 0.62, 1.46}}, shade(stone, 1.12),
          [&](Pen& pen, Side side, double w, double h) {
            if (side != Side::Top) return;
            // The one entombed, in relief on the lid, head to the left.
            const Poly body{{w * 0.12, h * 0.5}, {w * 0.2, h * 0.2}, {w * 0.75, h * 0.25},
                            {w * 0.9, h * 0.4},  {w * 0.9, h * 0.6}, {w * 0.75, h * 0.75},
                            {w * 0.2, h * 0.8}};
            // The relief is sized from the lid's top face, so it scales with the box.
            pen.shape(body, shade(stone, 1.2), kFieldInk, 1.2);
            pen.shape(ellipse({w * 0.14, h * 0.5}, w * 0.06, h * 0.2), trim, kFieldInk, 1.2);
            pen.stroke(Poly{{w * 0.35, h * 0.3}, {w * 0.35, h * 0.7}}, 2, trim);
          });
}

void drawCrystal(Canvas& c, Rgb colour, Rgb rock) {
  Pen pen = standing(c, 0, 1.3);
  pen.shape(Poly{{-50, 0}, {-40, -14}, {-12, -22}, {20, -20}, {46, -10}, {52, 0}}, rock, kFieldInk,
            kInk);
  // Shards are drawn in array order, so the tallest (130) and the one after it cover the first
  // two. For the first shard the base is (-26, -14) and the tip is (-26 − 0.35·70, -84) = (-50.5,
  // -84).
  const struct {
    double x, lean, h, w;
  } shards[] = {{-26, -0.35, 70, 14}, {24, 0.3, 80, 15}, {-6, -0.08, 130, 20}, {10, 0.12, 96, 16}};
  for (const auto& s : shards) {
    const Pt base{s.x, -14}, tip{s.x + s.lean * s.h, -14 - s.h};
    const Pt l{base.x - s.w / 2, base.y}, r{base.x + s.w / 2, base.y};
    // The shoulders sit at 80% of the height, shifted along the lean so the sides follow the
    // shard's slant.
    const Pt lt{l.x + (tip.x - base.x) * 0.8, l.y - s.h * 0.8},
        rt{r.x + (tip.x - base.x) * 0.8, r.y - s.h * 0.8};
    const Poly crystal{l, lt, tip, rt, r};
    pen.shape(crystal, linear(l, mix(colour, 0xFFFFFF, 0.55), r, shade(colour, 0.6)), kFieldInk,
              kInk);
    pen.stroke(Poly{{base.x, base.y}, {(lt.x + rt.x) / 2, lt.y}, tip}, 1.2,
               mix(colour, 0xFFFFFF, 0.75));
  }
  for (int i = 0; i < 6; ++i) {
    // Sparkles are placed in pen coordinates and mapped to canvas points, since glowDot draws on
    // the canvas.
    const Pt p = pen.map()({-60 + 120 * hash01(i, 5), -30 - 120 * hash01(i, 6)});
    glowDot(c, p, 1.6, mix(colour, 0xFFFFFF, 0.5));
  }
}

void drawOrb(Canvas& c, Rgb orb, Rgb pedestal) {
  const double z = 1.3;
  drawLathe(c, {0, 1, z}, {{26, 0}, {26, 8}, {10, 14}, {8, 54}, {20, 62}, {22, 66}}, {pedestal});
  const Pt centre = project({0, 0.12, z});
  // The orb's radius shrinks with depth: 22·1.5 / 1.3 is about 25.4.
  const double r = 22 * 1.5 / z;
  // Two dim halos, at 1.5 and 1.25 times the radius, are drawn before the ball.
  c.fill(circle(centre, r * 1.5), solid(shade(orb, 0.35)));
  c.fill(circle(centre, r * 1.25), solid(shade(orb, 0.6)));
  c.fill(circle(centre, r),
         radial({centre.x - r * 0.3, centre.y - r * 0.3}, r * 1.3, mix(orb, 0xFFFFFF, 0.8), orb));
  c.stroke(circle(centre, r), 1.8, kFieldInk, true);
  c.fill(ellipse({centre.x - r * 0.35, centre.y - r * 0.4}, r * 0.25, r * 0.15, -0.6),
         solid(0xFFFFFF));
}

void drawWeb(Canvas& c) {
  const double z = 1.46;
  const Pt hub = project({0.1, -0.3, z});
  const Rgb silk = rgb(230, 230, 236);
  // Eight anchors on the cell's corners and edge midpoints, at the web's depth.
  const Pt anchors[] = {project({-1, -1, z}), project({0, -1, z}),  project({1, -1, z}),
                        project({1, 0.1, z}), project({1, 1, z}),   project({-0.1, 1, z}),
                        project({-1, 1, z}),  project({-1, 0.1, z})};
  for (const Pt& a : anchors) c.stroke({hub, a}, 1.3, silk, false);
  for (int ring = 1; ring <= 6; ++ring) {
    Poly p;
    for (const Pt& a : anchors) {
      // Ring number `ring` lies at ring/7 of the way to each anchor, jittered by up to ±0.02, and
      // sags by ring·1.5, so outer rings droop more.
      const double t = ring / 7.0 + (hash01(ring, static_cast<int>(a.x)) - 0.5) * 0.04;
      p.push_back({hub.x + (a.x - hub.x) * t, hub.y + (a.y - hub.y) * t + ring * 1.5});
    }
    c.stroke(p, 1.1, silk, true);
  }
  // The spider.
  const Pt body{hub.x + 30, hub.y + 20};
  for (int s : {-1, 1}) {
    for (int k = 0; k < 4; ++k) {
      // Four legs per side, at angles -0.9, -0.35, 0.2 and 0.75. Each bends at a knee 22 out and
      // ends 10 further out and 16 lower.
      const double a = -0.9 + k * 0.55;
      const Pt knee{body.x + s * 22 * std::cos(a), body.y - 12 + 22 * std::sin(a)};
      const Poly leg{body, knee, {knee.x + s * 10, knee.y + 16}};
      c.stroke(leg, 3, rgb(30, 20, 24), false);
    }
  }
  c.fill(ellipse(body, 14, 12),
         radial({body.x - 4, body.y - 4}, 16, rgb(110, 60, 80), rgb(30, 16, 22)));
  c.fill(circle({body.x, body.y - 13}, 7), solid(rgb(40, 24, 30)));
  for (int s : {-1, 1}) c.fill(circle({body.x + s * 3, body.y - 14}, 1.6), solid(rgb(255, 60, 40)));
}

void drawCamp(Canvas& c) {
  // A bedroll, a pack and a lantern left by someone who came before.
  Pen floor(c, level(1));
  floor.shape(ellipse({-10, 128}, 30, 12), rgb(60, 52, 46), kFieldInk, kInk);
  // Four strokes 45° apart, crossing the floor ellipse at its centre.
  for (int k = 0; k < 4; ++k) {
    const double t = kPi * k / 4;
    floor.stroke(Poly{{-10 - 22 * std::cos(t), 128 - 9 * std::sin(t)},
                      {-10 + 22 * std::cos(t), 128 + 9 * std::sin(t)}},
                 3, rgb(96, 70, 46));
  }
  floor.fill(ellipse({-10, 128}, 8, 4), rgb(40, 36, 34));
  Pen bedroll = lyingPen(c, 0.25, 1.32);
  bedroll.shape(rect(-10, -150, 22, 110),
                linear({-10, 0}, rgb(70, 110, 70), {12, 0}, rgb(40, 70, 40)), kFieldInk, kInk);
  for (double b = -140; b < -40; b += 25)
    bedroll.stroke(Poly{{-10, b}, {12, b}}, 1.4, rgb(30, 50, 30));
  Pen pack = standing(c, -0.5, 1.25);
  pack.shape(Poly{{-16, 0}, {-18, -36}, {-10, -46}, {10, -46}, {18, -36}, {16, 0}},
             rgb(130, 96, 60), kFieldInk, kInk);
  pack.shape(rect(-13, -30, 26, 14), rgb(110, 80, 50), kFieldInk, 1.2);
  pack.stroke(Poly{{-8, -46}, {-4, -56}, {4, -56}, {8, -46}}, 2.5, rgb(80, 60, 40));
  drawLathe(c, {0.5, 1, 1.22}, {{8, 0}, {8, 4}, {6, 6}, {6, 20}, {8, 22}, {3, 26}},
            {rgb(80, 70, 60)});
  const Pt lamp = project({0.5, 0.88, 1.22});
  c.fill(circle(lamp, 14), solid(rgb(140, 90, 30)));
  c.fill(ellipse(lamp, 5, 8), radial(lamp, 8, rgb(255, 250, 200), rgb(250, 170, 40)));
}

void drawThrone(Canvas& c, Rgb frame, Rgb cushion) {
  const double z = 1.36;
  // Drawn back to front: base, then the backrest with its cushion panel, the crest on top of the
  // back, the seat cushion, the seat front and finally the two arms.
  drawBox(c, {{-0.5, 0.88, z - 0.2}, {0.5, 1, z + 0.14}}, shade(frame, 0.8));
  drawBox(c, {{-0.34, -0.6, z + 0.06}, {0.34, 0.88, z + 0.12}}, frame,
          [&](Pen& pen, Side side, double w, double h) {
            if (side != Side::Front) return;
            pen.fill(rect(8, 10, w - 16, h * 0.6),
                     linear({0, 0}, shade(cushion, 1.15), {0, h * 0.6}, shade(cushion, 0.7)));
            pen.stroke(rect(8, 10, w - 16, h * 0.6), 1.4, kFieldInk, true);
          });
  Pen crest = standing(c, 0, z + 0.05, -0.6);
  crest.shape(Poly{{-34, 0}, {-30, -14}, {-14, -10}, {0, -30}, {14, -10}, {30, -14}, {34, 0}},
              frame, kFieldInk, kInk);
  drawBox(c, {{-0.3, 0.45, z - 0.14}, {0.3, 0.6, z + 0.06}}, cushion);
  drawBox(c, {{-0.3, 0.6, z - 0.14}, {0.3, 0.88, z - 0.1}}, shade(frame, 0.9));
  for (int s : {-1, 1}) {
    drawBox(c, {{s > 0 ? 0.3 : -0.44, 0.25, z - 0.16}, {s > 0 ? 0.44 : -0.3, 0.88, z + 0.1}},
            frame);
  }
}

void drawIdol(Canvas& c, Rgb stone, Rgb eyes) {
  FigureLook look = statueLook(stone);
  look.robe = true;
  look.height = 136;
  drawBox(c, {{-0.36, 0.84, 1.24}, {0.36, 1, 1.46}}, shade(stone, 0.85));
  Pen pen = standing(c, 0, 1.34, 0.84);
  drawPerson(pen, look, Pose::Raised);
  // The horn and eye coordinates are written for a 170-high figure; k = 136 / 170 = 0.8 scales
  // them to this idol.
  const double k = look.height / 170;
  for (int s : {-1, 1}) {
    Path horn({s * 8.0 * k, -172 * k});
    horn.cubic({s * 30.0 * k, -176 * k}, {s * 34.0 * k, -198 * k}, {s * 22.0 * k, -216 * k})
        .quad({s * 24.0 * k, -190 * k}, {s * 5.0 * k, -178 * k});
    pen.shape(horn.poly(), shade(stone, 0.8), kFieldInk, kInk);
  }
  for (int s : {-1, 1}) {
    // The eyes are mapped out of the pen because glowDot draws in canvas coordinates.
    const Pt e = pen.map()({s * 4.5 * k, -162 * k});
    glowDot(c, e, 2.4, eyes);
  }
}

void drawMagicCircle(Canvas& c, Rgb colour) {
  // level(0.995) sits just above the floor plane at 1.
  Pen floor(c, level(0.995));
  const Pt centre{0, 128};
  drawGlow(floor, ellipse(centre, 78, 22), colour, 2.2, true);
  drawGlow(floor, ellipse(centre, 66, 18.5), colour, 1.4, true);
  Poly star;
  for (int k = 0; k < 5; ++k) {
    // Stepping by 4π/5 joins every second of the five points, so the closed line is a pentagram
    // inscribed in the inner ellipse (66 by 18.5).
    const double t = -kPi / 2 + 4 * kPi * k / 5;
    star.push_back({centre.x + 66 * std::cos(t), centre.y + 18.5 * std::sin(t)});
  }
  drawGlow(floor, star, colour, 1.6, true);
  for (int i = 0; i < 12; ++i) {
    // Twelve motes scattered in a box around the circle, each with its own size.
    const Pt p = project({-0.5 + hash01(i, 1), 0.9 - 0.9 * hash01(i, 2), 1.2 + 0.2 * hash01(i, 3)});
    glowDot(c, p, 1.2 + hash01(i, 4), mix(colour, 0xFFFFFF, 0.4));
  }
}

void drawLightBarrier(Canvas& c, Rgb post, Rgb light, int beams) {
  const double z = 1.4;
  // With beams at 0, a wavering curtain is drawn with no posts: lines every 9 from x -70, 16 in
  // all.
  if (beams == 0) {
    Pen curtain(c, upright(0, 0, z));
    for (double x = -70; x <= 70; x += 9) {
      drawGlow(curtain, Poly{{x, -100}, {x + 3 * std::sin(x), 0}, {x, 100}}, light, 1.3);
    }
    return;
  }
  for (int s : {-1, 1}) drawCylinder(c, {s * 0.72, 1, z}, 6, 160, {post});
  Pen pen(c, upright(0, 0, z));
  for (int i = 0; i < beams; ++i) {
    // Beams spread over 0.9 of 150, upward from y 80. For 5 beams the step is 33.75, giving 80,
    // 46.25, 12.5, -21.25 and -55. std::max keeps a single beam from dividing by zero and puts it
    // at 80.
    const double y = 80 - i * 150.0 / std::max(1, beams - 1) * 0.9;
    drawGlow(pen, Poly{{-66, y}, {66, y}}, light, 2);
  }
  for (int s : {-1, 1}) drawCylinder(c, {s * 0.72, -0.62, z}, 8, 6, {shade(post, 1.2)});
}

void drawGiantSkull(Canvas& c, Rgb bone) {
  Pen floor(c, level(1));
  floor.fill(ellipse({0, 134}, 80, 10), shade(bone, 0.3));
  Pen pen = standing(c, 0, 1.36);
  const Poly dome = ellipse({0, -62}, 62, 56);
  pen.shape(dome, radial({-20, -90}, 90, shade(bone, 1.12), shade(bone, 0.62)), kFieldInk, 2.2);
  for (int s : {-1, 1}) {
    pen.shape(ellipse({s * 24.0, -60}, 15, 17, s * 0.2), rgb(26, 18, 16), kFieldInk, 1.6);
  }
  pen.shape(Poly{{0, -46}, {-7, -30}, {7, -30}}, rgb(36, 26, 22), kFieldInk, 1.2);
  pen.fill(rect(-36, -16, 72, 16), shade(bone, 0.8));
  // Seven teeth, at x -32 to 28 in steps of 10, over a darker jaw strip.
  for (double x = -32; x < 32; x += 10)
    pen.shape(rect(x, -18, 8, 14), shade(bone, 1.05), kFieldInk, 1);
  drawCrack(pen, {-10, -116}, 40, 1.8, 1.4, shade(bone, 0.4), 5);
}

}  // namespace art
