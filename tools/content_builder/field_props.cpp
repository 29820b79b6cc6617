/*
 * Draws single built props into a canvas in the perspective of the cell ahead. Each object is
 * built from box, lathe and cylinder solids, flat polygons on Pens tied to the floor, ceiling or
 * an upright plane, and projected points. Colours come from the caller and shades of them, and an
 * Rgb of 0 in an optional colour skips that part. Parts are drawn far to near because later fills
 * cover earlier ones, and outlines come from a wide ink stroke under a narrower coloured one.
 * Random-looking detail comes from hash01 with fixed seeds, so each build gives the same pictures.
 */
#include "field_props.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {
namespace {

// Outline width for the shape() calls in this file.
constexpr double kInk = 1.8;

// A rail along view points, drawn as an outlined bar.
void rail(Canvas& c, const Poly& line, double width, Rgb colour) {
  // The ink stroke is 2.4 wider, so once the colour stroke goes on top about 1.2 of ink stays
  // visible on each side as an outline.
  c.stroke(line, width + 2.4, kFieldInk, false);
  c.stroke(line, width, colour, false);
}

// Returns an irregular closed outline of `sides` points around centre, the same for a given seed.
// One hash pushes each point's angle forward by up to half a sector, and another scales its radius
// by 0.75 plus 0.35 times the hash, so a hash of 0.5 gives 0.925 of rx and ry.
Poly jagged(Pt centre, double rx, double ry, int seed, int sides = 9) {
  Poly p;
  for (int k = 0; k < sides; ++k) {
    const double t = 2 * std::numbers::pi * (k + hash01(seed, k) * 0.5) / sides;
    const double r = 0.75 + 0.35 * hash01(seed, k, 1);
    p.push_back({centre.x + rx * r * std::cos(t), centre.y + ry * r * std::sin(t)});
  }
  return p;
}

}  // namespace

void drawStairsUp(Canvas& c, const StairLook& look) {
  constexpr int kSteps = 9;
  // Each of the 9 steps rises 2/9 and runs 0.42/9, so the flight climbs from the floor at y 1 to
  // the ceiling at y -1 while moving back from z 1.08 to about 1.45.
  constexpr double kRise = 2.0 / kSteps, kRun = 0.42 / kSteps, kZ0 = 1.08, kHalf = 0.62;
  // The well in the ceiling the flight climbs into.
  Pen ceiling(c, level(-1));
  // kHalf times 100 converts the cell half-width into the pen's units; the well is 6 wider than
  // the flight on each side.
  ceiling.shape(rect(-kHalf * 100 - 6, 126, kHalf * 200 + 12, 30), rgb(14, 10, 10), kFieldInk,
                kInk);
  // Steps are drawn from the top (k = 8, farthest back) down to k = 0 so nearer steps cover the
  // ones behind. Each step is a box from its tread to the floor: k = 0 spans y 0.78 to 1, and k =
  // 8 spans y -1 to 1.
  for (int k = kSteps - 1; k >= 0; --k) {
    const Box step{{-kHalf, 1 - kRise * (k + 1), kZ0 + kRun * k}, {kHalf, 1, 1.5}};
    // Higher steps darken by 5% each, down to 0.6 of look.step at k = 8.
    const Rgb colour = shade(look.step, 1.0 - 0.05 * k);
    drawBox(c, step, colour, [&](Pen& pen, Side side, double w, double h) {
      if (side == Side::Top) pen.fill(rect(0, h - 2.5, w, 2.5), shade(colour, 1.35));
      if (side == Side::Front) pen.fill(rect(0, 0, w, std::min(h, 3.0)), shade(colour, 0.7));
    });
  }
  if (!look.rail) return;
  for (int s : {-1, 1}) {
    Poly line;
    // One rail point per step edge, 0.45 above its tread. Posts drop from the rail to the tread
    // only at steps 0 and 4.
    for (int k = 0; k <= kSteps; ++k) {
      const double x = s * (kHalf - 0.04), y = 1 - kRise * (k + 1) - 0.45,
                   z = kZ0 + kRun * k + 0.02;
      line.push_back(project({x, y, z}));
      if (k == 0 || k == 4)
        rail(c, {project({x, y, z}), project({x, 1 - kRise * (k + 1), z})}, 3, look.rail);
    }
    rail(c, line, 4, look.rail);
  }
}

