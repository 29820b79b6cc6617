// ディック's frames. Poses are set out on the 200 x 250 frame the others use
// and shrunk into his smaller frames. His grade is his gun: for the shot a
// pistol, the Python, the Eagle and at the top a pair of Eagles; for the
// burst the Ingram, the MP5, the AK and the belt-fed M60, with a longer
// stream of tracers at each grade.
#include <algorithm>
#include <cmath>

#include "battle_effects.h"
#include "battle_figures.h"

namespace art::battle {
namespace {

using arms::GunArt;

// The 200 x 250 frame the poses are set out on, shrunk to `size`, feet on
// the floor of the real frame.
struct Shrink {
  // Scale factor first, then the offsets added after scaling, all in the real frame's units.
  double size, dx, dy;
  Pt operator()(Pt p) const { return {p.x * size + dx, p.y * size + dy}; }
};

// Centres the scaled 200-wide frame and puts its 250 line on the bottom edge; for a 200 x 240
// canvas at 0.95, dx = (200 - 190) / 2 = 5 and dy = 240 - 237.5 = 2.5, so y 250 lands on 240.
Shrink shrinkInto(const Canvas& c, double size) {
  return {size, (c.width() - 200 * size) / 2, c.height() - 250 * size};
}

// Only the five point members are moved; lean, elbows, face and other settings pass through
// unchanged.
Pose shrunk(Pose p, const Shrink& s) {
  for (Pt* pt : {&p.hip, &p.footLead, &p.footRear, &p.handLead, &p.handRear}) *pt = s(*pt);
  return p;
}

Place gunAt(const GunArt& gun, Pt hand, double elevation, double size) {
  const double fit = std::min(1.0, 104 / (gun.box.right - gun.box.left));
  return Place::at(hand, elevation, size * fit, true);
}

// Muzzle direction for flashes and tracers, taken from the place's a and c terms.
double fireAngle(const Place& at) { return std::atan2(at.c, at.a); }

// Hip fixed at (118, 143) and both feet on y 238; spread moves the lead foot left by its full
// amount and the rear foot right by half, so spread 10 gives feet at x 94 and 143.
Pose stance(double lean, double spread) {
  Pose p;
  p.hip = {118, 143};
  p.lean = lean;
  p.footLead = {104 - spread, 238};
  p.footRear = {138 + spread * 0.5, 238};
  return p;
}

// Grade is clamped to 0..3, so any out-of-range grade takes the nearest entry; the top two share a
// gun and differ only by the pair.
const char* shotGun(int grade) {
  static const char* kGuns[] = {"Steyr GB", "Colt Python", "Desert Eagle", "Desert Eagle"};
  return kGuns[std::clamp(grade, 0, 3)];
}

const char* burstGun(int grade) {
  static const char* kGuns[] = {"Ingram M10", "H&K MP5", "AK-47", "M60"};
  return kGuns[std::clamp(grade, 0, 3)];
}

}  // namespace

// Frames 0 and 1 are set poses, every later frame takes the default branch, and only frame 3
// fires; the lambdas capture locals by reference and are all used by drawFigure before the
// function returns.
void dickShotFrame(Canvas& c, const Figure& dick, int grade, int frame) {
  const GunArt gun = arms::gunArt(shotGun(grade));
  // Only grade 3 and above draws a second gun in the lead hand; below that the lead hand is empty.
  const bool pair = grade >= 3;
  const Shrink s = shrinkInto(c, 0.95);
  Pose p;
  double e = 0, eLead = 0;
  switch (frame) {
    case 0:  // the gun up beside his face
      p = stance(0.02, 0);
      p.handRear = {134, 70};
      p.elbowRear = -1;
      e = 1.45;
      if (pair) {
        p.handLead = {102, 72};
        p.elbowLead = -1;
        eLead = 1.45;
      }
      break;
    case 1:
      p = stance(0, 0);
      p.handRear = {128, 148};
      p.handLead = {104, 148};
      e = eLead = -1.3;
      break;
    // Frame 3 moves the rear hand 6 right and 6 up from frame 2, raises the elevation to 0.3 and
    // sets the gritted face.
    default: {  // arm out, side on; then the shot
      const bool shot = frame == 3;
      p = stance(0.05, 10);
      p.handRear = {shot ? 76.0 : 70.0, shot ? 80.0 : 86.0};
      p.handLead = pair ? Pt{shot ? 82.0 : 76.0, shot ? 94.0 : 98.0} : Pt{112, 134};
      e = eLead = shot ? 0.3 : 0;
      p.face = shot ? Face::Grit : Face::Set;
      break;
    }
  }
  // Shrinking happens after the pose is set but before the extras run, so the joints they receive
  // are already in canvas units and gunAt only needs s.size.
  p = shrunk(p, s);
  Extras extras;
  const Pen pen;
  extras.rearHeld = [&](Canvas& cv, const Joints& j) {
    arms::drawLoaded(cv, gun, gunAt(gun, j.handRear, e, s.size), pen);
  };
  if (pair) {
    extras.leadHeld = [&](Canvas& cv, const Joints& j) {
      arms::drawLoaded(cv, gun, gunAt(gun, j.handLead, eLead, s.size), pen);
    };
  }
  if (frame == 3) {
    extras.front = [&](Canvas& cv, const Joints& j) {
      for (int k = 0; k < (pair ? 2 : 1); ++k) {
        const Place at = gunAt(gun, k ? j.handLead : j.handRear, k ? eLead : e, s.size);
        // Flash size grows with grade: grade 2 at 0.95 gives (15 + 4) * 0.95 = 18.05; k picks the
        // rear gun (0) or the lead gun (1).
        muzzleFlash(cv, at(gun.muzzle), fireAngle(at), (15 + 2 * grade) * s.size, k);
        // The case leaves from a point in the gun's own space, 6 units higher for the second gun.
        spentCase(cv, at({2, -26.0 - 6 * k}), 0.6 + k, rgb(222, 180, 80), s.size);
      }
    };
  }
  drawFigure(c, dick, p, extras);
}

// Frames 0 to 2 carry the gun, 3 aims, 4 fires, 5 holds the magazine out and any later frame
// pushes a new one in.
void dickBurstFrame(Canvas& c, const Figure& dick, int grade, int frame) {
  const GunArt gun = arms::gunArt(burstGun(grade));
  const Shrink s = shrinkInto(c, 0.84);
  Pose p = stance(0.05, 8);
  double e = 0;
  enum class Mag { In, Out, Inserting } mag = Mag::In;
  switch (frame) {
    case 0:  // from the hip
      p.handRear = {116, 132};
      e = 0.05;
      break;
    case 1:
      p = stance(0, 0);
      p.handRear = {126, 128};
      e = -0.7;
      break;
    case 2:  // bringing it up
      p.handRear = {110, 112};
      e = -0.2;
      break;
    case 3:
    case 4: {  // aimed; then the burst
      const bool firing = frame == 4;
      p.lean = 0.1;
      p.hip.x += 10;
      p.footLead.x += 10;
      p.footRear.x += 10;
      e = firing ? 0.06 : 0;
      // The shoulder is solved on the unshrunk pose, the same 200 x 250 space the hand is set in,
      // before shrunk runs.
      const Pt shoulder = solve(Build{}, p).shoulderRear;
      if (gun.shouldered) {
        // Finds where the butt point lands for a gun at the origin at unit size, then offsets the
        // hand so the butt meets the shoulder at (-2, -4), 3 further right while firing.
        const Pt butt = gunAt(gun, {0, 0}, e, 1)({gun.box.left + 2, -11});
        p.handRear = {shoulder.x - 2 + (firing ? 3 : 0) - butt.x, shoulder.y - 4 - butt.y};
        p.headTilt = 0.22;
      } else {
        // Guns without a stock are held 42 left of and 18 below the shoulder.
        p.handRear = {shoulder.x - 42 + (firing ? 3 : 0), shoulder.y + 18};
      }
      p.face = firing ? Face::Grit : Face::Set;
      break;
    }
    default:  // reloading
      p = stance(0.05, 0);
      p.handRear = {100, 118};
      e = 0.5;
      p.leadArmInFront = true;
      mag = frame == 5 ? Mag::Out : Mag::Inserting;
      p.handLead = {108, 146};
      break;
  }
  p = shrunk(p, s);
  // The gun place uses the already shrunk hand; the magazine seat is the well in gun space, and
  // the inserting magazine sits 5 units below the seat in its own tilted frame.
  const Place at = gunAt(gun, p.handRear, e, s.size);
  const Place seat = Place::at(gun.well, gun.magTilt).within(at);
  const Place inserting = Place::at({0, 5}, 0).within(seat);
  // With the magazine in, the lead hand grips the support point; while inserting it holds the
  // magazine's far end; when out it keeps the pose's shrunk (108, 146).
  if (mag == Mag::In) p.handLead = at({gun.support.x, gun.support.y + 1});
  if (mag == Mag::Inserting) p.handLead = inserting({0, gun.magLength});
  Extras extras;
  const Pen pen;
  // Without a seated magazine only the body is drawn, so the magazine is left to the lead hand's
  // extras.
  extras.rearHeld = [&](Canvas& cv, const Joints&) {
    if (mag == Mag::In) {
      arms::drawLoaded(cv, gun, at, pen);
    } else {
      gun.body(cv, at, pen);
    }
  };
  extras.leadHeld = [&](Canvas& cv, const Joints& j) {
    if (mag == Mag::Inserting) gun.magazine(cv, inserting, pen);
    if (mag == Mag::Out) {
      gun.magazine(cv, Place::at({j.handLead.x, j.handLead.y - 5}, 0.2, s.size), pen);
      gun.magazine(cv, Place::at(at({gun.well.x, gun.well.y + 18}), 0.7, s.size), pen);
    }
  };
  if (frame == 4) {
    extras.front = [&](Canvas& cv, const Joints&) {
      const Pt muzzle = at(gun.muzzle);
      // Longer bursts at higher grades: grade 3 gives 5 tracers and 5 cases, each case 6 units
      // further right and 5 higher than the last.
      tracers(cv, muzzle, fireAngle(at), 2 + grade);
      muzzleFlash(cv, muzzle, fireAngle(at), (17 + 3 * grade) * s.size, grade);
      for (int i = 0; i < 2 + grade; ++i) {
        const Pt port = at({4, -18});
        spentCase(cv, {port.x + 5 + i * 6, port.y - 6 - i * 5}, 0.9 * i, rgb(222, 180, 80), s.size);
      }
    };
  }
  drawFigure(c, dick, p, extras);
}

}  // namespace art::battle
