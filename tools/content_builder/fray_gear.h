#pragma once
// What the armed enemies carry. Everything is drawn at a grip: the brush's
// origin is the hand and its x axis points along the weapon, in the design
// units of a figure 100 high.
#include "fray_kit.h"

namespace art::fray {

struct GunLook {
  Rgb metal = rgb(58, 60, 64);
  Rgb furniture = rgb(120, 84, 50);  // stock and grip
  double length = 40;                // hand to muzzle
  bool stock = true;
  bool magazine = true;
  bool pump = false;   // a shotgun's fore-end under the barrel
  bool scope = false;  // a sight on top
};
// A long gun held at its grip: stock behind the hand, barrel ahead.
void longGun(const Brush& g, const GunLook& look, bool firing);

enum class BladeShape { Straight, Curved, Broad };
struct BladeLook {
  double length = 40, width = 5;
  Rgb steel = rgb(200, 206, 214), hilt = rgb(90, 60, 40), guard = rgb(190, 150, 60);
  BladeShape shape = BladeShape::Straight;
};
void blade(const Brush& g, const BladeLook& look);

// A pick held near the end of its haft; the head at the far end.
void pickaxe(const Brush& g, double length, Rgb haft, Rgb iron);
// A round shield seen from the front, centred on the brush origin.
void roundShield(const Brush& b, double r, Rgb face, Rgb rim, Rgb boss);
// A hand grenade centred on the brush origin; the pin's ring beside it when pulled.
void handGrenade(const Brush& b, double r, bool pinPulled);

}  // namespace art::fray