void drawStairsDown(Canvas& c, const StairLook& look) {
  constexpr int kSteps = 5;
  constexpr double kZ0 = 110, kZ1 = 150, kHalf = 62;
  // Floor-plane units: the hole runs from z 110 to 150, and kZ0 / 100 turns those back into cell
  // depth for project().
  Pen floor(c, level(1));
  const Poly hole = rect(-kHalf, kZ0, kHalf * 2, kZ1 - kZ0);
  floor.fill(hole, linear({0, kZ0}, shade(look.step, 0.4), {0, kZ1}, rgb(10, 8, 8)));
  // Looking down the well the flight narrows and darkens step by step; each
  // tread ends in the shadow of the drop to the next.
  // Each step shows its tread and, below the worn nosing, its riser.
  const double run = (kZ1 - kZ0) / kSteps;
  for (int k = 0; k < kSteps; ++k) {
    // Steps narrow with depth: half is 62 / 1.11 (about 55.9) for k = 0 and 62 / 1.99 (about 31.2)
    // for k = 4. The shade falls by 17% per step, down to 0.32.
    const double half = kHalf / (1 + 0.22 * (k + 0.5)), z0 = kZ0 + run * k;
    const Rgb colour = shade(look.step, 1.0 - 0.17 * k);
    floor.fill(rect(-half, z0, half * 2, run * 0.5),
               linear({-half, 0}, shade(colour, 1.15), {half, 0}, shade(colour, 0.85)));
    floor.fill(rect(-half, z0 + run * 0.5, half * 2, run * 0.5), shade(colour, 0.55));
    floor.stroke(Poly{{-half, z0 + run * 0.5}, {half, z0 + run * 0.5}}, 1.2, shade(colour, 1.4));
    floor.stroke(rect(-half, z0, half * 2, run), 0.8, kFieldInk, true);
  }
  // The rim is drawn after the steps so its wide lighter band and the ink line over it hide their
  // ends at the hole's edge.
  floor.stroke(hole, 5, shade(look.step, 1.15), true);
  floor.stroke(hole, 1.8, kFieldInk, true);
  if (look.rail) {
    for (int s : {-1, 1}) {
      // Rails stand 6 units outside the hole, at x ±0.68, with posts at both ends of the top bar.
      const double x = s * (kHalf + 6) / 100;
      const Poly top{project({x, 0.55, kZ0 / 100}), project({x, 0.55, 1.45})};
      for (double z : {kZ0 / 100, 1.45})
        rail(c, {project({x, 1, z}), project({x, 0.55, z})}, 3, look.rail);
      rail(c, top, 4, look.rail);
    }
  }
}

