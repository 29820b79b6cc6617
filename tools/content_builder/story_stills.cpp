// Still pictures a script shows over the view: papers, photographs and
// carvings the party finds. Each canvas has the still's own size.
#include <cmath>
#include <numbers>

#include "story_art.h"
#include "story_kit.h"

namespace art::story {
namespace {

constexpr double kPi = std::numbers::pi;
// Paper and pen colours shared by the paper stills; the stains, border and creases are all shade()
// of kPaper, so they stay in the sheet's hue.
const Rgb kPaper = rgb(236, 222, 186);
const Rgb kPen = rgb(60, 40, 30);

// Lays the sheet under the map, the letter and the town map. The radial fill's radius, hypot(w, h)
// / 2, is half the diagonal, so the far shade reaches the corners (a 300 by 400 canvas gives 250).
// Sizes come from the canvas, so one routine fits any still.
void agedPaper(Canvas& c, int seed) {
  const double w = c.width(), h = c.height();
  backdrop(c, radial({w / 2, h / 2}, std::hypot(w, h) / 2, kPaper, shade(kPaper, 0.75)));
  for (int k = 0; k < 3; ++k) {
    // Each stain's place and size come from hash of the seed, the stain index and a separate third
    // key per quantity, so the seed picks the layout.
    const Pt p{w * hash(seed, k, 1), h * hash(seed, k, 2)};
    c.stroke(circle(p, 12 + 10 * hash(seed, k, 3)), 2, shade(kPaper, 0.85), true);
  }
  c.stroke(rect(1, 1, w - 2, h - 2), 2, shade(kPaper, 0.5), true);
}

// The letter Ω, drawn with the pen.
void omega(Canvas& c, Pt centre, double r, Rgb colour, double width) {
  // The arc runs from 0.75π to 2.25π, a sweep of 1.5π; with y growing downward the gap is at the
  // bottom. The feet run outward 0.45 r from the two ends: for r 16 at (36, 34) the left end is
  // near (24.7, 45.3) and its foot reaches x 17.5.
  c.stroke(arc(centre, r, r, 0.75 * kPi, 2.25 * kPi, 24), width, colour, false);
  const double a0 = 0.75 * kPi, a1 = 2.25 * kPi;
  const Pt left{centre.x + r * std::cos(a0), centre.y + r * std::sin(a0)};
  const Pt right{centre.x + r * std::cos(a1), centre.y + r * std::sin(a1)};
  c.stroke(Poly{left, {left.x - r * 0.45, left.y}}, width, colour, false);
  c.stroke(Poly{right, {right.x + r * 0.45, right.y}}, width, colour, false);
}

}  // namespace

void surveyMap(Canvas& c) {
  agedPaper(c, 600);
  omega(c, {36, 34}, 16, kPen, 2.4);
  scribble(c, {64, 36}, 110, 7, 601, kPen, 1.6);
  // The surface, then the five levels stacked beneath it.
  Path ground({10, 62});
  for (int k = 1; k <= 13; ++k) ground.to({10 + k * 20.0, 62 - 6 * hash(602, k)});
  c.stroke(ground.poly(), 2, kPen, false);
  // Each level's y is the top of its band: the divider sits 22 below it and the label scribble 12
  // below at x 214. The contents drawn after this loop use fixed y values matching these bands
  // (86, 124, 152, 182, 218), so moving a level means moving its contents too.
  const struct {
    double y;
    Rgb ink;
  } levels[] = {{82, kPen},
                {114, rgb(120, 80, 40)},
                {146, rgb(40, 90, 150)},
                {178, rgb(40, 110, 90)},
                {208, rgb(160, 30, 30)}};
  for (int i = 0; i < 5; ++i) {
    const double y = levels[i].y;
    c.stroke(Poly{{20, y + 22}, {200, y + 22}}, 0.8, shade(kPaper, 0.6), false);
    scribble(c, {214, y + 12}, 56, 6, 610 + i, levels[i].ink, 1.4);
  }
  for (int k = 0; k < 7; ++k) c.stroke(rect(24 + k * 25, 86, 20, 14), 1.4, kPen, true);
  for (int k = 0; k < 6; ++k) {
    const Pt p{30 + k * 30.0, 124};
    c.stroke(rockPoly(p, 10, 620 + k, 6), 1.4, rgb(120, 80, 40), true);
  }
  for (int row = 0; row < 2; ++row) {
    Poly wave;
    for (int k = 0; k <= 36; ++k)
      wave.push_back({24 + k * 5.0, 152 + row * 8 + 2.5 * std::sin(k * 1.3)});
    c.stroke(wave, 1.4, rgb(40, 90, 150), false);
  }
  c.stroke(rect(40, 182, 140, 16), 1.6, rgb(40, 110, 90), true);
  for (int k = 0; k < 5; ++k)
    c.stroke(Poly{{50 + k * 26.0, 182}, {50 + k * 26.0, 198}}, 1, rgb(40, 110, 90), false);
  c.stroke(circle({110, 218}, 10), 2, rgb(160, 30, 30), true);
  c.stroke(Poly{{104, 212}, {116, 224}}, 2, rgb(160, 30, 30), false);
  c.stroke(Poly{{116, 212}, {104, 224}}, 2, rgb(160, 30, 30), false);
  // The shaft the survey team went down, dotted.
  for (int k = 0; k < 14; ++k) c.fill(circle({150, 66 + k * 10.0}, 1.6), solid(rgb(200, 60, 40)));
  // Compass rose.
  const Pt rose{252, 40};
  // Two diamonds make the rose: the tall one in kPen, then the wide lighter one drawn second so it
  // lies over the centre.
  c.fill(
      Poly{
          {rose.x, rose.y - 22}, {rose.x + 5, rose.y}, {rose.x, rose.y + 22}, {rose.x - 5, rose.y}},
      solid(kPen));
  c.fill(
      Poly{
          {rose.x - 16, rose.y}, {rose.x, rose.y - 4}, {rose.x + 16, rose.y}, {rose.x, rose.y + 4}},
      solid(shade(kPen, 1.6)));
}

// Everything inside the 216 by 140 photo is drawn between pushClip and popClip, so the hill,
// figures and crease may overrun and are cut at its edge; every tone in the photo is a mix of dark
// and light.
void oldPhotograph(Canvas& c) {
  backdrop(c, solid(rgb(246, 242, 230)));
  const Poly photo = rect(12, 12, 216, 140);
  const Rgb dark = rgb(70, 50, 34), light = rgb(222, 196, 150);
  c.fill(photo, linear({12, 12}, light, {12, 152}, mix(light, dark, 0.5)));
  c.pushClip(photo);
  // The ruin's gate behind a line of people.
  Path hill({12, 110});
  hill.to({60, 50}).to({120, 30}).to({180, 46}).to({228, 90}).to({228, 152}).to({12, 152});
  c.fill(hill.poly(), solid(mix(light, dark, 0.45)));
  Path gate({96, 118});
  gate.to({96, 66}).quad({120, 40}, {144, 66}).to({144, 118});
  c.fill(gate.poly(), solid(mix(light, dark, 0.7)));
  FigureLook look;
  look.coat = mix(light, dark, 0.6);
  look.legs = mix(light, dark, 0.8);
  look.head = mix(light, dark, 0.2);
  for (int k = 0; k < 5; ++k) {
    // Helmets go on figures 0, 2 and 4; the five stand 38 apart from x 40, each 52 tall plus six
    // times a hash.
    look.helmet = k % 2 == 0;
    figure(c, {40 + k * 38.0, 146}, 52 + 6 * hash(640, k), look);
  }
  c.fill(rect(12, 146, 216, 6), solid(mix(light, dark, 0.55)));
  // Age: a crease and a torn corner.
  c.stroke(Poly{{12, 60}, {228, 100}}, 1.5, mix(light, rgb(255, 255, 255), 0.5), false);
  // The clip is dropped before the frame, so its outline is drawn in full around the edge.
  c.popClip();
  c.stroke(photo, 1.5, dark, true);
  // The torn corner is a triangle in the backdrop colour painted over the frame; it must come
  // after the frame stroke and match the backdrop fill.
  c.fill(Poly{{228, 12}, {228, 34}, {206, 12}}, solid(rgb(246, 242, 230)));
  scribble(c, {20, 168}, 140, 6, 641, rgb(40, 40, 90), 1.4);
}

void inscription(Canvas& c) {
  backdrop(c, radial({130, 90}, 170, rgb(150, 140, 130), rgb(70, 64, 60)));
  // The tablet, chipped at one corner, the glyphs cut in rows.
  const Poly tablet{{14, 14}, {230, 10}, {248, 40}, {246, 168}, {16, 170}};
  c.shape(tablet, linear({14, 10}, rgb(200, 190, 176), {246, 170}, rgb(130, 120, 110)), kInk,
          kLine);
  c.pushClip(tablet);
  for (int row = 0; row < 4; ++row) {
    for (int k = 0; k < 9; ++k) {
      const Pt p{34 + k * 24.0, 60 + row * 28.0};
      // Each glyph is drawn twice with one seed: a pale copy shifted by 1, 1, then the dark one,
      // leaving a light rim like a cut edge. The seeds 650 + row * 9 + k run from 650 to 685
      // without repeats.
      glyph(c, {p.x + 1, p.y + 1}, 16, 650 + row * 9 + k, rgb(230, 224, 210), 2);
      glyph(c, p, 16, 650 + row * 9 + k, rgb(70, 60, 56), 2);
    }
  }
  c.stroke(Poly{{180, 14}, {170, 60}, {190, 100}, {176, 170}}, 1.6, rgb(90, 80, 74), false);
  c.popClip();
  // The horned sign at the head of the text.
  const Pt sign{130, 30};
  c.stroke(circle(sign, 10), 2.4, rgb(150, 30, 30), true);
  for (double dir : {-1.0, 1.0}) {
    Path horn({sign.x + dir * 6, sign.y - 8});
    horn.quad({sign.x + dir * 20, sign.y - 14}, {sign.x + dir * 18, sign.y - 20});
    c.stroke(horn.poly(), 2.4, rgb(150, 30, 30), false);
  }
}

void letter(Canvas& c) {
  agedPaper(c, 660);
  // Folded in three: the creases show.
  for (const double y : {93.0, 186.0})
    c.stroke(Poly{{2, y}, {218, y}}, 1.2, shade(kPaper, 0.8), false);
  scribble(c, {20, 30}, 80, 7, 661, kPen, 1.6);
  for (int k = 0; k < 11; ++k) {
    const double len = k == 10 ? 100 : 170 + 10 * hash(662, k);
    scribble(c, {20, 56 + k * 17.0}, len, 6, 663 + k, kPen, 1.3);
  }
  scribble(c, {120, 250}, 70, 8, 680, kPen, 1.8);
  c.fill(circle({40, 252}, 14), radial({36, 248}, 14, rgb(220, 60, 60), rgb(130, 10, 20)));
  c.stroke(circle({40, 252}, 9), 1.6, rgb(110, 10, 20), true);
}

void townMap(Canvas& c) {
  agedPaper(c, 700);
  // The river, the blocks and the places the brothers marked.
  Path river({0, 150});
  river.cubic({80, 130}, {140, 190}, {280, 160});
  c.stroke(river.poly(), 12, rgb(140, 180, 210), false);
  for (int row = 0; row < 3; ++row) {
    for (int k = 0; k < 6; ++k) {
      const double x = 16 + k * 44.0, y = 20 + row * 38.0;
      if (row == 2 && k % 2 == 0) continue;
      c.stroke(rect(x, y, 34, 26), 1.4, kPen, true);
    }
  }
  for (int k = 0; k < 5; ++k) c.stroke(rect(30 + k * 48.0, 186, 36, 36), 1.4, kPen, true);
  c.stroke(Poly{{0, 170}, {280, 170}}, 2.5, kPen, false);
  // The bar (a glass), the clinic (a cross) and the fortress (a tower), and a red cross for the
  // hideout.
  c.stroke(Poly{{36, 30}, {48, 30}, {42, 40}, {42, 44}, {38, 44}, {46, 44}}, 1.6, rgb(160, 60, 40),
           false);
  c.fill(rect(142, 64, 4, 14), solid(rgb(200, 30, 30)));
  c.fill(rect(137, 69, 14, 4), solid(rgb(200, 30, 30)));
  c.stroke(Poly{{208, 216},
                {208, 196},
                {214, 196},
                {214, 200},
                {220, 200},
                {220, 196},
                {226, 196},
                {226, 216}},
           1.8, kPen, true);
  for (const double dir : {-1.0, 1.0})
    c.stroke(Poly{{234 + dir * 8, 100}, {234 - dir * 8, 116}}, 3, rgb(200, 30, 30), false);
  Path trail({48, 44});
  trail.quad({100, 120}, {144, 80}).quad({200, 110}, {216, 196});
  const Poly t = trail.poly();
  // Only the pairs t[0]–t[1], t[2]–t[3] and so on are stroked, so the trail shows as dashes; the i
  // + 1 < size test stops an odd last point from reading past the end.
  for (std::size_t i = 0; i + 1 < t.size(); i += 2)
    c.stroke(Poly{t[i], t[i + 1]}, 1.6, rgb(200, 30, 30), false);
  scribble(c, {16, 232}, 120, 5, 701, kPen, 1.2);
}

void messiahBlueprint(Canvas& c) {
  const Rgb blue = rgb(30, 70, 140), line = rgb(220, 236, 255);
  backdrop(c, solid(blue));
  for (double x = 0; x < 280; x += 14)
    c.stroke(Poly{{x, 0}, {x, 220}}, 0.6, rgb(60, 100, 170), false);
  for (double y = 0; y < 220; y += 14)
    c.stroke(Poly{{0, y}, {280, y}}, 0.6, rgb(60, 100, 170), false);
  c.stroke(rect(6, 6, 268, 208), 1.6, line, true);
  // The machine from the front, in outline, with its measurements.
  const double cx = 110;
  c.stroke(Poly{{cx - 60, 200},
                {cx - 56, 90},
                {cx - 26, 74},
                {cx + 26, 74},
                {cx + 56, 90},
                {cx + 60, 200}},
           1.8, line, false);
  Path helm({cx, 20});
  helm.cubic({cx + 24, 20}, {cx + 26, 48}, {cx + 24, 68})
      .to({cx - 24, 68})
      .cubic({cx - 26, 48}, {cx - 24, 20}, {cx, 20});
  c.stroke(helm.poly(), 1.8, line, true);
  c.stroke(rect(cx - 20, 40, 40, 8), 1.4, line, true);
  c.stroke(Poly{{cx - 34, 96}, {cx + 34, 96}, {cx + 28, 150}, {cx, 172}, {cx - 28, 150}}, 1.6, line,
           true);
  for (double x0 : {cx - 22, cx + 2}) {
    c.stroke(Poly{{x0, 110}, {x0 + 20, 140}}, 2.4, line, false);
    c.stroke(Poly{{x0 + 20, 110}, {x0, 140}}, 2.4, line, false);
  }
  for (double dir : {-1.0, 1.0}) c.stroke(circle({cx + dir * 60, 90}, 18), 1.6, line, true);
  // Dimension lines and notes.
  c.stroke(Poly{{190, 20}, {190, 200}}, 1, line, false);
  for (const double y : {20.0, 200.0}) c.stroke(Poly{{184, y}, {196, y}}, 1, line, false);
  for (int k = 0; k < 6; ++k) scribble(c, {204, 40 + k * 26.0}, 56, 5, 720 + k, line, 1.2);
  c.stroke(Poly{{cx + 8, 44}, {150, 30}, {176, 30}}, 1, line, false);
}

}  // namespace art::story
