/*
 * Draws the gear the armed enemies hold, always in a grip frame: the brush origin is the hand and
 * +x runs along the weapon. Each routine paints back to front, so later parts cover the joins of
 * earlier ones, and sizes its parts as fractions of one length or radius so a single routine
 * serves many sizes.
 */
#include "fray_gear.h"

#include <cmath>

namespace art::fray {

// Parts sit at fractions of the length; with a length of 40 the barrel spans x = 18 to 40, which
// is where the flash is placed when firing.
void longGun(const Brush& g, const GunLook& k, bool firing) {
  const double l = k.length;
  // The stock and magazine go first so the receiver, drawn later, hides where they meet it.
  if (k.stock) {
    g.shape(Poly{{-3, -2}, {-16, -1}, {-18, 5}, {-14, 6}, {-3, 3}}, k.furniture, kFine);
  }
  if (k.magazine) {
    g.shape(Poly{{l * 0.2, 1}, {l * 0.32, 1}, {l * 0.34, 10}, {l * 0.24, 11}}, shade(k.metal, 0.8),
            kFine);
  }
  // Barrel, then the receiver and the grip in the hand.
  g.shape(rect(l * 0.45, -3.2, l * 0.55, 2.4), shade(k.metal, 1.2), kFine);
  // A pump fore-end and a plain metal one share the space under the barrel, so only one is drawn.
  if (k.pump) {
    g.shape(rect(l * 0.48, -1, l * 0.32, 3.2), k.furniture, kFine);
  } else {
    g.shape(rect(l * 0.42, -1.2, l * 0.3, 2.6), shade(k.metal, 0.9), kFine);
  }
  g.shape(Poly{{-4, -4}, {l * 0.48, -4}, {l * 0.48, 1.5}, {-4, 2}}, k.metal, kFine);
  g.shape(Poly{{-1, 1}, {3, 1}, {2, 7}, {-2, 7}}, k.furniture, kFine);
  if (k.scope) {
    g.shape(rect(l * 0.1, -8, l * 0.3, 3.4), shade(k.metal, 0.7), kFine);
    g.fill(ellipse({l * 0.4, -6.3}, 0.8, 1.5), rgb(120, 200, 255));
  }
  if (firing) muzzleFlash(g, {l, -2}, 10, 0);
}

void blade(const Brush& g, const BladeLook& k) {
  const double l = k.length, w = k.width;
  // The grip runs from x = -5 to 2 and the blade starts at x = 3, leaving the guard, drawn last,
  // to cover the gap.
  g.shape(tube({{-5, 0}, {2, 0}}, 3.2, 3.2), k.hilt, kFine);
  Poly edge;
  switch (k.shape) {
    case BladeShape::Straight:
      edge = {{3, -w / 2}, {l - w, -w / 2}, {l, 0}, {l - w, w / 2}, {3, w / 2}};
      break;
    // Negative y is up, so the tip swept to -1.6 of the width rises above the back edge before the
    // edge curves back to the hilt.
    case BladeShape::Curved: {
      Path p({3, -w / 2});
      p.quad({l * 0.6, -w * 0.9}, {l, -w * 1.6}).quad({l * 0.7, w * 0.4}, {3, w / 2});
      edge = p.poly();
      break;
    }
    case BladeShape::Broad: {
      Path p({3, -w * 0.4});
      p.to({l * 0.8, -w * 0.7})
          .quad({l, -w * 0.6}, {l, w * 0.2})
          .quad({l * 0.6, w * 0.7}, {3, w * 0.5});
      edge = p.poly();
      break;
    }
  }
  // The gradient is lighter at the top (y = -w) and darker at the bottom.
  g.shape(edge, linear({0, -w}, shade(k.steel, 1.2), {0, w}, shade(k.steel, 0.75)), kFine);
  g.stroke(Poly{{5, -w * 0.1}, {l * 0.75, -w * 0.1}}, w * 0.12, rgb(255, 255, 255));
  g.shape(Poly{{2, -w * 1.1}, {4, -w * 1.1}, {4, w * 1.1}, {2, w * 1.1}}, k.guard, kFine);
  g.shape(circle({-6, 0}, 2.2), k.guard, kFine);
}

// The head is drawn after the haft so it covers the haft's end; its outline leaves the haft, rises
// to an upper point, returns to the haft, then falls to a lower point.
void pickaxe(const Brush& g, double l, Rgb haft, Rgb iron) {
  g.inked(Poly{{-4, 0}, {l, 0}}, 3, haft);
  Path head({l - 2, -2});
  head.quad({l + 4, -10}, {l + 14, -14})
      .quad({l + 6, -4}, {l + 3, 0})
      .quad({l + 6, 5}, {l + 12, 14});
  head.quad({l + 2, 9}, {l - 2, 2});
  g.shape(head.poly(), iron, kFine);
}

void roundShield(const Brush& b, double r, Rgb face, Rgb rim, Rgb boss) {
  const Poly outer = ellipse({0, 0}, r * 0.62, r);
  b.shape(outer, rim);
  // The face is shifted 0.6 to the right of the rim, so the rim shows wider on the left side.
  const Poly inner = ellipse({0.6, 0}, r * 0.5, r * 0.84);
  b.shape(inner, face, kFine);
  b.shape(ellipse({1, 0}, r * 0.18, r * 0.26), boss, kFine);
}

void handGrenade(const Brush& b, double r, bool pinPulled) {
  b.shape(ellipse({0, 0}, r * 0.85, r), rgb(84, 98, 56));
  for (double y : {-r * 0.4, r * 0.2})
    b.stroke(Poly{{-r * 0.8, y}, {r * 0.8, y}}, 0.8, rgb(50, 60, 34));
  b.shape(rect(-r * 0.35, -r * 1.4, r * 0.7, r * 0.5), rgb(150, 150, 140), kFine);
  b.stroke(Poly{{r * 0.3, -r * 1.2}, {r * 0.9, -r * 0.6}, {r * 0.9, r * 0.2}}, 1.0,
           rgb(120, 120, 112));
  // The ring is drawn only while the pin is still in.
  if (!pinPulled) b.stroke(circle({-r * 0.7, -r * 1.25}, r * 0.4), 0.9, rgb(200, 200, 190), true);
}

}  // namespace art::fray