void drawDoor(Canvas& c, const DoorLook& look) {
  constexpr double kZ = 1.42, kDepth = 0.08;
  // Sliding doors get narrower posts, which widens the leaf: w is 132 for the other kinds (x0
  // -0.66) and 144 for sliding (x0 -0.72). h 162 is the leaf's height from y -0.62 to 1, in the
  // same hundredths.
  const double postW = look.kind == DoorKind::Sliding ? 0.14 : 0.2;
  const Box left{{-0.86, -0.86, kZ}, {-0.86 + postW, 1, kZ + kDepth}};
  const Box right{{0.86 - postW, -0.86, kZ}, {0.86, 1, kZ + kDepth}};
  const Box lintel{{-0.94, -1, kZ - 0.02}, {0.94, -0.62, kZ + kDepth}};
  const double x0 = -0.86 + postW, x1 = 0.86 - postW;
  const Box leaf{{x0, -0.62, kZ + 0.04}, {x1, 1, kZ + 0.06}};
  const double w = (x1 - x0) * 100, h = 162;

  // Only the leaf differs by kind. The frame is drawn after the switch so the lintel and posts
  // cover the leaf's edges.
  switch (look.kind) {
    case DoorKind::Slab:
      drawBox(c, leaf, look.leaf, [&](Pen& pen, Side side, double, double) {
        if (side != Side::Front) return;
        drawIncised(pen, rect(8, 8, w - 16, h - 16), 3, look.leaf, true);
        const Poly glyph = omegaGlyph({w / 2, 64}, 22);
        // sigil wins over glow. The sign is drawn wide in the glow colour, then thin and paler
        // over it. Without either, the Ω is only cut in.
        if (look.sigil) {
          destroyerSigil(pen, {w / 2, 70}, 30, look.glow, 5);
          destroyerSigil(pen, {w / 2, 70}, 30, mix(look.glow, 0xFFFFFF, 0.6), 1.8);
          drawGlow(pen, Poly{{w / 2, 96}, {w / 2, h - 8}}, look.glow, 1.6);
        } else if (look.glow) {
          drawGlow(pen, glyph, look.glow, 2.4);
          drawGlow(pen, Poly{{w / 2, 8}, {w / 2, 36}}, look.glow, 1.6);
          drawGlow(pen, Poly{{w / 2, 96}, {w / 2, h - 8}}, look.glow, 1.6);
        } else {
          drawIncised(pen, glyph, 4, look.leaf);
        }
        // Four cracks along the bottom, each seeded by i + 3 so they differ.
        for (int i = 0; i < 4; ++i)
          drawCrack(pen, {14 + i * 30.0, h - 10}, 30, -1.3, 1, shade(look.leaf, 0.5), i + 3);
      });
      break;
    case DoorKind::Bars: {
      // Dark backing at kZ + 0.05, just behind the bars at kZ + 0.04.
      Pen back(c, upright(0, 0, kZ + 0.05));
      back.fill(rect(x0 * 100, -62, w, h), rgb(18, 14, 14));
      // Bars sit every 0.12 from 0.08 inside the left post. With 0.2 posts that makes 11 bars,
      // from x -0.58 to 0.62.
      for (double x = x0 + 0.08; x < x1 - 0.02; x += 0.12) {
        drawCylinder(c, {x, 1, kZ + 0.04}, 2.2, 162, {look.leaf});
      }
      for (double y : {-0.3, 0.3}) {
        drawBox(c, {{x0, y, kZ + 0.02}, {x1, y + 0.06, kZ + 0.03}}, look.leaf);
      }
      break;
    }
    case DoorKind::Sliding:
      drawBox(c, leaf, look.leaf, [&](Pen& pen, Side side, double, double) {
        if (side != Side::Front) return;
        pen.fill(rect(w / 2 - 1.5, 0, 3, h), kFieldInk);
        // Two stripes per half, at y 30 and 130, leaving the centre seam clear.
        for (double y : {30.0, 130.0}) {
          pen.fill(rect(6, y, w / 2 - 12, 6), shade(look.leaf, 0.7));
          pen.fill(rect(w / 2 + 6, y, w / 2 - 12, 6), shade(look.leaf, 0.7));
        }
        for (int s : {0, 1}) {
          const double a = s ? w / 2 + 10 : 10;
          pen.shape(rect(a, 56, w / 2 - 20, 40), shade(look.leaf, 0.85), kFieldInk, 1);
          // Four yellow diagonal stripes per panel, at y 62, 70, 78 and 86.
          for (double y = 62; y < 94; y += 8)
            pen.stroke(Poly{{a + 4, y}, {a + w / 2 - 24, y + 4}}, 2, 0xF0C020);
        }
      });
      break;
    case DoorKind::Wood:
      drawBox(c, leaf, look.leaf, [&](Pen& pen, Side side, double, double) {
        if (side != Side::Front) return;
        // Plank lines at each fifth of the width give four seams. The hinges start at the left
        // edge and the knob sits at 0.82 of the width.
        for (double a = w / 5; a < w; a += w / 5)
          pen.stroke(Poly{{a, 0}, {a, h}}, 1.2, shade(look.leaf, 0.55));
        for (double y : {24.0, 136.0}) {
          pen.shape(rect(-2, y, w * 0.45, 8), rgb(50, 46, 44), kFieldInk, 1);
        }
        pen.shape(circle({w * 0.82, 86}, 4.5), rgb(190, 160, 70), kFieldInk, 1);
      });
      break;
    case DoorKind::Open: {
      Pen back(c, upright(0, 0, kZ + 0.05));
      back.fill(rect(x0 * 100, -62, w, h),
                linear({0, -62}, rgb(40, 34, 34), {0, 100}, rgb(6, 4, 4)));
      break;
    }
  }
  drawBox(c, lintel, look.frame);
  drawBox(c, left, look.frame);
  drawBox(c, right, look.frame);
  // A lamp colour of 0 draws no lamp. The lamp box sits to the right of the frame, outside the
  // posts.
  if (look.lamp) {
    drawBox(c, {{0.9, -0.05, kZ - 0.04}, {1.0, 0.3, kZ}}, rgb(50, 54, 62),
            [&](Pen& pen, Side side, double bw, double) {
              if (side != Side::Front) return;
              pen.shape(rect(bw * 0.25, 6, bw * 0.5, 6), look.lamp, kFieldInk, 0.8);
              pen.fill(rect(bw * 0.2, 18, bw * 0.6, 2), rgb(20, 20, 24));
            });
  }
}

