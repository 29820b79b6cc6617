#pragma once
// Drawing the side story's enemies. Each is designed once with its feet at
// design (0, 0), facing right, y growing downwards, and drawn into every
// frame of its sheet through a `Sprite`: the frame's placement, a recoil
// for the frame where it is struck, and a flash of colour over everything
// it paints. Parts that move (an arm, a head) are drawn through sprites
// turned about their joints.
#include "canvas.h"
#include "shapes.h"

namespace art::foe {

constexpr Rgb kInk = rgb(34, 22, 20);
constexpr double kLine = 2.0;
constexpr double kFine = 1.2;
constexpr Rgb kBoneWhite = rgb(226, 218, 194);

// x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Pt operator()(Pt p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // This map applied after `inner`.
  Affine after(const Affine& inner) const;
  Affine inverse() const;
  static Affine turn(Pt pivot, double radians);
  static Affine shift(double dx, double dy);
  static Affine scaled(Pt centre, double sx, double sy);
};

class Sprite {
 public:
  Sprite(Canvas& canvas, Affine place, bool hurt, Rgb flash = 0xFFFFFF, double flashAmount = 0);

  // The outlined, filled shape of the house style.
  void shape(const Poly& p, const Paint& paint, double line = kLine) const;
  void fill(const Poly& p, const Paint& paint) const;
  void stroke(const Poly& p, double width, Rgb colour, bool closed = false) const;
  // A thick line with an outline round it: limbs, tails, cables.
  void limb(const Poly& p, double width, Rgb colour) const;
  // A shape lit from the upper left across its bounds.
  void body(const Poly& p, Rgb colour, double line = kLine) const;

  void pushClip(const Poly& p) const;
  void popClip() const;

  // The same sprite with later drawing turned about `pivot` and moved.
  Sprite turned(Pt pivot, double radians, double dx = 0, double dy = 0) const;
  Sprite through(const Affine& inner) const;

  // The frame where the enemy is struck: faces wince.
  bool hurt() const { return hurt_; }

 private:
  Paint wrap(const Paint& p) const;
  Rgb tint(Rgb c) const;
  Poly map(const Poly& p) const;

  Canvas* canvas_;
  Affine place_, inverse_;
  bool hurt_;
  Rgb flash_;
  double flashAmount_;
};

// Light at the upper left to shade at the lower right over a box.
Paint lit(const Poly& bounds, Rgb colour);

// A glowing disc: white-hot centre to `colour` at the rim.
void glow(const Sprite& s, Pt centre, double r, Rgb colour);

// A star of flame at the muzzle, pointing along `angle`.
void muzzleFlash(const Sprite& s, Pt at, double angle, double size);

// Jagged lightning from `from` to `to`; `seed` bends it.
void bolt(const Sprite& s, Pt from, Pt to, double width, Rgb colour, int seed);

// The point `length` away from `from` in the direction `angle`.
Pt along(Pt from, double angle, double length);

// A value in [0, 1) fixed by its arguments, for scattered details.
double scatter(int a, int b = 0);

}  // namespace art::foe
