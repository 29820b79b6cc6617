/*
 * Paints the numbered hit effects, each a painter that takes a brush centred on a kEffectSize
 * square and a frame index. kEffectDefs maps effect number n to entry n - 1 with its frame count
 * and painter. effectSheet paints every frame on a fresh canvas and resolves it masked into one
 * sheet, frames side by side with their masks in the lower half. Painters draw in units around the
 * centre, with some pieces on rotated or moved brushes.
 */
#include "effect_sheets.h"

#include <cmath>
#include <numbers>

#include "effect_sheet_parts.h"

namespace art::fray {
namespace {

constexpr double kPi = std::numbers::pi;

// --- 1 blade slash: a thin cut, the full bright crescent, then it splits and fades.
void slash(const Brush& b, int f) {
  const double turn = -0.75;
  // The cut is drawn on the rotated brush, while sparks use the unrotated one.
  const Brush s = b.turned(turn);
  if (f == 0) {
    s.shape(leaf({-30, 0}, {38, 0}, 5), rgb(255, 255, 255), kFine);
    sparks(b, {20, -18}, 6, 4, 11, rgb(200, 230, 255));
    return;
  }
  // Frame 1 is the full thick crescent, frame 2 and later the thin one.
  const double thick = f == 1 ? 14 : 6;
  // A 58-radius arc centred 40 below the origin spanning 0.75 rad either side of straight up, so
  // its top reaches y -18, where the gradient's bright centre sits.
  const Poly cut = crescent({0, 40}, 58, -kPi / 2 - 0.75, -kPi / 2 + 0.75, thick);
  s.shape(cut, radial({0, -18}, 40, rgb(255, 255, 255), rgb(150, 200, 255)), kFine);
  if (f == 2) {
    s.shape(crescent({0, 48}, 58, -kPi / 2 - 0.6, -kPi / 2 + 0.6, 4), rgb(200, 225, 255), kFine);
  }
  sparks(b, {0, 0}, f == 1 ? 10 : 6, f == 1 ? 40 : 44, 12 + f, rgb(255, 255, 220));
}

// --- 2 bullet impact: a small star with chips flying.
void bulletHit(const Brush& b, int) {
  // Ignores the frame; the table gives it one.
  burst(b, {0, 0}, 7, 18, 9, 21, {rgb(250, 130, 30), rgb(255, 220, 80), rgb(255, 255, 230)});
  sparks(b, {0, 0}, 6, 26, 22, rgb(255, 230, 150));
}

// --- 3 spark: crackling yellow-white, a few bolts jumping out.
void spark(const Brush& b, int) {
  // Five bolts of length 30, 72 degrees apart from 0.3 rad.
  for (int i = 0; i < 5; ++i) {
    const double a = 2 * kPi * i / 5 + 0.3;
    bolt(b, {0, 0}, {30 * std::cos(a), 30 * std::sin(a)}, 31 + i, 5, rgb(255, 250, 160), 1.6);
  }
  burst(b, {0, 0}, 6, 14, 6, 32, {rgb(250, 200, 40), rgb(255, 245, 160), rgb(255, 255, 255)});
}

// --- 4 fire burst: flames spring up, blaze, and sink into smoke and embers.
void fireBurst(const Brush& b, int f) {
  const FlameLook fire{rgb(210, 50, 16), rgb(255, 150, 30), rgb(255, 244, 190)};
  // Frame 2 returns early: smoke above, two low flames and embers.
  if (f == 2) {
    for (int i = 0; i < 4; ++i)
      smokePuff(b, {-20 + i * 13.0, -12 - 10 * noise(41, i)}, 10 + 3 * noise(42, i), 43 + i);
    flame(b, {-4, 24}, 26, -0.1, fire);
    flame(b, {12, 26}, 18, 0.15, fire);
    embers(b, {0, -4}, 40, 8, 44);
    return;
  }
  // Frame 0 scales to 0.6. Five flames: the middle is 44 tall, each step out 8 shorter, 4 lower at
  // the base and tilted 0.15 more; at i = 2 and s = 1, height 28 and base y 22.
  const double s = f == 0 ? 0.6 : 1.0;
  for (int i = -2; i <= 2; ++i) {
    flame(b, {i * 14.0 * s, 30 * s - std::abs(i) * 4.0}, (44 - std::abs(i) * 8.0) * s, i * 0.15,
          fire);
  }
  if (f == 1) embers(b, {0, -10}, 40, 6, 45);
}

// --- 5 large energy burst: a blinding orb, then a sphere with rays, then a ring.
void energyBurst(const Brush& b, int f) {
  const Rgb cyan = rgb(90, 220, 255);
  if (f == 0) {
    rayFan(b, {0, 0}, 8, 26, 8, 0.12, cyan, 0.3);
    glowDisc(b, {0, 0}, 14, rgb(255, 255, 255), cyan);
    return;
  }
  if (f == 1) {
    rayFan(b, {0, 0}, 20, 48, 12, 0.1, mix(cyan, 0xFFFFFF, 0.5), 0.1);
    b.shape(circle({0, 0}, 32), radial({-8, -8}, 40, rgb(255, 255, 255), cyan), kFine);
    b.stroke(circle({0, 0}, 38), 3, rgb(200, 245, 255), true);
    return;
  }
  // A crescent over the full 0 to 2 pi is a closed ring 6 thick.
  b.shape(crescent({0, 0}, 46, 0, 2 * kPi, 6), rgb(170, 235, 255), kFine);
  b.shape(circle({0, 0}, 12), radial({0, 0}, 12, rgb(255, 255, 255), cyan), kFine);
  sparks(b, {0, 0}, 10, 46, 51, rgb(220, 250, 255));
}

// --- 6 crushing claw swipe: three gashes torn across, then they bleed and fade.
void clawSwipe(const Brush& b, int f) {
  const Brush s = b.turned(0.6);
  // Frame 0 halves the gashes: radius 46 * 0.5 + 6 = 29 instead of 52, arcs of ±0.375 rad; centres
  // sit at x -44, -30 and -16.
  const double len = f == 0 ? 0.5 : 1.0;
  for (int k = -1; k <= 1; ++k) {
    const Poly gash =
        crescent({k * 14.0 - 30, 0}, 46 * len + 6, -0.75 * len, 0.75 * len, f == 2 ? 5 : 9);
    s.shape(gash, linear({0, -40}, rgb(255, 255, 255), {0, 40}, rgb(255, 120, 120)), kFine);
  }
  if (f >= 1) sparks(b, {10, 0}, 8, 44, 61 + f, rgb(255, 90, 90));
  if (f == 2) {
    for (int i = 0; i < 5; ++i)
      b.shape(circle({-20 + 40 * noise(62, i), 10 + 26 * noise(63, i)}, 2.5), rgb(200, 20, 30),
              0.8);
  }
}

// --- 7 bite: two rows of fangs closing on the target, then the crunch.
void bite(const Brush& b, int f) {
  // Jaw gap 30, 12, then 2 for frame 2 and later.
  const double gap = f == 0 ? 30 : f == 1 ? 12 : 2;
  const Rgb gum = rgb(170, 40, 60);
  // Side -1 draws the upper jaw and +1 the lower; fang tips point at y - side * len, toward the
  // centre.
  for (double side : {-1.0, 1.0}) {
    const double y = side * gap;
    const Poly jaw = Path({-40, y + side * 12})
                         .quad({0, y + side * 22}, {40, y + side * 12})
                         .to({40, y})
                         .quad({0, y + side * 6}, {-40, y})
                         .poly();
    b.shape(jaw, gum, kFine);
    for (int i = 0; i < 6; ++i) {
      const double x = -34 + i * 13.6;
      // Six fangs from x -34 to 34 in 13.6 steps, the second and fifth longer at 16.
      const double len = (i == 1 || i == 4) ? 16 : 10;
      b.shape(Poly{{x - 5, y + side * 2}, {x, y - side * len}, {x + 5, y + side * 2}},
              rgb(250, 246, 230), kFine);
    }
  }
  if (f == 2)
    burst(b, {0, 0}, 8, 20, 8, 71, {rgb(230, 40, 40), rgb(255, 160, 120), rgb(255, 240, 230)});
}

// --- 8 poison sting: the needle darts in, then a violet splash.
void sting(const Brush& b, int f) {
  if (f == 0) {
    // The needle tip is at (8, 0) on a brush turned -0.3, with speed lines behind; the burst uses
    // the unrotated brush.
    const Brush n = b.turned(-0.3);
    n.shape(Poly{{-40, -2}, {8, 0}, {-40, 2}}, rgb(40, 30, 40), kFine);
    for (int i = 0; i < 4; ++i)
      n.stroke(Poly{{-46 - i * 4.0, -8 + i * 5.0}, {-28 - i * 4.0, -8 + i * 5.0}}, 1.4,
               rgb(230, 220, 255));
    burst(b, {6, 2}, 4, 10, 6, 81, {rgb(170, 60, 210), rgb(220, 140, 255), rgb(255, 240, 255)});
    return;
  }
  splash(b, {0, 0}, 26, 82, rgb(150, 60, 200), rgb(230, 170, 255));
  for (int i = 0; i < 4; ++i)
    b.shape(circle({-18 + 36 * noise(83, i), -24 + 12 * noise(84, i)}, 3 + 2 * noise(85, i)),
            rgb(160, 230, 90), 0.8);
}

// --- 9 heavy blow: a big star, then the shock ring, then dust.
void heavyBlow(const Brush& b, int f) {
  // Frames 0 and 1 are the star at 0.75 and full scale, the second ringed at 42; frame 2 and later
  // draw a wider ring, dust puffs lower down and a small star.
  if (f < 2) {
    const double s = f == 0 ? 0.75 : 1.0;
    if (f == 1) b.stroke(circle({0, 0}, 42), 4, rgb(255, 250, 200), true);
    burst(b, {0, 0}, 14 * s, 38 * s, 10, 91 + f,
          {rgb(240, 120, 20), rgb(255, 220, 60), rgb(255, 255, 240)});
    return;
  }
  b.stroke(circle({0, 0}, 46), 2.5, rgb(255, 240, 200), true);
  for (int i = 0; i < 5; ++i) {
    const double a = 2 * kPi * i / 5 + 0.4;
    smokePuff(b, {30 * std::cos(a), 24 + 12 * std::sin(a)}, 9, 93 + i);
  }
  burst(b, {0, 0}, 6, 16, 8, 94, {rgb(240, 160, 60), rgb(255, 230, 150), rgb(255, 255, 240)});
}

// --- 10 flame breath: a stream from the left that swallows the target and dies away.
void flameBreath(const Brush& b, int f) {
  const FlameLook fire{rgb(210, 50, 16), rgb(255, 150, 30), rgb(255, 244, 190)};
  // Four reach factors, one per frame.
  const double reach[] = {0.45, 0.8, 1.0, 0.7};
  const double r = reach[f];
  // The stream starts 50 units left and is rotated a quarter turn, its four lanes 12 units apart
  // from -18 to 18, each (60 + 36 * noise) * reach long.
  const Brush stream = b.moved(-50, 0).turned(kPi / 2);
  for (int i = 0; i < 4; ++i) {
    const double lane = -18 + i * 12.0;
    const double len = (60 + 36 * noise(101, i)) * r;
    flame(stream, {lane, 2}, len, (noise(102, i) - 0.5) * 0.3, fire);
  }
  // From frame 2 a flame also rises at the target itself.
  if (f >= 2) flame(b, {0, 30}, 50 * r, 0.05, fire);
  if (f == 3) {
    for (int i = 0; i < 3; ++i) smokePuff(b, {-10 + i * 16.0, -28}, 9, 103 + i);
    embers(b, {10, -8}, 36, 7, 104);
  }
}

// --- 11 laser / shock: a beam strikes, then the target crackles.
void shock(const Brush& b, int f) {
  const Rgb cyan = rgb(80, 200, 255);
  if (f == 0) {
    // Three strokes from widest and darkest to a narrow light core, each drawn over the last.
    b.stroke(Poly{{-50, -4}, {0, 0}}, 14, shade(cyan, 0.7));
    b.stroke(Poly{{-50, -4}, {0, 0}}, 8, cyan);
    b.stroke(Poly{{-50, -4}, {0, 0}}, 3, rgb(240, 255, 255));
    glowDisc(b, {0, 0}, 14, rgb(255, 255, 255), cyan);
    bolt(b, {0, 0}, {26, -24}, 111, 5, rgb(220, 250, 255), 1.5);
    bolt(b, {0, 0}, {24, 22}, 112, 5, rgb(220, 250, 255), 1.5);
    return;
  }
  // Later frames drop the beam: seven bolts of reach 42 round a larger glow.
  for (int i = 0; i < 7; ++i) {
    const double a = 2 * kPi * i / 7 + 0.2;
    bolt(b, {0, 0}, {42 * std::cos(a), 42 * std::sin(a)}, 113 + i, 6, rgb(230, 250, 255), 1.8);
  }
  glowDisc(b, {0, 0}, 18, rgb(255, 255, 255), cyan);
}

// --- 12 acid splash: a green gob bursts, then drops fly and sizzle.
void acid(const Brush& b, int f) {
  const Rgb green = rgb(120, 200, 40), light = rgb(220, 255, 150);
  if (f == 0) {
    b.shape(lump({-6, -4}, 16, 13, 121, 0.15, 5), radial({-10, -10}, 20, light, green), kFine);
    for (int i = 0; i < 3; ++i)
      b.stroke(Poly{{-44 + i * 3.0, -16 + i * 10.0}, {-26 + i * 3.0, -12 + i * 8.0}}, 2, light);
    return;
  }
  splash(b, {0, 4}, 30, 122, green, light);
  for (int i = 0; i < 5; ++i) {
    // Outlined circles only, so the drops read as rings.
    b.stroke(circle({-24 + 48 * noise(123, i), -30 + 20 * noise(124, i)}, 2.5), 1.2, light, true);
  }
}

// --- 15 ice shards: crystals fly in from all sides, then freeze together.
void ice(const Brush& b, int f) {
  // Frame 0 puts shards on a 30 ring with tips 8 nearer the centre and tails 18 out; frame 1 pulls
  // them to 4, so tips cross 4 past the centre and tails stretch 26.
  const Rgb ice = rgb(170, 220, 255);
  for (int i = 0; i < 7; ++i) {
    const double a = 2 * kPi * i / 7 + 0.25;
    const double r = f == 0 ? 30 : 4;
    const Pt at{r * std::cos(a), r * std::sin(a)};
    const Pt tip{at.x - std::cos(a) * 8, at.y - std::sin(a) * 8};
    const Pt tail{at.x + std::cos(a) * (f == 0 ? 18 : 26), at.y + std::sin(a) * (f == 0 ? 18 : 26)};
    b.shape(leaf(tail, tip, f == 0 ? 7 : 9), linear(tail, rgb(255, 255, 255), tip, ice), kFine);
  }
  if (f == 1) {
    b.shape(star({0, 0}, 6, 16, 6), rgb(240, 250, 255), kFine);
    sparks(b, {0, 0}, 8, 44, 151, rgb(230, 245, 255));
  }
}

// --- 16 dark curse: a violet spiral with runes, then it closes like a fist.
void curse(const Brush& b, int f) {
  const Rgb violet = rgb(130, 60, 200), dark = rgb(40, 10, 60);
  if (f == 0) {
    // Three arms 120 degrees apart, each of 31 points turning 4 rad while the radius falls from 40
    // to 8.
    for (int k = 0; k < 3; ++k) {
      Poly spiral;
      for (int i = 0; i <= 30; ++i) {
        const double t = i / 30.0, a = k * 2 * kPi / 3 + t * 4;
        spiral.push_back({(40 - 32 * t) * std::cos(a), (40 - 32 * t) * std::sin(a)});
      }
      b.inked(spiral, 4, k == 0 ? violet : shade(violet, 0.8));
    }
    runes(b, {0, 0}, 30, 5, 161, rgb(220, 160, 255));
    return;
  }
  b.shape(lump({0, 0}, 30, 28, 162, 0.25, 7), radial({0, 0}, 34, violet, dark), kFine);
  b.shape(star({0, 0}, 10, 24, 5, -kPi / 2), rgb(200, 140, 255), kFine);
  runes(b, {0, 0}, 40, 6, 163, rgb(230, 180, 255));
}

// --- 17 ghostly wail: pale faces in rings of sound that spread and thin out.
void wail(const Brush& b, int f) {
  const Rgb pale = rgb(210, 220, 255);
  // f + 1 rings; k = 0 is outermost and thickest. At f = 2 the radii are 44, 30 and 16 with widths
  // 3.2, 2.6 and 2.0.
  for (int k = 0; k <= f; ++k) {
    const double r = 16 + (f - k) * 14.0;
    b.inked(arc({0, 0}, r, r, -kPi * 0.85, kPi * 0.85, 24), 3.2 - k * 0.6, pale);
  }
  // 1 + f ghosts 0.9 rad apart, centred on straight up, 14 + 10f out and 10 - f in size.
  for (int i = 0; i < 1 + f; ++i) {
    const double a = -kPi / 2 + (i - f / 2.0) * 0.9;
    ghost(b, {(14 + f * 10.0) * std::cos(a), (14 + f * 10.0) * std::sin(a) + 6}, 10 - f, 171 + i,
          pale);
  }
}

using EffectPainter = void (*)(const Brush&, int frame);

// Frame count of the effect and the painter called once per frame.
struct EffectDef {
  int frames;
  EffectPainter paint;
};

// Numbered as the enemy table's effect column: 13 and 14 live with the blasts.
const EffectDef kEffectDefs[kEffects] = {
    {3, slash},     {1, bulletHit}, {1, spark},        {3, fireBurst},  {3, energyBurst},
    {3, clawSwipe}, {3, bite},      {2, sting},        {3, heavyBlow},  {4, flameBreath},
    {2, shock},     {2, acid},      {6, grenadeBlast}, {6, greatBlast}, {2, ice},
    {2, curse},     {3, wail},
};

}  // namespace

// n counts from 1, matching the table's numbering.
int effectFrames(int n) { return kEffectDefs[n - 1].frames; }

plat::Surface effectSheet(int n) {
  const EffectDef& def = kEffectDefs[n - 1];
  // One column per frame; the doubled height holds the pictures above their masks.
  plat::Surface sheet(kEffectSize * def.frames, kEffectSize * 2);
  for (int f = 0; f < def.frames; ++f) {
    // A fresh canvas per frame keeps earlier frames out of later ones, and the brush origin sits
    // at the canvas centre.
    Canvas c(kEffectSize, kEffectSize);
    def.paint(Brush(c, Affine::at({kEffectSize / 2.0, kEffectSize / 2.0})), f);
    c.resolveMasked(sheet, f * kEffectSize, 0);
  }
  return sheet;
}

}  // namespace art::fray