void drawChest(Canvas& c, Rgb wood, Rgb metal) {
  const Box body{{-0.34, 0.7, 1.16}, {0.34, 1, 1.4}};
  const Box lid{{-0.36, 0.6, 1.15}, {0.36, 0.7, 1.41}};
  // Shared by the body and the lid so the plank lines and metal straps line up across both boxes.
  const auto bands = [&](Pen& pen, Side side, double w, double h) {
    for (double a = w / 6; a < w; a += w / 6)
      pen.stroke(Poly{{a, 0}, {a, h}}, 0.7, shade(wood, 0.6));
    if (side == Side::Front || side == Side::Top) {
      for (double a : {w * 0.18, w * 0.82})
        pen.shape(rect(a - 3.5, -1, 7, h + 2), metal, kFieldInk, 1);
    }
  };
  floorShadow(c, 0, 1.28, 0.4, 0.16);
  drawBox(c, body, wood, bands);
  drawBox(c, lid, shade(wood, 1.1), bands);
  // The lock plate sits on an upright plane at the body's top front edge (y 0.7, z 1.16).
  Pen front(c, upright(0, 0.7, 1.16));
  front.shape(rect(-6, -4, 12, 14), metal, kFieldInk, 1.2);
  front.fill(circle({0, 2}, 1.8), kFieldInk);
  front.fill(rect(-0.8, 2, 1.6, 5), kFieldInk);
}

void drawCrate(Canvas& c, double x, double z, double size, Rgb wood, double y) {
  // h is half the size. The box spans y from y - size to y, so the default y = 1 stands on the
  // floor, and a crate stacked on one of size s passes y = 1 - s.
  const double h = size / 2;
  drawBox(c, {{x - h, y - size, z - h}, {x + h, y, z + h}}, wood,
          [&](Pen& pen, Side, double w, double hh) {
            const Rgb dark = shade(wood, 0.55);
            for (double b = hh / 4; b < hh; b += hh / 4)
              pen.stroke(Poly{{0, b}, {w, b}}, 0.8, dark);
            // The edge frame is 12% of the shorter face side wide, for example 6 on a 50-by-50
            // face. It frames the face, and one brace of the same width runs corner to corner.
            const double e = std::min(w, hh) * 0.12;
            pen.stroke(rect(e / 2, e / 2, w - e, hh - e), e, shade(wood, 1.15), true);
            pen.stroke(Poly{{e, e}, {w - e, hh - e}}, e, shade(wood, 1.15));
            pen.stroke(rect(0, 0, w, hh), 1, dark, true);
          });
}

