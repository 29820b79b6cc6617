#pragma once
// The people among the side story's enemies: thugs, guards, killers, the
// DJ brothers. One jointed figure in three-quarter view facing right, about
// 170 design units tall; looks give it clothes, head and build, a pose
// places its limbs, and the weapon sits in its front hand.
#include "battle_side_kit.h"

namespace art::foe {

enum class Headwear { None, Mohawk, Cap, Beret, Fedora, Helmet, CowboyHat, KnitCap, Bandana };
enum class Hair { Bald, Short, Long, Curly, Wild, Slick };
enum class Top { TankTop, Jacket, Hoodie, Uniform, Suit, Poncho, Camo, Rags };
enum class Weapon { None, Knife, Pipe, Bat, Machete, Pistol, Smg, Rifle, Launcher, Bayonet, Claw };

struct PersonLook {
  double height = 165;
  double bulk = 1;  // shoulder breadth and limb thickness
  Rgb skin = rgb(226, 176, 140);
  Rgb hairColour = rgb(50, 36, 28);
  Hair hair = Hair::Short;
  Headwear hat = Headwear::None;
  Rgb hatColour = rgb(40, 40, 44);
  Top top = Top::Jacket;
  Rgb topColour = rgb(60, 60, 70);
  Rgb shirt = rgb(230, 228, 220);  // under an open jacket or suit
  Rgb legs = rgb(50, 56, 80);
  Rgb shoes = rgb(36, 30, 28);
  bool shades = false, eyePatch = false, beard = false, goatee = false, scar = false;
  bool headphones = false;  // round the neck
  bool chains = false;
  bool dead = false;   // grey-green skin, hollow eyes, bared teeth
  bool bones = false;  // a skeleton: bones instead of flesh, no clothes but the hat
  Weapon weapon = Weapon::None;
  Rgb weaponColour = rgb(70, 72, 80);
};

// Joint angles in radians, measured on the screen from pointing right,
// clockwise (pi/2 hangs straight down, -pi/2 points straight up).
struct PersonPose {
  double lean = 0;                            // of the body about the hips, positive forwards
  double crouch = 0;                          // how far the hips sink, in design units
  double stride = 0.3;                        // feet apart, as an angle of each thigh
  double frontUpper = 1.75, frontFore = 1.3;  // the weapon arm
  double backUpper = 1.5, backFore = 1.7;
  double grip = 0;      // the weapon's angle against the forearm
  double headTilt = 0;  // positive nods forwards
  bool shout = false;   // mouth open, brows down
  bool flash = false;   // a muzzle flash from the gun
};

PersonPose standingPose(Weapon w);
// Thrown back by a blow, the weapon still in hand.
PersonPose struckPose(Weapon w);
// The moment of the attack: a lunge, a swing landing, a shot.
PersonPose attackPose(Weapon w);

void drawPerson(const Sprite& s, const PersonLook& look, const PersonPose& pose);

// The weapon alone at `hand`, pointing along `angle`; returns the muzzle
// or the tip.
Pt drawWeapon(const Sprite& s, Weapon w, Pt hand, double angle, Rgb colour, double k);

}  // namespace art::foe
