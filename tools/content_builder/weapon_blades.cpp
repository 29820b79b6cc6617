// Blades and the tools used as blades. The fist closes on the grip at the
// origin; the edge faces +y, so a blade swung down cuts with it.
#include "weapon_drawings.h"

namespace art::arms {
namespace {

// Bright steel for the bevels and the axe's edge.
constexpr Rgb kEdge = rgb(232, 236, 242);

// A steel blade with a bright bevel along the edge: the bevel is the part of
// `blade` below the line from `bevelFrom` to `bevelTo`.
void steelBlade(Canvas& c, const Place& at, const Pen& pen, const Poly& blade, Pt bevelFrom,
                Pt bevelTo, Rgb steel) {
  // The body gradient spans only the 4 units above the bevel line, from lighter to darker. The
  // bevel polygon runs along the line from bevelFrom to bevelTo, then 40 units down and 20 beyond
  // bevelTo, so once it is clipped to the blade it covers everything below the line. The outline
  // comes last, so the bevel never covers the ink.
  const Poly shape = at(blade);
  c.fill(shape, linear(at({0, bevelFrom.y - 4}), shade(steel, 1.2), at({0, bevelFrom.y}),
                       shade(steel, 0.85)));
  c.pushClip(shape);
  c.fill(
      at(Poly{
          bevelFrom, bevelTo, {bevelTo.x + 20, bevelTo.y + 40}, {bevelFrom.x, bevelFrom.y + 40}}),
      solid(kEdge));
  c.popClip();
  c.stroke(shape, pen.line, pen.ink, true);
}

void wrapLines(Canvas& c, const Place& at, const Pen& pen, double x0, double x1, double h,
               Rgb colour) {
  // Slanted strokes start at x0 and repeat every 3 units while x < x1, each leaning 1.5 units
  // across the full height from -h to h: the combat knife's -6 to 4 gives strokes at -6, -3, 0 and
  // 3.
  for (double x = x0; x < x1; x += 3) detail(c, at, pen, {{x, -h}, {x + 1.5, h}}, colour);
}

}  // namespace

BladeArt combatKnife() {
  BladeArt b;
  b.draw = [](Canvas& c, const Place& at, const Pen& pen) {
    Path blade({7.5, -2.5});
    blade.to({22, -2.5}).quad({26, -1.5}, {31, 0.5}).quad({27, 2.8}, {22, 2.8}).to({7.5, 2.8});
    steelBlade(c, at, pen, blade.poly(), {7.5, 0.8}, {28, 0.8}, rgb(150, 156, 166));
    metal(c, at, pen, rect(-8, -2.6, 14, 5.2), kPolymer);
    wrapLines(c, at, pen, -6, 4, 2.2, rgb(80, 80, 86));
    metal(c, at, pen, rect(-10.5, -3.2, 3, 6.4), kSteel);
    // The guard, drawn last at x 5 to 7.5 and 10 tall, covers the joins of grip and blade; the
    // box's -6 to 6 encloses its -5 to 5.
    metal(c, at, pen, rect(5, -5, 2.5, 10), kSteel);
  };
  b.box = {-11, -6, 32, 6};
  // The tip is the blade path's sharp point at (31, 0.5).
  b.tip = {31, 0.5};
  return b;
}

BladeArt machete() {
  BladeArt b;
  b.draw = [](Canvas& c, const Place& at, const Pen& pen) {
    Path blade({6, -3});
    blade.to({42, -4.5}).quad({52, -5}, {52, -0.5}).quad({50, 3.5}, {44, 4.5}).to({6, 3.5});
    steelBlade(c, at, pen, blade.poly(), {6, 1.2}, {50, 1.6}, rgb(96, 100, 108));
    metal(c, at, pen, {{-10, -3}, {6, -3}, {6, 3.5}, {-10, 3.5}, {-11.5, 1.5}, {-11.5, -1}}, kWood);
    // Two brass rivets sit on the grip at x -6 and 1.
    for (double x : {-6.0, 1.0}) c.fill(at(circle({x, 0.2}, 1)), solid(kBrass));
  };
  b.box = {-12, -6, 53, 6};
  b.tip = {52, -1};
  return b;
}

BladeArt katana() {
  BladeArt b;
  b.draw = [](Canvas& c, const Place& at, const Pen& pen) {
    Path blade({9, -2});
    blade.quad({50, -3.5}, {90, -9}).to({94, -9.5}).quad({92, -7}, {90, -6});
    blade.quad({50, 0.5}, {9, 2.2});
    const Poly shape = at(blade.poly());
    c.fill(shape, linear(at({0, -4}), rgb(236, 240, 248), at({0, 2}), rgb(170, 178, 190)));
    // The temper line, wavy along the edge.
    Poly hamon;
    // The temper line has 25 points from x 10 to 89.2. It rises by 6.5 t² as t runs from about 0
    // to 1, following the blade's upward curve, and every odd point dips 0.6 to make the wave. At
    // i = 12: x = 49.6, t ≈ 0.5, y ≈ 0.6 - 1.63 = -1.03.
    for (int i = 0; i <= 24; ++i) {
      const double x = 10 + i * 3.3, t = (x - 9) / 81;
      hamon.push_back({x, 0.6 - t * t * 6.5 - (i % 2 ? 0.6 : 0)});
    }
    // Clipped to the blade, so the wave shows only on the steel.
    c.pushClip(shape);
    c.stroke(at(hamon), pen.fine, rgb(255, 255, 255), false);
    c.popClip();
    c.stroke(shape, pen.line, pen.ink, true);
    metal(c, at, pen, rect(6.5, -2.6, 3, 5.2), kBrass);
    metal(c, at, pen, ellipse({6, 0}, 1.6, 5.8), rgb(40, 34, 30));
    metal(c, at, pen, rect(-15, -2.4, 20, 4.8), rgb(236, 232, 222));
    // Each 3.6-unit step draws two V strokes that meet at x + 1.8, making the crossed pattern of
    // the grip wrap from x -13 to just under 4.
    for (double x = -13; x < 4; x += 3.6) {
      c.stroke(at(Poly{{x, -2.2}, {x + 1.8, 0}, {x, 2.2}}), pen.fine + 0.3, rgb(30, 26, 40), false);
      c.stroke(at(Poly{{x + 3.6, -2.2}, {x + 1.8, 0}, {x + 3.6, 2.2}}), pen.fine + 0.3,
               rgb(30, 26, 40), false);
    }
    // The pommel cap is drawn after the wrap so it covers the wrap's end.
    metal(c, at, pen, rect(-16.5, -2.6, 2, 5.2), rgb(40, 34, 30));
  };
  b.box = {-17, -11, 95, 7};
  b.tip = {93, -9};
  b.twoHanded = true;
  return b;
}

BladeArt jungleKing() {
  BladeArt b;
  b.draw = [](Canvas& c, const Place& at, const Pen& pen) {
    // A broad survival knife: saw teeth along the back, a double guard and
    // the compass in the pommel cap.
    Path blade({8, -4});
    // From x 10 while x < 28 in steps of 3, each step adds a tooth rising to -5.8 and back to -4:
    // six teeth at 10, 13, … 25.
    for (double x = 10; x < 28; x += 3) blade.to({x, -5.8}).to({x + 1.5, -4});
    blade.to({30, -4}).quad({36, -2.5}, {41, 0}).quad({36, 4.8}, {28, 4.8}).to({8, 4});
    steelBlade(c, at, pen, blade.poly(), {8, 1.6}, {38, 1.8}, rgb(140, 146, 156));
    metal(c, at, pen, rect(-9, -3, 14.5, 6), rgb(36, 36, 40));
    wrapLines(c, at, pen, -7, 4, 2.6, rgb(90, 80, 60));
    metal(c, at, pen, rect(-13, -3.8, 4, 7.6), kSteel);
    // A blue disc on the pommel cap at x -11 stands for the compass.
    c.fill(at(circle({-11, 0}, 1.4)), solid(rgb(80, 150, 210)));
    // The double guard runs 18 tall, from -9 to 9, inside the box's -10 to 10.
    metal(c, at, pen, {{5.5, -9}, {8, -9}, {8, 9}, {5.5, 9}}, kSteel);
  };
  b.box = {-14, -10, 42, 10};
  b.tip = {41, 0};
  return b;
}

BladeArt spiritSword() {
  BladeArt b;
  b.draw = [](Canvas& c, const Place& at, const Pen& pen) {
    const Poly blade{{9, -3.2}, {77, -3.2}, {86, 0}, {77, 3.2}, {9, 3.2}};
    const Poly shape = at(blade);
    c.fill(shape, linear(at({0, -3}), rgb(246, 244, 255), at({0, 3}), rgb(178, 168, 236)));
    c.pushClip(shape);
    // A 1.4-tall band along the blade's centre and six zigzag strokes, all kept inside the blade
    // by the clip.
    c.fill(at(rect(9, -0.7, 70, 1.4)), solid(rgb(150, 110, 230)));
    for (int i = 0; i < 6; ++i) {
      const double x = 16 + i * 10;
      c.stroke(at(Poly{{x, -2}, {x + 2, -1.2}, {x + 1, 1.5}, {x + 3, 2}}), pen.fine,
               rgb(120, 70, 200), false);
    }
    c.popClip();
    c.stroke(shape, pen.line, pen.ink, true);
    // The brass guard is a pentagon whose fifth point reaches back to (3.5, 0).
    metal(c, at, pen, {{5, -7.5}, {9.5, -3.5}, {9.5, 3.5}, {5, 7.5}, {3.5, 0}}, kBrass);
    metal(c, at, pen, rect(-14, -2.3, 18.5, 4.6), rgb(90, 50, 120));
    wrapLines(c, at, pen, -12, 3, 2, rgb(200, 170, 90));
    metal(c, at, pen, ellipse({-16.5, 0}, 3, 3), kBrass);
    // A red cord tassel from the pommel ring.
    Path cord({-17, 2.5});
    cord.quad({-19, 7}, {-17.5, 11});
    // A stroke one unit wider in ink, then the red one on top, outlines the cord; the box bottom
    // of 12 takes in its end at y 11.
    c.stroke(at(cord.poly()), pen.line + 1, pen.ink, false);
    c.stroke(at(cord.poly()), pen.line * 0.9, rgb(210, 40, 40), false);
  };
  b.box = {-21, -8, 87, 12};
  b.tip = {86, 0};
  b.streak = rgb(214, 190, 255);
  b.twoHanded = true;
  return b;
}

BladeArt survivalKnife() {
  BladeArt b;
  b.draw = [](Canvas& c, const Place& at, const Pen& pen) {
    Path blade({7.5, -3});
    // Teeth at x 9, 11.4, 13.8, 16.2 and 18.6: five serrations, smaller than the jungle knife's.
    for (double x = 9; x < 19; x += 2.4) blade.to({x, -4.2}).to({x + 1.2, -3});
    blade.to({24, -3}).quad({30, -2}, {33, 0.5}).quad({28, 3.2}, {22, 3.2}).to({7.5, 3});
    steelBlade(c, at, pen, blade.poly(), {7.5, 1}, {30, 1}, rgb(120, 126, 134));
    Path grip({-9, -2.8});
    // The grip's lower edge rises into three finger bumps between x 6 and -7.
    grip.to({6, -2.8}).to({6, 3}).quad({3, 4.2}, {1, 3}).quad({-1, 4.2}, {-3, 3});
    grip.quad({-5, 4.2}, {-7, 3}).to({-9, 3});
    metal(c, at, pen, grip.poly(), rgb(92, 104, 64));
    metal(c, at, pen, rect(-11, -3.2, 2.5, 6.4), kSteel);
    metal(c, at, pen, rect(5.5, -4.5, 2.5, 9), kSteel);
  };
  b.box = {-12, -6, 34, 6};
  b.tip = {33, 0.5};
  return b;
}

BladeArt ironPipe() {
  BladeArt b;
  b.draw = [](Canvas& c, const Place& at, const Pen& pen) {
    const Rgb iron = rgb(120, 108, 98);
    metal(c, at, pen, rect(-10, -2.6, 60, 5.2), iron);
    for (int i = 0; i < 7; ++i) {
      const double x = 8 + i * 6.3;
      // The rust spots' y cycles -1.1, 0, 1.1 through (i % 3 - 1), spread over seven spots from x
      // 8 to 45.8.
      c.fill(at(ellipse({x, (i % 3 - 1) * 1.1}, 1.6, 0.9)), solid(rgb(150, 80, 40)));
    }
    // A coupling collar from x 48 to 55; the tip is set at its far end.
    metal(c, at, pen, rect(48, -4.5, 7, 9), iron);
    detail(c, at, pen, {{50, -4.5}, {50, 4.5}}, shade(iron, 0.6));
    // Black tape wound round the grip end.
    metal(c, at, pen, rect(-11, -3, 15, 6), rgb(30, 30, 32));
    for (double x = -9; x < 4; x += 2.6) {
      detail(c, at, pen, {{x, -3}, {x + 1.2, 3}}, rgb(70, 70, 74));
    }
  };
  b.box = {-12, -5, 56, 5};
  b.tip = {55, 0};
  return b;
}

BladeArt kukri() {
  BladeArt b;
  b.draw = [](Canvas& c, const Place& at, const Pen& pen) {
    Path blade({7, -2.5});
    // The blade bends toward +y down to its point near (40, 10.5); the bevel line slopes from (7,
    // 1.5) to (40, 6) to follow the bend, and the box's bottom of 11 takes in the point.
    blade.quad({24, -3.5}, {36, 4}).quad({41, 8}, {40, 10.5}).quad({30, 10}, {24, 7});
    blade.quad({14, 3}, {7, 2.8});
    steelBlade(c, at, pen, blade.poly(), {7, 1.5}, {40, 6}, rgb(110, 114, 122));
    metal(c, at, pen, rect(5, -3.4, 3, 6.8), kBrass);
    metal(c, at, pen, {{-10, -2.8}, {5, -2.8}, {5, 2.8}, {-10, 3.4}, {-12, 1}, {-11.5, -2.5}},
          kWalnut);
    for (double x : {-6.5, -1.5}) detail(c, at, pen, {{x, -2.8}, {x, 3}}, kBrass);
  };
  b.box = {-13, -5, 41, 11};
  b.tip = {40, 10};
  return b;
}

BladeArt fireAxe() {
  BladeArt b;
  b.draw = [](Canvas& c, const Place& at, const Pen& pen) {
    metal(c, at, pen, rect(-14, -2.2, 70, 4.4), rgb(226, 190, 60));
    metal(c, at, pen, rect(-15, -2.8, 12, 5.6), rgb(40, 40, 44));
    const Rgb red = rgb(200, 30, 30);
    Path blade({51, 2});
    // The axe head hangs toward +y from the handle, as the edge faces +y; a bright band below y
    // 12.5, clipped to the head, forms the edge, and the tip (56, 16) sits on it.
    blade.to({59, 2}).quad({62, 9}, {66, 15}).quad({56, 18.5}, {45, 16}).quad({50, 9}, {51, 2});
    const Poly head = at(blade.poly());
    c.fill(head, linear(at({0, 2}), shade(red, 1.2), at({0, 12}), shade(red, 0.8)));
    c.pushClip(head);
    c.fill(at(rect(40, 12.5, 30, 8)), solid(kEdge));
    c.popClip();
    c.stroke(head, pen.line, pen.ink, true);
    // The spike above the handle reaches y -17, inside the box's top of -18.
    metal(c, at, pen, {{51.5, -2.5}, {58.5, -2.5}, {56, -17}, {54, -17}}, red);
    metal(c, at, pen, rect(50, -3.5, 9.5, 7), red);
  };
  b.box = {-16, -18, 67, 19};
  b.tip = {56, 16};
  b.twoHanded = true;
  return b;
}

BladeArt vibroBlade() {
  BladeArt b;
  b.draw = [](Canvas& c, const Place& at, const Pen& pen) {
    const Poly blade{{8, -3.6}, {64, -3.6}, {72, -1}, {64, 3.6}, {8, 3.6}};
    const Poly shape = at(blade);
    c.fill(shape, linear(at({0, -3.6}), rgb(236, 240, 246), at({0, 3.6}), rgb(150, 160, 176)));
    c.pushClip(shape);
    // Clipped to the blade, a cyan strip fills everything below y 1.8 as the glowing edge, and
    // dashes every 8 units along the spine at y -2.6 mark x 14 to 58.
    c.fill(at(Poly{{8, 1.8}, {66, 1.8}, {74, -1}, {74, 6}, {8, 6}}), solid(rgb(110, 236, 255)));
    for (double x = 14; x < 62; x += 8) {
      detail(c, at, pen, {{x, -2.6}, {x + 4, -2.6}}, rgb(110, 236, 255));
    }
    c.popClip();
    c.stroke(shape, pen.line, pen.ink, true);
    metal(c, at, pen, {{4, -5}, {9, -5}, {10, 0}, {9, 5}, {4, 5}}, rgb(70, 74, 84));
    c.fill(at(circle({6.5, 0}, 1.3)), solid(rgb(110, 236, 255)));
    metal(c, at, pen, rect(-14, -2.5, 18.5, 5), rgb(40, 42, 48));
    // Four grip lights at x -11, -7, -3 and 1, since the loop stops before 2.
    for (double x = -11; x < 2; x += 4)
      c.fill(at(rect(x, -0.6, 2.2, 1.2)), solid(rgb(60, 200, 240)));
    metal(c, at, pen, rect(-16, -3, 2.5, 6), rgb(70, 74, 84));
  };
  b.box = {-17, -6, 73, 6};
  b.tip = {72, -1};
  b.streak = rgb(150, 240, 255);
  b.twoHanded = true;
  return b;
}

}  // namespace art::arms