void drawPillar(Canvas& c, Rgb stone, PillarState state, Rgb band) {
  const double z = 1.3;
  const LatheLook look{stone};
  drawBox(c, {{-0.3, 0.86, z - 0.15}, {0.3, 1, z + 0.15}}, shade(stone, 0.9));
  // A broken pillar is a 100-high stump with a jagged top and two fragments on the floor. It
  // returns before the bands and the capital.
  if (state == PillarState::Broken) {
    drawCylinder(c, {0, 0.86, z}, 22, 100, look);
    Pen pen = standing(c, 0, z - 0.2, 0.86);
    pen.shape(Poly{{-22, -99},
                   {-14, -106},
                   {-6, -102},
                   {4, -112},
                   {12, -104},
                   {22, -101},
                   {22, -96},
                   {-22, -96}},
              shade(stone, 1.15), kFieldInk, kInk);
    Pen floor(c, level(1));
    floor.shape(jagged({-52, 118}, 16, 8, 3), shade(stone, 0.85), kFieldInk, kInk);
    floor.shape(jagged({44, 114}, 12, 6, 4), shade(stone, 0.8), kFieldInk, kInk);
    return;
  }
  // A whole column is 172 high, from its base at y 0.86 up to -0.86, where the capital box sits.
  drawCylinder(c, {0, 0.86, z}, 22, 172, look);
  if (band) {
    // Bands have a radius of 23.5 against the column's 22 so they stand out; they sit at y ±0.5.
    for (double y : {0.5, -0.5}) drawCylinder(c, {0, y, z}, 23.5, 6, {band, 0, false, 1.6, false});
  }
  drawBox(c, {{-0.3, -1.0, z - 0.15}, {0.3, -0.86, z + 0.15}}, shade(stone, 0.9));
}

void drawStatue(Canvas& c, const FigureLook& look, Pose pose, Rgb plinth) {
  drawBox(c, {{-0.34, 0.72, 1.2}, {0.34, 1, 1.44}}, plinth,
          [&](Pen& pen, Side side, double w, double h) {
            if (side == Side::Front) drawIncised(pen, rect(6, 6, w - 12, h - 12), 2, plinth, true);
          });
  Pen pen = standing(c, 0, 1.32, 0.72);
  drawPerson(pen, look, pose);
  // Cracks are drawn only for looks with no head or no arms.
  if (look.headless || look.armless) {
    for (int i = 0; i < 3; ++i)
      drawCrack(pen, {-14 + i * 12.0, -140}, 40, 1.5, 1, shade(look.coat, 0.45), i);
  }
}

void drawAltar(Canvas& c, Rgb stone, Rgb cloth, Rgb offering) {
  drawBox(c, {{-0.42, 0.58, 1.2}, {0.42, 1, 1.42}}, stone);
  drawBox(c, {{-0.5, 0.5, 1.17}, {0.5, 0.58, 1.45}}, shade(stone, 1.1));
  // A cloth of 0 leaves the altar bare, and an offering of 0 leaves off the bowl.
  if (cloth) {
    Pen front(c, upright(0, 0.58, 1.165));
    front.shape(Poly{{-24, -1}, {24, -1}, {24, 30}, {0, 38}, {-24, 30}},
                linear({-24, 0}, shade(cloth, 1.15), {24, 0}, shade(cloth, 0.75)), kFieldInk, kInk);
    front.stroke(Poly{{-20, 3}, {-20, 28}, {0, 34}, {20, 28}, {20, 3}}, 1.6, rgb(220, 180, 70));
  }
  for (double x : {-0.36, 0.36}) {
    drawCylinder(c, {x, 0.5, 1.3}, 3, 16, {rgb(236, 226, 200)});
    drawFire(c, project({x, 0.34, 1.3}), 12, 0.05);
  }
  if (offering) {
    drawLathe(c, {0, 0.5, 1.3}, {{6, 0}, {4, 4}, {16, 10}, {18, 14}}, {offering, 0, true});
  }
}

