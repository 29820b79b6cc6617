// The opening's three pictures. The story text is written in white over
// them, so they stay dark in the middle and keep their light at the edges.
#include <cmath>
#include <numbers>

#include "story_art.h"
#include "story_kit.h"

namespace art::story {
namespace {

constexpr double kPi = std::numbers::pi;
const Rgb kCyan = rgb(90, 230, 255);

// A floating island: a rock cone hanging under a platform with a temple on it.
void floatingIsland(Canvas& c, Pt top, double w, int seed) {
  c.fill(ellipse({top.x, top.y + w * 0.9}, w * 0.55, w * 0.3),
         radial({top.x, top.y + w * 0.9}, w * 0.55, rgb(120, 220, 250), rgb(30, 50, 90)));
  Path cone({top.x - w / 2, top.y});
  cone.to({top.x + w / 2, top.y})
      .quad({top.x + w * 0.3, top.y + w * 0.4}, {top.x + w * 0.05, top.y + w * 0.8});
  cone.to({top.x - w * 0.05, top.y + w * 0.75})
      .quad({top.x - w * 0.35, top.y + w * 0.35}, {top.x - w / 2, top.y});
  c.shape(
      cone.poly(),
      linear({top.x - w / 2, top.y}, rgb(90, 80, 110), {top.x + w / 2, top.y + w}, rgb(30, 26, 44)),
      kInk, kFine);
  c.fill(circle({top.x, top.y + w * 0.78}, w * 0.06), solid(kCyan));
  // The temple: a dome on columns.
  const double tw = w * 0.6, th = w * 0.28;
  c.shape(rect(top.x - tw / 2, top.y - 3, tw, 4), solid(rgb(170, 176, 200)), kInk, kFine);
  for (int i = 0; i < 4; ++i) {
    const double x = top.x - tw / 2 + 3 + i * (tw - 8) / 3;
    c.shape(rect(x, top.y - th, 2.5, th - 3), solid(rgb(200, 206, 226)), kInk, 0.8);
  }
  Poly dome = arc({top.x, top.y - th}, tw * 0.45, th * 0.9, kPi, 2 * kPi, 16);
  c.shape(dome,
          linear({top.x - tw / 2, top.y - th * 2}, rgb(220, 226, 240), {top.x + tw / 2, top.y - th},
                 rgb(110, 120, 160)),
          kInk, kFine);
  c.fill(circle({top.x, top.y - th * 1.95}, 1.8 + seed % 2), solid(kCyan));
}

void spire(Canvas& c, double x, double top) {
  // Rings of light hover around the spire: their far halves first.
  for (int i = 0; i < 3; ++i) {
    const double y = top + 40 + i * 38, r = 20 + i * 8;
    c.stroke(arc({x, y}, r, r * 0.25, kPi, 2 * kPi, 20), 1.2, mix(kCyan, rgb(20, 30, 60), 0.5),
             false);
  }
  Poly tower{{x - 5, top}, {x + 5, top}, {x + 16, 300}, {x - 16, 300}};
  c.shape(tower, linear({x - 16, top}, rgb(120, 130, 180), {x + 16, 300}, rgb(30, 34, 60)), kInk,
          kFine);
  c.pushClip(tower);
  for (double y = top + 14; y < 300; y += 16) c.fill(rect(x - 1.5, y, 3, 6), solid(kCyan));
  c.popClip();
  for (int i = 0; i < 3; ++i) {
    const double y = top + 40 + i * 38, r = 20 + i * 8;
    c.stroke(arc({x, y}, r, r * 0.25, 0, kPi, 20), 2.4, kCyan, false);
  }
  c.fill(circle({x, top - 8}, 9), radial({x - 2, top - 10}, 10, rgb(255, 255, 255), kCyan));
  rays(c, {x, top - 8}, 11, 26, 12, 0.05, rgb(170, 240, 255));
}

}  // namespace

void ancientCivilisation(Canvas& c) {
  backdrop(c, linear({150, 0}, rgb(8, 10, 32), {150, 300}, rgb(40, 70, 110)));
  stars(c, 0, 0, 300, 170, 70, 11, rgb(220, 230, 255));
  // A ringed moon over the old world; the ring passes behind its upper half.
  const Paint moonLight = linear({40, 34}, rgb(230, 220, 200), {76, 72}, rgb(120, 110, 130));
  c.fill(circle({58, 52}, 24), moonLight);
  c.stroke(ellipse({58, 52}, 40, 8, -0.3), 2.2, rgb(200, 190, 170), true);
  c.pushClip(rect(0, 0, 300, 48));
  c.fill(circle({58, 52}, 24), moonLight);
  c.popClip();
  // Far mountains and the city under them.
  Path hills({0, 230});
  for (int i = 0; i <= 10; ++i) hills.to({i * 30.0, 200 + 24 * hash(3, i)});
  hills.to({300, 300}).to({0, 300});
  c.fill(hills.poly(), solid(rgb(28, 38, 70)));
  for (int i = 0; i < 14; ++i) {
    const double x = i * 22 + 4 * hash(4, i), h = 30 + 50 * hash(5, i), w = 12 + 8 * hash(6, i);
    if (std::abs(x - 150) < 24) continue;
    Poly tower{{x, 300 - h}, {x + w * 0.7, 300 - h - 6}, {x + w, 300 - h}, {x + w, 300}, {x, 300}};
    c.shape(tower, linear({x, 300 - h}, rgb(60, 70, 116), {x + w, 300}, rgb(24, 28, 52)), kInk,
            kFine);
    for (double y = 300 - h + 8; y < 296; y += 9) {
      if (hash(7, i, static_cast<int>(y)) < 0.55)
        c.fill(rect(x + 3, y, w - 6, 3), solid(rgb(150, 230, 250)));
    }
  }
  spire(c, 150, 96);
  floatingIsland(c, {66, 138}, 52, 1);
  floatingIsland(c, {238, 104}, 64, 2);
  // Energy arcs from the spire's crown to the islands.
  for (const Pt& to : {Pt{66, 118}, Pt{238, 78}}) {
    Path arcPath({150, 88});
    arcPath.quad({(150 + to.x) / 2, 50}, to);
    c.stroke(arcPath.poly(), 1.4, rgb(160, 240, 255), false);
  }
  // A disc craft crossing the sky.
  c.shape(ellipse({212, 40}, 26, 6),
          linear({190, 34}, rgb(220, 226, 240), {236, 46}, rgb(90, 100, 130)), kInk, kFine);
  c.shape(arc({212, 38}, 10, 8, kPi, 2 * kPi, 12), solid(rgb(140, 220, 250)), kInk, kFine);
  for (int i = 0; i < 5; ++i) c.fill(circle({194 + i * 9.0, 42}, 1.4), solid(rgb(255, 230, 120)));
}

void surveyTeamDescending(Canvas& c) {
  // The night sky above the split ground.
  backdrop(c, linear({150, 0}, rgb(14, 16, 36), {150, 80}, rgb(44, 48, 80)));
  stars(c, 0, 0, 300, 60, 30, 21, rgb(210, 220, 255));
  // The vast ruin below: a stepped temple far off, a hall of columns and arches.
  c.fill(rect(0, 150, 300, 150), linear({150, 150}, rgb(10, 12, 22), {150, 300}, rgb(20, 22, 40)));
  for (int k = 0; k < 5; ++k) {
    const double w = 150 - k * 26, y = 300 - k * 22;
    c.fill(rect(150 - w / 2, y - 22, w, 22),
           solid(mix(rgb(26, 30, 52), rgb(60, 66, 100), k / 5.0)));
  }
  for (int i = 0; i < 7; ++i) {
    const double x = 10 + i * 46, w = 24;
    c.fill(rect(x, 170, w, 130), linear({x, 170}, rgb(40, 44, 70), {x + w, 300}, rgb(16, 18, 30)));
    c.fill(rect(x - 4, 166, w + 8, 8), solid(rgb(46, 50, 78)));
    if (i < 6)
      c.stroke(arc({x + w + 11, 176}, 11, 14, kPi, 2 * kPi, 12), 3, rgb(40, 44, 70), false);
    for (int k = 0; k < 3; ++k)
      glyph(c, {x + w / 2, 196 + k * 26.0}, 12, i * 7 + k, rgb(70, 110, 130), 1.1);
  }
  // The rock on both sides of the rift, and the ruin at the surface.
  Path left({0, 80});
  left.to({92, 80})
      .to({104, 96})
      .to({98, 118})
      .to({112, 140})
      .to({106, 162})
      .to({60, 176})
      .to({0, 172});
  Path right({300, 80});
  right.to({196, 80})
      .to({188, 102})
      .to({198, 124})
      .to({186, 146})
      .to({202, 166})
      .to({250, 178})
      .to({300, 174});
  for (const Poly& side : {left.poly(), right.poly()}) {
    c.shape(side, linear({150, 80}, rgb(92, 72, 60), {150, 180}, rgb(36, 28, 26)), kInk, kLine);
    c.pushClip(side);
    // Bent strata and boulders in the broken face of the rock.
    for (int i = 0; i < 9; ++i) {
      Poly stratum;
      for (int k = 0; k <= 15; ++k)
        stratum.push_back({k * 20.0, 94 + i * 10 + 5 * std::sin(k * 0.9 + i) + 3 * hash(8, i, k)});
      c.stroke(stratum, 1.2, rgb(66, 50, 44), false);
    }
    for (int i = 0; i < 12; ++i) {
      rock(c, {300 * hash(12, i), 100 + 70 * hash(13, i)}, 6 + 6 * hash(14, i), 30 + i,
           rgb(110, 90, 76));
    }
    c.popClip();
  }
  // Broken columns at the lip of the rift, one fallen across it.
  for (const double x : {30.0, 62.0, 226.0, 262.0}) {
    const double h = 24 + 20 * hash(10, static_cast<int>(x));
    Poly column{{x, 80 - h}, {x + 12, 80 - h + 5}, {x + 12, 80}, {x, 80}};
    c.shape(column, linear({x, 60}, rgb(170, 160, 150), {x + 12, 80}, rgb(90, 84, 80)), kInk,
            kFine);
    c.shape(rect(x - 3, 76, 18, 5), solid(rgb(120, 112, 104)), kInk, kFine);
  }
  c.shape(rotate(rect(86, 62, 80, 10), {126, 67}, 0.22),
          linear({86, 60}, rgb(180, 170, 160), {166, 74}, rgb(100, 92, 86)), kInk, kFine);
  // The survey team on a rope down the left wall, lamps shining into the depth.
  c.stroke(Poly{{96, 70}, {101, 110}, {108, 150}, {112, 200}}, 1.2, rgb(200, 190, 150), false);
  const Pt team[] = {{100, 110}, {106, 140}, {110, 168}};
  for (int i = 0; i < 3; ++i) {
    const Pt p = team[i];
    beam(c, {p.x + 4, p.y - 14}, {p.x + 70 - i * 10, p.y + 110}, 3, 60, rgb(200, 190, 140),
         rgb(20, 22, 40));
  }
  for (int i = 0; i < 3; ++i) {
    FigureLook look;
    look.coat = rgb(200, 120, 40);
    look.legs = rgb(60, 60, 70);
    look.lamp = true;
    look.facing = 1;
    figure(c, team[i], 24, look);
  }
  // A floodlight on the rim lights the far wall.
  beam(c, {214, 70}, {160, 230}, 4, 90, rgb(170, 170, 150), rgb(20, 22, 40));
  c.shape(Poly{{206, 62}, {222, 62}, {218, 74}, {210, 74}}, solid(rgb(80, 80, 90)), kInk, kFine);
  c.stroke(Poly{{214, 74}, {206, 80}, {222, 80}, {214, 74}}, 1.5, kInk, false);
}

void sleepingMorak(Canvas& c) {
  backdrop(c, radial({150, 120}, 220, rgb(40, 24, 34), rgb(4, 4, 8)));
  // Pillars of the sanctum fade into the dark behind it.
  for (int k = 0; k < 4; ++k) {
    const double x = k < 2 ? 10 + k * 40 : 230 + (k - 2) * 40;
    c.fill(rect(x, 0, 26, 300), linear({x, 0}, rgb(30, 20, 28), {x + 26, 300}, rgb(8, 6, 10)));
    c.fill(rect(x - 4, 60, 34, 8), solid(rgb(36, 24, 34)));
  }
  // A thin shaft of light from a crack far above.
  beam(c, {150, 0}, {150, 300}, 18, 120, rgb(90, 70, 80), rgb(10, 8, 14));
  const Rgb metal = rgb(70, 62, 72), dark = rgb(24, 20, 28);
  // Shoulders and the chest with its sleeping core.
  Path body({0, 300});
  body.to({0, 210})
      .cubic({40, 170}, {90, 176}, {112, 168})
      .to({188, 168})
      .cubic({210, 176}, {260, 170}, {300, 210});
  body.to({300, 300});
  c.shape(body.poly(), linear({150, 170}, metal, {150, 300}, dark), kInk, kLine);
  c.pushClip(body.poly());
  for (double dir : {-1.0, 1.0}) {
    Path plate({150 + dir * 40, 190});
    plate.quad({150 + dir * 100, 180}, {150 + dir * 150, 230});
    c.stroke(plate.poly(), 3, shade(metal, 1.4), false);
    c.stroke(Poly{{150 + dir * 30, 200}, {150 + dir * 60, 260}, {150 + dir * 50, 300}}, 2,
             rgb(150, 30, 30), false);
  }
  c.popClip();
  c.shape(circle({150, 262}, 22), solid(rgb(40, 30, 40)), kInk, kLine);
  c.fill(circle({150, 262}, 14), radial({150, 262}, 14, rgb(200, 50, 40), rgb(60, 10, 14)));
  // The bowed head with its horned crown.
  for (double dir : {-1.0, 1.0}) {
    Path horn({150 + dir * 30, 78});
    horn.cubic({150 + dir * 70, 60}, {150 + dir * 90, 30}, {150 + dir * 84, 2});
    horn.cubic({150 + dir * 72, 34}, {150 + dir * 56, 52}, {150 + dir * 22, 64});
    c.shape(horn.poly(), linear({150, 60}, shade(metal, 1.3), {150 + dir * 84, 0}, dark), kInk,
            kLine);
  }
  Path head({150, 52});
  head.cubic({186, 52}, {196, 84}, {194, 112}).cubic({192, 150}, {172, 176}, {150, 182});
  head.cubic({128, 176}, {108, 150}, {106, 112}).cubic({104, 84}, {114, 52}, {150, 52});
  c.shape(head.poly(), linear({120, 60}, shade(metal, 1.5), {180, 180}, dark), kInk, kLine);
  c.pushClip(head.poly());
  c.fill(Poly{{150, 52}, {150, 182}, {200, 182}, {200, 52}}, solid(shade(dark, 1.3)));
  c.stroke(Poly{{150, 56}, {150, 98}}, 1.5, shade(metal, 0.7), false);
  c.popClip();
  // A heavy brow and cheek plates.
  Path brow({112, 104});
  brow.quad({150, 92}, {188, 104}).to({186, 112}).quad({150, 102}, {114, 112});
  c.shape(brow.poly(), solid(shade(metal, 1.1)), kInk, kFine);
  for (double dir : {-1.0, 1.0}) {
    c.shape(Poly{{150 + dir * 40, 128},
                 {150 + dir * 44, 140},
                 {150 + dir * 26, 164},
                 {150 + dir * 20, 150}},
            solid(shade(metal, dir < 0 ? 1.2 : 0.8)), kInk, kFine);
  }
  // Closed eyes that still glow faintly, and the sealed third eye.
  for (double dir : {-1.0, 1.0}) {
    Path lid({150 + dir * 12, 118});
    lid.quad({150 + dir * 22, 124}, {150 + dir * 34, 116});
    c.stroke(lid.poly(), 4, rgb(40, 8, 10), false);
    c.stroke(lid.poly(), 1.6, rgb(220, 60, 40), false);
  }
  c.shape(Poly{{150, 78}, {158, 92}, {150, 104}, {142, 92}}, solid(rgb(60, 20, 24)), kInk, kFine);
  c.stroke(Poly{{144, 92}, {156, 92}}, 1.2, rgb(200, 50, 40), false);
  c.shape(rect(138, 150, 24, 8), solid(rgb(30, 24, 32)), kInk, kFine);
  // Chains from the dark hold it down.
  for (double dir : {-1.0, 1.0}) {
    for (int k = 0; k < 7; ++k) {
      const Pt p{150 + dir * (70 + k * 13), 190.0 - k * 20};
      c.stroke(ellipse(p, 6, 4, dir * -0.9), 2.2, rgb(90, 84, 90), true);
    }
  }
  // A survey lamp at the statue's feet shows its size.
  FigureLook look;
  look.coat = rgb(200, 120, 40);
  look.legs = rgb(50, 50, 60);
  look.lamp = true;
  look.facing = 1;
  look.fromBehind = true;
  beam(c, {48, 270}, {110, 230}, 2, 30, rgb(255, 250, 210), rgb(50, 40, 50));
  figure(c, {44, 292}, 20, look);
}

}  // namespace art::story
