// The two men who lead the foreign squad in the laboratory: Snatcher, its
// sergeant, with his pump gun and grenades, and Rufus, its captain, in the
// dark uniform of his portrait, sword in hand.
#include <cmath>

#include "battle_enemies_main.h"
#include "fray_bodies.h"
#include "fray_gear.h"

namespace art::fray {
namespace {

// Shared by both men: it colours the armband each look.front draws and the band on Rufus's cap, so
// changing it recolours all three.
const Rgb kArmyRed = rgb(190, 36, 36);

// --- スナッチャー: a heavy sergeant in a long grey-green coat and a black beret,
//     mirrored shades, a pump gun; frames 2 and 3 club with the stock, 4 to 7
//     pull a grenade's pin and throw it.

struct SnatcherPose {
  HumanPose body;
  // Used only while gunInFar is false; once the gun moves to the far hand, gripAt there takes the
  // fixed angle 1.35 instead.
  double gun;  // angle of the gun while the near hand holds it
  // The flags switch the grenade throw on step by step. grenadeInHand puts a grenade in the near
  // hand and takes one off the belt. pinPulled draws that grenade with its pin out and shows the
  // ring in the far hand. thrown hides the ring again.
  bool gunInFar = false, grenadeInHand = false, pinPulled = false, thrown = false;
};

// Aggregate initialisation leaves any trailing flag it omits false. Case 4, for example, sets
// gunInFar and grenadeInHand, and pinPulled and thrown stay false.
SnatcherPose snatcherPose(int frame) {
  switch (frame) {
    case 1:
      return {{-0.16, 2, -2, 10, -0.1, 0.9, 0.3, 1.1, -0.35}, -1.0};
    case 2:  // raises the gun, stock first
      return {{-0.05, 3, -2, 13, 2.1, 2.6, 1.9, 2.5, -0.15}, -1.75};
    case 3:  // and brings the stock down
      return {{0.35, 6, 6, 17, 1.6, 1.1, 1.3, 0.9, 0.1}, 2.2};
    case 4:  // a grenade from the belt
      return {{0.02, 2, 0, 12, 0.4, 2.2, -0.1, 0.4, 0.1}, 1.3, true, true};
    case 5:  // the far hand pulls the pin
      return {{0.0, 2, 0, 12, 0.5, 2.6, 0.9, 2.5, 0.05}, 1.3, true, true, true};
    case 6:  // the throw
      return {{0.3, 4, 4, 16, 2.6, 2.2, -0.4, 0.2, 0.05}, 1.3, true, true, true, true};
    case 7:  // the follow-through, empty-handed
      return {{0.35, 5, 6, 16, 1.3, 1.4, -0.5, 0.2, 0.1}, 1.3, true, false, true, true};
    default:
      // Frame 0 and any frame outside 1–7 fall back to this idle stance.
      return {{0.04, 2, 0, 12, 0.35, 1.8, 0.9, 1.6, 0.05}, -0.3};
  }
}

// Fills a HumanLook with callbacks, and drawHuman calls them while it draws the rig. Effects drawn
// before drawHuman end up behind the figure, and those drawn after it end up on top.
void paintSnatcher(Canvas& c, int frame) {
  const Brush b = ground(c, 44, 1.5);
  const SnatcherPose p = snatcherPose(frame);
  const HumanRig rig = humanRig({13, 10, 31, 17, 16, 24, 23, 8.5, 1.2}, p.body);
  const Rgb coat = rgb(92, 100, 80);
  HumanLook look;
  look.skin = rgb(206, 160, 124);
  look.shirt = coat;
  look.sleeve = coat;
  look.hands = rgb(50, 46, 40);
  look.trousers = rgb(50, 52, 50);
  look.boots = rgb(30, 28, 26);
  look.bulk = 1.15;
  // Both hand callbacks use this one look, so the gun is drawn the same whichever hand holds it.
  const GunLook shotgun{rgb(50, 52, 56), rgb(120, 80, 44), 34, true, false, true};
  look.behind = [&](const Brush& t, const HumanRig& r) {
    const Brush body = t.moved(r.hip.x, r.hip.y).turned(r.lean);
    body.shape(Poly{{-13, -8}, {12, -8}, {14, 26}, {-4, 30}, {-18, 24}}, shade(coat, 0.8));
  };
  look.farHand = [&](const Brush& t, const HumanRig& r) {
    if (p.gunInFar) longGun(gripAt(t, r.farHand, 1.35), shotgun, false);
    // The ring shows only while the pin is out and nothing has been thrown. pinPulled is true in
    // frames 5–7 and thrown is false only in frame 5, so the ring appears in frame 5 alone.
    if (p.pinPulled && !p.thrown) {
      t.stroke(circle({r.farHand.x + 3, r.farHand.y - 3}, 2.6), 0.9, rgb(210, 210, 200), true);
    }
  };
  look.torso = [&](const Brush& t, const HumanRig& r) {
    const Brush body = t.moved(r.hip.x, r.hip.y).turned(r.lean);
    body.shape(Poly{{-4, -31}, {6, -31}, {4, 2}, {-2, 2}}, rgb(60, 64, 56), kFine);
    body.inked(Poly{{-12, -30}, {11, -2}}, 3.4, rgb(70, 60, 40));
    // The belt holds 3 grenades, and 2 once one is in hand or thrown. That makes 2 for frames 4–7
    // and 3 for all others.
    const int carried = p.grenadeInHand || p.thrown ? 2 : 3;
    for (int i = 0; i < carried; ++i)
      handGrenade(body.moved(-7 + i * 6.0, -21 + i * 6.5), 2.6, false);
    body.shape(rect(-13, -5, 26, 5), rgb(36, 32, 28), kFine);
  };
  look.head = [&](const Brush& t, const HumanRig& r, Face face) {
    const Brush h = headAt(t, r);
    const double R = 8.5;
    personHead(h, R, {look.skin, rgb(60, 40, 30), 1.15}, face);
    h.stroke(Poly{{R * 0.1, R * 0.15}, {R * 0.5, R * 0.65}}, 0.8, rgb(150, 80, 70));
    // The mirrored shades vanish in the Hurt face.
    if (face != Face::Hurt) {
      h.shape(
          Poly{{R * 0.1, -R * 0.4}, {R * 1.08, -R * 0.4}, {R * 1.0, R * 0.05}, {R * 0.2, R * 0.05}},
          linear({0, -R * 0.4}, rgb(150, 200, 230), {0, R * 0.1}, rgb(30, 40, 60)), kFine);
    }
    h.shape(Path({-R * 1.1, -R * 0.3})
                .quad({-R * 1.2, -R * 1.4}, {R * 0.4, -R * 1.3})
                .quad({R * 1.3, -R * 1.1}, {R * 0.9, -R * 0.6})
                .to({-R * 1.1, -R * 0.3})
                .poly(),
            rgb(36, 36, 40));
    h.fill(circle({R * 0.4, -R * 0.95}, R * 0.18), rgb(220, 180, 60));
  };
  look.nearHand = [&](const Brush& t, const HumanRig& r) {
    // The near hand draws the gun only when the far hand does not hold it, so each frame has one
    // gun.
    if (!p.gunInFar) longGun(gripAt(t, r.nearHand, p.gun), shotgun, false);
    // The pinPulled flag passes straight on, so the grenade in hand loses its pin from frame 5.
    if (p.grenadeInHand) handGrenade(t.moved(r.nearHand.x + 2, r.nearHand.y - 4), 3.2, p.pinPulled);
  };
  look.front = [&](const Brush& t, const HumanRig& r) {
    // This point lies one third of the way from shoulder to elbow (weights 2:1). For example,
    // shoulder (0,0) and elbow (0,12) give (0,4), which is where the armband sits.
    const Pt a{(r.nearShoulder.x * 2 + r.nearElbow.x) / 3,
               (r.nearShoulder.y * 2 + r.nearElbow.y) / 3};
    t.inked(Poly{{a.x - 2, a.y - 1}, {a.x + 2, a.y + 1}}, 4.5, kArmyRed);
  };
  // Drawn before drawHuman, so the club's arc sits behind the body.
  if (frame == 3) swoosh(b, rig.chest, 34, -2.0, 0.6, 7);
  drawHuman(b, rig, look, faceOf(frame));
  // Frame 6 also draws a second, turned grenade just ahead of the hand, with speed lines, on top
  // of the figure.
  if (frame == 6) {
    // The grenade leaves his hand.
    handGrenade(b.moved(rig.nearHand.x + 12, rig.nearHand.y - 6).turned(0.8), 3.2, true);
    speedLines(b, {rig.nearHand.x + 4, rig.nearHand.y - 4}, 16, 8, 3, 33);
  }
}

// --- ルーファス: the foreign captain: peaked cap with the star, blond hair,
//     monocle, dark grey uniform and greatcoat, red armband, a long sword.

void rufusHead(const Brush& t, const HumanRig& r, Face face) {
  const Brush h = headAt(t, r);
  const double R = 8.5;
  const Rgb blond = rgb(236, 206, 120);
  // The back lock of hair is drawn before personHead, so the face and skull cover all of it except
  // the edge behind the ear.
  h.shape(Path({-R * 1.05, R * 0.3})
              .quad({-R * 1.3, -R * 0.8}, {-R * 0.2, -R * 0.9})
              .to({-R * 0.6, R * 0.5})
              .poly(),
          blond, kFine);
  personHead(h, R, {rgb(236, 200, 170), rgb(70, 110, 160)}, face);
  // The fringe is drawn after personHead, so it lies over the forehead.
  h.shape(Path({-R * 0.9, -R * 0.5})
              .quad({R * 0.2, -R * 1.0}, {R * 1.05, -R * 0.5})
              .quad({R * 0.4, -R * 0.7}, {R * 0.2, -R * 0.4})
              .to({-R * 0.9, -R * 0.5})
              .poly(),
          blond, kFine);
  // The monocle ring sits over the near eye, and the next stroke hangs its chain down from the
  // ring.
  h.stroke(circle({R * 0.5, -R * 0.15}, R * 0.3), 0.9, rgb(230, 190, 70), true);
  h.stroke(Poly{{R * 0.62, R * 0.12}, {R * 0.55, R * 1.0}, {R * 0.2, R * 1.6}}, 0.5,
           rgb(230, 190, 70));
  // The peaked cap.
  h.shape(Path({-R * 1.1, -R * 0.7})
              .quad({-R * 1.2, -R * 1.7}, {R * 0.3, -R * 1.75})
              .quad({R * 1.5, -R * 1.6}, {R * 1.1, -R * 0.75})
              .to({-R * 1.1, -R * 0.7})
              .poly(),
          rgb(60, 62, 70));
  // This red band is shaded with the same kArmyRed as the armband.
  h.fill(
      Poly{
          {-R * 1.1, -R * 0.95}, {R * 1.15, -R * 1.0}, {R * 1.12, -R * 0.75}, {-R * 1.1, -R * 0.7}},
      kArmyRed);
  h.shape(Poly{{R * 0.2, -R * 0.75}, {R * 1.7, -R * 0.55}, {R * 1.1, -R * 0.35}}, rgb(30, 30, 34),
          kFine);
  // The star sits on the crown above the band, turned by -1.57 rad.
  h.fill(star({R * 0.2, -R * 1.35}, R * 0.12, R * 0.28, 5, -1.57), rgb(200, 200, 210));
}

void paintRufus(Canvas& c, int frame) {
  const Brush b = ground(c, 50, 1.6);
  HumanPose pose{0.0, 1, 0, 10, 0.5, 1.0, -0.6, 1.6, -0.05};
  // The sword angle goes to gripAt. Frame 2 swings it to -2.2 for the raised guard, and frame 3 to
  // 0.6 for the cut.
  double sword = 1.15;
  if (frame == 1) pose = {-0.16, 2, -2, 9, -0.2, 0.3, -0.6, 0.3, -0.35}, sword = 1.9;
  if (frame == 2) pose = {-0.1, 3, -2, 13, 2.4, 3.0, -0.4, 0.6, -0.1}, sword = -2.2;
  if (frame == 3) pose = {0.3, 6, 2, 17, 1.2, 1.1, -0.8, -0.4, 0.1}, sword = 0.6;
  const HumanRig rig = humanRig({12, 9, 32, 17, 16, 25, 24, 8.5, 1.05}, pose);
  const Rgb uniform = rgb(62, 64, 72);
  HumanLook look;
  look.shirt = uniform;
  look.sleeve = uniform;
  look.hands = rgb(30, 30, 34);
  look.trousers = rgb(50, 52, 58);
  look.boots = rgb(24, 22, 22);
  look.behind = [&](const Brush& t, const HumanRig& r) {
    // The greatcoat's skirts.
    const Brush body = t.moved(r.hip.x, r.hip.y).turned(r.lean);
    // The skirt's rear corner kicks back 3 units in frame 2 and 8 in frame 3, following the lunge.
    const double flare = frame == 3 ? -8 : frame == 2 ? -3 : 0;
    body.shape(Poly{{-12, -10}, {11, -10}, {14, 30}, {-2, 34}, {-16 + flare, 30}},
               shade(uniform, 0.8));
  };
  look.torso = [&](const Brush& t, const HumanRig& r) {
    const Brush body = t.moved(r.hip.x, r.hip.y).turned(r.lean);
    // Three buttons, 8 apart, run down the coat front.
    for (int i = 0; i < 3; ++i) body.fill(circle({5, -24 + i * 8.0}, 1.3), rgb(200, 200, 210));
    body.shape(rect(-10, -20, 8, 4), rgb(200, 60, 50), kFine);
    body.fill(rect(-9, -19, 3, 2), rgb(60, 120, 200));
    body.fill(rect(-5.5, -19, 3, 2), rgb(230, 200, 60));
    body.shape(rect(-12, -4, 24, 4), rgb(30, 28, 28), kFine);
    body.shape(rect(-1, -4.5, 5, 5), rgb(220, 190, 80), kFine);
    // The shoulder board is drawn on t at nearShoulder, not on the hip-turned body brush, so it
    // follows the shoulder joint.
    t.shape(ellipse(r.nearShoulder, 7, 3.5), shade(uniform, 1.1), kFine);
  };
  look.head = rufusHead;
  look.nearHand = [&](const Brush& t, const HumanRig& r) {
    blade(gripAt(t, r.nearHand, sword),
          {46, 5, rgb(214, 220, 230), rgb(40, 30, 30), rgb(220, 190, 80)});
  };
  look.front = [&](const Brush& t, const HumanRig& r) {
    const Pt a{(r.nearShoulder.x * 2 + r.nearElbow.x) / 3,
               (r.nearShoulder.y * 2 + r.nearElbow.y) / 3};
    t.inked(Poly{{a.x - 2, a.y - 1}, {a.x + 2, a.y + 1}}, 4.5, kArmyRed);
  };
  // Drawn before drawHuman, so the sweep and the speed lines pass behind the captain.
  if (frame == 3) {
    // One wide cut that sweeps the whole party.
    swoosh(b, {rig.chest.x - 6, rig.chest.y + 10}, 42, -1.2, 0.9, 12);
    speedLines(b, {rig.nearHand.x - 10, rig.nearHand.y}, 20, 16, 3, 34);
  }
  drawHuman(b, rig, look, faceOf(frame));
}

}  // namespace

// The frame counts match the frames the painters handle: 0–7 for Snatcher and 0–3 for Rufus.
std::vector<EnemyArt> squadLeaders() {
  return {
      {"スナッチャー", 8, paintSnatcher},
      {"ルーファス", 4, paintRufus},
  };
}

}  // namespace art::fray
