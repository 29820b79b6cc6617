#pragma once
// Body plans the enemies share: people and people-shaped things, four-legged
// beasts, wings and serpents. Each plan works out where the joints of a pose
// land (a rig) and draws plain parts there; the enemies dress them with
// their own heads, clothes, weapons and colours through the hooks, so two
// enemies of one plan still look nothing alike.
#include <functional>

#include "fray_kit.h"

namespace art::fray {

// --- People -----------------------------------------------------------------
// Design units: 100 from the soles (y = 0) to the crown, facing right.

struct HumanBuild {
  double shoulder = 11, hip = 8;  // half widths
  double torso = 31;              // hip to shoulder line
  double upperArm = 17, foreArm = 16;
  double thigh = 24, shin = 23;
  double headR = 8.5;
  double limb = 1;  // thickness of arms and legs
};

// Arm angles are absolute: 0 hangs straight down, pi/2 points forward
// (right), pi straight up.
struct HumanPose {
  double lean = 0;    // radians the body tips forward about the hips
  double crouch = 0;  // how far the hips sink
  double shift = 0;   // the whole figure moved forward
  double stride = 10;
  double nearUpper = 0.25, nearLower = 0.6;
  double farUpper = -0.15, farLower = 0.2;
  double headTilt = 0;  // nodding forward (+) or thrown back (-)
};

struct HumanRig {
  HumanBuild build;
  double lean = 0;
  Pt nearFoot, farFoot, nearKnee, farKnee, hip, chest;
  Pt nearShoulder, farShoulder, nearElbow, farElbow, nearHand, farHand;
  Pt neck, head;
  double headAngle = 0;
  double nearAim = 0, farAim = 0;  // direction of each forearm on screen (0 = right)
};

HumanRig humanRig(const HumanBuild& build, const HumanPose& pose);

// A person's head seen three-quarters from the right, centred on the brush
// origin: skull, ear, eye, nose and a mouth that shows the mood.
struct FaceLook {
  Rgb skin = rgb(214, 170, 130);
  Rgb eyes = rgb(70, 50, 36);
  double jaw = 1;  // > 1 for a heavy jaw
};
void personHead(const Brush& h, double r, const FaceLook& look, Face face);

// Hooks run in the figure's design units; `headAt` puts a brush at the head's
// centre, turned with the body, for hooks that draw the head themselves.
using RigHook = std::function<void(const Brush&, const HumanRig&)>;
using HeadHook = std::function<void(const Brush&, const HumanRig&, Face)>;

struct HumanLook {
  Rgb skin = rgb(214, 170, 130);
  Rgb shirt = rgb(120, 110, 90), sleeve = rgb(120, 110, 90);
  Rgb trousers = rgb(80, 76, 60), boots = rgb(60, 44, 34), hands = rgb(214, 170, 130);
  double bulk = 1;     // widens the torso
  RigHook behind{};    // cloak, sack, tail: under everything
  RigHook farHand{};   // held in the far hand, under the far arm
  RigHook torso{};     // over the torso: belts, armour, straps
  HeadHook head{};     // the head; a plain face with eyes when empty
  RigHook nearHand{};  // held in the near hand, under the fist
  RigHook front{};     // over everything
};

Brush headAt(const Brush& b, const HumanRig& rig);
// A brush at a hand whose x axis points along `angle` (0 = right).
Brush gripAt(const Brush& b, Pt hand, double angle);

void drawHuman(const Brush& b, const HumanRig& rig, const HumanLook& look, Face face);

// --- Four-legged beasts -----------------------------------------------------
// Design units: the body's middle at x = 0, the ground at y = 0, facing right.

struct QuadBuild {
  double length = 60, depth = 26;  // the body
  double height = 34;              // ground to the body's middle
  double leg = 7;                  // thickness at the top of a leg
  double neck = 14, neckW = 14;
  double headLen = 26, headH = 15;
  double tail = 40, tailW = 6;
};

struct QuadPose {
  double shift = 0;   // forward
  double rise = 0;    // radians the front end lifts (rearing, pouncing)
  double crouch = 0;  // how far the body sinks
  double reach = 0;   // front legs thrown forward
  double jaw = 0.08;  // radians the mouth is open
  double headTilt = 0;
  double tailLift = 0;
};

struct QuadRig {
  QuadBuild build;
  double bodyAngle = 0;
  Pt body, shoulder, haunch;
  Pt nearFront, farFront, nearBack, farBack;  // feet
  Pt neckBase, head;                          // head: the back of the skull
  double headAngle = 0, jaw = 0;
  Pt tailRoot, tailTip;
};

QuadRig quadRig(const QuadBuild& build, const QuadPose& pose);

using QuadHook = std::function<void(const Brush&, const QuadRig&)>;
using QuadHeadHook = std::function<void(const Brush&, const QuadRig&, Face)>;

struct QuadLook {
  Rgb coat = rgb(120, 100, 80), belly = rgb(170, 150, 120), paws = rgb(90, 70, 60);
  bool hooves = false;
  QuadHook tail{};      // a plain tapered tail when empty
  QuadHook back{};      // over the body: plates, spines, armour, wings
  QuadHeadHook head{};  // drawn at the head brush (x forward along the skull)
};

Brush quadHeadAt(const Brush& b, const QuadRig& rig);
void drawQuad(const Brush& b, const QuadRig& rig, const QuadLook& look, Face face);
// The usual head of a beast: skull, snout with an opening jaw, nostril, eye,
// teeth; ears and horns come from the caller.
struct MuzzleLook {
  Rgb skin, jawSkin, mouth = rgb(120, 30, 40);
  double len = 26, h = 15;
  EyeLook eye;
  int teeth = 5;
  bool fangs = true;
};
void drawMuzzle(const Brush& head, const MuzzleLook& m, double jaw, Face face);

// --- Wings, serpents and spirits ---------------------------------------------

// A bat's wing from the shoulder: `span` long, opened by `spread` radians
// above the horizontal, pointing back (-x) when `back` is set.
void batWing(const Brush& b, Pt shoulder, double span, double spread, Rgb skin, Rgb membrane,
             bool back);
// A thin veined insect wing.
void insectWing(const Brush& b, Pt root, double length, double angle, Rgb tint);
// A scaly body along a spine, belly plates on its lower side.
void serpentBody(const Brush& b, const Poly& spine, double w0, double w1, Rgb back, Rgb belly,
                 Rgb pattern, int seed);
// A trailing lower body of mist, tattered at the bottom edge.
Poly wispTail(Pt top, double halfWidth, double length, int seed, double sway);

}  // namespace art::fray
