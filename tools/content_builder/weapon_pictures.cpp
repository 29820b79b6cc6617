// The equipment screen's weapon pictures: each weapon of the table laid on a
// dark panel, as large as the panel allows. Blades are weponA1.., guns
// weponB1.., numbered in table order.
#include <algorithm>
#include <cmath>

#include "party_parts.h"
#include "weapon_art.h"

namespace build {
namespace {

// Every picture uses this panel size; fit scales against it.
constexpr int kWidth = 240, kHeight = 120;
const art::arms::Pen kPicturePen{art::rgb(16, 12, 12), 2.2, 1.3};

// Where a weapon of `box`, turned by `angle`, fills the panel.
art::arms::Place fit(const art::arms::Box& box, double angle, double margin) {
  // fit turns the box's four corners by angle with the standard rotation and takes their bounding
  // box.
  const double ca = std::cos(angle), sa = std::sin(angle);
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (const art::Pt& p : {art::Pt{box.left, box.top}, art::Pt{box.right, box.top},
                           art::Pt{box.left, box.bottom}, art::Pt{box.right, box.bottom}}) {
    const double x = p.x * ca - p.y * sa, y = p.x * sa + p.y * ca;
    x0 = std::min(x0, x);
    y0 = std::min(y0, y);
    x1 = std::max(x1, x);
    y1 = std::max(y1, y);
  }
  // The scale is the tighter of the two fits, capped at 6 so small drawings do not grow too far.
  // For the GB (box x -10 to 21, y -17 to 8, angle 0, margin 12): min(216 / 31 = 6.97, 96 / 25 =
  // 3.84, 6) = 3.84.
  const double s =
      std::min({(kWidth - 2 * margin) / (x1 - x0), (kHeight - 2 * margin) / (y1 - y0), 6.0});
  // This puts the scaled middle of the turned box at the panel's middle. For the GB: x = 120 -
  // 3.84 × 5.5 = 98.9 and y = 60 + 3.84 × 4.5 = 77.3.
  const art::Pt centre{kWidth / 2.0 - s * (x0 + x1) / 2, kHeight / 2.0 - s * (y0 + y1) / 2};
  return art::arms::Place::at(centre, angle, s);
}

plat::Surface bladePicture(const art::arms::BladeArt& blade) {
  art::Canvas c(kWidth, kHeight);
  drawDarkPanel(c);
  // Blades are tilted by -0.32 before fitting, so fit sizes them by their turned corners.
  blade.draw(c, fit(blade.box, -0.32, 12), kPicturePen);
  plat::Surface s(kWidth, kHeight);
  c.resolveOpaque(s, 0, 0);
  return s;
}

plat::Surface gunPicture(const art::arms::GunArt& gun) {
  art::Canvas c(kWidth, kHeight);
  drawDarkPanel(c);
  // Guns are drawn level, through drawLoaded, which takes the whole GunArt.
  art::arms::drawLoaded(c, gun, fit(gun.box, 0, 12), kPicturePen);
  plat::Surface s(kWidth, kHeight);
  c.resolveOpaque(s, 0, 0);
  return s;
}

}  // namespace

void drawDarkPanel(art::Canvas& c) {
  const double w = c.width(), h = c.height();
  c.fill(art::rect(0, 0, w, h),
         art::linear({0, 0}, art::rgb(52, 56, 66), {w * 0.3, h}, art::rgb(24, 26, 32)));
  // The light stroke runs along the left and top edges and the dark stroke along the bottom and
  // right. This gives a bevel. Both sit 1 in from the edge so the 2-wide lines stay on the canvas.
  c.stroke({{1, h - 1}, {1, 1}, {w - 1, 1}}, 2, art::rgb(86, 92, 106), false);
  c.stroke({{1, h - 1}, {w - 1, h - 1}, {w - 1, 1}}, 2, art::rgb(12, 12, 16), false);
}

int writeWeaponPictures(const morak::Edition& edition, const std::vector<WeaponRow>& weapons,
                        const std::filesystem::path& dat1Dir) {
  int blades = 0, guns = 0;
  // Blades (kind 0) and every other kind are numbered by separate counters, each starting at 1 in
  // table order. Reordering the table renames the files.
  for (const WeaponRow& w : weapons) {
    if (w.kind == 0) {
      writePicture(edition, dat1Dir, "weponA" + std::to_string(++blades) + ".dat",
                   bladePicture(art::arms::bladeArt(w.name)));
    } else {
      writePicture(edition, dat1Dir, "weponB" + std::to_string(++guns) + ".dat",
                   gunPicture(art::arms::gunArt(w.name)));
    }
  }
  // The count of files written is returned. An empty table writes none and returns 0.
  return blades + guns;
}

}  // namespace build
