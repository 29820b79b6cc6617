// The animals of the town, its sewers and the laboratory's kennels: dogs
// stray and rebuilt, crows, bats, alligators and a leech.
#include <cmath>

#include "battle_side_enemies.h"

namespace art::foe {
namespace {

// A dog's build; the three kinds of dog differ in size, coat, ears and in
// how much of them is machine.
struct DogLook {
  // Ground is at y = 0 and up is negative. The torso spans roughly -length to +length, legs is the
  // height from the ground to the body's underside, and girth is the body's depth.
  double length = 40, legs = 34, girth = 17;
  Rgb fur = rgb(150, 110, 70), belly = rgb(210, 180, 140);
  // drawDog's fan holds offsets for at most three heads.
  int heads = 1;
  bool pointedEars = false;
  bool metal = false;  // a steel jaw, a red eye and a plated back
  // Darker blotches on the back, clipped to the torso.
  bool patches = false;
};

// The head turns about `at` by -0.3 of `open`. The jaw then turns a further 0.9 of `open` about a
// hinge near the back of the mouth.
void dogHead(const Sprite& s, const DogLook& d, Pt at, double open, double dim) {
  const Rgb fur = shade(d.fur, dim);
  const Sprite h = s.turned(at, -open * 0.3);
  // Ear behind the skull.
  if (d.pointedEars) {
    h.body(Poly{{at.x - 8, at.y - 6}, {at.x - 6, at.y - 24}, {at.x + 4, at.y - 9}}, fur);
  } else {
    h.body(Poly{{at.x - 9, at.y - 8},
                {at.x - 2, at.y - 12},
                {at.x - 4, at.y + 6},
                {at.x - 12, at.y + 8}},
           shade(fur, 0.8));
  }
  // Lower jaw, dropped open when it bites.
  const Sprite jaw = h.turned({at.x - 2, at.y + 4}, open * 0.9);
  const Poly lower{
      {at.x - 2, at.y + 3}, {at.x + 22, at.y + 6}, {at.x + 20, at.y + 11}, {at.x, at.y + 11}};
  jaw.body(lower, d.metal ? rgb(170, 176, 186) : fur);
  // Teeth show only past 0.1 of opening. drawDog's standing 0.15 shows them on the middle head,
  // while a third head at 0.6 × 0.15 = 0.09 keeps them hidden.
  if (open > 0.1) {
    for (int k = 0; k < 3; ++k) {
      jaw.fill(Poly{{at.x + 8 + 5.0 * k, at.y + 6},
                    {at.x + 10 + 5.0 * k, at.y + 1},
                    {at.x + 12 + 5.0 * k, at.y + 6}},
               solid(rgb(250, 248, 236)));
    }
  }
  // The skull is drawn after the jaw so it covers the jaw's hinge end. The upper teeth follow it
  // so they sit over the snout.
  const Poly skull{{at.x - 10, at.y - 4}, {at.x - 4, at.y - 12}, {at.x + 8, at.y - 11},
                   {at.x + 14, at.y - 4}, {at.x + 28, at.y - 1}, {at.x + 28, at.y + 5},
                   {at.x + 2, at.y + 6},  {at.x - 8, at.y + 6}};
  h.body(skull, fur);
  if (open > 0.1) {
    for (int k = 0; k < 3; ++k) {
      h.fill(Poly{{at.x + 10 + 5.0 * k, at.y + 4},
                  {at.x + 12 + 5.0 * k, at.y + 9},
                  {at.x + 14 + 5.0 * k, at.y + 4}},
             solid(rgb(250, 248, 236)));
    }
  }
  h.shape(ellipse({at.x + 28, at.y + 1}, 3, 2.6), solid(rgb(30, 24, 24)), kFine);
  const Pt eye{at.x + 8, at.y - 5};
  // Metal dogs get a red glow in every frame. Otherwise a hurt sprite gets a shut chevron, and any
  // other frame a yellow eye with a pupil and a brow in darkened fur.
  if (d.metal) {
    h.shape(Poly{{at.x - 2, at.y - 9},
                 {at.x + 14, at.y - 8},
                 {at.x + 14, at.y - 2},
                 {at.x - 2, at.y - 2}},
            solid(rgb(120, 126, 136)), kFine);
    glow(h, eye, 3.4, rgb(255, 30, 20));
  } else if (s.hurt()) {
    h.stroke({{eye.x - 3, eye.y - 2}, {eye.x + 2, eye.y}, {eye.x - 3, eye.y + 2}}, 1.4, kInk);
  } else {
    h.fill(circle(eye, 2.6), solid(rgb(250, 220, 80)));
    h.fill(circle({eye.x + 0.6, eye.y}, 1.4), solid(kInk));
    h.stroke({{eye.x - 4, eye.y - 4}, {eye.x + 4, eye.y - 2}}, 1.6, shade(fur, 0.5));
  }
}

// Hind legs bend through a hock 7 units behind the paw and 38% of the leg height above it. Fore
// legs bend through their midpoint nudged 2 forward. Both are girth × 0.4 thick.
void dogLeg(const Sprite& s, const DogLook& d, Pt top, Pt paw, bool hind, double dim) {
  const Rgb fur = shade(d.fur, dim);
  const double w = d.girth * 0.5;
  if (hind) {
    const Pt hock{paw.x - 7, paw.y - d.legs * 0.38};
    s.limb({top, hock, paw}, w * 0.8, fur);
  } else {
    s.limb({top, {(top.x + paw.x) / 2 + 2, (top.y + paw.y) / 2}, paw}, w * 0.8, fur);
  }
  // Only a metal dog's front paws are steel, and the paw colour is dimmed along with its leg.
  const Rgb pawColour = d.metal && !hind ? rgb(150, 156, 166) : shade(d.fur, 0.8);
  s.shape(ellipse({paw.x + 3, paw.y - 2}, 6.5, 3.5), solid(shade(pawColour, dim)), kFine);
}

// The body from rump to chest in one outline: the back dips behind the
// withers, the chest is deep, the belly tucked up.
Poly dogTorso(const DogLook& d, double y) {
  // The outline is centred on x = 0 with y as the body's centreline. With length 40 it runs from
  // about x = -42 at the rump to x = 40.8 at the chest.
  const double L = d.length, g = d.girth;
  Path p({-L, y - g * 0.2});
  p.cubic({-L * 0.9, y - g * 0.9}, {-L * 0.2, y - g * 0.75}, {L * 0.45, y - g})
      .quad({L * 0.85, y - g * 0.95}, {L * 1.02, y + g * 0.1})
      .quad({L * 0.95, y + g * 0.9}, {L * 0.55, y + g * 0.85})
      .quad({0, y + g * 0.45}, {-L * 0.6, y + g * 0.6})
      .quad({-L * 1.05, y + g * 0.5}, {-L, y - g * 0.2});
  return p.poly();
}

// Frame 0 stands, frame 1 is struck, and frames 2 and up lunge. The body centre is legs + girth /
// 2 above the ground, so the default build gives y = -(34 + 8.5) = -42.5.
void drawDog(const Sprite& base, const DogLook& d, int frame) {
  const bool lunge = frame >= 2, hit = frame == 1;
  // The lunge tilts the whole dog about the ground origin. In that frame the fore paws also reach
  // 14 forward and lift, while the hind paws kick 12 back.
  const Sprite s = lunge ? base.turned({0, 0}, 0.1, 6, 0) : base;
  const double y = -d.legs - d.girth * 0.5, g = d.girth;
  const Pt chest{d.length * 0.65, y}, rump{-d.length * 0.7, y};
  const double reach = lunge ? 14 : 0, kick = lunge ? -12 : 0;
  // Far legs first, darker.
  dogLeg(s, d, {rump.x + 8, y + g * 0.5}, {rump.x + 10 + kick, -3}, true, 0.72);
  dogLeg(s, d, {chest.x + 4, y + g * 0.7}, {chest.x + 8 + reach, lunge ? -12.0 : -3.0}, false,
         0.72);
  // The tail, up when it stands, tucked when struck.
  Path tail({rump.x - 8, y - 4});
  if (hit) {
    tail.quad({rump.x - 20, y + 6}, {rump.x - 16, y + 22});
  } else {
    tail.quad({rump.x - 24, y - 6}, {rump.x - 26, y - 24});
  }
  // The tail is drawn before the torso so the rump hides its root.
  s.limb(tail.poly(), g * 0.32, d.fur);
  const Poly torso = dogTorso(d, y);
  s.body(torso, d.fur);
  // Belly, patches and plating are clipped to the torso outline. The clip is popped before the
  // haunch, which must reach past the outline.
  s.pushClip(torso);
  s.fill(ellipse({4, y + g * 0.85}, d.length * 0.9, g * 0.42), solid(d.belly));
  if (d.patches) {
    for (int k = 0; k < 3; ++k)
      s.fill(ellipse({-20 + 16.0 * k, y - 8 + 4.0 * (k % 2)}, 7, 5, 0.3 * k),
             solid(shade(d.fur, 0.55)));
  }
  if (d.metal) {
    s.fill(Poly{{-d.length * 0.8, y - g},
                {d.length * 0.6, y - g},
                {d.length * 0.5, y - 4},
                {-d.length * 0.7, y - 4}},
           linear({0, y - g}, rgb(200, 206, 216), {0, y - 4}, rgb(90, 96, 108)));
    for (int k = 0; k < 4; ++k)
      s.fill(circle({-d.length * 0.6 + k * d.length * 0.35, y - 7}, 1.5), solid(rgb(60, 60, 66)));
  }
  // The near haunch, a rounded thigh over the rump.
  s.popClip();
  s.body(ellipse({rump.x + 6, y + 2}, d.length * 0.3, g * 0.72, 0.2), d.fur, kFine);
  dogLeg(s, d, {rump.x + 2, y + g * 0.55}, {rump.x + 4 + kick, -2}, true, 1.0);
  dogLeg(s, d, {chest.x, y + g * 0.75}, {chest.x + 3 + reach, lunge ? -10.0 : -2.0}, false, 1.0);
  // Jaw opening per frame: 1 in the lunge, 0.5 when struck and 0.15 standing.
  const double open = lunge ? 1 : hit ? 0.5 : 0.15;
  const Pt neck{chest.x + d.length * 0.3, y - g * 0.9};
  const Pt head{neck.x + 8, neck.y - (lunge ? 2 : 10)};
  // Extra heads on their own necks, fanned out behind the middle one,
  // which is drawn last.
  const Pt fan[] = {{0, 0}, {-26, -22}, {-6, 24}};
  for (int n = 1; n <= d.heads; ++n) {
    const int k = n % d.heads;
    const Pt h{head.x + fan[k].x, head.y + fan[k].y};
    const double dim = k == 0 ? 1.0 : 0.82;
    // Each head has its own neck from the chest.
    s.limb({{chest.x - 4, y - 2}, {h.x - 6, h.y + 2}}, g * 0.9, shade(d.fur, dim));
    dogHead(s, d, h, open * (k == 2 ? 0.6 : 1.0), dim);
  }
}

void drawStrayDog(const Sprite& s, int f) {
  DogLook d;
  d.fur = rgb(156, 118, 76);
  d.belly = rgb(214, 190, 150);
  d.patches = true;
  drawDog(s, d, f);
}

void drawCyberDog(const Sprite& s, int f) {
  DogLook d;
  d.length = 44;
  d.legs = 38;
  d.girth = 18;
  d.fur = rgb(52, 44, 42);
  d.belly = rgb(140, 90, 60);
  d.pointedEars = true;
  d.metal = true;
  drawDog(s, d, f);
}

void drawCerberus(const Sprite& s, int f) {
  DogLook d;
  d.length = 54;
  d.legs = 46;
  d.girth = 26;
  d.fur = rgb(70, 54, 60);
  d.belly = rgb(150, 90, 80);
  d.pointedEars = true;
  d.heads = 3;
  drawDog(s, d, f);
  // The flame is drawn after the whole dog, in fixed art coordinates, only in the lunge frames.
  // For this build the middle head's snout tip lies near x = 87 before the tilt, short of the
  // flame's root at x = 98.
  if (f >= 2) {
    // The middle head's breath of fire.
    const Poly fire{{98, -76},  {112, -92}, {114, -80}, {124, -78},
                    {112, -68}, {118, -58}, {100, -66}};
    s.shape(fire, radial({98, -72}, 26, rgb(255, 250, 200), rgb(240, 80, 20)), kFine);
  }
}

// Crows and bats: wings by angle about the shoulder.
void wing(const Sprite& s, Pt root, double angle, double span, Rgb colour, bool feathers) {
  // The outline is built untransformed and drawn through a sprite turned about the root by
  // `angle`. It reaches back towards -x for span units, behind these right-facing creatures.
  const Sprite w = s.turned(root, angle);
  Poly p{root};
  if (feathers) {
    // Leading edge up and back to the tip, then the long primaries
    // notched along the trailing edge back to the body.
    Path lead(root);
    lead.quad({root.x - span * 0.3, root.y - span * 0.55}, {root.x - span, root.y - span * 0.3});
    p = lead.poly();
    // Six quills step from the tip to a point just behind and below the root. Each adds a notch
    // 0.1 span out and a point back near that line, and the polygon closes at the root.
    constexpr int kQuills = 6;
    const Pt end{root.x - span * 0.1, root.y + span * 0.12};
    const Pt tip = p.back();
    for (int k = 1; k <= kQuills; ++k) {
      const double t = static_cast<double>(k) / kQuills;
      const Pt q{tip.x + (end.x - tip.x) * t, tip.y + (end.y - tip.y) * t};
      p.push_back({q.x - span * 0.1, q.y + span * 0.1});
      p.push_back({q.x + span * 0.02, q.y + span * 0.02});
    }
  } else {
    // Leather stretched between finger bones, scalloped along the edge.
    p = {root, {root.x - span * 0.4, root.y - span * 0.55}, {root.x - span, root.y - span * 0.35}};
    // Three finger tips run from the outermost, at span, inwards, each followed by two lower
    // scallop points. A final point 6 below the root closes the membrane.
    for (int k = 3; k >= 1; --k) {
      const Pt a{root.x - span * k / 3.0, root.y - span * 0.35 + span * 0.35 * (3 - k) / 3.0};
      p.push_back({a.x + span * 0.12, a.y + span * 0.14});
      p.push_back({a.x + span * 0.28, a.y + span * 0.16});
    }
    p.push_back({root.x, root.y + 6});
  }
  w.body(p, colour);
  // Finger bones run from the wrist point to each tip, over the membrane.
  if (!feathers) {
    for (int k = 1; k <= 3; ++k)
      w.stroke({{root.x - span * 0.4, root.y - span * 0.55},
                {root.x - span * k / 3.0, root.y - span * 0.35 + span * 0.12 * (3 - k)}},
               1.3, shade(colour, 0.6));
  }
}

void drawCrow(const Sprite& base, int frame) {
  const bool dive = frame >= 2, hit = frame == 1;
  // The dive tilts the crow about its body height, y = -50.
  const Sprite s = dive ? base.turned({0, -50}, 0.5, 10, 16) : base;
  const Rgb black = rgb(44, 44, 60);
  const Pt c{0, -52};
  // The far wing is drawn first, darker and shorter (46 against 52), so the body covers its root.
  // The near wing comes last, over everything.
  wing(s, {c.x + 2, c.y - 6}, dive ? 0.9 : hit ? 0.5 : -0.1, 46, shade(black, 0.8), true);
  // Tail fan, body, then the near wing over it.
  s.body(Poly{{c.x - 14, c.y + 2}, {c.x - 40, c.y + 4}, {c.x - 42, c.y + 12}, {c.x - 14, c.y + 10}},
         black);
  s.body(ellipse(c, 22, 13, -0.15), black);
  s.limb({{c.x + 4, c.y + 10}, {c.x + 8, c.y + 24}}, 3, rgb(60, 56, 50));
  for (int k = 0; k < 3; ++k)
    s.stroke({{c.x + 8, c.y + 24}, {c.x + 6 + 5.0 * k, c.y + 30}}, 1.8, rgb(60, 56, 50));
  const Pt h{c.x + 22, c.y - 10};
  s.body(circle(h, 11), black);
  // The lower beak, drawn under the upper, swings about its hinge by the gape: 0.35 diving, 0.25
  // struck, shut standing.
  const double gape = dive ? 0.35 : hit ? 0.25 : 0.0;
  s.turned({h.x + 8, h.y + 2}, gape)
      .body(Poly{{h.x + 7, h.y + 2}, {h.x + 26, h.y + 4}, {h.x + 7, h.y + 7}}, rgb(80, 76, 70),
            kFine);
  s.body(Poly{{h.x + 7, h.y - 4}, {h.x + 30, h.y + 2}, {h.x + 7, h.y + 3}}, rgb(90, 86, 80), kFine);
  if (hit) {
    s.stroke({{h.x - 2, h.y - 5}, {h.x + 3, h.y - 2}, {h.x - 2, h.y + 1}}, 1.4, rgb(250, 240, 200));
  } else {
    s.fill(circle({h.x + 2, h.y - 2}, 3), solid(rgb(250, 200, 40)));
    s.fill(circle({h.x + 3, h.y - 2}, 1.5), solid(kInk));
  }
  wing(s, {c.x - 2, c.y - 4}, dive ? 1.1 : hit ? 0.8 : 0.2, 52, black, true);
  // Loose feathers fly off when struck.
  if (hit) {
    for (int k = 0; k < 3; ++k)
      s.body(ellipse({c.x - 20 + 14.0 * k, c.y - 30 - 6.0 * k}, 5, 2, 0.8 * k), black, kFine);
  }
}

void drawBioBat(const Sprite& base, int frame) {
  const bool swoop = frame >= 2, hit = frame == 1;
  // The swoop tilts the bat about y = -50.
  const Sprite s = swoop ? base.turned({0, -50}, 0.35, 14, 6) : base;
  const Rgb hide = rgb(110, 60, 120);
  const Pt c{0, -54};
  wing(s, {c.x - 2, c.y - 4}, swoop ? 0.6 : hit ? -0.2 : 0.25, 58, shade(hide, 0.75), false);
  s.body(ellipse(c, 16, 20), hide);
  // Veins glowing where the laboratory's serum runs.
  s.stroke({{c.x - 6, c.y - 12}, {c.x - 2, c.y}, {c.x - 7, c.y + 12}}, 1.6, rgb(140, 255, 120));
  s.limb({{c.x - 4, c.y + 16}, {c.x - 2, c.y + 30}}, 3, shade(hide, 0.7));
  s.limb({{c.x + 4, c.y + 16}, {c.x + 8, c.y + 29}}, 3, shade(hide, 0.7));
  const Pt h{c.x + 12, c.y - 20};
  s.body(Poly{{h.x - 8, h.y - 4}, {h.x - 10, h.y - 24}, {h.x + 1, h.y - 8}}, hide, kFine);
  s.body(Poly{{h.x + 2, h.y - 8}, {h.x + 6, h.y - 26}, {h.x + 10, h.y - 6}}, hide, kFine);
  s.body(ellipse(h, 12, 10), hide);
  // Here the gape is a distance, not an angle: it drops the mouth's lower tip by 6, 4 or 2.
  const double gape = swoop ? 6 : hit ? 4 : 2;
  s.shape(
      Poly{{h.x + 4, h.y + 3}, {h.x + 15, h.y + 2}, {h.x + 12, h.y + 3 + gape}, {h.x + 4, h.y + 5}},
      solid(rgb(70, 10, 30)), kFine);
  s.fill(Poly{{h.x + 6, h.y + 3}, {h.x + 8, h.y + 9}, {h.x + 9, h.y + 3}},
         solid(rgb(250, 250, 240)));
  s.fill(Poly{{h.x + 11, h.y + 3}, {h.x + 12, h.y + 8}, {h.x + 13, h.y + 3}},
         solid(rgb(250, 250, 240)));
  // The struck frame shuts the eye; the others glow green.
  if (hit) {
    s.stroke({{h.x + 2, h.y - 5}, {h.x + 7, h.y - 2}, {h.x + 2, h.y + 1}}, 1.4, kInk);
  } else {
    glow(s, {h.x + 5, h.y - 3}, 3.2, rgb(120, 255, 80));
  }
  wing(s, {c.x + 2, c.y - 2}, swoop ? 0.9 : hit ? 0.1 : 0.45, 64, hide, false);
}

// Alligators: a long low body, a ridged back and a jaw full of teeth.
struct GatorLook {
  double length = 62, height = 26;
  Rgb hide = rgb(80, 110, 60), belly = rgb(190, 190, 130);
  Rgb eye = rgb(240, 210, 60);
  bool scarred = false;
};

// Frames work as for the dogs. The struck pose turns about a point half a length back, the bite
// about the ground origin.
void drawGator(const Sprite& base, const GatorLook& g, int frame) {
  const bool bite = frame >= 2, hit = frame == 1;
  const Sprite s = bite  ? base.turned({0, 0}, -0.08, 10, 0)
                   : hit ? base.turned({-g.length * 0.5, 0}, -0.05)
                         : base;
  // Body centre height: 26 × 0.9 + 6 gives y = -29.4 for the default build.
  const double y = -g.height * 0.9 - 6, L = g.length;
  // Far legs, tail, body, near legs, then the head.
  for (double x : {L * 0.35, -L * 0.35})
    s.limb({{x + 4, y + g.height * 0.3}, {x + 12, y + g.height * 0.5}, {x + 16, -3}},
           g.height * 0.26, shade(g.hide, 0.7));
  Path tail({-L * 0.5, y - g.height * 0.4});
  // The tail tip flicks up 16 when struck; otherwise it hangs 10 below the centreline.
  tail.quad({-L * 1.0, y - 4}, {-L * 1.25, hit ? y - 16 : y + 10})
      .quad({-L * 0.9, y + 10}, {-L * 0.5, y + g.height * 0.4});
  s.body(tail.poly(), g.hide);
  const Poly torso = ellipse({0, y}, L * 0.6, g.height * 0.6);
  s.body(torso, g.hide);
  s.pushClip(torso);
  s.fill(ellipse({0, y + g.height * 0.55}, L * 0.55, g.height * 0.3), solid(g.belly));
  s.popClip();
  // Nine ridge scales start 1.05 lengths back, 0.18 lengths apart. The first three, over the tail,
  // sit lower.
  for (int k = 0; k < 9; ++k) {
    const double x = -L * 1.05 + k * L * 0.18, top = y - g.height * (k < 3 ? 0.3 : 0.55);
    s.shape(Poly{{x - 5, top + 4}, {x, top - 6}, {x + 5, top + 4}}, solid(shade(g.hide, 0.7)),
            kFine);
  }
  if (g.scarred) {
    s.stroke({{-20, y - 10}, {6, y + 6}}, 2, rgb(200, 120, 120));
    s.stroke({{-10, y - 12}, {14, y + 2}}, 2, rgb(200, 120, 120));
  }
  // Near legs: short and splayed, from the belly line to clawed feet.
  for (double x : {L * 0.3, -L * 0.4}) {
    s.limb({{x, y + g.height * 0.35}, {x + 6, y + g.height * 0.5}, {x + 10, -4}}, g.height * 0.28,
           g.hide);
    for (int k = 0; k < 3; ++k)
      s.stroke({{x + 10, -4}, {x + 14 + 4.0 * k, -1}}, 2.4, shade(g.hide, 0.6));
  }
  const Pt head{L * 0.5, y - 2};
  // The lower jaw turns by open and the upper head by -0.5 × open about the same point, spreading
  // the mouth by 1.5 × open. The lining shows only past 0.1, so the standing 0.04 keeps it shut.
  const double open = bite ? 0.55 : hit ? 0.3 : 0.04;
  const Sprite jaw = s.turned(head, open);
  const Poly lower{{head.x, head.y + 2},
                   {head.x + L * 0.62, head.y + 4},
                   {head.x + L * 0.6, head.y + 10},
                   {head.x, head.y + 14}};
  jaw.body(lower, g.hide);
  const Sprite upper = s.turned(head, -open * 0.5);
  if (open > 0.1) {
    jaw.fill(Poly{{head.x + 6, head.y + 2},
                  {head.x + L * 0.58, head.y + 4},
                  {head.x + L * 0.55, head.y + 7},
                  {head.x + 6, head.y + 8}},
             solid(rgb(200, 90, 100)));
    upper.fill(Poly{{head.x + 6, head.y + 2},
                    {head.x + L * 0.6, head.y + 2},
                    {head.x + L * 0.58, head.y - 2},
                    {head.x + 6, head.y - 4}},
               solid(rgb(160, 60, 70)));
  }
  // Each jaw has six teeth 0.085 lengths apart, about 5.3 for length 62, and the upper row is
  // offset 2 to interlock. The snout drawn next covers part of them.
  for (int k = 0; k < 6; ++k) {
    const double x = head.x + 10 + k * L * 0.085;
    jaw.fill(Poly{{x, head.y + 3}, {x + 2.5, head.y - 3}, {x + 5, head.y + 3}},
             solid(rgb(250, 246, 226)));
    upper.fill(Poly{{x + 2, head.y + 1}, {x + 4.5, head.y + 7}, {x + 7, head.y + 1}},
               solid(rgb(250, 246, 226)));
  }
  const Poly snout{{head.x - 8, head.y - g.height * 0.45},
                   {head.x + 14, head.y - g.height * 0.42},
                   {head.x + L * 0.66, head.y - 5},
                   {head.x + L * 0.66, head.y + 2},
                   {head.x, head.y + 3}};
  upper.body(snout, g.hide);
  const Pt eye{head.x + 8, head.y - g.height * 0.44};
  upper.body(ellipse(eye, 7, 5), g.hide, kFine);
  if (hit) {
    upper.stroke({{eye.x - 3, eye.y - 2}, {eye.x + 2, eye.y}, {eye.x - 3, eye.y + 2}}, 1.4, kInk);
  } else {
    upper.fill(ellipse(eye, 4, 3), solid(g.eye));
    upper.fill(ellipse(eye, 1, 2.8), solid(kInk));
  }
  upper.fill(circle({head.x + L * 0.62, head.y - 4}, 1.6), solid(kInk));
}

void drawSewerGator(const Sprite& s, int f) { drawGator(s, GatorLook{}, f); }

// The same alligator drawing, built taller and paler, with a red eye and scars.
void drawSewerMaster(const Sprite& s, int f) {
  GatorLook g;
  g.length = 70;
  g.height = 44;
  g.hide = rgb(222, 216, 196);
  g.belly = rgb(240, 226, 210);
  g.eye = rgb(240, 40, 30);
  g.scarred = true;
  drawGator(s, g, f);
}

void drawLeech(const Sprite& base, int frame) {
  const bool strike = frame >= 2, hit = frame == 1;
  const Rgb skin = rgb(120, 50, 60), stripe = rgb(200, 150, 60);
  // Segments from the tail to the head; the front rears up when it strikes.
  constexpr int kSegments = 8;
  // Eight segments run from the tail (t = 0) to the head (t = 1), each drawn over the one before.
  Pt last{};
  for (int k = 0; k < kSegments; ++k) {
    const double t = static_cast<double>(k) / (kSegments - 1);
    // Rise lifts the front: 60 t² when striking, 14 t when struck, 10 t² at rest. The head also
    // moves 12 forward when striking or 8 back when struck.
    const double rise = strike ? 60 * t * t : hit ? 14 * t : 10 * t * t;
    const Pt c{-58 + 100 * t + (strike ? 12 * t : 0) - (hit ? 8 * t : 0), -22 - rise};
    // Radius is 18 + 6 sin(3.1 t): 18 at the tail, about 24 midway and close to 18 again at the
    // head.
    const double r = 18 + 6 * std::sin(t * 3.1);
    base.body(ellipse(c, r * 0.9, r), skin);
    base.stroke(arc(c, r * 0.5, r * 0.8, -2.2, -0.9), 3, stripe);
    // Ends as the head segment's centre; the sucker goes 16 ahead of it.
    last = c;
  }
  // The round sucker with its rings of teeth.
  const Pt m{last.x + 16, last.y};
  base.shape(ellipse(m, 8, strike ? 20 : 15), solid(shade(skin, 0.8)));
  base.shape(ellipse({m.x + 2, m.y}, 4, strike ? 15 : 10), solid(rgb(60, 10, 20)), kFine);
  // Six teeth run down the sucker's opening, 4.8 apart when it stretches to strike and 3.2
  // otherwise.
  for (int k = 0; k < 6; ++k) {
    const double y = m.y - (strike ? 12 : 8) + k * (strike ? 4.8 : 3.2);
    base.fill(Poly{{m.x + 5, y}, {m.x + 1, y + 1.4}, {m.x + 5, y + 2.8}},
              solid(rgb(250, 240, 220)));
  }
}

}  // namespace

// artFor in battle_side matches these names by exact equality against the enemy table's name
// column, so each must be spelled as in the table.
std::vector<EnemyArt> beastArt() {
  return {
      {"野良犬", 140, 100, drawStrayDog},         {"改造犬", 150, 110, drawCyberDog},
      {"番犬ケルベロス", 210, 175, drawCerberus}, {"大ガラス", 125, 112, drawCrow},
      {"バイオバット", 145, 112, drawBioBat},     {"下水ワニ", 180, 110, drawSewerGator},
      {"下水道の主", 200, 150, drawSewerMaster},  {"巨大ヒル", 160, 100, drawLeech},
  };
}

}  // namespace art::foe
