// Close-ups laid over the view of the ruin's upper levels: what the party
// finds, what attacks it and what gives way under it. Everything outside
// the figures stays transparent, so the corridor shows around them.
#include <cmath>
#include <numbers>

#include "story_art.h"
#include "story_kit.h"

namespace art::story {
namespace {

// Draws the close-ups for the ruin's upper levels as free functions that paint onto a
// 300-unit-square Canvas. They draw back to front, so each shape covers the ones before it, and
// they fill only the figures, leaving the rest of the canvas empty. Two file-local helpers support
// them: blob makes wobbly ellipses for blood pools, and dust stacks shaded puffs. Shapes whose
// place or size varies take it from hash with a fixed seed, so each seed gives its own scatter of
// shapes.
constexpr double kPi = std::numbers::pi;
const Rgb kBlood = rgb(150, 14, 20);

// Returns an 18-point ellipse outline. Each point's radius is scaled by 0.8 plus 0.3 times the
// hash of the seed and point index, so the edge wobbles while its size stays near rx by ry.
Poly blob(Pt centre, double rx, double ry, int seed) {
  Poly p;
  for (int k = 0; k < 18; ++k) {
    const double a = 2 * kPi * k / 18, r = 0.8 + 0.3 * hash(seed, k);
    p.push_back({centre.x + rx * r * std::cos(a), centre.y + ry * r * std::sin(a)});
  }
  return p;
}

// A cloud of dust: overlapping puffs, lighter at the top.
void dust(Canvas& c, Pt centre, double r, int seed) {
  // Six puffs, scattered 1.6 × r wide and 0.6 × r tall around the centre, so each cloud spreads
  // sideways. Each puff's radius is 0.35r plus 0.3r times a hash.
  for (int k = 0; k < 6; ++k) {
    const Pt p{centre.x + (hash(seed, k, 1) - 0.5) * r * 1.6,
               centre.y + (hash(seed, k, 2) - 0.5) * r * 0.6};
    const double pr = r * (0.35 + 0.3 * hash(seed, k, 3));
    // Each puff shades from light at its top to dark at its bottom.
    c.shape(circle(p, pr),
            linear({p.x, p.y - pr}, rgb(200, 190, 176), {p.x, p.y + pr}, rgb(130, 120, 110)), kInk,
            kFine);
  }
}

}  // namespace

// Paints the blood pool first so everything lies on it. Then come the rifle, legs and boots,
// torso, arms, and the head with its helmet.
void dyingSoldier(Canvas& c) {
  c.shape(blob({150, 282}, 110, 15, 1),
          linear({40, 270}, shade(kBlood, 1.2), {260, 296}, shade(kBlood, 0.6)), kInk, kFine);
  // The rifle he dropped.
  c.shape(rotate(rect(168, 270, 110, 8), {168, 274}, -0.12), solid(rgb(44, 42, 44)), kInk, kFine);
  // The stock turns by the same −0.12 about the same pivot (168, 274) as the barrel, so the two
  // stay joined.
  c.shape(rotate(rect(248, 262, 30, 14), {168, 274}, -0.12), solid(rgb(110, 76, 46)), kInk, kFine);
  const Rgb olive = rgb(96, 104, 60), trousers = rgb(70, 76, 50);
  // Legs stretched out on the floor, boots towards us.
  c.shape(Poly{{118, 236}, {146, 236}, {118, 282}, {88, 280}},
          linear({118, 236}, trousers, {100, 282}, shade(trousers, 0.7)), kInk, kLine);
  // The right leg goes out to the lower right towards the second boot.
  c.shape(Poly{{150, 236}, {180, 236}, {210, 284}, {180, 288}},
          linear({150, 236}, trousers, {200, 286}, shade(trousers, 0.7)), kInk, kLine);
  c.shape(Poly{{80, 274}, {120, 276}, {116, 298}, {74, 296}}, solid(rgb(50, 36, 26)), kInk, kLine);
  c.shape(Poly{{176, 282}, {214, 278}, {222, 298}, {180, 300}}, solid(rgb(50, 36, 26)), kInk,
          kLine);
  // The torso slumped against the wall.
  const Poly torso{{112, 166}, {188, 170}, {186, 244}, {114, 244}};
  c.shape(torso, linear({112, 166}, shade(olive, 1.15), {188, 244}, shade(olive, 0.65)), kInk,
          kLine);
  // Two pockets on the chest, at x 120 and 156.
  for (const double x : {120.0, 156.0})
    c.shape(rect(x, 204, 24, 22), solid(shade(olive, 0.85)), kInk, kFine);
  // His limp arm on the floor, the other pressed on the wound.
  c.shape(Poly{{112, 172}, {100, 178}, {76, 246}, {90, 252}, {112, 200}}, solid(shade(olive, 0.9)),
          kInk, kLine);
  // The hand at the end of the limp arm.
  c.shape(circle({82, 252}, 9), solid(rgb(214, 160, 120)), kInk, kFine);
  // The wound blob is drawn before the hand at 315, so the hand lies over the blood.
  c.shape(blob({160, 230}, 22, 12, 2), solid(kBlood), kInk, kFine);
  c.shape(Poly{{188, 176}, {198, 190}, {176, 232}, {160, 226}, {182, 190}},
          solid(shade(olive, 0.8)), kInk, kLine);
  c.shape(ellipse({158, 228}, 12, 8, 0.3), solid(rgb(214, 160, 120)), kInk, kFine);
  // A thin trickle running down from under the hand.
  c.stroke(Poly{{150, 232}, {148, 246}}, 2.5, kBlood, false);
  // The head tipped to one side, eyes closed, helmet askew.
  const Pt head{140, 142};
  // The neck is drawn before the head so the head covers its top.
  c.shape(rect(132, 156, 18, 16), solid(rgb(190, 136, 100)), kInk, kFine);
  // The head, eyes, mouth and trickle all turn by −0.25 about the head centre, so the face tilts
  // as one.
  c.shape(rotate(ellipse(head, 21, 25), head, -0.25),
          linear({124, 124}, rgb(236, 190, 150), {158, 166}, rgb(180, 126, 96)), kInk, kLine);
  for (const double x : {130.0, 148.0}) {
    // The arcs are short and shallow (6 by 3), so they read as closed eyelids.
    c.stroke(rotate(arc({x, 142}, 6, 3, 0.2, kPi - 0.2, 8), head, -0.25), 1.8, kInk, false);
  }
  c.stroke(rotate(Poly{{134, 158}, {146, 157}}, head, -0.25), 1.6, kInk, false);
  c.stroke(rotate(Poly{{146, 158}, {147, 170}}, head, -0.25), 2, kBlood, false);
  // The half arc from π to 2π is the dome above the centre. The brim line closes it. The shape
  // turns by −0.45, more than the head's −0.25, so the helmet sits crooked.
  const Poly helmet =
      rotate(concat(arc({140, 130}, 27, 22, kPi, 2 * kPi, 16), Poly{{170, 134}, {110, 134}}),
             {140, 130}, -0.45);
  c.shape(helmet, linear({120, 108}, shade(olive, 1.2), {160, 134}, shade(olive, 0.7)), kInk,
          kLine);
}

// Paints two sets of rays and a glow, then the pedestal with its glyphs, cap and base, then the
// crystal in its gold ring with a faint light beneath.
void relicOnPedestal(Canvas& c) {
  const Pt relic{150, 118};
  rays(c, relic, 30, 120, 16, 0.07, rgb(255, 240, 170));
  // The second, shorter set passes kPi/16, half the angle between 16 evenly spaced rays.
  rays(c, relic, 30, 90, 16, 0.05, rgb(255, 255, 230), kPi / 16);
  c.fill(circle(relic, 46), radial(relic, 46, rgb(255, 255, 240), rgb(250, 210, 110)));
  // The pedestal, carved with the ancients' glyphs.
  const Poly column{{120, 190}, {180, 190}, {186, 290}, {114, 290}};
  c.shape(column, linear({114, 190}, rgb(190, 180, 160), {186, 290}, rgb(100, 92, 84)), kInk,
          kLine);
  // Three glyphs down the column at y 212, 238 and 264, with ids 120 to 122.
  for (int k = 0; k < 3; ++k) glyph(c, {150, 212 + k * 26.0}, 16, 120 + k, rgb(80, 170, 190), 1.6);
  // The cap slab is drawn after the column, and its 178 to 192 band covers the column's top edge
  // at 190.
  c.shape(rect(104, 178, 92, 14),
          linear({104, 178}, rgb(210, 200, 180), {196, 192}, rgb(130, 120, 110)), kInk, kLine);
  c.shape(rect(100, 286, 100, 12), solid(rgb(120, 112, 104)), kInk, kLine);
  // The relic: a crystal held in a gold cage, hovering.
  const Poly crystal{{150, 78}, {172, 114}, {150, 160}, {128, 114}};
  c.shape(crystal, linear({130, 80}, rgb(230, 255, 255), {170, 160}, rgb(40, 150, 200)), kInk,
          kLine);
  // The left half of the diamond gets a lighter fill. The outline is stroked again after it
  // because that fill paints over the left edges.
  c.fill(Poly{{150, 78}, {150, 160}, {128, 114}},
         linear({130, 90}, rgb(255, 255, 255), {150, 150}, rgb(120, 210, 240)));
  c.stroke(crystal, kLine, kInk, true);
  // A flat ring round the crystal's middle, with a short rod at 355 rising to its top point.
  c.stroke(ellipse(relic, 30, 9, 0), 3, rgb(220, 170, 60), true);
  c.stroke(Poly{{150, 70}, {150, 78}}, 3, rgb(220, 170, 60), false);
  // A thin glow on the cap, under the crystal's lower tip at y 160, so the crystal reads as
  // hovering.
  c.fill(ellipse({150, 176}, 20, 3), solid(rgb(255, 240, 170)));
}

// Paints the claws from the bottom corners first, then the lower jaw, the mouth and teeth, and
// then the upper jaw over the teeth roots, with its scales, eyes, brows, horns and nostrils.
void monsterLunging(Canvas& c) {
  const Rgb hide = rgb(80, 110, 70);
  // Claws reaching out of the bottom corners.
  for (double dir : {-1.0, 1.0}) {
    // x is 42 on the left and 258 on the right. For dir 1 the arm starts at the corner (300, 300),
    // runs to (246, 300), curves up to (238, 222) and ends at (288, 214).
    const double x = 150 + dir * 108;
    Path arm({x + dir * 42, 300});
    arm.to({x - dir * 12, 300})
        .quad({x - dir * 4, 250}, {x - dir * 20, 222})
        .to({x + dir * 30, 214});
    c.shape(arm.poly(), linear({x, 214}, shade(hide, 1.1), {x, 300}, shade(hide, 0.6)), kInk,
            kLine);
    for (int k = 0; k < 3; ++k) {
      // Talon bases step across the arm top. For dir 1 they sit at x 244, 260 and 276, at y 218,
      // 216 and 214.
      const Pt base{x - dir * (14 - k * 16), 218 - k * 2.0};
      Path talon(base);
      talon.quad({base.x - dir * 6, base.y - 30}, {base.x - dir * 22, base.y - 40})
          .quad({base.x - dir * 4, base.y - 20}, {base.x + dir * 10, base.y});
      c.shape(
          talon.poly(),
          linear({base.x, base.y - 40}, rgb(250, 246, 230), {base.x, base.y}, rgb(150, 140, 120)),
          kInk, kFine);
    }
  }
  // The head: upper jaw with eyes and horns, the lower jaw thrown open.
  Path upper({40, 150});
  upper.cubic({40, 60}, {100, 20}, {150, 20}).cubic({200, 20}, {260, 60}, {260, 150});
  upper.quad({220, 130}, {150, 128}).quad({80, 130}, {40, 150});
  Path lower({60, 160});
  lower.quad({150, 150}, {240, 160})
      .cubic({230, 230}, {190, 270}, {150, 272})
      .cubic({110, 270}, {70, 230}, {60, 160});
  // The lower jaw is drawn first so that the mouth cavity, tongue and teeth lie on it.
  c.shape(lower.poly(), linear({150, 160}, shade(hide, 0.9), {150, 272}, shade(hide, 0.5)), kInk,
          kLine);
  Path mouth({76, 164});
  mouth.quad({150, 156}, {224, 164})
      .cubic({214, 220}, {186, 252}, {150, 254})
      .cubic({114, 252}, {86, 220}, {76, 164});
  c.shape(mouth.poly(), radial({150, 200}, 80, rgb(120, 20, 30), rgb(40, 6, 10)), kInk, kFine);
  c.shape(ellipse({150, 226}, 34, 14), solid(rgb(200, 80, 90)), kInk, kFine);
  for (int k = 0; k < 7; ++k) {
    // Lower teeth follow the parabola y = 162 + 0.0088 (x − 150)². The end tooth at x 88 sits at y
    // ≈ 195.8, and the middle one at x 149.8 sits at 162.
    const double x = 88 + k * 20.6, y = 162 + 0.0022 * (x - 150) * (x - 150) * 4;
    c.shape(Poly{{x - 7, y - 2}, {x + 7, y - 2}, {x, y + 18 + 4 * hash(130, k)}},
            solid(rgb(250, 248, 236)), kInk, kFine);
  }
  for (int k = 0; k < 6; ++k) {
    const double x = 76 + k * 29.6;
    // Upper teeth follow the flatter curve y = 134 + 0.0027 (x − 150)², from x 76 (y ≈ 148.8) to
    // 224.
    const double y = 134 + 0.0009 * (x - 150) * (x - 150) * 3;
    c.shape(Poly{{x - 8, y}, {x + 8, y}, {x, y + 26 + 6 * hash(131, k)}}, solid(rgb(250, 248, 236)),
            kInk, kFine);
  }
  // The upper jaw covers the tops of the upper teeth. Only their tips below its lower edge stay
  // visible.
  c.shape(upper.poly(), linear({150, 20}, shade(hide, 1.25), {150, 150}, shade(hide, 0.7)), kInk,
          kLine);
  c.pushClip(upper.poly());
  for (int k = 0; k < 14; ++k) {
    // Fourteen scale spots scattered over the box x 60 to 240, y 40 to 120. The clip keeps them
    // inside the jaw, and each spot's tilt comes from a third hash.
    const Pt p{60 + 180 * hash(132, k), 40 + 80 * hash(133, k)};
    c.fill(ellipse(p, 7, 4, hash(134, k)), solid(shade(hide, 0.8)));
  }
  c.popClip();
  // The outline is stroked again after the clipped scales so that it stays whole.
  c.stroke(upper.poly(), kLine, kInk, true);
  for (double dir : {-1.0, 1.0}) {
    const Pt eye{150 + dir * 56, 88};
    c.shape(ellipse(eye, 20, 12, dir * 0.3), solid(rgb(250, 220, 40)), kInk, kLine);
    c.fill(ellipse(eye, 4, 11), solid(rgb(20, 10, 10)));
    // A dark brow slanting above each eye.
    c.fill(
        Poly{
            {150 + dir * 30, 62}, {150 + dir * 80, 74}, {150 + dir * 76, 82}, {150 + dir * 34, 72}},
        solid(kInk));
    Path horn({150 + dir * 70, 40});
    horn.quad({150 + dir * 110, 10}, {150 + dir * 134, 0})
        .quad({150 + dir * 114, 30}, {150 + dir * 96, 60});
    c.shape(
        horn.poly(),
        linear({150 + dir * 70, 40}, rgb(240, 230, 200), {150 + dir * 134, 0}, rgb(120, 110, 90)),
        kInk, kLine);
  }
  // Two nostrils at the top of the snout.
  c.fill(ellipse({138, 40}, 5, 3), solid(rgb(30, 40, 26)));
  c.fill(ellipse({162, 40}, 5, 3), solid(rgb(30, 40, 26)));
}

// Paints the dust clouds first, then the heap of rubble over them and a front row of rocks, then
// five falling stones, each with streaks above it.
void fallingRocks(Canvas& c) {
  // Rubble heaped across the passage, dust rising from it.
  dust(c, {70, 200}, 60, 140);
  dust(c, {230, 196}, 64, 141);
  // Sixteen heap rocks from x 10 to 287.5, plus hash jitter. y = 270 − 50 sin(πi/15) rises from
  // 270 at both ends to about 220 near i 7 and 8, forming a mound.
  for (int i = 0; i < 16; ++i) {
    const double x = 10 + i * 18.5 + 6 * hash(142, i),
                 y = 270 - 50 * std::sin(kPi * i / 15) + 10 * hash(143, i);
    rock(c, {x, y}, 20 + 16 * hash(144, i), 150 + i, rgb(140, 128, 116));
  }
  // The front row of ten smaller, darker rocks near y 290 is drawn after the heap, so it sits in
  // front.
  for (int i = 0; i < 10; ++i) {
    const double x = 20 + i * 28 + 8 * hash(145, i);
    rock(c, {x, 290 - 6 * hash(146, i)}, 16 + 10 * hash(147, i), 170 + i, rgb(120, 110, 100));
  }
  // Stones still falling, with streaks above them.
  const Pt falling[] = {{70, 60}, {160, 30}, {236, 80}, {120, 120}, {200, 150}};
  for (int i = 0; i < 5; ++i) {
    const Pt p = falling[i];
    const double r = 10 + 10 * hash(148, i);
    // Three streaks per stone, at −r/2, 0 and +r/2 across it, running from 30 to 6 units above its
    // top.
    for (double dx : {-r * 0.5, 0.0, r * 0.5}) {
      c.stroke(Poly{{p.x + dx, p.y - r - 30}, {p.x + dx, p.y - r - 6}}, 2, rgb(170, 160, 150),
               false);
    }
    // Seeds 150+i, 170+i and 190+i give each rock in the picture its own seed.
    rock(c, p, r, 190 + i, rgb(150, 138, 124));
  }
}

// Paints the spark rays, then three nested discs for the ring, the five-arm swirl, a bright core,
// the outline, and eight rune stones on the ring.
void warpGate(Canvas& c) {
  const Pt centre{150, 150};
  // Sparks thrown off the ring.
  rays(c, centre, 110, 146, 24, 0.025, rgb(200, 240, 255), 0.1);
  // Radii 122, 112 and 104 leave a rim band from 112 to 122 and a coloured band from 104 to 112.
  c.fill(circle(centre, 122), linear({60, 40}, rgb(240, 250, 255), {240, 260}, rgb(120, 90, 230)));
  c.fill(circle(centre, 112), solid(rgb(80, 200, 255)));
  c.fill(circle(centre, 104), radial(centre, 104, rgb(255, 255, 255), rgb(40, 30, 120)));
  // The swirl inside: arms of light winding into the centre.
  for (int arm = 0; arm < 5; ++arm) {
    Poly spiral;
    for (int k = 0; k <= 40; ++k) {
      // Each arm has 41 points. Its radius shrinks from 106 to 6 while the angle turns 3.2 rad.
      // The arms start 72° apart.
      const double t = k / 40.0, a = arm * 2 * kPi / 5 + t * 3.2, r = 100 * (1 - t) + 6;
      spiral.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
    // A wide blue stroke under a thin pale one makes each arm glow.
    c.stroke(spiral, 7, rgb(120, 220, 255), false);
    c.stroke(spiral, 2.5, rgb(240, 250, 255), false);
  }
  c.fill(circle(centre, 16), radial(centre, 16, rgb(255, 255, 255), rgb(180, 240, 255)));
  c.stroke(circle(centre, 122), kLine, kInk, true);
  // Rune stones set into the ring.
  for (int k = 0; k < 8; ++k) {
    // Runes sit at 22.5° plus multiples of 45°, on radius 117, in the middle of the rim band. Each
    // block turns to its angle so it lies along the ring.
    const double a = k * kPi / 4 + kPi / 8;
    const Pt p{centre.x + 117 * std::cos(a), centre.y + 117 * std::sin(a)};
    c.shape(rotate(rect(p.x - 9, p.y - 7, 18, 14), p, a), solid(rgb(120, 110, 140)), kInk, kFine);
    c.fill(circle(p, 3), solid(rgb(140, 250, 255)));
  }
}

// Paints the stand and feet, the winged crest, the gold oval and its beads, then the glass with
// mist and a face clipped to it. It finishes with the glass outline and a moon on top.
void sageMirror(Canvas& c) {
  const Rgb gold = rgb(220, 176, 70);
  // The stand on its claw feet.
  c.shape(rect(144, 236, 12, 44), linear({144, 0}, shade(gold, 1.2), {156, 0}, shade(gold, 0.6)),
          kInk, kLine);
  for (double dir : {-1.0, 1.0}) {
    Path foot({150, 270});
    foot.quad({150 + dir * 40, 270}, {150 + dir * 60, 292})
        .to({150 + dir * 46, 296})
        .quad({150 + dir * 30, 284}, {150, 284});
    c.shape(foot.poly(), solid(shade(gold, 0.85)), kInk, kLine);
  }
  // The frame: an oval with a crest of wings and a moon.
  for (double dir : {-1.0, 1.0}) {
    Path wing({150 + dir * 20, 30});
    wing.quad({150 + dir * 60, 0}, {150 + dir * 96, 20})
        .quad({150 + dir * 70, 26}, {150 + dir * 80, 40});
    wing.quad({150 + dir * 50, 36}, {150 + dir * 30, 50});
    c.shape(wing.poly(), linear({150, 0}, shade(gold, 1.3), {150 + dir * 96, 50}, shade(gold, 0.7)),
            kInk, kLine);
  }
  c.shape(ellipse({150, 140}, 80, 104),
          linear({80, 40}, shade(gold, 1.35), {230, 250}, shade(gold, 0.55)), kInk, kLine);
  for (int k = 0; k < 12; ++k) {
    const double a = k * kPi / 6;
    // Twelve beads 30° apart, on an ellipse 74 by 97 that lies between the glass (64 by 88) and
    // the frame (80 by 104).
    c.fill(circle({150 + 74 * std::cos(a), 140 + 97 * std::sin(a)}, 3.5), solid(shade(gold, 1.5)));
  }
  // The glass holds mist, and in it a woman's face.
  const Poly glass = ellipse({150, 140}, 64, 88);
  c.fill(glass, radial({150, 130}, 100, rgb(250, 246, 255), rgb(100, 80, 170)));
  c.pushClip(glass);
  for (int k = 0; k < 5; ++k) {
    // Five wide mist arcs, shifted 10 across and 8 down each time, with their span moving by 0.4
    // rad.
    c.stroke(arc({150 + (k - 2) * 10.0, 140 + k * 8.0}, 70, 20, 0.3 + k * 0.4, 2.6 + k * 0.4), 3,
             rgb(220, 210, 250), false);
  }
  Path hair({150, 88});
  // The hair outline runs from the top of the head down to y 196 and back. The face ellipse at 531
  // is drawn over it.
  hair.cubic({184, 88}, {184, 140}, {180, 196})
      .to({120, 196})
      .cubic({116, 140}, {116, 88}, {150, 88});
  c.fill(hair.poly(), solid(rgb(196, 184, 238)));
  c.fill(ellipse({150, 126}, 22, 30), solid(rgb(236, 230, 252)));
  for (double dir : {-1.0, 1.0}) {
    c.stroke(arc({150 + dir * 9, 122}, 6, 3, 0.2, kPi - 0.2, 8), 1.6, rgb(110, 90, 170), false);
  }
  c.stroke(arc({150, 142}, 5, 2, 0.2, kPi - 0.2, 8), 1.4, rgb(150, 110, 170), false);
  // The clip is popped before stroking the glass outline so the stroke is not cut.
  c.popClip();
  c.stroke(glass, kLine, kInk, true);
  c.shape(circle({150, 32}, 12), solid(rgb(250, 250, 230)), kInk, kFine);
  // A gold disc offset up and right over the pale disc leaves only a crescent of it visible.
  c.fill(circle({156, 28}, 10), solid(shade(gold, 1.1)));
}

}  // namespace art::story
