#pragma once
// Body parts the human party members share in battle: limbs in sleeves and
// trousers, fists, boots, a torso and a face turned three-quarters to the
// left. Each character picks colours and adds what makes them themselves
// (hair, vest, jacket). Parts on the far side are drawn a shade darker.
#include "battle_rig.h"

namespace art::battle {

constexpr Pen kPen{};

// The far side of the body sits a little in shadow.
Rgb farSide(Rgb c, Side side);

// A part filled with a top-left to bottom-right gradient and outlined.
void part(Canvas& c, const Poly& p, Rgb colour, const Pen& pen = kPen);
void part(Canvas& c, const Poly& p, Rgb colour, double width, const Pen& pen = kPen);

struct LimbLook {
  Rgb upperArm, forearm, hand;  // sleeve or skin, glove or skin
  Rgb cuff = 0;                 // a band at the wrist when not 0
  Rgb thigh, shin, boot;
  Rgb bootTop = 0;  // a turned-down top on the boot when not 0
  double armWidth = 6.3, legWidth = 9.2;
  bool openHands = false;  // spread for casting rather than clenched
};

// The arm from shoulder to fist.
void drawArm(Canvas& c, const Joints& j, Side side, const LimbLook& look);
// A clenched fist at `at`, knuckles towards `angle`.
void drawFist(Canvas& c, Pt at, double angle, Rgb colour, double size = 5.2);
// An open hand, fingers along `angle`.
void drawOpenHand(Canvas& c, Pt at, double angle, Rgb colour, double size);
// The leg from hip to boot.
void drawLeg(Canvas& c, const Joints& j, Side side, const LimbLook& look);
void drawBoot(Canvas& c, Pt ankle, Rgb colour, Rgb top, double size = 1);

// The torso's own frame: origin at the hip centre, up along -y, leaning.
Place torsoPlace(const Joints& j);
// The chest and belly, designed in the torso frame for a torso of 70.
Poly torsoPoly(double width = 1);
// The hips and the tops of the thighs, in the torso frame.
Poly hipsPoly(double width = 1);

// The head's own frame: origin at the centre of the skull, tilted with it.
Place headPlace(const Joints& j);

struct FaceLook {
  Rgb skin, skinShadow;
  Rgb iris;
  Rgb brow;
  double browWeight = 1.6;
  bool lashes = false;
  bool stubble = false;
};
// The face and ear in the head frame; hair and headgear come on top.
Poly facePoly();
void drawNeck(Canvas& c, const Joints& j, Rgb skin, double width = 5);
void drawFace(Canvas& c, const Place& head, const FaceLook& look, Face face);

}  // namespace art::battle
