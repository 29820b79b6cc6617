/*
 * Looks up weapon drawings by name and supplies the stroke helpers the drawings share. bladeArt
 * and gunArt each search their own static table of name and factory pairs through find, which
 * calls the first matching factory to build a fresh BladeArt or GunArt and throws a BuildError
 * naming the kind and the weapon when none matches. drawLoaded draws a gun's magazine, placed by
 * the gun's well and tilt within `at`, before the body, so the body is painted over the seated
 * part. The helpers take points in the weapon's own coordinates and map them through `at` before
 * drawing.
 */
#include "weapon_art.h"

#include <algorithm>

#include "build_io.h"
#include "weapon_drawings.h"

namespace art::arms {
namespace {

template <class Art>
struct Named {
  const char* name;
  Art (*make)();
};

// Names are compared as whole strings byte for byte, so a table name must match the weapon table's
// spelling exactly; if a name appears twice, the earlier entry wins.
template <class Art, std::size_t N>
Art find(const Named<Art> (&list)[N], const std::string& name, const char* what) {
  for (const Named<Art>& n : list) {
    if (name == n.name) return n.make();
  }
  throw build::BuildError("no " + std::string(what) + " drawing for the weapon \"" + name + "\"");
}

}  // namespace

BladeArt bladeArt(const std::string& name) {
  static const Named<BladeArt> kBlades[] = {
      {"コンバットナイフ", combatKnife},
      {"マチェット", machete},
      {"日本刀", katana},
      {"Jungle King", jungleKing},
      {"退魔刀", spiritSword},
      {"サバイバルナイフ", survivalKnife},
      {"鉄パイプ", ironPipe},
      {"ククリナイフ", kukri},
      {"消防斧", fireAxe},
      {"高周波ブレード", vibroBlade},
  };
  return find(kBlades, name, "blade");
}

GunArt gunArt(const std::string& name) {
  static const Named<GunArt> kGuns[] = {
      {"Steyr GB", steyrGb},
      {"Desert Eagle", desertEagle},
      {"Colt Python", coltPython},
      {"M16A2", m16a2},
      {"H&K G3", g3},
      {"AK-47", ak47},
      {"Steyr AUG", steyrAug},
      {"Micro Uzi", microUzi},
      {"H&K MP5", mp5},
      {"FN P90", p90},
      {"Ingram M10", ingramM10},
      {"Skorpion vz61", skorpion},
      {"H&K MP7", mp7},
      {"Ithaca M37", ithacaM37},
      {"Remington M870", remington870},
      {"M60", m60},
  };
  return find(kGuns, name, "gun");
}

void drawLoaded(Canvas& c, const GunArt& gun, const Place& at, const Pen& pen) {
  if (gun.magazine) gun.magazine(c, Place::at(gun.well, gun.magTilt).within(at), pen);
  gun.body(c, at, pen);
}

void metal(Canvas& c, const Place& at, const Pen& pen, const Poly& p, Rgb colour) {
  // The gradient runs over the untransformed polygon's vertical extent, lighter (1.35) at its top
  // y and darker (0.72) at its bottom, and both ends go through `at`, so the shading turns with
  // the weapon.
  double top = 1e9, bottom = -1e9;
  for (const Pt& q : p) {
    top = std::min(top, q.y);
    bottom = std::max(bottom, q.y);
  }
  const Poly shape = at(p);
  c.fill(shape, linear(at({0, top}), shade(colour, 1.35), at({0, bottom}), shade(colour, 0.72)));
  c.stroke(shape, pen.line, pen.ink, true);
}

void detail(Canvas& c, const Place& at, const Pen& pen, const Poly& p, Rgb colour) {
  c.stroke(at(p), pen.fine, colour, false);
}

void triggerGuard(Canvas& c, const Place& at, const Pen& pen, const Poly& loop, Rgb colour) {
  const double bar = 1.2 * at.scale();
  // The ink stroke is pen.line * 1.2 wider than the coloured bar drawn over it, leaving an outline
  // of pen.line * 0.6 on each side; the bar itself scales with at.scale().
  c.stroke(at(loop), bar + pen.line * 1.2, pen.ink, false);
  c.stroke(at(loop), bar, colour, false);
}

Draw boxMagazine(double width, double length, Rgb colour) {
  return [=](Canvas& c, const Place& at, const Pen& pen) {
    // The magazine is centred on x = 0 and hangs from 0 to `length` along +y, with a base plate
    // 1.6 wider and a brass round showing at the open end.
    const double h = width / 2;
    metal(c, at, pen, rect(-h, 0, width, length), colour);
    metal(c, at, pen, rect(-h - 0.8, length - 1.5, width + 1.6, 2.5), shade(colour, 0.8));
    c.fill(at(ellipse({0, 0.8}, h * 0.7, 1.2)), solid(kBrass));
  };
}

void grooves(Canvas& c, const Place& at, const Pen& pen, double x0, double x1, double y0, double y1,
             double step, Rgb colour) {
  // The test is x <= x1, so the last groove falls on x1 when the steps land on it.
  for (double x = x0; x <= x1; x += step) detail(c, at, pen, {{x, y0}, {x, y1}}, colour);
}

}  // namespace art::arms
