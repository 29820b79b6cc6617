#pragma once
// The weapons of both editions, drawn once and used twice: held by the hero
// in his battle frames and on their own in the equipment pictures. A weapon
// is looked up by its name in the weapon table, so the picture always shows
// what the table says; a name without a drawing stops the build.
#include <functional>
#include <string>

#include "battle_rig.h"

namespace art::arms {

using battle::Pen;
using battle::Place;

// Draws in the weapon's own coordinates, about a canvas pixel each in the
// battle frames: the fist closes round the origin, the business end points
// along +x and up is -y.
using Draw = std::function<void(Canvas&, const Place&, const Pen&)>;

struct Box {
  double left, top, right, bottom;
};

struct BladeArt {
  Draw draw;
  Box box;
  Pt tip;                           // of the blade (or the head of a tool)
  Rgb streak = rgb(236, 244, 255);  // the colour a swing leaves in the air
  bool twoHanded = false;           // the lead hand closes on the hilt too
};

struct GunArt {
  Draw body;      // without the magazine
  Draw magazine;  // its origin where it enters the gun, hanging along +y
  Pt well;        // where the magazine's origin sits on the body
  double magTilt = 0;
  double magLength = 12;  // from the well to the end a hand pushes
  Pt support;             // where the lead hand holds
  Pt muzzle;
  Box box;
  bool shouldered = false;  // a long gun pressed to the shoulder
};

BladeArt bladeArt(const std::string& name);
GunArt gunArt(const std::string& name);

// The magazine seated in the gun.
void drawLoaded(Canvas& c, const GunArt& gun, const Place& at, const Pen& pen);

// Shared strokes of the drawings.
void metal(Canvas& c, const Place& at, const Pen& pen, const Poly& p, Rgb colour);
void detail(Canvas& c, const Place& at, const Pen& pen, const Poly& p, Rgb colour);

}  // namespace art::arms
