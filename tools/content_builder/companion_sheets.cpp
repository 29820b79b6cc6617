// The other members' sheets by grade: ゼロ w21<g> and w22<g> for g = 0..3,
// ミロク w31<g> and w32<g> for g = 1, 2; in the side story ディック's
// t_w21<g> (200 x 240 frames) and t_w22<g> (190 x 210) for g = 0..3.
#include "battle_figures.h"
#include "party_parts.h"

namespace build {
namespace {

using Painter = void (*)(art::Canvas&, const art::battle::Figure&, int, int);

struct SheetDef {
  const char* prefix;
  int grades[4];
  int gradeCount;
  int frames, w, h;
  Painter paint;
  const art::battle::Figure* figure;
};

}  // namespace

int writeCompanionSheets(const morak::Edition& edition, const std::filesystem::path& dat1Dir) {
  namespace b = art::battle;
  const b::Figure zero = b::zero(), miroku = b::miroku();
  const b::Figure dickShot = b::dick(0.95), dickBurst = b::dick(0.84);
  const std::vector<SheetDef> main = {
      {"w21", {0, 1, 2, 3}, 4, b::kFireballFrames, 200, 250, b::zeroFireballFrame, &zero},
      {"w22", {0, 1, 2, 3}, 4, b::kGreatFlameFrames, 200, 250, b::zeroGreatFlameFrame, &zero},
      {"w31", {1, 2}, 2, b::kStrikeFrames, 200, 250, b::mirokuStrikeFrame, &miroku},
      {"w32", {1, 2}, 2, b::kBeamFrames, 200, 250, b::mirokuBeamFrame, &miroku},
  };
  const std::vector<SheetDef> side = {
      {"w21", {0, 1, 2, 3}, 4, b::kShotFrames, 200, 240, b::dickShotFrame, &dickShot},
      {"w22", {0, 1, 2, 3}, 4, b::kBurstFrames, 190, 210, b::dickBurstFrame, &dickBurst},
  };
  int count = 0;
  for (const SheetDef& d : edition.side() ? side : main) {
    for (int k = 0; k < d.gradeCount; ++k) {
      const int grade = d.grades[k];
      writePicture(edition, dat1Dir, d.prefix + std::to_string(grade) + ".dat",
                   b::sheet(d.frames, d.w, d.h,
                            [&](art::Canvas& c, int i) { d.paint(c, *d.figure, grade, i); }));
      ++count;
    }
  }
  return count;
}

}  // namespace build
