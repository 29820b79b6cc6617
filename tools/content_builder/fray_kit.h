#pragma once
// The hand the battle sprites and effects are drawn in: the same dark ink
// and lit gradients as the field and story pictures, with parts placed
// through affine maps so a limb, a head or a whole figure can be turned,
// moved and scaled from one pose to the next without redrawing it by hand.
#include <vector>

#include "canvas.h"
#include "shapes.h"

namespace art::fray {

constexpr Rgb kInk = rgb(40, 24, 20);
constexpr double kLine = 2.0;  // outline width in frame pixels, whatever the part's scale
constexpr double kFine = 1.2;

// x' = a x + b y + e, y' = c x + d y + f.
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  static Affine at(Pt origin, double scale = 1);
  Pt operator()(Pt p) const;
  Poly operator()(const Poly& p) const;
  Affine operator*(const Affine& inner) const;  // inner first, then this
  Affine inverse() const;
  double scale() const;  // how much lengths grow, on average

  // The same map after a move, turn or scaling in its own coordinates.
  Affine moved(double dx, double dy) const;
  Affine turned(double radians, Pt about = {}) const;  // clockwise on screen
  Affine scaled(double sx, double sy, Pt about = {}) const;
  Affine flippedX(double axis = 0) const;
};

// Draws in a part's own coordinates through its map. Shapes get the ink
// outline at the sprite's line width; stroke widths are in part units.
class Brush {
 public:
  Brush(Canvas& c, Affine m) : c_(&c), m_(m), inv_(m.inverse()) {}

  // A brush for a part whose coordinates `local` maps into ours.
  Brush sub(const Affine& local) const { return Brush(*c_, m_ * local); }
  Brush moved(double dx, double dy) const { return Brush(*c_, m_.moved(dx, dy)); }
  Brush turned(double radians, Pt about = {}) const {
    return Brush(*c_, m_.turned(radians, about));
  }

  void fill(const Poly& p, const Paint& paint) const;
  void fill(const Poly& p, Rgb colour) const;
  void shape(const Poly& p, const Paint& paint, double line = kLine) const;
  // Filled lit from the upper left across the shape's extent, and outlined.
  void shape(const Poly& p, Rgb base, double line = kLine) const;
  void stroke(const Poly& p, double width, Rgb colour, bool closed = false) const;
  // A stroke with an ink edge: a rope, a bone, a strap.
  void inked(const Poly& p, double width, Rgb colour, bool closed = false) const;
  void pushClip(const Poly& p) const { c_->pushClip(m_(p)); }
  void popClip() const { c_->popClip(); }

  // A paint given in part coordinates.
  Paint through(const Paint& paint) const;
  // The lit gradient `shape` uses.
  Paint lit(const Poly& p, Rgb base, double light = 1.25, double dark = 0.68) const;

  Canvas& canvas() const { return *c_; }
  const Affine& map() const { return m_; }

 private:
  Canvas* c_;
  Affine m_, inv_;
};

// A brush for a frame: design units `unit` pixels each, x = 0 at `x` pixels
// and the ground (y = 0) on the frame's bottom edge.
Brush ground(Canvas& c, double x, double unit);

// A value in [0, 1) that depends only on the integers.
double noise(int a, int b = 0, int c = 0);

// A smooth band along a spine through the points, `w0` wide at the first
// point narrowing (or widening) to `w1` at the last, with rounded ends.
Poly tube(const Poly& spine, double w0, double w1);
// The spine itself, smoothed through the points (Catmull-Rom).
Poly smooth(const Poly& points, int steps = 8);
// An irregular rounded lump.
Poly lump(Pt c, double rx, double ry, int seed, double wobble = 0.15, int lobes = 9);
// A star of `points` spikes between the radii.
Poly star(Pt c, double inner, double outer, int points, double phase = 0);
// A crescent along the circle of radius r from angle a0 to a1, `thick` at the middle.
Poly crescent(Pt c, double r, double a0, double a1, double thick);
// A pointed leaf from `base` to `tip`, `width` at its widest.
Poly leaf(Pt base, Pt tip, double width);
// A triangle standing on the segment a-b with its point `height` away (to the left of a->b).
Poly spike(Pt a, Pt b, double height);

// How a creature looks in each of its frames.
enum class Face { Calm, Hurt, Fierce };
Face faceOf(int frame);

// An eye looking forward (to the right): white, iris and pupil; squeezed shut
// when hurt, the brow angled down when fierce. `glow` replaces the white with
// a shining colour and no pupil (spirits, machines, the possessed).
struct EyeLook {
  double r = 4;
  Rgb iris = rgb(200, 40, 30);
  bool glow = false;
  bool slit = false;  // a reptile's pupil
  double browTilt = 0.5;
};
void eye(const Brush& b, Pt c, const EyeLook& look, Face face);

// A row of teeth pointing from the line a-b towards its left side.
void teeth(const Brush& b, Pt a, Pt bEnd, int count, double length,
           Rgb colour = rgb(250, 246, 230));

// The flash at a muzzle pointing along `angle` (radians, 0 = right).
void muzzleFlash(const Brush& b, Pt at, double size, double angle);
// The white trail of a fast swing along part of a circle.
void swoosh(const Brush& b, Pt c, double r, double a0, double a1, double thick);
// Short lines behind something moving fast to the right.
void speedLines(const Brush& b, Pt c, double length, double spread, int count, int seed);
// A flame standing on `base`, `size` high, leaning by `lean` (its tip moves
// lean * size sideways): outer, middle and core layers, the outer one inked.
struct FlameLook {
  Rgb outer = rgb(220, 60, 20), middle = rgb(250, 160, 40), core = rgb(255, 244, 190);
};
Poly flameShape(Pt base, double size, double lean, double width = 0.36);
void flame(const Brush& b, Pt base, double size, double lean, const FlameLook& look = {});
// A soft glow: rings from `outer` to `inner` (opaque, drawn under a shining thing).
void glowDisc(const Brush& b, Pt c, double r, Rgb inner, Rgb outer);

}  // namespace art::fray
