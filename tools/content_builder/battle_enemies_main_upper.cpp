// The upper ruin (area 1): vermin that moved in after the earthquake, the
// grave robbers camping on the lower floor, a rock golem and the robbers'
// chief.
#include <cmath>

#include "battle_enemies_main.h"
#include "fray_bodies.h"
#include "fray_gear.h"

namespace art::fray {
namespace {

// --- ジャイアントラット: a dog-sized rat, scruffy, red-eyed, yellow incisors.

void paintRat(Canvas& c, int frame) {
  const Brush b = ground(c, 0, 1);
  // The rat's body proportions. quadRig combines them with a pose to place the joints that the
  // look callbacks read.
  const QuadBuild build{50, 30, 21, 6, 6, 20, 30, 19, 40, 5};
  // Only the first pose field is set here, and the rest keep their defaults. Frames 1 and 2
  // replace the whole pose.
  QuadPose pose{52};
  if (frame == 1) pose = {50, -0.08, 2, 0, 0.3, -0.3};
  if (frame == 2) pose = {60, 0.22, 0, 10, 0.6, 0.12};
  const QuadRig rig = quadRig(build, pose);
  const Rgb fur = rgb(122, 106, 96), pink = rgb(226, 150, 150);
  QuadLook look{fur, rgb(186, 170, 156), pink};
  // The tail runs back from tailRoot and curls up, ending 22 units higher than it began.
  look.tail = [&](const Brush& t, const QuadRig& r) {
    const Pt o = r.tailRoot;
    t.shape(tube({o,
                  {o.x - 10, o.y + 4},
                  {o.x - 20, o.y - 2},
                  {o.x - 22, o.y - 14},
                  {o.x - 16, o.y - 22}},
                 5, 1.6),
            pink);
  };
  look.back = [&](const Brush& t, const QuadRig& r) {
    // Bristling fur along the spine.
    const Brush body = t.moved(r.body.x, r.body.y).turned(r.bodyAngle);
    // The angles run from 3.5 to about 4.62 rad on a 25×15 ellipse, which spreads the bristles
    // from the rump to the top of the back. At i=0, p is about (-23.4,-5.3).
    for (int i = 0; i < 5; ++i) {
      const double a = 3.5 + i * 0.28;
      const Pt p{25 * std::cos(a), 15 * std::sin(a)};
      // noise(1,i) varies each bristle's height, and its seed keeps the pattern the same in every
      // frame.
      body.shape(spike({p.x + 4, p.y + 1}, {p.x - 4, p.y + 1}, 6 + 2 * noise(1, i)), fur, kFine);
    }
  };
  look.head = [&](const Brush& h, const QuadRig& r, Face face) {
    // The ear is drawn before the muzzle, so the muzzle overlaps its lower edge.
    const Poly ear = ellipse({2, -12}, 7, 8, -0.3);
    h.shape(ear, fur);
    h.fill(ellipse({2.5, -12}, 4, 5, -0.3), pink);
    // r.jaw comes from the pose, so the mouth opens wider in the lunge of frame 2.
    drawMuzzle(h,
               {fur, shade(fur, 1.15), rgb(120, 30, 40), 30, 19, {3.2, rgb(220, 30, 30)}, 0, false},
               r.jaw, face);
    // The yellow incisor at the muzzle tip.
    h.shape(rect(24.5, 2, 3, 6), rgb(236, 210, 120), kFine);
    for (double dy : {-2.0, 1.0}) {
      h.stroke(Poly{{26, dy}, {36, dy - 3}}, 0.5, rgb(60, 50, 45));
    }
  };
  drawQuad(b, rig, look, faceOf(frame));
  if (frame == 2) speedLines(b, {rig.body.x - 20, rig.body.y}, 30, 24, 4, 11);
}

// --- キラービー: a bee as big as a dog, yellow and black, a long stinger.

void paintBee(Canvas& c, int frame) {
  const Brush b = ground(c, 0, 1);
  double tilt = 0, curl = 0, dx = 0, flap = 0;
  if (frame == 1) tilt = -0.3, dx = -8, flap = 0.5;
  if (frame == 2) tilt = 0.25, dx = 8, curl = -1.9, flap = -0.3;
  // Bees have no rig. The whole insect hangs from this brush, which frames 1 and 2 shift by 8 and
  // tilt.
  const Brush body = b.moved(62 + dx, -58).turned(tilt);
  const Rgb amber = rgb(236, 180, 40), black = rgb(40, 30, 26);
  // The far wing is drawn first and the near wing last, so the near one covers the body.
  insectWing(body, {-2, -10}, 46, -2.3 + flap, rgb(170, 210, 230));
  // Legs hanging under the thorax.
  for (int i = 0; i < 3; ++i) {
    const double x = -4 + i * 7;
    body.inked(Poly{{x, 6}, {x + 3, 18}, {x - 1 + i * 2, 28}}, 1.8, black);
  }
  // The abdomen is turned by curl around (-8,4) before it is moved. In frame 2, curl -1.9 swings
  // it down under the thorax to sting.
  const Brush abd = body.turned(curl, {-8, 4}).moved(-26, 12).turned(0.35);
  abd.shape(Poly{{-20, -3}, {-34, 0}, {-20, 3}}, rgb(30, 24, 22), kFine);
  const Poly belly = ellipse({0, 0}, 22, 14);
  abd.fill(belly, abd.lit(belly, amber));
  // The clip keeps the black stripes inside the belly outline.
  abd.pushClip(belly);
  for (double x : {-14.0, -4.0, 6.0}) abd.fill(rect(x, -20, 5, 40), black);
  abd.popClip();
  // kLine is divided by the brush's scale, so the outline keeps the same width however far the
  // abdomen brush is scaled.
  abd.stroke(belly, kLine / abd.map().scale(), kInk, true);
  const Poly thorax = lump({0, 0}, 14, 12, 3, 0.08, 11);
  body.shape(thorax, rgb(120, 84, 40));
  body.fill(ellipse({2, -4}, 8, 4), rgb(236, 190, 60));
  // Head: big compound eye, antennae, mandibles.
  const Brush head = body.moved(16, -2).turned(frame == 1 ? -0.4 : 0.1);
  head.inked(Poly{{2, -8}, {6, -18}, {13, -22}}, 1.2, black);
  head.inked(Poly{{5, -7}, {11, -15}, {18, -17}}, 1.2, black);
  // Each mandible turns about (8,6) in the opposite direction to the other. Their gap opens from
  // 0.1 to 0.5 rad in the biting frame.
  const double bite = frame == 2 ? 0.5 : 0.1;
  head.turned(bite, {8, 6}).shape(Poly{{8, 4}, {17, 6}, {14, 10}}, rgb(70, 40, 20), kFine);
  head.turned(-bite, {8, 6}).shape(Poly{{8, 7}, {17, 5}, {13, 1}}, rgb(70, 40, 20), kFine);
  head.shape(ellipse({4, 0}, 10, 9), black);
  eye(head, {6, -1}, {5.5, rgb(210, 50, 20)}, faceOf(frame));
  // The near wing goes last, so it overlaps the head and the thorax.
  insectWing(body, {0, -10}, 50, -1.75 + flap, rgb(190, 225, 240));
  if (frame == 2) speedLines(b, {40, -60}, 30, 40, 5, 21);
}

// --- 毒吐きトカゲ: a frilled lizard, green with violet spots, that spits venom.

void paintLizard(Canvas& c, int frame) {
  const Brush b = ground(c, 4, 0.9);
  const QuadBuild build{58, 22, 16, 6, 10, 14, 30, 15, 55, 12};
  QuadPose pose{70};
  if (frame == 1) pose = {64, -0.05, 2, 0, 0.35, -0.35, 0};
  if (frame == 2) pose = {66, 0.18, 0, 6, 0.8, -0.1, 0.2};
  const QuadRig rig = quadRig(build, pose);
  const Rgb green = rgb(96, 156, 74), spot = rgb(130, 70, 150);
  QuadLook look{green, rgb(222, 204, 112), shade(green, 0.8)};
  look.tail = [&](const Brush& t, const QuadRig& r) {
    const Pt o = r.tailRoot;
    // The tail is a segmented body through four points, ending 44 units behind tailRoot.
    serpentBody(t, {o, {o.x - 16, o.y + 8}, {o.x - 32, o.y + 14}, {o.x - 44, o.y + 10}}, 12, 2,
                green, rgb(222, 204, 112), spot, 5);
  };
  look.back = [&](const Brush& t, const QuadRig& r) {
    const Brush body = t.moved(r.body.x, r.body.y).turned(r.bodyAngle);
    for (int i = 0; i < 5; ++i) {
      // noise(3,i) jitters each spot's height, and it is the same in every frame.
      body.fill(ellipse({-20 + i * 10.0, -5 + 3 * noise(3, i)}, 3.4, 2.4), spot);
    }
  };
  look.head = [&](const Brush& h, const QuadRig& r, Face face) {
    // The frill opens in a fan around the neck when it spits.
    const double fan = frame == 2 ? 22 : frame == 1 ? 9 : 15;
    const Poly frill = crescent({2, 2}, fan, -2.6, 1.5, fan * 0.7);
    // Appending the centre turns the arc from -2.6 to 1.5 rad into a closed pie wedge for the
    // membrane.
    Poly fanShape = arc({2, 2}, fan, fan, -2.6, 1.5, 20);
    fanShape.push_back({2, 2});
    h.shape(fanShape, rgb(190, 70, 90));
    // Six ribs, 0.7 rad apart from -2.5 rad, reach 95% of the fan radius.
    for (int i = 0; i < 6; ++i) {
      const double a = -2.5 + i * 0.7;
      h.stroke(Poly{{2, 2}, {2 + fan * 0.95 * std::cos(a), 2 + fan * 0.95 * std::sin(a)}}, 1.1,
               rgb(120, 30, 60));
    }
    // The yellow crescent rim goes over the ribs.
    h.fill(frill, rgb(236, 200, 80));
    drawMuzzle(h,
               {green,
                rgb(222, 204, 112),
                rgb(150, 40, 80),
                30,
                15,
                {3.2, rgb(240, 190, 20), false, true},
                4,
                false},
               r.jaw, face);
    // The spit is placed 34 units ahead on the head brush, so it follows the head's turn.
    if (frame == 2) {
      // A gob of venom leaving the mouth.
      const Brush spit = h.moved(34, 4);
      spit.shape(lump({6, 0}, 6, 4.5, 7, 0.2, 5), rgb(150, 220, 60));
      spit.shape(circle({15, -3}, 2.5), rgb(150, 220, 60), kFine);
      spit.shape(circle({13, 4}, 1.8), rgb(150, 220, 60), kFine);
      spit.fill(circle({4, -1.5}, 1.6), rgb(230, 255, 180));
    }
  };
  drawQuad(b, rig, look, faceOf(frame));
}

// --- 盗掘者: a grave robber: hood, scarf over the face, a sack of loot, a pick.

void paintRobber(Canvas& c, int frame) {
  const Brush b = ground(c, 42, 1.45);
  HumanPose pose{0.12, 1, 0, 10, 0.5, 2.5, -0.2, 0.3, 0.1};
  double pick = -2.55;
  if (frame == 1) pose = {-0.1, 2, 2, 8, -0.2, 0.3, -0.5, -0.2, -0.3}, pick = 1.2;
  if (frame == 2) pose = {0.35, 4, 4, 14, 1.05, 0.55, 0.95, 0.55, 0.2}, pick = 1.45;
  // The empty build takes humanRig's defaults. The head callback reads r.build.headR, so the head
  // follows whatever build is used.
  const HumanRig rig = humanRig({}, pose);
  const Rgb cloth = rgb(128, 112, 88), hood = rgb(96, 84, 70);
  HumanLook look;
  look.shirt = cloth;
  look.sleeve = shade(cloth, 0.95);
  look.trousers = rgb(86, 70, 56);
  look.hands = rgb(150, 110, 70);
  look.behind = [&](const Brush& t, const HumanRig& r) {
    // The loot sack slung over the back.
    const Brush sack = t.moved(r.chest.x - 12, r.chest.y + 12).turned(r.lean);
    sack.shape(lump({0, 0}, 12, 15, 9, 0.1, 5), rgb(170, 150, 110));
    sack.inked(Poly{{4, -14}, {8, -10}, {12, -16}}, 1.5, rgb(120, 90, 60));
  };
  look.torso = [&](const Brush& t, const HumanRig& r) {
    const Brush body = t.moved(r.hip.x, r.hip.y).turned(r.lean);
    body.shape(rect(-9, -3, 18, 4), rgb(70, 50, 36), kFine);
    body.inked(Poly{{-8, -30}, {8, -2}}, 2.4, rgb(90, 66, 44));
    // A small lantern at the belt.
    body.shape(rect(5, 0, 5, 7), rgb(240, 200, 90), kFine);
  };
  look.head = [&](const Brush& t, const HumanRig& r, Face face) {
    const Brush h = headAt(t, r);
    const double R = r.build.headR;
    // The hood disc is drawn before personHead, so it shows only as a rim around the head.
    h.shape(circle({-1, -1}, R * 1.2), hood);
    personHead(h, R, {rgb(200, 156, 116)}, face);
    // The scarf over nose and mouth hides everything but the eyes.
    Path scarf({-R * 0.3, R * 0.05});
    scarf.to({R * 1.15, R * 0.05}).quad({R * 1.1, R * 0.9}, {R * 0.3, R * 1.05});
    scarf.quad({-R * 0.4, R * 0.9}, {-R * 0.3, R * 0.05});
    h.shape(scarf.poly(), rgb(150, 60, 50));
    // The cowl goes on last and covers the top of the head down to the brow.
    Path cowl({-R * 1.25, R * 0.4});
    cowl.quad({-R * 1.4, -R * 1.3}, {R * 0.3, -R * 1.3})
        .quad({R * 1.1, -R * 1.1}, {R * 1.05, -R * 0.45});
    cowl.quad({R * 0.3, -R * 0.7}, {-R * 0.3, -R * 0.5}).quad({-R * 0.7, 0}, {-R * 1.25, R * 0.4});
    h.shape(cowl.poly(), hood);
  };
  look.nearHand = [&](const Brush& t, const HumanRig& r) {
    pickaxe(gripAt(t, r.nearHand, pick), 26, rgb(140, 100, 60), rgb(150, 150, 156));
  };
  // The pick's arc goes behind the figure because it is drawn first.
  if (frame == 2) swoosh(b, rig.chest, 27, -1.9, 0.4, 6);
  drawHuman(b, rig, look, faceOf(frame));
}

// --- ロックゴーレム: boulders stacked into a giant, moss on the shoulders,
//     amber light in the cracks and in its eyes.

void rockPart(const Brush& b, Pt c, double rx, double ry, int seed, double tone = 1) {
  // tone darkens or lightens the shared stone colour. The far arm uses 0.7 and the head 1.08.
  const Rgb stone = shade(rgb(142, 126, 104), tone);
  const Poly p = lump(c, rx, ry, seed, 0.1, 5);
  b.shape(p, stone);
  // The amber crack is clipped to the lump. Its points scale with rx and ry, so every boulder gets
  // the same crack in proportion.
  b.pushClip(p);
  b.stroke(Poly{{c.x - rx * 0.3, c.y - ry * 0.6},
                {c.x, c.y - ry * 0.1},
                {c.x - rx * 0.1, c.y + ry * 0.5}},
           1.6, rgb(255, 170, 60));
  b.popClip();
}

void paintGolem(Canvas& c, int frame) {
  // base stays unturned. The chips in frame 1 use it, so they ignore the body's lean.
  const Brush base = ground(c, 72, 1);
  double lean = 0, dx = 0;
  if (frame == 1) lean = -0.1, dx = 0;
  if (frame == 2) lean = 0.12, dx = 4;
  const Brush b = base.moved(dx, 0).turned(lean, {0, -10});
  // Far arm, legs, torso, head, near arm.
  rockPart(b, {-34, -112}, 16, 14, 1, 0.7);
  rockPart(b, {-44, -86}, 12, 16, 2, 0.7);
  rockPart(b, {-46, -56}, 17, 15, 3, 0.7);
  rockPart(b, {-16, -20}, 17, 20, 4, 0.8);
  rockPart(b, {20, -20}, 17, 20, 5);
  // The big chest boulder covers the inner edges of the far arm and the legs.
  rockPart(b, {0, -80}, 40, 42, 6);
  b.shape(lump({-24, -112}, 18, 7, 7, 0.2, 6), rgb(90, 130, 60));
  // The head sits forward between the shoulders, a heavy brow over the eyes.
  const Brush head = b.moved(14, -128);
  rockPart(head, {0, 0}, 19, 16, 8, 1.08);
  const Face face = faceOf(frame);
  // Both eyes share one look, and the face state changes them together.
  const EyeLook eyeLook{4, rgb(255, 160, 40), true};
  eye(head, {9, 1}, eyeLook, face);
  eye(head, {-3, 0}, eyeLook, face);
  // The brow plate turns about (3,-6): 0.25 rad when Fierce, -0.2 when Hurt, flat otherwise.
  const double brow = face == Face::Fierce ? 0.25 : face == Face::Hurt ? -0.2 : 0;
  head.turned(brow, {3, -6})
      .shape(Poly{{-12, -9}, {18, -9}, {16, -4}, {-10, -4}}, rgb(118, 104, 86), kFine);
  // The glowing mouth line goes dark in the Hurt face.
  if (face != Face::Hurt) head.fill(rect(-2, 8, 14, 3), rgb(255, 150, 40));
  b.shape(lump({30, -108}, 14, 6, 9, 0.2, 6), rgb(96, 140, 64));
  // The punch stretches the near arm straight out. The fist boulder is drawn after the speed
  // lines, so it stays on top of them.
  if (frame == 2) {
    // A straight punch at the party.
    rockPart(b, {32, -96}, 15, 14, 10);
    rockPart(b, {54, -88}, 14, 12, 11);
    speedLines(b, {58, -84}, 34, 30, 4, 12);
    rockPart(b, {74, -86}, 16, 17, 12, 1.08);
  } else {
    // Frame 1 moves the hanging arm 10 units up, toward the head, as the golem recoils.
    const double drop = frame == 1 ? -10 : 0;
    rockPart(b, {32, -98 + drop}, 15, 14, 10);
    rockPart(b, {44, -72 + drop}, 12, 16, 11);
    rockPart(b, {48, -42 + drop}, 17, 17, 12, 1.08);
  }
  if (frame == 1) {
    // Chips knocked off the chest.
    for (int i = 0; i < 4; ++i) {
      // noise scatters the chips over the chest, and seeds 20 to 23 give each chip its own
      // outline.
      rockPart(base, {44 + 20 * noise(5, i), -60 - 50 * noise(6, i)}, 4, 3, 20 + i);
    }
  }
}

// --- 盗掘団の頭目: the robbers' chief: a big man in a red greatcoat with a fur
//     collar, eyepatch and black beard, gold on his fingers, a heavy cutlass.

void chiefHead(const Brush& t, const HumanRig& r, Face face) {
  const Brush h = headAt(t, r);
  const double R = r.build.headR;
  personHead(h, R, {rgb(200, 146, 106), rgb(60, 40, 30), 1.15}, face);
  // The beard runs from the chin back to the jaw and below.
  Path beard({-R * 0.2, R * 0.3});
  beard.quad({R * 0.4, R * 0.35}, {R * 1.0, R * 0.35})
      .quad({R * 0.95, R * 1.4}, {R * 0.2, R * 1.55});
  beard.quad({-R * 0.4, R * 1.0}, {-R * 0.2, R * 0.3});
  h.shape(beard.poly(), rgb(40, 30, 28));
  // The mouth shows only when he is not Calm: a light, flat shape when Hurt and a dark red one
  // otherwise.
  if (face != Face::Calm) {
    h.fill(ellipse({R * 0.66, R * 0.62}, R * 0.22, R * (face == Face::Hurt ? 0.1 : 0.18)),
           face == Face::Hurt ? rgb(250, 246, 236) : rgb(110, 30, 30));
  }
  // A bandana knotted over the skull and the patch over the near eye.
  Path scarf({-R * 1.05, -R * 0.1});
  scarf.quad({-R * 0.9, -R * 1.35}, {R * 0.5, -R * 1.2})
      .quad({R * 1.05, -R * 0.9}, {R * 1.02, -R * 0.45});
  scarf.to({-R * 1.05, -R * 0.1});
  h.shape(scarf.poly(), rgb(40, 36, 50));
  // The bandana's tail hangs from the back of the skull.
  h.shape(tube({{-R, -R * 0.3}, {-R * 1.6, R * 0.2}, {-R * 1.9, R * 0.8}}, 3, 1.5), rgb(40, 36, 50),
          kFine);
  // The patch covers the near eye, and its strap rises to the bandana.
  h.shape(ellipse({R * 0.5, -R * 0.15}, R * 0.27, R * 0.24), rgb(24, 20, 20), kFine);
  h.stroke(Poly{{R * 0.3, -R * 0.35}, {R * 1.0, -R * 0.75}}, 0.8, rgb(24, 20, 20));
  h.shape(circle({-R * 0.15, R * 0.45}, R * 0.13), rgb(240, 200, 80), kFine);
}

void paintChief(Canvas& c, int frame) {
  const Brush b = ground(c, 44, 1.6);
  HumanPose pose{0.05, 1, 0, 12, 0.55, 1.0, -0.4, 0.9, 0};
  double sword = 0.9;
  if (frame == 1) pose = {-0.16, 2, -1, 9, -0.3, 0.2, -0.6, 0.1, -0.3}, sword = 1.9;
  if (frame == 2) pose = {0.35, 5, 4, 16, 0.9, 0.7, -0.8, -0.5, 0.15}, sword = 1.35;
  // These are the same proportions as Snatcher's, and bulk 1.2 widens the body further.
  const HumanBuild build{13, 10, 31, 17, 16, 24, 23, 8.5, 1.2};
  const HumanRig rig = humanRig(build, pose);
  const Rgb coat = rgb(140, 34, 40);
  HumanLook look;
  look.shirt = coat;
  look.sleeve = coat;
  look.trousers = rgb(46, 40, 44);
  look.boots = rgb(80, 50, 30);
  look.hands = rgb(200, 146, 106);
  look.bulk = 1.2;
  look.behind = [&](const Brush& t, const HumanRig& r) {
    // Coat tails flaring behind him.
    const Brush body = t.moved(r.hip.x, r.hip.y).turned(r.lean);
    // The rear coat-tail corner kicks back 4 units in the slash of frame 2.
    const double flare = frame == 2 ? -4 : 0;
    body.shape(Poly{{-14, -6}, {12, -6}, {14, 22}, {-6, 26}, {-18 + flare, 20}}, shade(coat, 0.8));
  };
  look.torso = [&](const Brush& t, const HumanRig& r) {
    const Brush body = t.moved(r.hip.x, r.hip.y).turned(r.lean);
    body.shape(Poly{{-3, -30}, {6, -30}, {5, 2}, {-2, 2}}, rgb(230, 220, 200), kFine);
    body.inked(Poly{{-12, -30}, {10, -1}}, 4, rgb(90, 60, 36));
    for (int i = 0; i < 4; ++i) {
      // Four gold studs step down and right along the strap.
      body.shape(rect(-8 + i * 5.0, -22 + i * 6.5, 3, 4.5), rgb(220, 190, 90), kFine);
    }
    body.shape(rect(-12, -4, 25, 5), rgb(60, 36, 24), kFine);
    body.shape(rect(-2, -4.5, 6, 6), rgb(236, 196, 80), kFine);
    // The fur collar.
    body.shape(lump({0, -32}, 15, 6, 4, 0.2, 9), rgb(170, 150, 130));
  };
  look.head = chiefHead;
  look.nearHand = [&](const Brush& t, const HumanRig& r) {
    // BladeShape::Broad gives the cutlass a wide blade, unlike Rufus's default shape.
    blade(gripAt(t, r.nearHand, sword),
          {38, 7, rgb(210, 214, 220), rgb(60, 36, 24), rgb(220, 180, 70), BladeShape::Broad});
  };
  if (frame == 2) swoosh(b, rig.chest, 30, -2.2, 0.5, 8);
  drawHuman(b, rig, look, faceOf(frame));
}

}  // namespace

// Each enemy has 3 frames, matching the frames 0–2 that each painter handles.
std::vector<EnemyArt> upperRuinEnemies() {
  return {
      {"ジャイアントラット", 3, paintRat}, {"キラービー", 3, paintBee},
      {"毒吐きトカゲ", 3, paintLizard},    {"盗掘者", 3, paintRobber},
      {"ロックゴーレム", 3, paintGolem},   {"盗掘団の頭目", 3, paintChief},
  };
}

}  // namespace art::fray
