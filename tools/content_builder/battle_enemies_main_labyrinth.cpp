// The deep labyrinth (area 3): the tombs of the ancients and their restless
// dead, the hounds that guard the graves, the lights that lure people into
// the water and the stone watchers of Meryl's tomb.
#include <cmath>

#include "battle_enemies_main.h"
#include "fray_bodies.h"
#include "fray_gear.h"

namespace art::fray {
namespace {

// Shared base colour for the skeleton. `bones` shades it per limb; `skull` and the torso use it
// unshaded.
const Rgb kBone = rgb(232, 222, 196);

// --- スケルトン: the bones of an ancient soldier in a bronze helmet, with a
//     notched sword and a bronze shield.

void bones(const Brush& b, const Poly& chain, double width, double tone) {
  // `tone` darkens or keeps the bone colour. The skeleton passes 0.75 for the far limbs and 1 for
  // the near ones, so the far side reads as further back.
  const Rgb bone = shade(kBone, tone);
  // Draws one segment for each consecutive pair, so n points give n-1 segments. Writing the bound
  // as i + 1 < size means an empty chain draws nothing instead of wrapping the unsigned size - 1.
  for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
    b.inked(Poly{chain[i], chain[i + 1]}, width, bone);
  }
  // Knobs start at index 1, so the root point (shoulder or hip) gets none. Every later joint gets
  // a circle of 0.75 × width; a leg of width 3 gets knobs of radius 2.25.
  for (std::size_t i = 1; i < chain.size(); ++i)
    b.shape(circle(chain[i], width * 0.75), bone, kFine);
}

void skull(const Brush& h, double r, Face face, bool helmet) {
  // The jaw angle comes from the face: Fierce opens it to 0.35, Hurt to 0.5, and any other face
  // leaves it nearly shut at 0.05.
  const double gape = face == Face::Fierce ? 0.35 : face == Face::Hurt ? 0.5 : 0.05;
  // Turns the jaw by `gape` around the point (-0.2r, 0.4r), near the back of the jaw line. The jaw
  // is drawn before the cap, so the cap overlaps the hinge whatever the angle.
  const Brush jaw = h.turned(gape, {-r * 0.2, r * 0.4});
  jaw.shape(Poly{{-r * 0.2, r * 0.35}, {r * 0.9, r * 0.45}, {r * 0.85, r * 0.95}, {0, r * 0.9}},
            kBone, kFine);
  // Four tooth lines at x = 0.3r, 0.45r, 0.6r and 0.75r; with r = 8 that is 2.4, 3.6, 4.8 and 6.
  // They are drawn on the jaw brush, so they move with the gape.
  for (int i = 0; i < 4; ++i) {
    jaw.stroke(Poly{{r * (0.3 + i * 0.15), r * 0.45}, {r * (0.3 + i * 0.15), r * 0.62}}, 0.5, kInk);
  }
  // The cranium outline runs from (-r, 0) over the crown to the cheek at (r, -0.1r), down to the
  // jaw line and back to the start.
  Path cap({-r, 0});
  cap.cubic({-r * 1.05, -r * 1.3}, {r * 1.0, -r * 1.3}, {r, -r * 0.1});
  cap.quad({r * 1.05, r * 0.35}, {r * 0.85, r * 0.45})
      .to({-r * 0.3, r * 0.5})
      .quad({-r, r * 0.5}, {-r, 0});
  h.shape(cap.poly(), kBone);
  // Dark eye socket. The nose hole below it uses the same dark colour.
  h.fill(ellipse({r * 0.45, -r * 0.1}, r * 0.3, r * 0.32), rgb(30, 20, 20));
  h.fill(Poly{{r * 0.85, r * 0.1}, {r * 0.98, r * 0.3}, {r * 0.78, r * 0.3}}, rgb(30, 20, 20));
  // The red eye glow shrinks from 0.11r to 0.05r when the face is Hurt.
  h.fill(circle({r * 0.5, -r * 0.08}, face == Face::Hurt ? r * 0.05 : r * 0.11), rgb(255, 80, 60));
  // The helmet is drawn after the skull so it covers the crown; its crest triangle is drawn last,
  // above the helmet.
  if (helmet) {
    Path helm({-r * 1.15, r * 0.05});
    helm.cubic({-r * 1.2, -r * 1.5}, {r * 1.1, -r * 1.5}, {r * 1.1, -r * 0.35});
    helm.to({r * 0.2, -r * 0.45}).to({-r * 0.2, r * 0.4}).to({-r * 1.15, r * 0.05});
    h.shape(helm.poly(), rgb(170, 120, 60));
    h.shape(Poly{{-r * 0.9, -r * 1.05}, {-r * 0.2, -r * 1.9}, {r * 0.5, -r * 1.1}},
            rgb(150, 40, 30), kFine);
  }
}

// Frame 0 is the guard pose, frame 1 the wind-up with the sword raised back, and frame 2 the cut,
// the only frame with a swoosh. Parts are drawn back to front: shield, far arm, legs, ribcage,
// skull, sword, then the near arm over the sword grip.
void paintSkeleton(Canvas& c, int frame) {
  const Brush b = ground(c, 44, 1.5);
  // The pose fields are positional. Frames 1 and 2 replace the whole pose, and any other frame
  // number keeps the guard pose.
  HumanPose pose{0.05, 2, 0, 11, 0.6, 1.3, 0.7, 1.5, 0};
  double sword = -0.9;
  // The comma operator sets the pose and the sword angle under one `if`.
  if (frame == 1) pose = {-0.16, 3, -2, 9, -0.2, 0.4, 0.2, 0.7, -0.4}, sword = 1.5;
  if (frame == 2) pose = {0.35, 5, 5, 15, 1.4, 1.1, 0.6, 1.3, 0.1}, sword = 0.95;
  const HumanBuild build{10, 7, 30, 17, 16, 24, 23, 8, 1};
  const HumanRig r = humanRig(build, pose);
  // Each foot is a flat wedge from 3 behind the foot point to 8 ahead of it, 3 units tall. The
  // legs end 3 above the foot point, so the bone meets the wedge's top edge.
  const auto foot = [&](Pt at, double tone) {
    b.shape(Poly{{at.x - 3, at.y - 3}, {at.x + 8, at.y - 2}, {at.x + 8, at.y}, {at.x - 3, at.y}},
            shade(kBone, tone), kFine);
  };
  // The shield is drawn first, so the far arm's bones lie over it.
  roundShield(b.moved(r.farHand.x + 2, r.farHand.y - 4), 14, rgb(176, 124, 60), rgb(130, 86, 40),
              rgb(210, 170, 90));
  bones(b, {r.farShoulder, r.farElbow, r.farHand}, 2.6, 0.75);
  bones(b, {r.hip, r.farKnee, {r.farFoot.x, r.farFoot.y - 3}}, 3, 0.75);
  foot(r.farFoot, 0.75);
  bones(b, {r.hip, r.nearKnee, {r.nearFoot.x, r.nearFoot.y - 3}}, 3, 1);
  foot(r.nearFoot, 1);
  // Body-local frame: origin at the hip, turned by the rig's lean. Vertebrae and ribs move with
  // the torso.
  const Brush body = b.moved(r.hip.x, r.hip.y).turned(r.lean);
  body.shape(Poly{{-8, -4}, {8, -4}, {5, 4}, {0, 2}, {-5, 4}}, kBone, kFine);
  // Six vertebrae at y = -8, -12, …, -28, each 4 wide and 3 tall.
  for (int i = 0; i < 6; ++i) body.shape(rect(-2, -8 - i * 4.0, 4, 3), kBone, 0.8);
  // Four ribs start at y = -28, -23.5, -19 and -14.5. Each ends one unit closer to the spine than
  // the one above (x = 9 - i), so the cage narrows toward the waist.
  for (int i = 0; i < 4; ++i) {
    const double y = -28 + i * 4.5;
    Path rib({-2, y});
    rib.quad({12.0 - i, y - 1}, {9.0 - i, y + 5});
    body.inked(rib.poly(), 1.8, kBone);
  }
  // The shoulder bar sits just above the top rib.
  body.shape(rect(-10, -31, 20, 3), kBone, kFine);
  skull(headAt(b, r), 8, faceOf(frame), true);
  // The blade comes before the near arm's bones, so the hand bones overlap its grip.
  blade(gripAt(b, r.nearHand, sword),
        {30, 5, rgb(150, 140, 120), rgb(80, 60, 40), rgb(150, 110, 60), BladeShape::Straight});
  bones(b, {r.nearShoulder, r.nearElbow, r.nearHand}, 2.6, 1);
  if (frame == 2) swoosh(b, r.chest, 26, -2.0, 0.5, 6);
}

// --- 墓守の犬: a gaunt black hound of the graves, ribs showing, a spiked
//     collar, eyes burning green.

void paintGraveDog(Canvas& c, int frame) {
  const Brush b = ground(c, 0, 1);
  const QuadBuild build{56, 24, 36, 6.5, 14, 13, 28, 15, 30, 5};
  // QuadPose fields are positional. Frame 1 pulls back and frame 2 leaps forward, using the larger
  // first value and the fourth value of 12.
  QuadPose pose{64, 0, 0, 0, 0.15, 0, 0.2};
  if (frame == 1) pose = {56, -0.1, 3, 0, 0.4, -0.4, -0.1};
  if (frame == 2) pose = {74, 0.2, 0, 12, 0.8, 0.15, 0.5};
  const QuadRig rig = quadRig(build, pose);
  const Rgb coat = rgb(54, 50, 60);
  QuadLook look{coat, rgb(80, 76, 90), rgb(40, 36, 44)};
  // Called with the dog's rig. The ribs are drawn in body-local coordinates at x = 8, 2, -4 and
  // -10, so they follow the body angle.
  look.back = [&](const Brush& t, const QuadRig& r) {
    const Brush body = t.moved(r.body.x, r.body.y).turned(r.bodyAngle);
    for (int i = 0; i < 4; ++i) {
      Path rib({8 - i * 6.0, -9});
      rib.quad({12 - i * 6.0, 0}, {6 - i * 6.0, 8});
      body.stroke(rib.poly(), 1.4, rgb(110, 104, 120));
    }
    // The collar is turned 0.9 back from the body angle so it lies across the neck. Its four
    // spikes sit at x = -7, -2, 3 and 8.
    const Brush neck = t.moved(r.neckBase.x + 4, r.neckBase.y - 3).turned(r.bodyAngle - 0.9);
    neck.shape(rect(-9, -3, 18, 6), rgb(110, 60, 40), kFine);
    for (int i = 0; i < 4; ++i) {
      neck.shape(spike({-7 + i * 5.0, -3}, {-4 + i * 5.0, -3}, 4), rgb(200, 200, 210), 0.8);
    }
  };
  // Two ears, the near one slightly lighter, then the muzzle. The jaw opening is taken from
  // `r.jaw`, which the rig derives from the pose.
  look.head = [&](const Brush& h, const QuadRig& r, Face face) {
    h.shape(Poly{{-2, -6}, {2, -20}, {8, -5}}, coat);
    h.shape(Poly{{2, -4}, {9, -18}, {12, -4}}, shade(coat, 1.1));
    drawMuzzle(
        h,
        {coat, shade(coat, 1.2), rgb(170, 30, 40), 28, 15, {3, rgb(120, 255, 120), true}, 5, true},
        r.jaw, face);
  };
  // `drawQuad` receives the look together with the `back` and `head` callbacks above.
  drawQuad(b, rig, look, faceOf(frame));
  // Speed lines appear only on the leap frame and trail 26 behind the body.
  if (frame == 2) speedLines(b, {rig.body.x - 26, rig.body.y}, 28, 24, 4, 13);
}

// --- 悪霊: a pale spirit in a torn shroud, black hair streaming, hollow
//     eyes; it claws, and it wails at the whole party.

void paintEvilSpirit(Canvas& c, int frame) {
  // This painter has four frames; frame 3 is the wail, which is why it is registered with a count
  // of 4.
  const Brush base = ground(c, 62, 1);
  // `sway` swings the hair ends and the tail: 6 at rest, 14 on frame 1 and -10 on frame 2. The
  // wail frame holds them straight at 0.
  double dx = 0, tilt = 0, sway = 6;
  if (frame == 1) dx = -8, tilt = -0.25, sway = 14;
  if (frame == 2) dx = 12, tilt = 0.3, sway = -10;
  if (frame == 3) sway = 0;
  // The whole figure floats 18 above the ground brush and tilts around (0, -60), roughly its
  // middle.
  const Brush b = base.moved(dx, -18).turned(tilt, {0, -60});
  const Rgb shroud = rgb(196, 206, 226), hair = rgb(30, 28, 44), skin = rgb(226, 232, 240);
  const Face face = faceOf(frame);
  // Hair streaming back, the shroud fading into a ragged tail.
  for (int k = 0; k < 3; ++k) {
    const double y = -126 + k * 7.0;
    b.shape(tube({{0, y},
                  {-16, y + 8},
                  {-28 + sway * 0.6, y + 26 + k * 6},
                  {-34 + sway, y + 48 + k * 8}},
                 11 - k, 2),
            shade(hair, 1 + k * 0.15));
  }
  // The tail is shaded from the shroud colour at its top (0, -100) to a bluish tone at the ground
  // (0, 0).
  const Poly tail = wispTail({0, -100}, 28, 100, 14, sway);
  b.shape(tail, linear({0, -100}, shroud, {0, 0}, rgb(110, 120, 170)));
  // Each arm is a tapering tube ending in three claws of length 9, at angles -0.5, 0 and 0.5
  // radians.
  const auto arm = [&](Pt shoulder, Pt elbow, Pt hand, double tone) {
    b.shape(tube({shoulder, elbow, hand}, 9, 5), shade(shroud, tone));
    for (int k = 0; k < 3; ++k) {
      const double a = -0.5 + k * 0.5;
      b.inked(Poly{hand, {hand.x + 9 * std::cos(a), hand.y + 9 * std::sin(a)}}, 1.4, skin);
    }
  };
  Pt nearHand{22, -62}, farHand{-14, -58};
  if (frame == 1) nearHand = {10, -96}, farHand = {-24, -100};
  if (frame == 2) nearHand = {44, -92}, farHand = {28, -76};
  if (frame == 3) nearHand = {44, -120}, farHand = {-40, -118};
  // The elbow sits at the midpoint of the shoulder (-6, -96) and the hand, pushed 6 left and 4
  // down. On frame 0 the hand is at (-14, -58), so the midpoint (-10, -77) becomes (-16, -73). The
  // far arm is drawn before the head and the near arm after it.
  arm({-6, -96}, {(farHand.x - 6) / 2 - 6, (farHand.y - 96) / 2 + 4}, farHand, 0.75);
  const Brush head = b.moved(4, -116).turned(frame == 3 ? -0.25 : 0);
  Path face0({-10, -6});
  face0.cubic({-12, -22}, {14, -22}, {12, -4}).quad({12, 12}, {2, 16}).quad({-8, 12}, {-10, -6});
  head.shape(face0.poly(), skin);
  // Mouth height: 9 for the wail, 4 when Fierce, 5 when Hurt, and 1.5 otherwise.
  const double mouth = frame == 3 ? 9 : face == Face::Fierce ? 4 : face == Face::Hurt ? 5 : 1.5;
  head.fill(ellipse({5, 6}, 4, mouth), rgb(30, 20, 40));
  // Two eyes at x = -1 and 8. When Hurt the sockets squeeze to 1.5 tall and the red pupils are
  // left out.
  for (double x : {-1.0, 8.0}) {
    head.fill(ellipse({x, -6}, 3.4, face == Face::Hurt ? 1.5 : 4), rgb(20, 16, 30));
    if (face != Face::Hurt) head.fill(circle({x + 0.6, -5.5}, 1.3), rgb(255, 60, 60));
  }
  head.shape(Poly{{-12, -14}, {10, -20}, {14, -6}, {12, -12}, {2, -14}, {-6, -6}}, hair);
  // The near elbow is the midpoint of its shoulder (8, -96) and the hand, offset by (4, 8).
  arm({8, -96}, {(nearHand.x + 8) / 2 + 4, (nearHand.y - 96) / 2 + 8}, nearHand, 1);
  if (frame == 3) {
    // The wail spreads in rings.
    for (int k = 0; k < 3; ++k) {
      // Three arcs share a centre before the mouth and grow by 12 and 14 per ring, all spanning
      // -0.7 to 0.7 radians.
      const Poly ring = arc({14, -110}, 24 + k * 12, 30 + k * 14, -0.7, 0.7, 16);
      b.inked(ring, 2, rgb(220, 200, 255));
    }
  }
}

// --- ミイラ男: a tall mummy, bandages loosening, one eye glowing through.

void bandages(const Brush& b, Pt a, Pt e, double width) {
  // Length of the limb segment; it is used to normalise the direction and to bound the wrap loop.
  const double len = std::hypot(e.x - a.x, e.y - a.y);
  // `d` is the unit direction from a to e. `n` is its perpendicular, scaled to 0.55 × width, so
  // each wrap line spans slightly more than the limb's width.
  const Pt d{(e.x - a.x) / len, (e.y - a.y) / len}, n{-d.y * width * 0.55, d.x * width * 0.55};
  // Wraps start 3 in and repeat every 4.5 while t < len; a 20-long segment gets wraps at 3, 7.5,
  // 12 and 16.5. Each wrap extends 1.2 along `d` at opposite ends, so it slants.
  for (double t = 3; t < len; t += 4.5) {
    const Pt p{a.x + d.x * t, a.y + d.y * t};
    b.stroke(Poly{{p.x - n.x - d.x * 1.2, p.y - n.y - d.y * 1.2},
                  {p.x + n.x + d.x * 1.2, p.y + n.y + d.y * 1.2}},
             0.7, rgb(150, 130, 100));
  }
}

// Frame 1 is the recoil. Frame 2 is the lurch, with the arms reaching forward at about 1.5 to
// 1.75.
void paintMummy(Canvas& c, int frame) {
  const Brush b = ground(c, 46, 1.6);
  HumanPose pose{0.08, 1, 0, 9, 1.2, 1.45, 1.1, 1.4, 0.1};
  if (frame == 1) pose = {-0.16, 2, -2, 8, 0.3, 0.6, 0.1, 0.4, -0.35};
  if (frame == 2) pose = {0.3, 4, 2, 14, 1.75, 1.5, 1.65, 1.5, 0.15};
  const HumanRig rig = humanRig({10, 7.5, 31, 17, 16, 24, 23, 8, 0.95}, pose);
  const Rgb wrap = rgb(214, 200, 160);
  // Every cloth and skin colour is the bandage colour, with only the boots darker, so the whole
  // body reads as wrapped linen.
  HumanLook look;
  look.skin = wrap;
  look.shirt = wrap;
  look.sleeve = wrap;
  look.hands = wrap;
  look.trousers = wrap;
  look.boots = shade(wrap, 0.85);
  // One loose bandage end hangs from the far elbow, drawn behind the body.
  look.behind = [&](const Brush& t, const HumanRig& r) {
    // Loose ends trailing from the arms and the waist.
    t.shape(tube({r.farElbow,
                  {r.farElbow.x - 6, r.farElbow.y + 8},
                  {r.farElbow.x - 10, r.farElbow.y + 18}},
                 3, 2),
            shade(wrap, 0.8), kFine);
  };
  // Eight slanted lines across the chest, from y = -30 to -0.6. The leg wraps are drawn with `t`
  // rather than `body` because rig points are in `t`'s frame, not the lean-turned hip frame.
  look.torso = [&](const Brush& t, const HumanRig& r) {
    const Brush body = t.moved(r.hip.x, r.hip.y).turned(r.lean);
    for (int i = 0; i < 8; ++i) {
      const double y = -30 + i * 4.2;
      body.stroke(Poly{{-10, y + 2}, {10, y - 1}}, 0.8, rgb(150, 130, 100));
    }
    bandages(t, r.hip, r.nearKnee, 9);
    bandages(t, r.nearKnee, r.nearFoot, 7);
    bandages(t, r.hip, r.farKnee, 9);
  };
  look.head = [&](const Brush& t, const HumanRig& r, Face face) {
    const Brush h = headAt(t, r);
    // The head radius is fixed at 8 rather than taken from the build.
    const double R = 8;
    h.shape(ellipse({0, 0}, R, R * 1.1), wrap);
    for (int i = 0; i < 5; ++i) {
      const double y = -R + i * 4.0;
      h.stroke(Poly{{-R, y + 1.5}, {R, y - 1.5}}, 0.8, rgb(150, 130, 100));
    }
    // A dark slit across the face, through which the single glowing eye shows.
    h.fill(Poly{{-1, -3}, {R + 0.5, -4}, {R + 0.5, 0}, {-1, 0}}, rgb(40, 30, 26));
    eye(h, {R * 0.55, -2}, {1.8, rgb(120, 255, 200), true}, face);
    // The mouth opens only when the face is not Calm: 2 tall when Fierce, 1 otherwise.
    if (face != Face::Calm)
      h.fill(ellipse({R * 0.6, R * 0.55}, 2.5, face == Face::Fierce ? 2 : 1), rgb(40, 30, 26));
  };
  // The near arm's wraps are drawn in the front pass, so they lie over the near sleeve.
  look.front = [&](const Brush& t, const HumanRig& r) {
    bandages(t, r.nearShoulder, r.nearElbow, 7.5);
    bandages(t, r.nearElbow, r.nearHand, 6);
  };
  drawHuman(b, rig, look, faceOf(frame));
  if (frame == 2) speedLines(b, {rig.chest.x - 8, rig.chest.y + 10}, 24, 30, 3, 15);
}

// --- ウィスプ: a will-o'-wisp, a ball of blue fire with a grinning face.

void paintWisp(Canvas& c, int frame) {
  const Brush base = ground(c, 48, 1);
  // The flame is 62 at rest, shrinks to 48 and dips 4 on the recoil frame, and swells to 74 and
  // rises 4 on the attack frame.
  double size = 62, lean = -0.15, dy = 0;
  if (frame == 1) size = 48, lean = -0.45, dy = 4;
  if (frame == 2) size = 74, lean = 0.1, dy = -4;
  const Brush b = base.moved(0, -22 + dy);
  const FlameLook blue{rgb(40, 90, 220), rgb(90, 200, 250), rgb(230, 255, 255)};
  flame(b, {0, 0}, size, lean, blue);
  // On the attack frame three smaller flames (16, 13, 10) fly off up and to the right, each 6
  // further right and 10 higher.
  if (frame == 2) {
    for (int i = 0; i < 3; ++i) {
      flame(b, {22 + i * 6.0, -18 - i * 10.0}, 16 - i * 3, 0.7, blue);
    }
  }
  const Face face = faceOf(frame);
  const Pt m{6, -16};
  eye(b, {0, -24}, {3.6, rgb(20, 30, 90), true}, face);
  eye(b, {11, -24}, {3.6, rgb(20, 30, 90), true}, face);
  // When Calm the mouth is a crescent grin. Otherwise it is an ellipse, 5 tall when Fierce and 2
  // when Hurt.
  b.fill(face == Face::Calm ? crescent({m.x, m.y - 6}, 8, 0.5, 2.6, 4)
                            : ellipse(m, 5, face == Face::Fierce ? 5 : 2),
         rgb(20, 30, 90));
  // Trailing sparks below.
  for (int i = 0; i < 3; ++i) {
    // Sparks at x = -10, -1 and 8 shrink from radius 2.2 to 1.4. Their heights are jittered by
    // `noise(16, i)`.
    b.shape(circle({-10 + i * 9.0, 8 + 6 * noise(16, i)}, 2.2 - i * 0.4), rgb(150, 230, 255), 0.8);
  }
}

// --- ストーンガーゴイル: a crouching stone gargoyle, horned, wings of stone,
//     claws; it springs at the party.

void paintGargoyle(Canvas& c, int frame) {
  // The plinth is drawn on `b`, not `g`, so it stays put while the gargoyle lifts and leaps.
  const Brush b = ground(c, 64, 1.25);
  // The plinth it keeps watch from.
  const Rgb stone = rgb(128, 132, 140);
  b.shape(rect(-30, -16, 56, 16), rgb(104, 100, 96));
  b.shape(rect(-34, -20, 64, 6), rgb(120, 116, 110), kFine);
  HumanPose pose{0.45, 22, 0, 12, 0.9, 0.3, 0.5, 0.1, -0.3};
  // `lift` raises the figure onto the plinth. The spring frame raises it further (-26) and moves
  // it 14 forward.
  double wing = 0.9, lift = -20, dx = 0;
  if (frame == 1) pose = {0.1, 20, 0, 12, 0.2, -0.2, -0.1, -0.3, -0.7}, wing = 0.6;
  if (frame == 2)
    pose = {0.7, 10, 0, 18, 1.9, 1.7, 1.6, 1.5, -0.3}, wing = 1.1, lift = -26, dx = 14;
  const Brush g = b.moved(dx, lift);
  const HumanRig rig = humanRig({12, 9, 28, 16, 16, 24, 23, 9, 1.3}, pose);
  HumanLook look;
  look.skin = stone;
  look.shirt = stone;
  look.sleeve = stone;
  look.hands = stone;
  look.trousers = stone;
  look.boots = shade(stone, 0.9);
  // The far wing is drawn full size. The near wing is squeezed to 0.8 width around the chest and
  // spread 0.5 wider, which suggests depth. A tail with a barb leaves the hip.
  look.behind = [&](const Brush& t, const HumanRig& r) {
    batWing(t, {r.chest.x - 4, r.chest.y + 2}, 48, wing, shade(stone, 0.9), shade(stone, 0.72),
            true);
    batWing(t.sub(Affine{}.scaled(0.8, 1, r.chest)), {r.chest.x + 2, r.chest.y}, 44, wing + 0.5,
            shade(stone, 0.85), shade(stone, 0.68), false);
    const Pt o{r.hip.x - 4, r.hip.y};
    t.shape(tube({o, {o.x - 14, o.y + 10}, {o.x - 24, o.y + 4}, {o.x - 28, o.y - 6}}, 6, 2),
            shade(stone, 0.85));
    t.shape(Poly{{o.x - 30, o.y - 14}, {o.x - 22, o.y - 6}, {o.x - 32, o.y - 2}},
            shade(stone, 0.85), kFine);
  };
  // Dark crack lines on the stone torso.
  look.torso = [&](const Brush& t, const HumanRig& r) {
    const Brush body = t.moved(r.hip.x, r.hip.y).turned(r.lean);
    body.stroke(Poly{{-4, -26}, {0, -18}, {-3, -10}}, 0.8, shade(stone, 0.55));
    body.stroke(Poly{{6, -8}, {2, -2}}, 0.8, shade(stone, 0.55));
  };
  // Two horns, then the muzzle moved 8 back. The jaw opens to 0.55 when Fierce, 0.35 when Hurt and
  // 0.1 otherwise.
  look.head = [&](const Brush& t, const HumanRig& r, Face face) {
    const Brush h = headAt(t, r);
    h.shape(Poly{{-6, -4}, {-14, -22}, {-2, -8}}, rgb(200, 190, 170));
    h.shape(Poly{{0, -6}, {-4, -24}, {6, -8}}, rgb(220, 210, 190));
    drawMuzzle(
        h.moved(-8, 0),
        {stone, shade(stone, 1.1), rgb(60, 30, 40), 20, 14, {2.6, rgb(255, 70, 50), true}, 4, true},
        face == Face::Fierce ? 0.55
        : face == Face::Hurt ? 0.35
                             : 0.1,
        face);
  };
  // Three claws, 8 long, fan out around the near arm's aim at -0.5, 0 and +0.5 radians.
  look.front = [&](const Brush& t, const HumanRig& r) {
    for (int k = 0; k < 3; ++k) {
      const double a = r.nearAim - 0.5 + k * 0.5;
      t.inked(Poly{r.nearHand, {r.nearHand.x + 8 * std::cos(a), r.nearHand.y + 8 * std::sin(a)}},
              1.6, rgb(230, 226, 216));
    }
  };
  drawHuman(g, rig, look, faceOf(frame));
  // On the hurt frame, four stone chips scatter ahead of the chest at noise-driven offsets.
  if (frame == 1) {
    for (int i = 0; i < 4; ++i) {
      g.shape(lump({rig.chest.x + 14 + 10 * noise(17, i), rig.chest.y - 10 + 30 * noise(17, i, 1)},
                   2.5, 2, i),
              stone, kFine);
    }
  }
  if (frame == 2) speedLines(g, {rig.chest.x - 16, rig.chest.y + 10}, 24, 30, 4, 17);
}

}  // namespace

// Each entry gives the enemy name, its frame count and its painter. The count has to cover the
// highest frame the painter draws; the spirit needs 4 for its wail on frame 3.
std::vector<EnemyArt> labyrinthEnemies() {
  return {
      {"スケルトン", 3, paintSkeleton}, {"墓守の犬", 3, paintGraveDog},
      {"悪霊", 4, paintEvilSpirit},     {"ミイラ男", 3, paintMummy},
      {"ウィスプ", 3, paintWisp},       {"ストーンガーゴイル", 3, paintGargoyle},
  };
}

}  // namespace art::fray