void drawRubble(Canvas& c, Rgb stone, int seed, bool beam) {
  // The fallen beam is drawn first so the stones cover it.
  if (beam) {
    const Poly plank{project({-0.7, 0.1, 1.42}), project({-0.62, 0.04, 1.42}),
                     project({0.66, 0.92, 1.3}), project({0.56, 0.98, 1.3})};
    c.fill(plank, linear(plank[0], rgb(130, 92, 60), plank[2], rgb(80, 54, 34)));
    c.stroke(plank, 1.8, kFieldInk, true);
  }
  // A heap: rows of stones, the wide bottom row first, each row smaller.
  constexpr int kRows = 5;
  // Rows run from row 4 to row 0. Row 4 has 4 stones spread over ±94 on a pen at z 1.18, and row 0
  // has 12 stones over ±30 at z 1.3. Lower row numbers get bigger stones: the radius is 8, plus
  // 1.6 per step of kRows - row, plus 5 times a hash.
  for (int row = kRows - 1; row >= 0; --row) {
    Pen pen = standing(c, 0, 1.3 - 0.03 * row);
    const int count = 2 + (kRows - row) * 2;
    for (int i = 0; i < count; ++i) {
      const double spread = 30 + row * 16;
      const double x = -spread + 2 * spread * (i + 0.5) / count + (hash01(seed, row, i) - 0.5) * 12;
      const double y = -row * 14 - (kRows - row) * 3 * hash01(seed, i, row) + 2;
      const double r = 8 + (kRows - row) * 1.6 + 5 * hash01(seed + 1, row, i);
      const Rgb colour = shade(stone, 0.75 + 0.35 * hash01(seed + 2, row, i));
      // Every stone gets its own seed from seed, row and i, so the heap is fixed for a given seed.
      const Poly rock = jagged({x, y - r * 0.75}, r, r * 0.85, seed * 31 + row * 7 + i, 7);
      pen.shape(rock, linear({x - r, y - r}, shade(colour, 1.2), {x + r, y}, shade(colour, 0.7)),
                kFieldInk, kInk);
    }
  }
}

void drawTablet(Canvas& c, Rgb stone, bool obelisk) {
  // An obelisk is narrower (half-width 0.16 against 0.3), rises higher (top at -0.55 against 0.1)
  // and gets a pointed tip.
  const double half = obelisk ? 0.16 : 0.3, top = obelisk ? -0.55 : 0.1;
  drawBox(c, {{-half - 0.06, 0.92, 1.24}, {half + 0.06, 1, 1.4}}, shade(stone, 0.85));
  drawBox(
      c, {{-half, top, 1.28}, {half, 0.92, 1.36}}, stone,
      [&](Pen& pen, Side side, double w, double h) {
        if (side != Side::Front) return;
        drawIncised(pen, omegaGlyph({w / 2, 18}, 8), 2, stone);
        // Lines of script every 9 down the face. Their wobble is hashed from each point's
        // coordinates, so it repeats between builds.
        for (double y = 38; y < h - 10; y += 9) {
          Poly line;
          for (double a = 6; a < w - 6; a += 4.5)
            line.push_back({a, y + (hash01(static_cast<int>(a), static_cast<int>(y)) - 0.5) * 3});
          drawIncised(pen, line, 1.4, stone);
        }
      });
  if (obelisk) {
    const Poly tip{project({-half, top, 1.28}), project({half, top, 1.28}),
                   project({0, top - 0.22, 1.32})};
    c.fill(tip, linear(tip[2], shade(stone, 1.2), tip[1], shade(stone, 0.8)));
    c.stroke(tip, 1.8, kFieldInk, true);
  }
}

void drawLever(Canvas& c, Rgb base, Rgb handle, bool pulled) {
  drawBox(c, {{-0.16, 0.78, 1.26}, {0.16, 1, 1.4}}, base,
          [&](Pen& pen, Side side, double w, double) {
            if (side == Side::Top)
              pen.shape(rect(w / 2 - 3, 2, 6, 10), rgb(20, 16, 14), kFieldInk, 0.8);
          });
  const Pt pivot = project({0, 0.79, 1.32});
  // pulled swings the knob from up and left (-0.1, 0.4) to down and right (0.22, 0.62).
  const Pt knob = project({pulled ? 0.22 : -0.1, pulled ? 0.62 : 0.4, 1.3});
  c.stroke({pivot, knob}, 7, kFieldInk, false);
  c.stroke({pivot, knob}, 4.5, handle, false);
  c.fill(circle(knob, 9),
         radial({knob.x - 3, knob.y - 3}, 11, rgb(255, 120, 100), rgb(150, 20, 20)));
  c.stroke(circle(knob, 9), 1.8, kFieldInk, true);
}

}  // namespace art
