// Close-ups for the deep levels: the ancients' laboratory with its machines
// and prisoners, and the sanctum where Morak wakes.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "story_art.h"
#include "story_kit.h"

namespace art::story {
namespace {

// Draws the deep-level close-ups, each as a free function that paints one 300-unit-square picture
// onto a Canvas in back-to-front order, so each call covers what earlier calls drew. The
// file-local holoPanel helper fills and outlines a panel, then runs a caller-supplied lambda while
// the canvas is clipped to that panel, so the lambda's drawing never spills outside the frame.
// Other pictures use the same pushClip and popClip pairing by hand. Shapes whose place or size
// varies take it from hash with a fixed seed per picture, so each seed gives its own scatter of
// marks.
constexpr double kPi = std::numbers::pi;
const Rgb kHolo = rgb(110, 230, 255);
const Rgb kHoloDeep = rgb(20, 90, 140);

// A floating panel of light: a frame with its contents drawn in `contents`.
template <class Contents>
void holoPanel(Canvas& c, const Poly& frame, Contents contents) {
  // The gradient runs from vertex 0 to vertex 2, so frame needs at least three points; for the
  // quads used here these are opposite corners.
  c.fill(frame, linear(frame[0], mix(kHoloDeep, kHolo, 0.35), frame[2], kHoloDeep));
  c.pushClip(frame);
  // Scan lines every 4 units over the full 300 by 300 area, 75 in all. Only the parts inside the
  // clip set on the previous line show.
  for (double y = 0; y < 300; y += 4) c.fill(rect(0, y, 300, 1), solid(mix(kHoloDeep, kHolo, 0.5)));
  // Runs while the clip is still pushed, so the lambda's shapes are cut to the frame; the outline
  // is stroked after popClip so it stays whole.
  contents();
  c.popClip();
  c.stroke(frame, 2, kHolo, true);
}

}  // namespace

// Paints the two side panels first and the centre panel last so it overlaps them, then the beams,
// the desk and the emitter lenses in front.
void holoConsole(Canvas& c) {
  // Three panels hanging in the air over the desk.
  holoPanel(c, {{20, 50}, {100, 64}, {100, 170}, {20, 160}}, [&] {
    for (int k = 0; k < 8; ++k) {
      // Each bar is 20 units plus 60 times the hash of its index, standing on y 152. Bars start at
      // x 28, 37, …, 91; the last ends at 97, inside the panel's 20 to 100 span.
      const double h = 20 + 60 * hash(200, k);
      c.fill(rect(28 + k * 9, 152 - h, 6, h), solid(kHolo));
    }
  });
  holoPanel(c, {{200, 64}, {280, 50}, {280, 160}, {200, 170}}, [&] {
    for (int k = 0; k < 6; ++k)
      glyph(c, {214 + (k % 3) * 24.0, 84 + (k / 3) * 30.0}, 16, 210 + k, kHolo, 1.4);
    Poly wave;
    // 31 points from x 204 to 282 (204 + 30 × 2.6), swinging 8 units above and below y 146.
    for (int k = 0; k <= 30; ++k) wave.push_back({204 + k * 2.6, 146 + 8 * std::sin(k * 0.7)});
    c.stroke(wave, 1.6, rgb(255, 255, 255), false);
  });
  holoPanel(c, {{96, 20}, {204, 20}, {204, 150}, {96, 150}}, [&] {
    // A slowly turning world, drawn as a wire globe.
    const Pt g{150, 84};
    c.stroke(circle(g, 50), 2, rgb(230, 250, 255), true);
    // Meridians are ellipses 12.5, 25 and 37.5 wide and 50 tall, so they narrow towards the
    // globe's rim.
    for (int k = 1; k < 4; ++k) c.stroke(ellipse(g, 50.0 * k / 4, 50, 0, 32), 1.2, kHolo, true);
    for (int k = -2; k <= 2; ++k) {
      // Each parallel's half-length is the chord of the radius-50 circle at that height: for k =
      // ±2 the offset is 36 and r = √(2500 − 1296) ≈ 34.7. The max keeps the square root from
      // seeing a negative value.
      const double y = g.y + k * 18, r = std::sqrt(std::max(0.0, 2500 - (k * 18.0) * (k * 18.0)));
      c.stroke(Poly{{g.x - r, y}, {g.x + r, y}}, 1.2, kHolo, false);
    }
    c.fill(circle({g.x + 18, g.y - 14}, 5), solid(rgb(255, 120, 100)));
    scribble(c, {104, 140}, 90, 4, 220, rgb(230, 250, 255), 1.2);
  });
  // Beams from the emitters on the desk up to the panels.
  for (const double x : {60.0, 150.0, 240.0})
    beam(c, {x, 210}, {x, 164}, 6, 30, kHolo, mix(kHoloDeep, kHolo, 0.3));
  // The console desk.
  const Poly desk{{10, 214}, {290, 214}, {300, 256}, {0, 256}};
  // The desk top is a trapezoid from y 214 to 256, and the front panel below it runs to the bottom
  // edge at 300.
  c.shape(desk, linear({0, 214}, rgb(130, 140, 160), {0, 256}, rgb(60, 66, 84)), kInk, kLine);
  c.shape(rect(20, 256, 260, 44), linear({20, 256}, rgb(70, 76, 96), {20, 300}, rgb(30, 32, 44)),
          kInk, kLine);
  for (int row = 0; row < 2; ++row) {
    for (int k = 0; k < 12; ++k) {
      // Row 1 shifts 6 right and 14 down. The last key of row 1 starts at 28 + 11 × 21.5 + 6 =
      // 270.5 and ends near 286, inside the desk's right edge at 290.
      const double x = 28 + k * 21.5 + row * 6, y = 222 + row * 14;
      // Keys whose hash falls below 0.3 are amber; the rest take the panel colour.
      const Rgb key = hash(230, row, k) < 0.3 ? rgb(255, 170, 60) : kHolo;
      c.shape(Poly{{x, y}, {x + 14, y}, {x + 15, y + 9}, {x - 1, y + 9}}, solid(key), kInk, kFine);
    }
  }
  // The lenses share x with the beams and are drawn after the desk so they lie on top of it.
  for (const double x : {60.0, 150.0, 240.0})
    c.shape(ellipse({x, 212}, 14, 4), solid(rgb(230, 250, 255)), kInk, kFine);
}

// Layers are the hanging chain, back bars, cage floor, prisoner, floor again, front bars and dome.
void cagedPrisoner(Canvas& c) {
  const Pt top{150, 40};
  const double rx = 70, bottom = 270;
  const Rgb iron = rgb(70, 66, 70);
  c.stroke(Poly{{150, 0}, {150, 26}}, 5, iron, false);
  for (int k = 0; k < 3; ++k)
    c.stroke(ellipse({150, 4 + k * 9.0}, 4, 6), 2, rgb(120, 116, 120), true);
  // The back bars, then the prisoner, then the front bars over him.
  for (int k = 0; k < 9; ++k) {
    // Angles between π and 2π give the back half of the 70-wide ring. Only x is used, because back
    // bars run straight from y 60 to the floor.
    const double a = kPi + kPi * (k + 0.5) / 9, x = 150 + rx * std::cos(a);
    c.stroke(Poly{{x, 60}, {x, bottom}}, 3, shade(iron, 0.7), false);
  }
  // The floor ellipse spans y 254 to 286 behind the figure.
  c.fill(ellipse({150, bottom}, rx, 16), solid(shade(iron, 0.8)));
  // A thin man in rags, hugging his knees.
  const Rgb rags = rgb(150, 130, 100), skin = rgb(220, 176, 140);
  c.shape(Poly{{118, 262}, {182, 262}, {176, 196}, {124, 196}},
          linear({120, 196}, rags, {180, 262}, shade(rags, 0.6)), kInk, kLine);
  c.shape(ellipse({150, 214}, 34, 22),
          linear({120, 200}, rgb(110, 96, 76), {180, 236}, rgb(60, 50, 40)), kInk, kLine);
  for (double dir : {-1.0, 1.0}) {
    c.shape(Poly{{150 + dir * 30, 200},
                 {150 + dir * 8, 222},
                 {150 + dir * 4, 214},
                 {150 + dir * 24, 190}},
            solid(skin), kInk, kFine);
  }
  c.shape(circle({150, 184}, 19),
          linear({136, 168}, rgb(236, 196, 160), {164, 200}, rgb(180, 130, 100)), kInk, kLine);
  Path hair({130, 180});
  hair.quad({132, 160}, {150, 162}).quad({170, 160}, {170, 182}).quad({150, 172}, {130, 180});
  c.shape(hair.poly(), solid(rgb(70, 60, 50)), kInk, kFine);
  for (double dir : {-1.0, 1.0}) {
    c.stroke(Poly{{150 + dir * 11, 188}, {150 + dir * 5, 189}}, 1.6, kInk, false);
  }
  // Repainting the floor after the figure covers the bottom of the rags, whose base at y 262 lies
  // inside the floor ellipse.
  c.fill(ellipse({150, bottom}, rx, 16), solid(shade(iron, 0.8)));
  c.stroke(ellipse({150, bottom}, rx, 16), kLine, kInk, true);
  c.shape(Poly{{80, 276}, {220, 276}, {220, 282}, {80, 282}}, solid(iron), kInk, kFine);
  for (int k = 0; k < 9; ++k) {
    // Angles between 0 and π give the front half of the ring. For k = 0, a = π/18, x ≈ 150 + 70 ×
    // 0.985 ≈ 219, and the foot drops to y ≈ 270 + 16 × 0.17 ≈ 273.
    const double a = kPi * (k + 0.5) / 9, x = 150 + rx * std::cos(a), y = bottom + 16 * std::sin(a);
    // A 5-wide ink stroke under a 3-wide iron stroke leaves a 1-unit dark edge on each side of
    // every bar.
    c.stroke(Poly{{x, 60 + 10 * std::sin(a)}, {x, y}}, 5, kInk, false);
    c.stroke(Poly{{x, 60 + 10 * std::sin(a)}, {x, y}}, 3, iron, false);
  }
  Path dome({80, 64});
  // The cubic arches over the top. The closing quad, with control point (150, 80), sags the dome's
  // lower rim so it matches the curved bar tops.
  dome.cubic({80, 20}, {220, 20}, {220, 64}).quad({150, 80}, {80, 64});
  c.shape(dome.poly(), linear({100, 30}, shade(iron, 1.5), {200, 70}, shade(iron, 0.6)), kInk,
          kLine);
  c.shape(circle(top, 8), solid(iron), kInk, kFine);
  // The lock on the door.
  c.shape(rect(178, 200, 18, 22), solid(rgb(170, 140, 60)), kInk, kFine);
  c.fill(circle({187, 208}, 2.5), solid(kInk));
}

// Layers are the stone face with glowing cracks, the almond opening with veins, iris and slit
// pupil, then the lids stroked around the opening.
void morakEye(Canvas& c) {
  // The stone brow and cheek around the eye, cracked as it opens.
  Path face({0, 60});
  face.quad({150, 0}, {300, 60}).to({300, 250}).quad({150, 300}, {0, 250});
  const Rgb stone = rgb(70, 60, 70);
  c.shape(face.poly(), radial({150, 150}, 200, shade(stone, 1.3), shade(stone, 0.45)), kInk, kLine);
  // Cracks extend beyond the face outline, so they are clipped to it.
  c.pushClip(face.poly());
  for (int k = 0; k < 10; ++k) {
    // Ten cracks spaced 36° apart, turned by 0.2 rad.
    const double a = 2 * kPi * k / 10 + 0.2;
    // Each crack starts on an ellipse 110 by 64 round the centre and adds points at radii 132, 154
    // and 176, squashed to 0.6 vertically. Each point turns by (hash − 0.5) × 0.3 to make it
    // jagged.
    Poly crack{{150 + 110 * std::cos(a), 150 + 64 * std::sin(a)}};
    for (int s = 1; s <= 3; ++s) {
      const double r = 110 + s * 22, da = (hash(240, k, s) - 0.5) * 0.3;
      crack.push_back({150 + r * std::cos(a + da), 150 + r * 0.6 * std::sin(a + da)});
    }
    // A wide orange stroke under a thin pale one gives each crack a hot core.
    c.stroke(crack, 3, rgb(250, 80, 30), false);
    c.stroke(crack, 1.2, rgb(255, 220, 120), false);
  }
  c.popClip();
  // The opening: eyeball, iris with a slit pupil, and the heavy lids.
  Path opening({40, 150});
  opening.cubic({90, 70}, {210, 70}, {260, 150}).cubic({210, 220}, {90, 220}, {40, 150});
  const Poly open = opening.poly();
  c.fill(open, radial({150, 150}, 120, rgb(250, 230, 200), rgb(160, 60, 50)));
  c.pushClip(open);
  for (int k = 0; k < 8; ++k) {
    // The first four veins start at the left corner x 40 and the rest at the right corner x 260,
    // at y 120, 140, 160 or 180. They end at x 100 or 200, inside the iris radius of 56, so the
    // iris fill hides their ends.
    Path vein({k < 4 ? 40.0 : 260.0, 120 + k % 4 * 20.0});
    vein.quad({k < 4 ? 80.0 : 220.0, 130 + (k % 4) * 10.0 + 10 * hash(241, k)},
              {k < 4 ? 100.0 : 200.0, 150});
    c.stroke(vein.poly(), 1.4, rgb(180, 30, 30), false);
  }
  c.fill(circle({150, 150}, 56), radial({150, 150}, 56, rgb(255, 230, 80), rgb(200, 40, 20)));
  // 24 spokes, 15° apart, from radius 20 to 52, inside the 56 iris edge.
  for (int k = 0; k < 24; ++k) {
    const double a = 2 * kPi * k / 24;
    c.stroke(Poly{{150 + 20 * std::cos(a), 150 + 20 * std::sin(a)},
                  {150 + 52 * std::cos(a), 150 + 52 * std::sin(a)}},
             1.2, rgb(160, 30, 10), false);
  }
  c.stroke(circle({150, 150}, 56), 2.5, rgb(60, 10, 10), true);
  c.fill(ellipse({150, 150}, 9, 48), solid(rgb(14, 4, 6)));
  c.fill(ellipse({132, 128}, 10, 6, -0.4), solid(rgb(255, 255, 240)));
  // The clip is popped before the outline so the 4-wide stroke is not cut in half.
  c.popClip();
  c.stroke(open, 4, kInk, true);
  for (double dir : {-1.0, 1.0}) {
    Path lid({40, 150});
    // dir 1 puts the control points at y 60 for the upper lid, and dir −1 puts them at y 240 for
    // the lower one. Both reach beyond the opening's own controls at 70 and 220, so the lids sit
    // just outside it.
    lid.cubic({90, 150 + dir * -90}, {210, 150 + dir * -90}, {260, 150});
    c.stroke(lid.poly(), 6, shade(stone, 0.5), false);
  }
}

// Paints the glow, the column and base, the orb with its highlights, the talons gripping it, then
// a drop of blood on the column.
void bloodOrb(Canvas& c) {
  const Pt orb{150, 118};
  rays(c, orb, 60, 110, 14, 0.06, rgb(200, 30, 40));
  // The stand: a column whose top opens into four talons round the orb.
  c.shape(Poly{{134, 170}, {166, 170}, {174, 270}, {126, 270}},
          linear({126, 170}, rgb(80, 60, 70), {174, 270}, rgb(30, 20, 26)), kInk, kLine);
  c.shape(Poly{{100, 266}, {200, 266}, {214, 296}, {86, 296}},
          linear({86, 266}, rgb(90, 70, 80), {214, 296}, rgb(30, 20, 26)), kInk, kLine);
  // The gradient centre is up and left of the orb centre, so the lit side faces the upper left.
  c.fill(circle(orb, 58), radial({132, 96}, 90, rgb(255, 140, 140), rgb(90, 0, 10)));
  c.fill(ellipse({130, 92}, 18, 11, -0.5), solid(rgb(255, 230, 230)));
  c.fill(ellipse({172, 148}, 14, 6, -0.5), solid(rgb(200, 40, 50)));
  c.stroke(circle(orb, 58), kLine, kInk, true);
  for (double dir : {-1.0, 1.0}) {
    // Spread 0.4 gives an inner talon and 1.0 an outer one on each side, four in all. For dir 1
    // and spread 1 the talon leaves (160, 176), bends past (220, 176) and peaks at (212, 96). At
    // spread 0.4 it peaks at (174.8, 108), lower because of the 30 × (1 − spread) term.
    for (const double spread : {0.4, 1.0}) {
      Path talon({150 + dir * 10 * spread, 176});
      talon.quad({150 + dir * 70 * spread, 176}, {150 + dir * 62 * spread, 96 + 30 * (1 - spread)});
      talon.to({150 + dir * 56 * spread, 104 + 30 * (1 - spread)})
          .quad({150 + dir * 56 * spread, 166}, {150 + dir * 4 * spread, 170});
      c.shape(talon.poly(),
              linear({150, 100}, rgb(120, 100, 110), {150 + dir * 60, 176}, rgb(40, 30, 36)), kInk,
              kFine);
    }
  }
  // A drop of blood running down the column.
  Path drop({156, 186});
  // Three quads close back on the start point (156, 186), giving a teardrop.
  drop.quad({160, 206}, {158, 214}).quad({154, 220}, {152, 212}).quad({152, 200}, {156, 186});
  c.fill(drop.poly(), solid(rgb(170, 10, 20)));
}

// Paints the arched frame, the masonry door leaf with its centre seam, glowing glyphs on the arch
// and the jambs, then the round seal across the seam.
void sealedDoor(Canvas& c) {
  const Rgb stone = rgb(120, 112, 106);
  Path frame({20, 300});
  frame.to({20, 80}).quad({20, 10}, {150, 8}).quad({280, 10}, {280, 80}).to({280, 300});
  c.shape(frame.poly(), linear({20, 10}, shade(stone, 1.2), {280, 300}, shade(stone, 0.6)), kInk,
          kLine);
  Path leaf({42, 300});
  leaf.to({42, 88}).quad({42, 32}, {150, 30}).quad({258, 32}, {258, 88}).to({258, 300});
  // The masonry fills the leaf outline. The stroke and seam after it draw over the stones.
  masonry(c, leaf.poly(), {42, 30}, 54, 30, shade(stone, 0.85), 250);
  c.stroke(leaf.poly(), kLine, kInk, true);
  c.stroke(Poly{{150, 30}, {150, 300}}, 3, kInk, false);
  // Glyphs along the arch, glowing.
  for (int k = 0; k < 13; ++k) {
    // Thirteen positions across the upper half of an ellipse 119 by 62 centred on (150, 80).
    const double a = kPi + kPi * (k + 0.5) / 13;
    const Pt p{150 + 119 * std::cos(a), 80 + 62 * std::sin(a)};
    // Glyphs near either end of the arch fall below y 70 and are skipped. For k = 0, sin(π + π/26)
    // ≈ −0.12, so y ≈ 72.5 and it is dropped. For k = 1, y ≈ 58 and it is kept. This leaves 11
    // glyphs, with k = 0 and k = 12 dropped.
    if (p.y > 70) continue;
    glyph(c, p, 12, 260 + k, rgb(120, 250, 255), 1.6);
  }
  for (int k = 0; k < 8; ++k) {
    // Jamb glyphs sit at x 31 and 269, between the frame edge and the leaf edge, at y 100 to 275.
    glyph(c, {31, 100 + k * 25.0}, 14, 280 + k, rgb(120, 250, 255), 1.6);
    glyph(c, {269, 100 + k * 25.0}, 14, 290 + k, rgb(120, 250, 255), 1.6);
  }
  // The seal across the seam: rings of glyphs round a horned sign.
  const Pt seal{150, 170};
  c.shape(circle(seal, 62), radial(seal, 62, rgb(60, 50, 60), rgb(30, 24, 30)), kInk, kLine);
  c.stroke(circle(seal, 56), 3, rgb(120, 250, 255), true);
  c.stroke(circle(seal, 36), 2, rgb(120, 250, 255), true);
  for (int k = 0; k < 10; ++k) {
    const double a = 2 * kPi * k / 10;
    // Ten glyphs on radius 46, between the rings at 36 and 56.
    glyph(c, {seal.x + 46 * std::cos(a), seal.y + 46 * std::sin(a)}, 11, 300 + k,
          rgb(200, 255, 255), 1.3);
  }
  for (double dir : {-1.0, 1.0}) {
    Path horn({seal.x + dir * 8, seal.y - 10});
    horn.quad({seal.x + dir * 26, seal.y - 20}, {seal.x + dir * 20, seal.y - 34});
    c.stroke(horn.poly(), 3, rgb(255, 120, 80), false);
  }
  c.fill(circle(seal, 10), radial(seal, 10, rgb(255, 240, 200), rgb(255, 80, 40)));
}

}  // namespace art::story
