#pragma once
// One drawing per weapon of the two tables; weapon_art.cpp looks them up by
// name.
#include "weapon_art.h"

namespace art::arms {

constexpr Rgb kBlued = rgb(58, 62, 74);
constexpr Rgb kPolymer = rgb(46, 46, 50);
constexpr Rgb kSteel = rgb(176, 182, 192);
constexpr Rgb kChrome = rgb(206, 210, 218);
constexpr Rgb kWood = rgb(160, 92, 44);
constexpr Rgb kWalnut = rgb(112, 64, 36);
constexpr Rgb kBrass = rgb(222, 180, 80);

// A bent bar such as a trigger guard, outlined.
void triggerGuard(Canvas& c, const Place& at, const Pen& pen, const Poly& loop, Rgb colour);
// A straight box magazine with its base plate, `length` long.
Draw boxMagazine(double width, double length, Rgb colour);
// Upright lines from x0 to x1, `step` apart: ribs, grip texture, serrations.
void grooves(Canvas& c, const Place& at, const Pen& pen, double x0, double x1, double y0, double y1,
             double step, Rgb colour);

// Blades and tools.
BladeArt combatKnife();
BladeArt machete();
BladeArt katana();
BladeArt jungleKing();
BladeArt spiritSword();
BladeArt survivalKnife();
BladeArt ironPipe();
BladeArt kukri();
BladeArt fireAxe();
BladeArt vibroBlade();

// Handguns and machine pistols.
GunArt steyrGb();
GunArt desertEagle();
GunArt coltPython();
GunArt microUzi();
GunArt ingramM10();
GunArt skorpion();
GunArt mp7();

// Shoulder guns.
GunArt m16a2();
GunArt g3();
GunArt ak47();
GunArt steyrAug();
GunArt mp5();
GunArt p90();
GunArt ithacaM37();
GunArt remington870();
// Not in a table: ディック's heaviest gun.
GunArt m60();

}  // namespace art::arms
