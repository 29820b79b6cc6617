// The collapsed lower ruin (area 2): what lives in the dark under the rubble,
// the robbers' hired guns, the lizard folk, the giant snake and the hydra in
// its lair.
#include <cmath>

#include "battle_enemies_main.h"
#include "fray_bodies.h"
#include "fray_gear.h"

namespace art::fray {
namespace {

// --- 地底ワーム: a pale ringed worm rising from a mound of earth, a round maw
//     lined with teeth.

void earthMound(const Brush& b, double x, double w, int seed) {
  // The mound is centred at x on the ground line, w wide and 0.35w tall.
  b.shape(lump({x, 0}, w, w * 0.35, seed, 0.12, 7), rgb(110, 84, 60));
  // Five pebbles are spread over ±0.7w around x and lifted slightly. Their position and size come
  // from `noise` with the given seed and index.
  for (int i = 0; i < 5; ++i) {
    b.shape(circle({x - w * 0.7 + w * 1.4 * noise(seed, i), -w * 0.12 * noise(seed, i, 1) - 2},
                   2 + 2 * noise(seed, i, 2)),
            rgb(140, 120, 100), kFine);
  }
}

// Lit fill, then rings clipped to the tube, then the outline.
void ringedBody(const Brush& b, const Poly& spine, double w0, double w1, Rgb skin) {
  const Poly body = tube(spine, w0, w1);
  b.fill(body, b.lit(body, skin));
  // Clipping keeps each ring inside the body. Each ring is 2 × w0 long and would otherwise stick
  // out where the tube tapers. `popClip` must follow before the outline, or the outline would be
  // clipped too.
  b.pushClip(body);
  const Poly s = smooth(spine);
  // A ring at every fourth point of the smoothed spine, starting at index 3, so both neighbours i
  // - 1 and i + 1 exist.
  for (std::size_t i = 3; i + 1 < s.size(); i += 4) {
    // The ring direction is the perpendicular of the central difference between the two
    // neighbours, normalised and scaled to w0.
    const double dx = s[i + 1].x - s[i - 1].x, dy = s[i + 1].y - s[i - 1].y;
    const double len = std::hypot(dx, dy);
    const Pt n{-dy / len * w0, dx / len * w0};
    b.stroke(Poly{{s[i].x - n.x, s[i].y - n.y}, {s[i].x + n.x, s[i].y + n.y}}, 1.4,
             shade(skin, 0.6));
  }
  b.popClip();
  // The width is divided by the brush map's scale, so the outline does not grow with the brush's
  // scale.
  b.stroke(body, kLine / b.map().scale(), kInk, true);
}

// Frame 0 rises, frame 1 recoils with the maw half shut and tilted back, and frame 2 lunges with
// the maw fully open.
void paintWorm(Canvas& c, int frame) {
  const Brush b = ground(c, 0, 1);
  Pt head{92, -68};
  Poly spine{{34, 4}, {34, -30}, {48, -62}, {72, -72}};
  double gape = 0.6, tilt = 0.15;
  if (frame == 1)
    head = {70, -74}, spine = {{34, 4}, {30, -34}, {36, -62}, {54, -76}}, gape = 0.3, tilt = -0.5;
  if (frame == 2)
    head = {112, -52}, spine = {{34, 4}, {40, -34}, {66, -60}, {94, -56}}, gape = 1, tilt = 0.5;
  const Rgb skin = rgb(206, 160, 150);
  // The head point is appended to the spine, so the body runs all the way into the maw. Its width
  // tapers from 30 to 26.
  ringedBody(b, concat(spine, Poly{head}), 30, 26, skin);
  const Brush h = b.moved(head.x, head.y).turned(tilt);
  // The maw seen three-quarters: a rim, the throat, rings of teeth.
  const Poly rim = ellipse({0, 0}, 10, 15);
  h.shape(rim, shade(skin, 0.9));
  // The throat grows with `gape`: 0.3 gives 3.6 × 5.1, and 1 gives 8.5 × 13.5. The teeth below use
  // the same radii, so they ring its edge.
  const Poly throat = ellipse({2, 0}, 7 * gape + 1.5, 12 * gape + 1.5);
  h.fill(throat, radial({3, 0}, 12, rgb(60, 10, 20), rgb(170, 50, 60)));
  // Ten teeth, one every 36°. Each has a base ±2 along the tangent and a tip pulled inward by
  // about 4·gape+1 in x and 5·gape in y, so the teeth lengthen as the maw opens.
  for (int i = 0; i < 10; ++i) {
    const double a = 2 * 3.14159265 * i / 10;
    const Pt p{2 + (7 * gape + 1.5) * std::cos(a), (12 * gape + 1.5) * std::sin(a)};
    h.shape(Poly{{p.x + std::sin(a) * 2, p.y - std::cos(a) * 2},
                 {p.x - std::cos(a) * 4 * gape - std::cos(a), p.y - std::sin(a) * 5 * gape},
                 {p.x - std::sin(a) * 2, p.y + std::cos(a) * 2}},
            rgb(246, 236, 210), 0.8);
  }
  // A chevron of pain over the maw, on the recoil frame only.
  if (frame == 1) h.inked(Poly{{-4, -8}, {4, 0}, {-4, 8}}, 2, rgb(120, 40, 50));
  // The mound is drawn last, so it hides the base of the body at y = 4.
  earthMound(b, 36, 30, 4);
  if (frame == 2) speedLines(b, {72, -60}, 30, 30, 4, 6);
}

// --- ポイズンスライム: a violet jelly with green bubbles of poison inside.

void paintSlime(Canvas& c, int frame) {
  // Frame 1 squashes the slime wide and low. Frame 2 stretches it tall and leans it 18 toward the
  // party.
  const Brush b = ground(c, 50, 1);
  double w = 40, h = 52, lean = 0;
  if (frame == 1) w = 46, h = 36, lean = -4;
  if (frame == 2) w = 40, h = 56, lean = 18;
  const Rgb body = rgb(150, 82, 190);
  // The outline runs from the left foot over the top to the right side. `lean` shifts the upper
  // points most, so the top sways while the base stays put.
  Path p({-w, 0});
  p.cubic({-w * 1.05, -h * 0.7}, {-w * 0.5 + lean * 0.3, -h * 1.05}, {lean * 0.6, -h});
  p.cubic({w * 0.6 + lean, -h * 0.95}, {w + lean * 0.8, -h * 0.4}, {w + lean * 0.6, -4});
  // On frame 2 the path bulges out past the right side into a thrown lobe, then returns to the
  // ground at 0.6w.
  if (frame == 2) {
    // A lobe of jelly thrown at the party.
    p.quad({w + lean + 12, -22}, {w + lean + 18, -10}).quad({w + lean + 10, 0}, {w * 0.6, 0});
  }
  p.to({w * 0.8, 0});
  const Poly jelly = p.poly();
  // The radial highlight is centred up and to the left and follows the lean.
  b.fill(jelly, radial({-w * 0.3 + lean * 0.3, -h * 0.7}, w * 1.6, rgb(220, 170, 240), body));
  // Bubbles and the gloss are clipped to the jelly so none spill outside. The outline is stroked
  // after `popClip` so it stays whole.
  b.pushClip(jelly);
  for (int i = 0; i < 7; ++i) {
    // Seven bubbles whose positions come from `noise(7, i)`, kept in the lower and middle part of
    // the body and shifted with the lean.
    const Pt q{-w * 0.7 + w * 1.4 * noise(7, i) + lean * 0.4, -h * 0.15 - h * 0.6 * noise(7, i, 1)};
    const double r = 2.5 + 4 * noise(7, i, 2);
    b.shape(circle(q, r),
            radial({q.x - r * 0.3, q.y - r * 0.3}, r, rgb(220, 255, 170), rgb(110, 200, 60)), 0.8);
  }
  b.fill(ellipse({-w * 0.4 + lean * 0.2, -h * 0.75}, w * 0.18, h * 0.08, -0.5), rgb(250, 240, 255));
  b.popClip();
  b.stroke(jelly, kLine, kInk, true);
  // Drips at the foot and a puddle.
  for (int i = 0; i < 3; ++i) {
    const double x = -w * 0.6 + i * w * 0.55;
    b.shape(leaf({x, -2}, {x + 2, 8 - 6 * noise(9, i)}, 5), body, kFine);
  }
  const Face face = faceOf(frame);
  // The eyes follow the lean, so the face moves with the top of the body.
  const Pt eyeAt{w * 0.3 + lean * 0.7, -h * 0.62};
  eye(b, eyeAt, {5, rgb(240, 220, 40)}, face);
  eye(b, {eyeAt.x - 13, eyeAt.y - 1}, {4.5, rgb(240, 220, 40)}, face);
  const Pt m{eyeAt.x - 4, -h * 0.35};
  // When Calm the mouth is a grin stroke. Otherwise it is an open mouth 7 wide, 2.5 tall when Hurt
  // and 6 tall when Fierce.
  if (face == Face::Calm) {
    Path grin({m.x - 8, m.y});
    grin.quad({m.x, m.y + 6}, {m.x + 8, m.y - 1});
    b.stroke(grin.poly(), 1.6, kInk);
  } else {
    b.shape(ellipse(m, 7, face == Face::Hurt ? 2.5 : 6), rgb(70, 20, 60), kFine);
  }
}

// --- 洞窟コウモリ: a huge cave bat, ears up, wings wide, fangs.

void paintBat(Canvas& c, int frame) {
  // Frame 1 folds the wings (spread -0.1) and tilts back. Frame 2 opens them to 1.1 and swoops
  // forward.
  const Brush b = ground(c, 0, 1);
  Pt at{66, -46};
  double spread = 0.55, tilt = 0;
  if (frame == 1) at = {58, -44}, spread = -0.1, tilt = -0.5;
  if (frame == 2) at = {84, -38}, spread = 1.1, tilt = 0.5;
  const Brush body = b.moved(at.x, at.y).turned(tilt);
  const Rgb fur = rgb(96, 80, 84), skin = rgb(70, 56, 62), membrane = rgb(120, 84, 96);
  // The far wing is drawn before the body and spread 0.15 more. The near wing follows the body,
  // squeezed to 0.8 width and spread 0.25 less, so the two wings do not overlap exactly.
  batWing(body, {-4, -6}, 56, spread + 0.15, skin, shade(membrane, 0.75), true);
  // Feet tucked under.
  body.inked(Poly{{-6, 12}, {-8, 20}}, 2.2, skin);
  body.inked(Poly{{2, 12}, {2, 21}}, 2.2, skin);
  body.shape(lump({0, 2}, 13, 14, 2, 0.08, 12), fur);
  batWing(body.sub(Affine{}.scaled(0.8, 1, {4, 0})), {4, -2}, 52, spread - 0.25, skin, membrane,
          false);
  const Brush head = body.moved(8, -12);
  // Ears at x = -6 and 3, each with a pink inner triangle.
  for (double x : {-6.0, 3.0}) {
    const Poly ear = Poly{{x - 4, -4}, {x + 1, -22}, {x + 5, -3}};
    head.shape(ear, fur);
    head.fill(Poly{{x - 1.5, -5}, {x + 0.8, -16}, {x + 3, -4}}, rgb(200, 130, 140));
  }
  head.shape(ellipse({0, 0}, 11, 9), fur);
  head.shape(ellipse({9, 2}, 5, 4), rgb(150, 110, 120), kFine);
  head.fill(circle({12, 1}, 1), kInk);
  const Face face = faceOf(frame);
  eye(head, {4, -3}, {3, rgb(255, 90, 40), true}, face);
  // The mouth opens only when the face is not Calm. The two fangs are drawn on every frame.
  if (face != Face::Calm) {
    head.fill(ellipse({6, 7}, 5, face == Face::Fierce ? 4 : 2), rgb(110, 30, 40));
  }
  head.shape(spike({4, 6}, {2.5, 6}, -5), rgb(250, 246, 230), 0.8);
  head.shape(spike({9, 6}, {7.5, 6}, -5), rgb(250, 246, 230), 0.8);
  if (frame == 2) speedLines(b, {46, -50}, 30, 30, 4, 8);
}

// --- 傭兵: a hired gun of the robbers: bush hat, shades, olive vest over a
//     tank top, an assault rifle with wooden furniture.

void paintMercenary(Canvas& c, int frame) {
  // `aim` is the rifle angle: -0.6 at rest, raised to -1.1 on the recoil frame and nearly level
  // (-0.02) when firing on frame 2.
  const Brush b = ground(c, 34, 1.4);
  HumanPose pose{0.02, 1, 0, 11, 0.3, 1.9, 0.7, 1.7, 0};
  double aim = -0.6;
  if (frame == 1) pose = {-0.16, 2, -2, 9, -0.1, 0.9, 0.3, 1.1, -0.35}, aim = -1.1;
  if (frame == 2) pose = {0.1, 4, 0, 15, 0.35, 1.9, 0.95, 1.75, 0.1}, aim = -0.02;
  const HumanBuild build{12, 9, 31, 17, 16, 24, 23, 8.5, 1.08};
  const HumanRig rig = humanRig(build, pose);
  HumanLook look;
  look.skin = rgb(196, 140, 100);
  look.shirt = rgb(70, 84, 50);
  look.sleeve = rgb(196, 140, 100);
  look.hands = rgb(196, 140, 100);
  look.trousers = rgb(112, 106, 78);
  look.boots = rgb(50, 40, 30);
  // Vest panel, three pouches at x = -8, -2 and 4, and a belt, all in hip-local coordinates so
  // they follow the lean.
  look.torso = [&](const Brush& t, const HumanRig& r) {
    const Brush body = t.moved(r.hip.x, r.hip.y).turned(r.lean);
    body.shape(Poly{{-11, -29}, {11, -29}, {11, -6}, {-11, -6}}, rgb(100, 104, 66), kFine);
    for (int i = 0; i < 3; ++i) body.shape(rect(-8 + i * 6.0, -16, 5, 7), rgb(84, 88, 54), kFine);
    body.shape(rect(-11, -5, 22, 4), rgb(60, 48, 34), kFine);
  };
  look.head = [&](const Brush& t, const HumanRig& r, Face face) {
    const Brush h = headAt(t, r);
    // Every part of the hat and face scales with the build's head radius.
    const double R = r.build.headR;
    personHead(h, R, {look.skin}, face);
    // Stubble, shades and a bush hat with the brim turned up on one side.
    h.fill(ellipse({R * 0.5, R * 0.7}, R * 0.5, R * 0.3), shade(look.skin, 0.85));
    // The shades are left off when Hurt, so the pained eyes drawn by `personHead` show.
    if (face != Face::Hurt)
      h.shape(Poly{{R * 0.2, -R * 0.35},
                   {R * 1.05, -R * 0.35},
                   {R * 0.95, R * 0.05},
                   {R * 0.3, R * 0.05}},
              rgb(30, 30, 36), kFine);
    // Drawn in order: brim, crown, then the dark band over the crown.
    h.shape(Poly{{-R * 1.5, -R * 0.55},
                 {R * 1.5, -R * 0.55},
                 {R * 1.3, -R * 0.25},
                 {-R * 1.3, -R * 0.2}},
            rgb(120, 118, 80), kFine);
    h.shape(Poly{{-R * 0.9, -R * 0.5},
                 {-R * 0.8, -R * 1.35},
                 {R * 0.8, -R * 1.35},
                 {R * 0.95, -R * 0.5}},
            rgb(128, 126, 86));
    h.fill(rect(-R * 0.88, -R * 0.75, R * 1.8, R * 0.18), rgb(70, 60, 40));
  };
  look.nearHand = [&](const Brush& t, const HumanRig& r) {
    // The last argument is true only on frame 2, the firing frame.
    longGun(gripAt(t, r.nearHand, aim), {rgb(56, 58, 60), rgb(140, 86, 44), 27}, frame == 2);
  };
  drawHuman(b, rig, look, faceOf(frame));
}

// --- リザードマン: a warrior of the lizard folk: crest, tail, a curved blade
//     and a hide shield.

void paintLizardman(Canvas& c, int frame) {
  const Brush b = ground(c, 56, 1.45);
  HumanPose pose{0.15, 3, 0, 13, 0.7, 1.6, 0.6, 1.4, 0};
  double sword = -1.1;
  if (frame == 1) pose = {-0.14, 3, -2, 10, 0.1, 0.5, 0.2, 0.9, -0.35}, sword = 1.4;
  if (frame == 2) pose = {0.4, 6, 5, 16, 1.35, 1.2, 0.5, 1.3, 0.1}, sword = 0.9;
  const HumanBuild build{11, 9, 30, 17, 16, 24, 22, 9, 1.1};
  const HumanRig rig = humanRig(build, pose);
  const Rgb scales = rgb(70, 150, 120), belly = rgb(214, 206, 140);
  HumanLook look;
  look.skin = scales;
  look.shirt = scales;
  look.sleeve = scales;
  look.hands = scales;
  look.trousers = shade(scales, 0.9);
  look.boots = shade(scales, 0.8);
  // The tail is a serpent body from just behind the hip, trailing down and back behind the figure.
  look.behind = [&](const Brush& t, const HumanRig& r) {
    const Pt o{r.hip.x - 4, r.hip.y + 2};
    serpentBody(t, {o, {o.x - 14, o.y + 14}, {o.x - 26, o.y + 34}, {o.x - 34, o.y + 42}}, 11, 2,
                scales, belly, shade(scales, 0.7), 3);
  };
  look.farHand = [&](const Brush& t, const HumanRig& r) {
    roundShield(t.moved(r.farHand.x + 3, r.farHand.y - 2), 15, rgb(150, 110, 70), rgb(110, 76, 50),
                rgb(220, 210, 180));
  };
  look.torso = [&](const Brush& t, const HumanRig& r) {
    const Brush body = t.moved(r.hip.x, r.hip.y).turned(r.lean);
    Path chest({2, -28});
    chest.quad({12, -20}, {8, -2}).to({0, -2}).quad({4, -16}, {2, -28});
    body.fill(chest.poly(), belly);
    body.inked(Poly{{-10, -30}, {10, -4}}, 2.4, rgb(110, 76, 50));
    body.shape(Poly{{-10, -6}, {10, -6}, {12, 6}, {2, 10}, {-10, 6}}, rgb(120, 84, 56), kFine);
  };
  // Four crest spikes step back and down along the head and shrink from 7 to 4. The jaw opens to
  // 0.5 when Fierce, 0.3 when Hurt and 0.05 otherwise.
  look.head = [&](const Brush& t, const HumanRig& r, Face face) {
    const Brush h = headAt(t, r).moved(-6, 0);
    for (int i = 0; i < 4; ++i) {
      h.shape(spike({-2 - i * 5.0, -6 + i * 2.0}, {4 - i * 5.0, -8 + i * 2.0}, 7 - i),
              rgb(200, 80, 60), kFine);
    }
    drawMuzzle(
        h,
        {scales, belly, rgb(150, 40, 60), 22, 13, {2.6, rgb(250, 200, 30), false, true}, 5, true},
        face == Face::Fierce ? 0.5
        : face == Face::Hurt ? 0.3
                             : 0.05,
        face);
  };
  look.nearHand = [&](const Brush& t, const HumanRig& r) {
    blade(gripAt(t, r.nearHand, sword),
          {30, 6, rgb(210, 214, 220), rgb(80, 50, 30), rgb(170, 140, 70), BladeShape::Curved});
  };
  // The swoosh is drawn before `drawHuman`, so the lizardman covers it.
  if (frame == 2) swoosh(b, rig.chest, 25, -2.0, 0.5, 7);
  drawHuman(b, rig, look, faceOf(frame));
}

// --- スネーク: a giant python, coiled, its head raised; it rears and strikes.

void paintSnake(Canvas& c, int frame) {
  const Brush b = ground(c, 0, 1);
  const Rgb back = rgb(120, 120, 50), belly = rgb(230, 216, 160), mark = rgb(70, 56, 30);
  // The coil on the ground, back loop first.
  serpentBody(b, {{30, -16}, {20, -26}, {50, -36}, {100, -32}, {118, -20}}, 18, 22, back, belly,
              mark, 1);
  serpentBody(b, {{8, -8}, {30, -10}, {70, -6}, {112, -12}, {120, -22}}, 8, 24, back, belly, mark,
              2);
  Poly neck{{110, -22}, {104, -44}, {112, -64}, {128, -76}};
  Pt head{140, -78};
  // Frame 1 draws back, frame 2 rears high with the jaw at 0.9, and frame 3 strikes forward with
  // the jaw at 1.0. That fourth frame is why the snake is registered with 4.
  double tilt = 0.15, jaw = 0.1;
  if (frame == 1)
    neck = {{110, -22}, {100, -44}, {98, -66}, {104, -82}}, head = {112, -88}, tilt = -0.6,
    jaw = 0.35;
  if (frame == 2)
    neck = {{110, -22}, {100, -56}, {106, -88}, {122, -104}}, head = {134, -110}, tilt = 0.3,
    jaw = 0.9;
  if (frame == 3)
    neck = {{110, -22}, {118, -40}, {134, -52}, {146, -48}}, head = {154, -44}, tilt = 0.35,
    jaw = 1.0;
  serpentBody(b, concat(neck, Poly{head}), 22, 15, back, belly, mark, 3);
  const Brush h = b.moved(head.x - 6, head.y).turned(tilt);
  MuzzleLook m{back, belly, rgb(190, 60, 80), 24, 14, {2.6, rgb(240, 160, 20), false, true},
               0,    true};
  drawMuzzle(h, m, jaw, faceOf(frame));
  // The forked tongue shows only when the jaw is more than half open, which means frames 2 and 3.
  if (jaw > 0.5) {
    // A forked tongue.
    h.inked(Poly{{10, 4}, {20, 8}, {26, 6}}, 1.2, rgb(220, 40, 60));
    h.inked(Poly{{20, 8}, {26, 11}}, 1.2, rgb(220, 40, 60));
  }
  if (frame == 3) speedLines(b, {130, -48}, 30, 24, 4, 3);
}

// --- ヒュドラ: the hydra of the lair: a heavy green body on short legs and
//     five heads on long necks.

void paintHydra(Canvas& c, int frame) {
  const Brush b = ground(c, 0, 1);
  const Rgb skin = rgb(50, 120, 100), belly = rgb(220, 190, 100), mark = rgb(30, 80, 70);
  // `lunge` and `recoil` are 0 or 1 flags used as multipliers below, so each frame needs no branch
  // of its own.
  const double lunge = frame == 2 ? 1 : 0, recoil = frame == 1 ? 1 : 0;
  serpentBody(b, {{70, -50}, {40, -40}, {22, -30}, {12, -14}, {26, -6}}, 30, 6, skin, belly, mark,
              9);
  // Legs, the body, then the necks from the back ones to the front.
  const Rgb dark = shade(skin, 0.7);
  // The dark back legs are drawn before the body, and the lighter front legs after it.
  b.shape(tube({{64, -44}, {58, -22}, {62, -4}}, 18, 12), dark);
  b.shape(tube({{118, -44}, {124, -22}, {120, -4}}, 18, 12), dark);
  b.shape(lump({92, -52}, 46, 32, 4, 0.05, 6), b.lit(ellipse({92, -52}, 46, 32), skin));
  b.fill(ellipse({100, -36}, 36, 14), belly);
  b.stroke(ellipse({100, -36}, 36, 14), kFine, shade(belly, 0.7), true);
  b.shape(tube({{78, -40}, {74, -20}, {80, -4}}, 20, 13), skin);
  b.shape(tube({{128, -40}, {134, -20}, {132, -4}}, 20, 13), skin);
  for (double x : {80.0, 132.0}) {
    for (int k = 0; k < 3; ++k)
      b.shape(spike({x + k * 4.0, -3}, {x + k * 4.0 + 3, -3}, -4), rgb(240, 230, 200), 0.8);
  }
  struct NeckDef {
    Pt root, head;
    double tilt, tone;
  };
  // The necks are listed from back to front, so later heads overlap earlier ones. `tone` darkens
  // the back necks (0.75) and brightens the front one (1.05).
  const NeckDef necks[] = {
      {{76, -70}, {66, -146}, -0.2, 0.75},  {{110, -74}, {124, -156}, 0.1, 0.8},
      {{90, -76}, {92, -164}, 0.0, 0.9},    {{120, -66}, {158, -124}, 0.2, 1.0},
      {{96, -64}, {128, -104}, 0.15, 1.05},
  };
  int i = 0;
  for (const NeckDef& n : necks) {
    // Lunging adds 18 + 3i in x and 14 in y; recoiling subtracts 14 + 2i and 4. Neck i = 2 on
    // frame 2 moves from (92, -164) to (116, -150).
    const Pt head{n.head.x + lunge * (18 + i * 3) - recoil * (14 + i * 2),
                  n.head.y + lunge * 14 - recoil * 4};
    // The neck bends through the midpoint of root and head, pushed 10 back and 6 down, or only 4
    // back when recoiling.
    const Pt mid{(n.root.x + head.x) / 2 - 10 + recoil * 6, (n.root.y + head.y) / 2 + 6};
    const Rgb tone = shade(skin, n.tone);
    // `20 + i` gives each neck a different pattern seed.
    serpentBody(b, {n.root, mid, {head.x - 6, head.y + 4}}, 18, 13, tone, belly, mark, 20 + i);
    const Brush h = b.moved(head.x - 12, head.y).turned(n.tilt + lunge * 0.3 - recoil * 0.5);
    h.shape(spike({-3, -6}, {6, -8}, 10), rgb(230, 190, 80), kFine);
    drawMuzzle(h,
               {tone, belly, rgb(170, 40, 50), 27, 15, {3, rgb(250, 60, 30), false, true}, 5, true},
               frame == 2   ? 0.7
               : frame == 1 ? 0.4
                            : 0.15 + 0.1 * (i % 2),
               faceOf(frame));
    ++i;
  }
}

}  // namespace

// Each entry gives the enemy name, its frame count and its painter. The snake has 4 frames for its
// strike on frame 3.
std::vector<EnemyArt> lowerRuinEnemies() {
  return {
      {"地底ワーム", 3, paintWorm},        {"ポイズンスライム", 3, paintSlime},
      {"洞窟コウモリ", 3, paintBat},       {"傭兵", 3, paintMercenary},
      {"リザードマン", 3, paintLizardman}, {"スネーク", 4, paintSnake},
      {"ヒュドラ", 3, paintHydra},
  };
}

}  // namespace art::fray
