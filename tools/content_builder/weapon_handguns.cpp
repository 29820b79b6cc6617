// Handguns and the machine pistols held in one fist: each keeps the outline
// that tells it from the others at a glance (the GB's plain slide, the
// Eagle's long bright slab, the Python's vent rib and cylinder, the boxy
// Uzi and Ingram, the Skorpion's curved magazine, the MP7's foregrip).
#include "weapon_drawings.h"

namespace art::arms {
// The GB is built from drawing calls that run in order: grip, frame, trigger guard, then the slide
// and its details. The fields below place the magazine, support point and muzzle in the same units
// as the drawing.
GunArt steyrGb() {
  GunArt g;
  g.body = [](Canvas& c, const Place& at, const Pen& pen) {
    metal(c, at, pen, {{-6.5, -7}, {0.5, -7}, {-1.5, 6.5}, {-8.5, 6.5}}, kPolymer);
    for (double y : {-3.0, 0.0, 3.0}) {
      // Each line starts 0.15 further left per unit down, following the grip's slant of 2 across
      // 13.5 down. At y = 3 the line runs from x -6.95 to -1.65.
      detail(c, at, pen, {{-6.5 + y * -0.15, y}, {-1.2 + y * -0.15, y}}, rgb(80, 80, 86));
    }
    metal(c, at, pen, rect(-6, -8.5, 20, 3.5), kBlued);
    triggerGuard(c, at, pen, {{0, -5}, {1, -1}, {7.5, -1}, {9.5, -5}}, kBlued);
    metal(c, at, pen, {{-8.5, -13}, {-6.5, -13}, {-6.5, -10}, {-8.5, -10}}, kBlued);
    metal(c, at, pen, {{-7.5, -14.5}, {18, -14.5}, {19.5, -13}, {19.5, -8.5}, {-7.5, -8.5}},
          kBlued);
    grooves(c, at, pen, -5.5, -1.5, -13.5, -9.5, 1.3, rgb(30, 32, 40));
    c.fill(at(rect(3, -14, 6, 2)), solid(rgb(24, 24, 30)));
    c.fill(at(rect(16, -16, 1.5, 1.6)), solid(kBlued));
    c.fill(at(rect(-6.5, -16, 2.2, 1.6)), solid(kBlued));
    detail(c, at, pen, {{-7, -10.5}, {19, -10.5}}, shade(kBlued, 1.6));
  };
  // magLength repeats the length passed to boxMagazine, so change the two together.
  g.magazine = boxMagazine(5, 13.5, kBlued);
  g.magLength = 13.5;
  g.well = {-3.5, -7};
  g.magTilt = 0.16;
  g.support = {1.5, 1.5};
  g.muzzle = {19.5, -11};
  // The box encloses the body's extremes, x -8.5 to 19.5 and y -16 to 6.5. The picture code scales
  // the whole drawing from these four numbers, so a part drawn outside them may reach past the
  // panel's margin.
  g.box = {-10, -17, 21, 8};
  return g;
}

GunArt desertEagle() {
  GunArt g;
  g.body = [](Canvas& c, const Place& at, const Pen& pen) {
    metal(c, at, pen, {{-7, -9}, {1.5, -9}, {-1.5, 8}, {-10, 8}}, rgb(36, 36, 40));
    // This uses the same slant as the GB's grip lines: 0.17 per unit down follows the grip edge's
    // 3 across 17 down. At y = -4 the line runs from x -6.82 to -0.82.
    for (double y : {-4.0, 0.0, 4.0}) {
      detail(c, at, pen, {{-7.5 - y * 0.17, y}, {-1.5 - y * 0.17, y}}, rgb(70, 70, 74));
    }
    metal(c, at, pen, rect(-7, -10, 25, 4), shade(kChrome, 0.85));
    triggerGuard(c, at, pen, {{0.5, -6}, {0.5, -1}, {9.5, -1}, {11.5, -6}}, kChrome);
    // The chrome slab covers y -18 to -9.5 and is drawn after the darker strip at y -10 to -6, so
    // it overlaps that strip's top edge.
    metal(c, at, pen, rect(-8.5, -18, 36, 8.5), kChrome);
    // The barrel's long flat top with its groove, in front of the slide.
    detail(c, at, pen, {{10, -17.5}, {10, -10}}, shade(kChrome, 0.5));
    detail(c, at, pen, {{10, -15.5}, {27, -15.5}}, shade(kChrome, 0.55));
    grooves(c, at, pen, -7, -1, -17, -11, 1.4, shade(kChrome, 0.55));
    c.fill(at(rect(25, -20, 2, 2.2)), solid(shade(kChrome, 0.6)));
    c.fill(at(rect(-8, -20, 2.8, 2.2)), solid(shade(kChrome, 0.6)));
    c.fill(at(rect(0, -17, 7, 2.5)), solid(rgb(50, 50, 56)));
  };
  g.magazine = boxMagazine(6, 17, rgb(120, 124, 132));
  g.magLength = 17;
  g.well = {-4, -8};
  g.magTilt = 0.17;
  g.support = {1.5, 2};
  g.muzzle = {27.5, -14};
  g.box = {-11, -21, 28.5, 9};
  return g;
}

GunArt coltPython() {
  GunArt g;
  g.body = [](Canvas& c, const Place& at, const Pen& pen) {
    Path grip({-4.5, -7});
    // The grip curves down from (-4.5, -7) to the butt at (-10.5, 8), runs along the bottom to
    // (-3, 9), then curves back up to (2, -6) under the frame.
    grip.quad({-9, 0}, {-10.5, 8}).to({-3, 9}).quad({-2, 1}, {2, -6});
    metal(c, at, pen, grip.poly(), kWalnut);
    detail(c, at, pen, {{-6.5, 0}, {-4, 6}}, shade(kWalnut, 0.6));
    triggerGuard(c, at, pen, {{1, -6}, {1.5, -2}, {5, -1}, {8, -3}, {8.5, -6}}, kBlued);
    metal(c, at, pen, {{-6, -15}, {5, -15}, {8, -6}, {-1, -5}, {-6, -7}}, kBlued);
    // The hammer spur.
    metal(c, at, pen, {{-5.5, -14}, {-8.5, -16.5}, {-7.5, -17.5}, {-3.5, -15}}, kBlued);
    metal(c, at, pen, rect(13, -17, 22, 2.2), kBlued);  // vent rib
    // This puts six vent holes at x 15, 18.5, 22, 25.5, 29 and 32.5. The steps are exact halves,
    // so the count does not drift with rounding.
    for (double x = 15; x < 34; x += 3.5) c.fill(at(rect(x, -16.5, 1.6, 1.2)), solid(kSteel));
    metal(c, at, pen, {{13, -15}, {35, -15}, {35, -6}, {16, -6}, {13, -8}}, kBlued);
    detail(c, at, pen, {{14, -10}, {35, -10}}, shade(kBlued, 1.7));
    metal(c, at, pen, {{33, -20}, {34.5, -20}, {35, -17}, {32, -17}}, kBlued);
    // The cylinder, fluted.
    Path cylinder({4, -15.5});
    // The control points at x 14.5 and 2.5 bow the cylinder's front and back edges outward between
    // its flat top and bottom.
    cylinder.to({13, -15.5})
        .quad({14.5, -10.5}, {13, -5.5})
        .to({4, -5.5})
        .quad({2.5, -10.5}, {4, -15.5});
    metal(c, at, pen, cylinder.poly(), kBlued);
    for (double y : {-13.0, -10.5, -8.0}) {
      detail(c, at, pen, {{5.5, y}, {11.5, y}}, shade(kBlued, 1.9));
    }
  };
  g.magazine = [](Canvas& c, const Place& at, const Pen& pen) {
    // A speedloader with the six rounds' noses showing.
    metal(c, at, pen, rect(-4.5, 2, 9, 5), rgb(40, 40, 44));
    // The three noses at x -3, 0 and 3 stand on the loader's top at y 2 and rise to y -0.5.
    for (double x : {-3.0, 0.0, 3.0}) {
      metal(c, at, pen, {{x - 1.2, 2}, {x - 1.2, 0.5}, {x, -0.5}, {x + 1.2, 0.5}, {x + 1.2, 2}},
            kBrass);
    }
  };
  g.magLength = 6;
  // Unlike the other handguns, the well sits inside the cylinder outline rather than under the
  // grip, and the tilt is near a quarter turn.
  g.well = {8.5, -11};
  g.magTilt = -1.57;
  g.support = {1, 2};
  g.muzzle = {35, -11};
  g.box = {-11.5, -21, 36, 10};
  return g;
}

GunArt microUzi() {
  GunArt g;
  g.body = [](Canvas& c, const Place& at, const Pen& pen) {
    metal(c, at, pen, {{-2.5, -8}, {4.5, -8}, {4, 8.5}, {-3, 8.5}}, kPolymer);
    grooves(c, at, pen, -1, 3, -5, 6, 1.6, rgb(80, 80, 86));
    triggerGuard(c, at, pen, {{4.5, -8}, {5, -3}, {12, -3}, {13, -8}}, kBlued);
    metal(c, at, pen, rect(-10, -16.5, 28.5, 9), kBlued);
    // The ribbed top cover and the folded stock along the side.
    grooves(c, at, pen, -7, 15, -16, -13.5, 2.2, shade(kBlued, 1.8));
    detail(c, at, pen, {{-10, -10.5}, {15, -10.5}}, kSteel);
    metal(c, at, pen, rect(-12, -15, 2.5, 7), kSteel);
    metal(c, at, pen, rect(18.5, -14.5, 5, 3.5), kBlued);
    metal(c, at, pen, {{16, -19.5}, {17, -19.5}, {17.5, -16.5}, {15.5, -16.5}}, kBlued);
    metal(c, at, pen, rect(8, -19, 3.5, 2.5), kSteel);
  };
  g.magazine = boxMagazine(6, 10, kBlued);
  g.magLength = 10;
  // The well at (0.5, 7) is at the foot of the grip, which spans y -8 to 8.5, so the magazine
  // leaves through the grip itself. No magTilt is set here, so GunArt's default applies. The box
  // bottom at 19 leaves room for the 10-long magazine below y 7.
  g.well = {0.5, 7};
  g.support = {14, -6};
  g.muzzle = {23.5, -13};
  g.box = {-13, -21, 25, 19};
  return g;
}

GunArt ingramM10() {
  GunArt g;
  g.body = [](Canvas& c, const Place& at, const Pen& pen) {
    metal(c, at, pen, rect(-3, -8, 7, 15.5), kPolymer);
    triggerGuard(c, at, pen, {{4, -8}, {5, -4}, {10.5, -4}, {11, -8}}, kBlued);
    // The collapsed wire stock: two rods and a butt plate.
    metal(c, at, pen, rect(-15, -18, 3, 10), kSteel);
    metal(c, at, pen, rect(-10, -17.5, 30, 10), rgb(70, 74, 84));
    detail(c, at, pen, {{-12, -15.5}, {15, -15.5}}, kSteel);
    detail(c, at, pen, {{-12, -10}, {15, -10}}, kSteel);
    c.fill(at(rect(2, -17.5, 10, 1.5)), solid(rgb(30, 30, 36)));
    metal(c, at, pen, rect(20, -15, 7, 4), kBlued);
    grooves(c, at, pen, 21.5, 26, -15, -11, 1.2, shade(kBlued, 1.8));
    // The leather strap at the front.
    Path strap({13, -7.5});
    strap.quad({16, -1}, {20, -7.5});
    // The strap is stroked twice, first in ink pen.line + 1.6 wide and then in leather pen.line
    // wide, so ink shows along both sides of the leather.
    c.stroke(at(strap.poly()), pen.line + 1.6, pen.ink, false);
    c.stroke(at(strap.poly()), pen.line, rgb(130, 90, 50), false);
  };
  g.magazine = boxMagazine(6, 12, kBlued);
  g.magLength = 12;
  g.well = {0.5, 7};
  g.support = {16, -4};
  g.muzzle = {27, -13};
  g.box = {-16, -20, 28, 21};
  return g;
}

GunArt skorpion() {
  GunArt g;
  g.body = [](Canvas& c, const Place& at, const Pen& pen) {
    metal(c, at, pen, {{-6, -9.5}, {1, -9.5}, {-2.5, 5}, {-9.5, 4}}, rgb(110, 60, 34));
    triggerGuard(c, at, pen, {{1, -9}, {2, -5.5}, {8.5, -5.5}, {9.5, -9}}, kBlued);
    metal(c, at, pen, rect(-10, -15.5, 33, 6.5), kBlued);
    metal(c, at, pen, rect(23, -14, 5, 3), kBlued);
    // The wire stock folded over the top.
    const Poly stock{{-12, -12}, {-12, -18}, {18, -18}, {18, -15.5}};
    // The open wire is stroked rather than filled: ink at pen.line + 1, then a 1.0-wide steel line
    // over it.
    c.stroke(at(stock), pen.line + 1, pen.ink, false);
    c.stroke(at(stock), 1.0, kSteel, false);
    metal(c, at, pen, rect(-13, -19, 2.5, 8), kSteel);
    c.fill(at(rect(4, -15, 6, 1.8)), solid(rgb(30, 30, 36)));
  };
  g.magazine = [](Canvas& c, const Place& at, const Pen& pen) {
    Path mag({-2.5, 0});
    // The front edge curves from (2.5, 0) to (8, 16) and the back edge curves from (3, 17.5) back
    // to the start, so the magazine sweeps forward as it drops. The well at x 12.5 is ahead of the
    // trigger guard.
    mag.to({2.5, 0}).quad({5.5, 8}, {8, 16}).to({3, 17.5}).quad({0.5, 9}, {-2.5, 0});
    metal(c, at, pen, mag.poly(), kBlued);
  };
  g.magLength = 17;
  g.well = {12.5, -9.5};
  g.magTilt = -0.05;
  g.support = {15, 0};
  g.muzzle = {28, -12.5};
  g.box = {-14, -20, 29, 9};
  return g;
}

GunArt mp7() {
  GunArt g;
  g.body = [](Canvas& c, const Place& at, const Pen& pen) {
    metal(c, at, pen, {{-3, -8}, {3, -8}, {2, 6.5}, {-4, 6.5}}, kPolymer);
    triggerGuard(c, at, pen, {{3, -8}, {3.5, -4}, {9, -4}, {9.5, -8}}, kPolymer);
    metal(c, at, pen, rect(-19, -15, 5, 9), kPolymer);
    metal(c, at, pen, {{-14, -16}, {20, -16}, {22.5, -13}, {22.5, -8}, {-14, -8}}, rgb(54, 54, 58));
    metal(c, at, pen, rect(22.5, -13.5, 8, 3), kBlued);
    // This foregrip spans x 11.5 to 16.5 and reaches y 2; the support point (14, -1) lies on it.
    metal(c, at, pen, {{12, -8}, {16, -8}, {16.5, 2}, {11.5, 2}}, kPolymer);
    metal(c, at, pen, rect(-12, -18, 30, 2), kPolymer);
    // This places nine rail notches at x -10, -7, and so on up to 14.
    for (double x = -10; x < 17; x += 3) c.fill(at(rect(x, -18, 1.2, 0.8)), solid(0x202024));
    // A red-dot sight on the rail.
    metal(c, at, pen, rect(-3, -24, 10, 6), rgb(40, 40, 44));
    // The red lens sits at the sight's front face, inside the sight's x range of -3 to 7.
    c.fill(at(ellipse({6.2, -21}, 0.9, 2.2)), solid(rgb(230, 60, 50)));
  };
  g.magazine = boxMagazine(5.5, 11, kPolymer);
  g.magLength = 11;
  g.well = {-1, 6};
  g.magTilt = 0.08;
  g.support = {14, -1};
  g.muzzle = {30.5, -12};
  g.box = {-20, -25, 31, 18};
  return g;
}

}  // namespace art::arms
