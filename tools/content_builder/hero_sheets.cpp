// The hero's sheets, one per weapon of the table: w11<n> for the n-th blade,
// w12<n> for the n-th gun, as wide as the gun's type has frames.
#include "battle_figures.h"
#include "party_parts.h"

namespace build {
namespace {

constexpr int kFrameW = 200, kFrameH = 250;

}  // namespace

int writeHeroSheets(const morak::Edition& edition, const std::vector<WeaponRow>& weapons,
                    const std::filesystem::path& dat1Dir) {
  const art::battle::Figure hero = art::battle::hero(edition.side());
  int blades = 0, guns = 0;
  for (const WeaponRow& w : weapons) {
    if (w.kind == 0) {
      const art::arms::BladeArt blade = art::arms::bladeArt(w.name);
      writePicture(edition, dat1Dir, "w11" + std::to_string(++blades) + ".dat",
                   art::battle::sheet(art::battle::kBladeFrames, kFrameW, kFrameH,
                                      [&](art::Canvas& c, int i) {
                                        art::battle::heroBladeFrame(c, hero, blade, i);
                                      }));
    } else {
      const art::arms::GunArt gun = art::arms::gunArt(w.name);
      writePicture(edition, dat1Dir, "w12" + std::to_string(++guns) + ".dat",
                   art::battle::sheet(art::battle::gunFrames(w.kind), kFrameW, kFrameH,
                                      [&](art::Canvas& c, int i) {
                                        art::battle::heroGunFrame(c, hero, gun, w.kind, i);
                                      }));
    }
  }
  return blades + guns;
}

}  // namespace build
