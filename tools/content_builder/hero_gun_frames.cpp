// The hero's gun frames. A handgun is held out in both hands at eye level, a
// long gun pressed into the shoulder; where the hands go follows from the
// gun's own grip, fore-end and magazine well, so every gun sits in his hands
// the same way whatever its size.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle_effects.h"
#include "battle_figures.h"

namespace art::battle {
namespace {

using arms::GunArt;

// A gun with its grip in `hand`, the muzzle raised `elevation` above left.
// The longest guns are drawn a little short, so they fit the frame.
Place gunAt(const GunArt& gun, Pt hand, double elevation) {
  return Place::at(hand, elevation, std::min(1.0, 104 / (gun.box.right - gun.box.left)), true);
}

// Stances the frames share.
Pose standing() { return Pose{}; }

Pose braced(double lean, double shift = 0) {
  Pose p;
  p.hip = {117 + shift, 143};
  p.lean = lean;
  p.footLead = {92 + shift, 238};
  p.footRear = {142 + shift, 238};
  return p;
}

struct Frame {
  Pose pose;
  double elevation = 0;
  enum class Mag { In, Out, Inserting } mag = Mag::In;
  bool leadHoldsGun = true;  // else the lead hand is placed by the frame
  bool charging = false;     // the lead hand works the bolt
};

// Puts the gun in the rear hand aimed from the shoulder (a long gun, the
// butt against it) or held out at arm's length (a handgun); `recoil` pulls
// it back towards him.
void aim(Frame& f, const GunArt& gun, double elevation, double recoil) {
  f.elevation = elevation;
  const Pt shoulder = solve(Build{}, f.pose).shoulderRear;
  if (gun.shouldered) {
    const Place turn = gunAt(gun, {0, 0}, elevation);
    const Pt butt = turn({gun.box.left + 2, -11});
    f.pose.handRear = {shoulder.x - 2 + recoil - butt.x, shoulder.y - 4 - butt.y};
    f.pose.headTilt = 0.22;
  } else {
    f.pose.handRear = {shoulder.x - 60 + recoil, shoulder.y + 6 - recoil * 0.3};
  }
}

// Reloading: the gun held up before him, clear of his body, so the hands
// can be seen at work on it.
void reloading(Frame& f, Pt hand, double elevation, Frame::Mag mag) {
  f.pose = standing();
  f.pose.lean = 0.05;
  f.pose.handRear = hand;
  f.elevation = elevation;
  f.leadHoldsGun = false;
  f.mag = mag;
}

// The handgun's eight frames.
Frame handgunFrame(const GunArt& gun, int frame) {
  Frame f;
  switch (frame) {
    case 0:
      f.pose = braced(0.1);
      aim(f, gun, 0, 0);
      break;
    case 1:
      f.pose = standing();
      f.pose.handRear = {126, 146};
      f.pose.handLead = {104, 146};
      f.elevation = -1.3;
      f.leadHoldsGun = false;
      break;
    case 2:
    case 3:
      f.pose = braced(0.08);
      aim(f, gun, frame == 2 ? 0.08 : 0.16, frame == 2 ? 3 : 5);
      f.pose.face = Face::Grit;
      break;
    case 4:
      f.pose = braced(0.02);
      aim(f, gun, 0.5, 10);
      break;
    case 5:
      f.pose = braced(0.05);
      aim(f, gun, -0.35, 12);
      f.pose.handRear.y += 26;
      break;
    default:  // reloading: the old magazine pulled out, the new one pushed in
      reloading(f, {88, 112}, 0.9, frame == 6 ? Frame::Mag::Out : Frame::Mag::Inserting);
      break;
  }
  return f;
}

// A long gun's six frames (gun types 2 to 4).
Frame longGunFrame(const GunArt& gun, int kind, int frame) {
  Frame f;
  const bool shotgun = kind == 4;
  switch (frame) {
    case 0:
      f.pose = braced(0.12, 10);
      aim(f, gun, 0, 0);
      break;
    case 1:
      f.pose = standing();
      f.pose.handRear = {126, 126};
      f.elevation = -0.6;
      break;
    case 2:
      f.pose = braced(0.1, 10);
      aim(f, gun, 0.05, 3);
      f.pose.face = Face::Grit;
      break;
    case 3:
      if (shotgun) {  // kicked up, rocked back on his heels
        f.pose = braced(-0.1, 14);
        aim(f, gun, 0.5, 8);
        f.pose.face = Face::Grit;
        break;
      }
      [[fallthrough]];
    default:
      if (shotgun) {  // a shell into the tube, then the pump racked
        reloading(f, {90, 118}, 0.5, frame == 4 ? Frame::Mag::Inserting : Frame::Mag::In);
        f.leadHoldsGun = frame == 5;
      } else {  // the magazine out, the new one in, the bolt worked
        reloading(f, {88, 118}, 0.55,
                  frame == 3   ? Frame::Mag::Out
                  : frame == 4 ? Frame::Mag::Inserting
                               : Frame::Mag::In);
        f.charging = frame == 5;
      }
      break;
  }
  return f;
}

// Where the loose magazine is: pulled well clear, or nearly home.
Place looseMag(const GunArt& gun, const Place& at, Frame::Mag mag) {
  const Place seat = Place::at(gun.well, gun.magTilt).within(at);
  return Place::at({0, mag == Frame::Mag::Out ? 20.0 : 5.0}, 0).within(seat);
}

}  // namespace

int gunFrames(int kind) { return kind == 1 ? 8 : 6; }

void heroGunFrame(Canvas& c, const Figure& hero, const GunArt& gun, int kind, int frame) {
  Frame f = kind == 1 ? handgunFrame(gun, frame) : longGunFrame(gun, kind, frame);
  const Place at = gunAt(gun, f.pose.handRear, f.elevation);
  if (f.leadHoldsGun) {
    // Racking the pump pulls the lead hand back along the gun.
    const bool racking = kind == 4 && frame == 5;
    f.pose.handLead = at({gun.support.x - (racking ? 10 : 0), gun.support.y + 1});
  }
  if (f.mag != Frame::Mag::In) f.pose.handLead = looseMag(gun, at, f.mag)({0, gun.magLength});
  if (f.charging) f.pose.handLead = at({gun.support.x - 6, -20});
  const Pen pen;
  Extras extras;
  const auto held = [&, at](Canvas& cv, const Joints&) {
    if (f.mag == Frame::Mag::In) {
      arms::drawLoaded(cv, gun, at, pen);
    } else {
      gun.body(cv, at, pen);
    }
  };
  extras.rearHeld = held;
  extras.leadHeld = [&, at](Canvas& cv, const Joints&) {
    if (f.mag != Frame::Mag::In) gun.magazine(cv, looseMag(gun, at, f.mag), pen);
  };
  const Pt muzzle = at(gun.muzzle);
  const double fireAngle = std::atan2(at.c, at.a);
  const bool firing = kind == 1 ? frame == 2 || frame == 3 : frame == 2;
  const double size = kind == 4 ? 32 : kind == 1 ? 24 : 28;
  extras.front = [&, at, muzzle](Canvas& cv, const Joints&) {
    if (firing) {
      if (kind == 2 || kind == 3) tracers(cv, muzzle, fireAngle, kind);
      muzzleFlash(cv, muzzle, fireAngle, size, frame);
      const Pt port = at({4, -16});
      const int cases = kind == 3 ? 3 : kind == 4 ? 0 : 1 + (frame == 3);
      for (int i = 0; i < cases; ++i) {
        spentCase(cv, {port.x + 6 + i * 7, port.y - 8 - i * 6}, 0.8 * i + 0.4);
      }
      if (kind == 4) smoke(cv, {muzzle.x - 10, muzzle.y - 6}, 12, frame);
    }
    if (kind == 1 && frame == 4) smoke(cv, {muzzle.x - 2, muzzle.y - 6}, 8, 4);
    if (kind == 4 && frame == 3) smoke(cv, {muzzle.x - 4, muzzle.y - 8}, 16, 3);
    if (kind == 4 && frame == 5) {
      spentCase(cv, at({0, -30}), -0.6, rgb(200, 40, 36), 1.6);
      speedLines(cv, at({gun.support.x - 4, gun.support.y + 6}), fireAngle, 10, 3, 3,
                 rgb(90, 90, 90));
    }
    if (f.charging)
      speedLines(cv, at({-12, -22}), fireAngle + std::numbers::pi, 8, 3, 3, rgb(90, 90, 90));
  };
  drawFigure(c, hero, f.pose, extras);
}

}  // namespace art::battle
