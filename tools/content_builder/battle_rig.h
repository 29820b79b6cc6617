#pragma once
// The jointed figure behind every party member's battle frames. A pose names
// where the hips, feet and hands go and how far the body leans; elbows and
// knees follow by themselves, so a frame is a handful of numbers. Members
// face left, towards the enemies, turned a little to the viewer: the leading
// arm and leg (screen left, the far side) are drawn behind the body, the
// rear ones (the near side) in front of it.
#include <functional>

#include "canvas.h"
#include "shapes.h"

namespace art::battle {

// An affine map from a part's own coordinates onto the canvas.
struct Place {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a x + b y + tx, y' = c x + d y + ty

  // Origin at `at`, turned by `angle` (radians, clockwise on screen), scaled
  // and, when mirrored, with its +x pointing left.
  static Place at(Pt at, double angle = 0, double scale = 1, bool mirrored = false);
  Pt operator()(Pt p) const;
  Poly operator()(const Poly& p) const;
  // This map applied inside `outer`.
  Place within(const Place& outer) const;
  double scale() const;
};

// Outline colour and widths in canvas pixels, whatever the scale of a part.
struct Pen {
  Rgb ink = rgb(40, 24, 20);
  double line = 1.5;
  double fine = 0.9;
};

// A limb segment from a (radius ra) to b (radius rb), rounded at both ends.
Poly limb(Pt a, Pt b, double ra, double rb);

// The middle joint of a two-segment limb from `root` towards `target`. For a
// limb hanging down, bend +1 puts the joint to the right (an elbow held
// back) and -1 to the left (a knee bent forward). A target out of reach is
// pulled in along the line.
struct Bend {
  Pt joint, end;
};
Bend bendLimb(Pt root, Pt target, double upper, double lower, double bend);

double angleOf(Pt from, Pt to);
Pt along(Pt from, double angle, double distance);

// Body lengths in canvas pixels.
struct Build {
  double thigh = 50, shin = 50;
  double upperArm = 33, forearm = 32;
  double torso = 70;           // hip centre to the base of the neck
  double shoulderSpread = 13;  // each shoulder from the neck, sideways
  double shoulderDrop = 8;     // and down
  double hipSpread = 8;        // each hip joint from the hip centre
  double headRise = 23;        // neck base to the centre of the skull
  double headSize = 1.12;      // heads are drawn a little large, as in the portraits
};

enum class Face { Set, Shout, Grit };

struct Pose {
  Pt hip{118, 140};
  double lean = 0;  // positive tips the shoulders forward (left)
  double headTilt = 0;
  Pt footLead{104, 238}, footRear{134, 238};
  Pt handLead{96, 160}, handRear{140, 160};
  double elbowLead = 1, elbowRear = 1;  // bend side, see bendLimb
  double kneeLead = -1, kneeRear = -1;
  Face face = Face::Set;
  bool leadArmInFront = false;  // reaching across the chest
};

// Where the joints of a pose ended up.
struct Joints {
  Pt hip, neck, skull;
  Pt hipLead, hipRear, kneeLead, kneeRear, footLead, footRear;
  Pt shoulderLead, shoulderRear, elbowLead, elbowRear, handLead, handRear;
  double lean = 0;
  double headAngle = 0;  // turn of the head on screen, clockwise
  double headSize = 1;
  Face face = Face::Set;
  bool leadArmInFront = false;
};

Joints solve(const Build& build, const Pose& pose);

enum class Side { Lead, Rear };

// The parts of one character; each draws at the solved joints. `near`
// parts are drawn over the body, the others are shaded as farther away.
struct Figure {
  Build build;
  std::function<void(Canvas&, const Joints&, Side)> leg;
  std::function<void(Canvas&, const Joints&, Side)> arm;  // with the hand
  std::function<void(Canvas&, const Joints&)> body;       // hips and torso
  std::function<void(Canvas&, const Joints&)> head;
};

// What a frame holds besides the figure, drawn at the right depth: what a
// hand holds goes just before its arm, so the fist closes over it.
struct Extras {
  std::function<void(Canvas&, const Joints&)> behind;    // before everything
  std::function<void(Canvas&, const Joints&)> leadHeld;  // in the lead hand
  std::function<void(Canvas&, const Joints&)> rearHeld;  // in the rear hand
  std::function<void(Canvas&, const Joints&)> front;     // over everything
};

void drawFigure(Canvas& c, const Figure& f, const Pose& pose, const Extras& extras);

}  // namespace art::battle
