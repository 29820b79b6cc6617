// Guns fired from the shoulder. Each keeps its tell: the M16's carry handle
// and sight tower, the G3's green furniture and drum sight, the AK's wood and
// curved magazine, the AUG's scope and bullpup body, the MP5's banana
// magazine, the P90's rounded shell with the magazine on top, and the two
// pump guns in walnut and in black.
#include "weapon_drawings.h"

namespace art::arms {
namespace {

// A pistol grip slanting back below the origin.
void pistolGrip(Canvas& c, const Place& at, const Pen& pen, Rgb colour) {
  // The grip's top edge at y -6 meets the receiver's underside, and its bottom edge is 4.5 further
  // back. Every long gun that calls this gets the same shape and slant; only the colour changes.
  metal(c, at, pen, {{-4.5, -6}, {2, -6}, {-0.5, 6}, {-7, 6}}, colour);
}

// A butt stock from the receiver at x0 back to the butt at x1.
void buttStock(Canvas& c, const Place& at, const Pen& pen, double x0, double x1, double drop,
               Rgb colour, Rgb pad) {
  // For the M16 (x0 -12, x1 -46, drop 0) the outline runs from (-12, -15) back to (-43, -13), the
  // heel (-46, -12), down to (-46, 3), to the toe (-42, 4), then forward to (-12, -5). drop moves
  // only the two bottom butt points, so it deepens the butt without moving the comb.
  metal(c, at, pen,
        {{x0, -15}, {x1 + 3, -13}, {x1, -12}, {x1, 3 + drop}, {x1 + 4, 4 + drop}, {x0, -5}},
        colour);
  // The pad starts 1.5 behind x1 and stands 16 + drop tall from y -12.5. Its bottom at 3.5 + drop
  // therefore sits just below the stock's butt corner at 3 + drop.
  metal(c, at, pen, rect(x1 - 1.5, -12.5, 2.5, 16 + drop), pad);
}

}  // namespace

// The stock and grip are drawn first and the receiver over them. The handguard is drawn after the
// barrel and the sight tower, so where they meet near x 46 to 47 the handguard lies on top.
GunArt m16a2() {
  GunArt g;
  g.body = [](Canvas& c, const Place& at, const Pen& pen) {
    buttStock(c, at, pen, -12, -46, 0, kPolymer, rgb(30, 30, 34));
    pistolGrip(c, at, pen, kPolymer);
    triggerGuard(c, at, pen, {{2, -5}, {3, -2}, {10, -2}, {10.5, -5}}, rgb(70, 72, 78));
    metal(c, at, pen, {{-12, -10}, {16, -10}, {16, -5}, {12, -4}, {-12, -5}}, rgb(70, 72, 78));
    metal(c, at, pen, rect(-12, -16, 30, 6), rgb(70, 72, 78));
    // The carry handle with the rear sight.
    metal(c, at, pen, rect(-9.5, -23, 23, 3), rgb(70, 72, 78));
    metal(c, at, pen, rect(-9.5, -20.5, 3.5, 4.5), rgb(70, 72, 78));
    metal(c, at, pen, rect(10, -20.5, 3.5, 4.5), rgb(70, 72, 78));
    metal(c, at, pen, rect(-9, -25.5, 4, 2.5), rgb(70, 72, 78));
    metal(c, at, pen, rect(47, -12.5, 18, 3), kBlued);
    metal(c, at, pen, rect(64, -13.5, 7, 5), kBlued);
    metal(c, at, pen, {{45.5, -14}, {49, -25}, {51, -25}, {52, -10}, {45.5, -10}}, kBlued);
    metal(c, at, pen, {{18, -15.5}, {46, -15.5}, {47, -14}, {47, -8}, {46, -6.5}, {18, -6.5}},
          kPolymer);
    // These grooves span x 21 to 44, inside the handguard, which runs from 18 to 47.
    grooves(c, at, pen, 21, 44, -14.5, -7.5, 2.6, rgb(84, 84, 90));
  };
  g.magazine = [](Canvas& c, const Place& at, const Pen& pen) {
    Path mag({-3, 0});
    // The magazine runs straight down to y 10, then curves forward to (5, 20), so only its lower
    // half bends.
    mag.to({3, 0}).to({3.5, 10}).quad({4, 16}, {5, 20}).to({-1.5, 21}).quad({-3, 14}, {-3, 0});
    metal(c, at, pen, mag.poly(), rgb(60, 62, 68));
  };
  g.magLength = 21;
  g.well = {7.5, -5};
  g.magTilt = -0.08;
  g.support = {32, -6};
  g.muzzle = {71, -11};
  g.box = {-47, -26, 72, 22};
  // Every gun in this file sets shouldered; none of the handguns does.
  g.shouldered = true;
  return g;
}

GunArt g3() {
  GunArt g;
  constexpr Rgb green = rgb(62, 76, 56);
  g.body = [](Canvas& c, const Place& at, const Pen& pen) {
    buttStock(c, at, pen, -12, -50, 2, green, rgb(30, 30, 34));
    pistolGrip(c, at, pen, green);
    triggerGuard(c, at, pen, {{2, -6}, {3, -2}, {10, -2}, {10.5, -6}}, kBlued);
    metal(c, at, pen, rect(-12, -15.5, 31, 9.5), rgb(66, 70, 76));
    // This cocking tube runs above the handguard from x 18 to 56.
    metal(c, at, pen, rect(18, -18.5, 38, 3.5), rgb(66, 70, 76));  // cocking tube
    metal(c, at, pen, rect(48, -12.5, 22, 2.8), kBlued);
    metal(c, at, pen, rect(70, -13.5, 8, 5), kBlued);
    grooves(c, at, pen, 71.5, 77, -13, -9, 1.8, shade(kBlued, 1.8));
    metal(c, at, pen, {{18, -15}, {48, -15}, {49.5, -11}, {48, -7}, {18, -7}}, green);
    // This places six vent holes at x 22, 26, up to 42, along the handguard, which spans 18 to 48.
    for (double x = 22; x < 46; x += 4) c.fill(at(circle({x, -11}, 0.9)), solid(rgb(26, 30, 24)));
    // The drum rear sight and the hooded front post.
    metal(c, at, pen, ellipse({-8, -17.5}, 3.2, 3.2), rgb(66, 70, 76));
    metal(c, at, pen, {{54, -15}, {55, -21}, {58, -21}, {58.5, -15}}, rgb(66, 70, 76));
    // The hood is a closed ink ring with no fill, around the top of the post just drawn, which
    // spans y -21 to -15.
    c.stroke(at(ellipse({56.5, -21.5}, 2.6, 2.6)), pen.line, pen.ink, true);
  };
  g.magazine = [](Canvas& c, const Place& at, const Pen& pen) {
    Path mag({-3, 0});
    mag.to({3, 0}).quad({3.5, 9}, {5.5, 17}).to({-1, 18}).quad({-3, 9}, {-3, 0});
    metal(c, at, pen, mag.poly(), rgb(52, 54, 58));
    grooves(c, at, pen, -1, 2, 3, 13, 3, rgb(90, 92, 98));
  };
  g.magLength = 18;
  g.well = {7, -6};
  g.magTilt = -0.15;
  g.support = {34, -6};
  g.muzzle = {78, -11};
  g.box = {-51, -24, 79, 19};
  g.shouldered = true;
  return g;
}

GunArt ak47() {
  GunArt g;
  g.body = [](Canvas& c, const Place& at, const Pen& pen) {
    buttStock(c, at, pen, -12, -48, 1, kWood, kBlued);
    pistolGrip(c, at, pen, shade(kWood, 0.8));
    triggerGuard(c, at, pen, {{2, -6}, {3, -2}, {10, -2}, {11, -6}}, kBlued);
    metal(c, at, pen, {{-12, -15}, {20, -15}, {20, -7}, {-12, -6}}, kBlued);
    Path cover({-12, -15});
    // The dust cover bulges up toward a control point at y -19 between the receiver's rear top
    // (-12, -15) and its front at x 20.
    cover.quad({4, -19}, {20, -16.5}).to({20, -15});
    metal(c, at, pen, cover.poly(), shade(kBlued, 1.2));
    metal(c, at, pen, rect(19, -18, 3.5, 3), kBlued);
    metal(c, at, pen, rect(40, -12.5, 24, 2.5), kBlued);
    metal(c, at, pen, {{62, -13.5}, {67, -13}, {67, -9.5}, {62, -9.5}}, kBlued);
    metal(c, at, pen, rect(34, -17.5, 10, 3), kBlued);  // gas tube
    metal(c, at, pen, {{43.5, -18.5}, {46, -22}, {48, -22}, {48.5, -11}, {43.5, -11}}, kBlued);
    // The two wood pieces are drawn last, so the upper one lies over the gas tube's rear end, from
    // x 34 to 35.
    metal(c, at, pen, rect(20, -13.5, 19, 6.5), kWood);
    metal(c, at, pen, rect(20, -18, 15, 4.5), kWood);
  };
  g.magazine = [](Canvas& c, const Place& at, const Pen& pen) {
    Path mag({-3, 0});
    mag.to({3, 0}).quad({6, 11}, {12, 19}).to({5.5, 22}).quad({0.5, 12}, {-3, 0});
    metal(c, at, pen, mag.poly(), rgb(74, 70, 66));
    for (double t : {0.3, 0.6}) {
      // Each rib is placed along the magazine's lean. At t = 0.3 it runs from (0.4, 5.7) to (4.4,
      // 4.7); at t = 0.6 from (2.8, 11.4) to (6.8, 10.4).
      detail(c, at, pen, {{-2 + t * 8, t * 19}, {2 + t * 8, t * 19 - 1}}, rgb(120, 116, 110));
    }
  };
  g.magLength = 22;
  g.well = {9, -6.5};
  g.support = {30, -7};
  g.muzzle = {67, -11};
  g.box = {-49, -23, 68, 24};
  g.shouldered = true;
  return g;
}

GunArt steyrAug() {
  GunArt g;
  constexpr Rgb green = rgb(96, 110, 78);
  g.body = [](Canvas& c, const Place& at, const Pen& pen) {
    // The barrel is drawn before the green shell so the shell covers its rear.
    metal(c, at, pen, rect(14, -14, 27, 3.5), kBlued);
    metal(c, at, pen, rect(40, -15, 5, 5.5), kBlued);
    metal(c, at, pen, {{16, -9}, {20.5, -9}, {21.5, 6}, {16.5, 6}}, green);
    // This three-point guard runs from the rear grip's top (3, -4) down to y 7 and forward to the
    // foot of the front grip at x 16.5.
    triggerGuard(c, at, pen, {{3, -4}, {3, 7}, {16.5, 7}}, green);
    metal(c, at, pen, {{-3, -4}, {3, -4}, {1, 6}, {-4.5, 6}}, green);
    metal(c, at, pen,
          {{-42, -13},
           {-38, -15.5},
           {14, -16.5},
           {16, -12},
           {16, -8},
           {4, -4},
           {-10, -3},
           {-36, -2},
           {-42, -5}},
          green);
    detail(c, at, pen, {{-40, -9}, {-14, -9.5}}, shade(green, 0.6));
    // The scope and its mounts, built in.
    metal(c, at, pen, rect(-12, -21, 3, 5), rgb(40, 40, 44));
    metal(c, at, pen, rect(7, -21, 3, 5), rgb(40, 40, 44));
    metal(c, at, pen, {{-15, -26}, {12, -26}, {14, -24.5}, {14, -21.5}, {12, -20}, {-15, -20}},
          rgb(40, 40, 44));
    c.fill(at(ellipse({13.5, -23}, 0.8, 2)), solid(rgb(120, 180, 220)));
  };
  g.magazine = [](Canvas& c, const Place& at, const Pen& pen) {
    Path mag({-3, 0});
    mag.to({3, 0}).quad({4, 10}, {5, 17}).to({-1, 18}).quad({-3, 9}, {-3, 0});
    metal(c, at, pen, mag.poly(), rgb(140, 150, 140));
    // Six rounds are placed, at y 3 to 15.5. Each shifts 0.15 right per unit down to follow the
    // magazine's forward lean.
    for (double y = 3; y < 16; y += 2.5) {
      c.fill(at(ellipse({0.5 + y * 0.15, y}, 1.5, 0.8)), solid(kBrass));
    }
  };
  g.magLength = 18;
  // The well at (-12, -3) is behind the pistol grip, which spans x -4.5 to 3, so the magazine
  // drops out of the stock behind the trigger.
  g.well = {-12, -3};
  g.magTilt = -0.1;
  g.support = {18.5, 2};
  g.muzzle = {45, -12};
  g.box = {-43, -27, 46, 20};
  g.shouldered = true;
  return g;
}

GunArt mp5() {
  GunArt g;
  g.body = [](Canvas& c, const Place& at, const Pen& pen) {
    buttStock(c, at, pen, -12, -40, 0, kPolymer, rgb(30, 30, 34));
    pistolGrip(c, at, pen, kPolymer);
    metal(c, at, pen, rect(-7, -8.5, 17, 3.5), kPolymer);
    triggerGuard(c, at, pen, {{2, -5}, {3, -1.5}, {9, -1.5}, {9.5, -5}}, kPolymer);
    metal(c, at, pen, rect(-12, -16, 34, 8), rgb(64, 66, 72));
    metal(c, at, pen, rect(22, -18.5, 12, 2.5), rgb(64, 66, 72));
    metal(c, at, pen, rect(34, -13.5, 10, 3.5), kBlued);
    metal(c, at, pen, {{22, -15.5}, {34, -15.5}, {35.5, -12}, {34, -7}, {22, -7}}, kPolymer);
    metal(c, at, pen, ellipse({-9, -17.5}, 2.6, 2.6), rgb(64, 66, 72));
    // The front sight hood is an unfilled ring over the post drawn on the next line.
    c.stroke(at(ellipse({35, -18.5}, 2.4, 2.4)), pen.line, pen.ink, true);
    metal(c, at, pen, rect(34, -17, 2, 3.5), rgb(64, 66, 72));
  };
  g.magazine = [](Canvas& c, const Place& at, const Pen& pen) {
    Path mag({-2.5, 0});
    mag.to({2.5, 0}).quad({4, 9}, {8, 16}).to({2.5, 18}).quad({-1, 9}, {-2.5, 0});
    metal(c, at, pen, mag.poly(), rgb(56, 58, 62));
  };
  g.magLength = 18;
  g.well = {14, -8};
  g.magTilt = -0.05;
  g.support = {28, -7};
  g.muzzle = {44, -12};
  g.box = {-41, -22, 45, 18};
  g.shouldered = true;
  return g;
}

GunArt p90() {
  GunArt g;
  g.body = [](Canvas& c, const Place& at, const Pen& pen) {
    // The barrel is drawn first so the shell covers its root; only its front end shows past the
    // shell's nose.
    metal(c, at, pen, rect(23, -11, 7, 3), kBlued);
    const Poly shell{{-33, -12}, {-30, -15}, {8, -15}, {15, -13}, {22, -9},  {24, -5},
                     {19, -4},   {14, 2},    {8, 5},   {2, 8},    {-3, 7.5}, {-4, 0},
                     {-2, -4},   {-10, -4},  {-20, 1}, {-29, 2},  {-33, -3}};
    metal(c, at, pen, shell, rgb(50, 52, 50));
    // The thumb hole through the front grip.
    c.fill(at(ellipse({8.5, -2.5}, 4.5, 3)), solid(rgb(24, 24, 24)));
    c.stroke(at(ellipse({8.5, -2.5}, 4.5, 3)), pen.fine, pen.ink, true);
    metal(c, at, pen, rect(5, -21, 10, 6), rgb(40, 40, 42));
    c.fill(at(ellipse({14.4, -18}, 0.8, 2)), solid(rgb(230, 60, 50)));
    detail(c, at, pen, {{-30, -8}, {-6, -8}}, rgb(90, 92, 90));
  };
  g.magazine = [](Canvas& c, const Place& at, const Pen& pen) {
    // It lies along the top; here its length runs down +y, its height along +x.
    metal(c, at, pen, rect(0, 0, 4.5, 30), rgb(150, 156, 150));
    // The rounds start at y 2 and stop before y 28, leaving both ends of the 30-long magazine
    // bare.
    for (double y = 2; y < 28; y += 2.6) c.fill(at(rect(1, y, 2.5, 1.2)), solid(kBrass));
  };
  g.magLength = 30;
  // The well lies on the shell's top line (y -15) near its rear, with a quarter-turn tilt, so the
  // magazine lies along the top as the comment above describes.
  g.well = {-29, -15};
  g.magTilt = -1.5708;
  g.support = {18, -3};
  g.muzzle = {30, -9.5};
  g.box = {-34, -23, 31, 9};
  g.shouldered = true;
  return g;
}

GunArt m60() {
  GunArt g;
  constexpr Rgb olive = rgb(84, 92, 62);
  g.body = [](Canvas& c, const Place& at, const Pen& pen) {
    buttStock(c, at, pen, -12, -44, 0, kPolymer, rgb(30, 30, 34));
    pistolGrip(c, at, pen, kPolymer);
    triggerGuard(c, at, pen, {{2, -6}, {3, -2}, {10, -2}, {10.5, -6}}, kBlued);
    metal(c, at, pen, rect(22, -9.5, 36, 3), kBlued);  // gas cylinder
    // The bipod folded under the barrel.
    for (double dy : {0.0, 1.5}) detail(c, at, pen, {{58, -8 + dy}, {30, -5 + dy}}, kSteel);
    metal(c, at, pen, rect(22, -13.5, 52, 3.5), kBlued);
    metal(c, at, pen, rect(72, -14.5, 8, 5.5), kBlued);
    metal(c, at, pen, rect(69, -19.5, 2.2, 6), kBlued);
    metal(c, at, pen, rect(-12, -16.5, 35, 10.5), rgb(62, 64, 70));
    metal(c, at, pen, rect(-7, -20.5, 24, 4.5), rgb(62, 64, 70));
    Path handle({34, -13.5});
    handle.quad({40, -24}, {47, -13.5});
    // The handle's stroke width grows with at.scale(), unlike the fixed pen-based widths of the
    // Ingram's strap.
    c.stroke(at(handle.poly()), 1.2 * at.scale() + pen.line, pen.ink, false);
    c.stroke(at(handle.poly()), 1.2 * at.scale(), kSteel, false);
  };
  g.magazine = [](Canvas& c, const Place& at, const Pen& pen) {
    // The ammunition box and the belt running up into the gun.
    metal(c, at, pen, rect(-6, 2, 15, 12), olive);
    metal(c, at, pen, rect(-7, 1, 17, 3), shade(olive, 0.8));
    // Belt links are placed at y -8, -5.6, -3.2, -0.8 and 1.6, climbing above the box top toward
    // the gun.
    for (double y = -8; y < 2; y += 2.4) c.fill(at(rect(-2, y, 5, 1.6)), solid(kBrass));
  };
  g.magLength = 14;
  g.well = {6, -6};
  g.support = {26, -5};
  g.muzzle = {80, -11.5};
  g.box = {-45, -25, 81, 15};
  g.shouldered = true;
  return g;
}

namespace {

// This bundles the values that tell the two pump guns apart. Both are drawn by the same shape
// code.
struct PumpLook {
  Rgb wood, metalColour;
  bool corncob;  // a grooved wooden pump; otherwise a ribbed black one
};

// The lambda captures look by value, so the stored body keeps its own colours after this call
// returns. The magazine drawing is a single shell, a red hull with a brass head, shared by both
// guns.
GunArt pumpShotgun(const PumpLook& look) {
  GunArt g;
  g.body = [look](Canvas& c, const Place& at, const Pen& pen) {
    metal(c, at, pen,
          {{-8, -14},
           {-48, -10},
           {-51, -10},
           {-51, 6},
           {-46, 6.5},
           {-8, -3},
           {-2, 4},
           {-7, 6},
           {-11, -1}},
          look.wood);
    metal(c, at, pen, rect(-52, -10.5, 3, 17), rgb(30, 28, 28));
    triggerGuard(c, at, pen, {{0, -6}, {2, -2}, {9, -2}, {10, -6}}, look.metalColour);
    metal(c, at, pen, {{-9, -15}, {12, -15}, {14, -12}, {14, -6}, {-9, -5}}, look.metalColour);
    metal(c, at, pen, rect(14, -11.5, 50, 3), look.metalColour);
    metal(c, at, pen, rect(14, -15, 70, 3.4), look.metalColour);
    // The brass bead sits at the front of the upper tube, just behind the muzzle at x 84.
    c.fill(at(circle({82.5, -16}, 1.2)), solid(kBrass));
    metal(c, at, pen, rect(26, -12.5, 22, 7), look.wood);
    if (look.corncob) {
      // The corncob pump gets upright grooves across its wood. The other pump gets two lengthwise
      // lines at y -10.5 and -8.5.
      grooves(c, at, pen, 28, 46, -11.5, -6.5, 2, shade(look.wood, 0.55));
    } else {
      for (double y : {-10.5, -8.5}) {
        detail(c, at, pen, {{27, y}, {47, y}}, shade(look.wood, 1.8));
      }
    }
  };
  g.magazine = [](Canvas& c, const Place& at, const Pen& pen) {
    metal(c, at, pen, rect(-2, 0, 4, 7), rgb(200, 40, 36));
    metal(c, at, pen, rect(-2.3, 6, 4.6, 2.2), kBrass);
  };
  g.magLength = 8;
  g.well = {5, -6};
  g.support = {37, -6};
  g.muzzle = {84, -13.5};
  g.box = {-53, -18, 85, 8};
  g.shouldered = true;
  return g;
}

}  // namespace

// This is walnut wood, blued metal and a corncob pump.
GunArt ithacaM37() { return pumpShotgun({kWalnut, kBlued, true}); }

// This is dark wood, grey metal and a ribbed pump.
GunArt remington870() { return pumpShotgun({rgb(50, 50, 54), rgb(80, 82, 88), false}); }

}  // namespace art::arms
