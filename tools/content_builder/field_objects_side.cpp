// The side story's object pictures: the town's alleys and bars, the sewers
// under them, and the fortress "Messiah".
#include "field_objects.h"
#include "field_street.h"

namespace art {
namespace {

// Material colours shared by several pictures below. The lambdas capture nothing and read these
// namespace constants when they run.
const Rgb kBrick = rgb(146, 72, 52);
const Rgb kConcrete = rgb(140, 136, 128);
const Rgb kRust = rgb(150, 84, 44);
const Rgb kWood = rgb(130, 86, 50);
const Rgb kGunmetal = rgb(84, 88, 100);
const Rgb kRedLight = rgb(255, 60, 40);

// These are positional aggregate initialisers, so their order must follow FigureLook's member
// order; reordering that struct silently changes every look here. kThug is used twice: standing in
// the alleys and through lyingPen in the sewers.
const FigureLook kThug{rgb(226, 176, 136),
                       rgb(44, 44, 50),
                       rgb(36, 36, 40),
                       rgb(30, 22, 20),
                       rgb(200, 30, 34),
                       true,
                       true};
// The only look here that spells out twelve members. kDrunk and kCaptive give five, so their
// remaining members keep their defaults.
const FigureLook kBouncer{rgb(150, 104, 76),
                          rgb(30, 30, 34),
                          rgb(30, 30, 34),
                          rgb(20, 16, 16),
                          rgb(220, 220, 230),
                          false,
                          true,
                          false,
                          false,
                          false,
                          false,
                          186};
const FigureLook kDrunk{rgb(232, 180, 150), rgb(150, 120, 70), rgb(70, 66, 80), rgb(120, 110, 100),
                        rgb(120, 40, 40)};
// kCaptive is handed to drawCapsule by address. As a namespace-scope constant it lives for the
// whole run, so the pointer stays valid whenever the stored lambda is called later.
const FigureLook kCaptive{rgb(238, 200, 176), rgb(240, 240, 244), rgb(240, 240, 244),
                          rgb(170, 60, 50), rgb(200, 200, 210)};

}  // namespace

// Returns picture names paired with painters, not pixels: each lambda is called later with its own
// canvas, so nothing is drawn here. The result holds the shared list first, then the three maps in
// order.
std::vector<ObjectPicture> sideObjectPictures() {
  // Objects drawn the same way in every map. They are numbered from 101 upward, so the 14 entries
  // take 101 to 114.
  const std::vector<std::function<void(Canvas&)>> shared = {
      [](Canvas& c) {
        drawStairsUp(c, {rgb(120, 124, 132), rgb(70, 74, 80)});
      },
      [](Canvas& c) {
        drawStairsDown(c, {kConcrete, rgb(70, 74, 80)});
      },
      [](Canvas& c) {
        drawDoor(c, {DoorKind::Wood, shade(kBrick, 0.8), kWood});
      },
      [](Canvas& c) { drawCrate(c, 0, 1.3, 0.5, rgb(150, 110, 64)); },
      [](Canvas& c) { drawPipes(c, kRust, false); },
      [](Canvas& c) {
        Pen pen = standing(c, 0, 1.42);
        drawSkeleton(pen, true, kBone, rgb(60, 60, 70));
      },
      [](Canvas& c) { drawBarrel(c, 0, 1.3, rgb(70, 110, 80), false); },
      [](Canvas& c) { drawCar(c, rgb(60, 90, 150)); },
      [](Canvas& c) { drawCounter(c, rgb(110, 62, 36)); },
      [](Canvas& c) { drawDumpster(c, rgb(60, 110, 70)); },
      [](Canvas& c) { drawVending(c, rgb(200, 36, 40), rgb(250, 250, 220)); },
      [](Canvas& c) { drawLampPost(c, rgb(60, 64, 70), rgb(255, 220, 130)); },
      [](Canvas& c) { drawTable(c, kWood); },
      [](Canvas& c) { drawSafe(c, rgb(70, 80, 76)); },
  };
  // One list per map, each numbered from its own start in firsts below: the 13 alley entries take
  // 6 to 18, the 12 sewer entries 20 to 31 and the 8 fortress entries 38 to 45. Inserting or
  // removing an entry renumbers every later entry of that list.
  const std::vector<std::function<void(Canvas&)>> numbered[] = {
      // Map 1, the alleys, from 6.
      {[](Canvas& c) { drawFireBarrel(c, kRust); },
       [](Canvas& c) { drawNeonSign(c, rgb(255, 80, 200)); },
       [](Canvas& c) { drawMotorbike(c, rgb(200, 40, 40)); },
       [](Canvas& c) {
         Pen pen = standing(c, 0, 1.42);
         drawPerson(pen, kDrunk, Pose::Sitting);
       },
       [](Canvas& c) {
         Pen pen = standing(c, 0, 1.3);
         drawPerson(pen, kThug, Pose::Standing);
       },
       [](Canvas& c) { drawTires(c); }, [](Canvas& c) { drawBoxesWithCat(c); },
       [](Canvas& c) { drawSlotMachine(c, rgb(150, 30, 120)); },
       [](Canvas& c) { drawPhoneBooth(c, rgb(200, 40, 40)); },
       [](Canvas& c) { drawBillboard(c, rgb(250, 190, 60)); },
       [](Canvas& c) { drawFence(c, rgb(170, 176, 180)); },
       [](Canvas& c) { drawHydrant(c, rgb(210, 40, 30)); },
       [](Canvas& c) {
         Pen pen = standing(c, 0, 1.3);
         drawPerson(pen, kBouncer, Pose::Standing);
       }},
      // Map 2, the sewers, from 20.
      {[](Canvas& c) { drawOutflow(c, kConcrete, rgb(90, 120, 90)); },
       [](Canvas& c) {
         Pen pen = standing(c, 0, 1.3);
         drawRat(pen, 120);
       },
       [](Canvas& c) { drawLadder(c, rgb(150, 150, 156)); },
       [](Canvas& c) { drawValve(c, rgb(110, 114, 110), rgb(200, 40, 30)); },
       [](Canvas& c) { drawSludge(c, rgb(96, 110, 50)); },
       [](Canvas& c) {
         Pen pen = standing(c, 0, 1.34);
         drawCrocodile(pen);
       },
       [](Canvas& c) {
         drawDoor(c, {DoorKind::Bars, kConcrete, kRust});
       },
       [](Canvas& c) { drawHangingLantern(c, rgb(70, 60, 50), rgb(255, 190, 80)); },
       [](Canvas& c) { drawTarpCrates(c, rgb(70, 90, 60)); },
       [](Canvas& c) {
         Pen pen = standing(c, 0, 1.3);
         drawSlime(pen, rgb(130, 200, 60), 110);
       },
       [](Canvas& c) { drawPump(c, rgb(90, 110, 120)); },
       [](Canvas& c) {
         // Uses the same kThug look and standing pose as the alley thug, but places it through
         // lyingPen instead of standing.
         Pen pen = lyingPen(c, 0, 1.3);
         drawPerson(pen, kThug, Pose::Standing);
       }},
      // Map 3, the fortress, from 38.
      {[](Canvas& c) { drawRobot(c, rgb(200, 204, 214), kRedLight, false); },
       [](Canvas& c) { drawTurret(c, kGunmetal, kRedLight); },
       [](Canvas& c) { drawGenerator(c, kGunmetal, kRedLight); },
       [](Canvas& c) { drawLightBarrier(c, kGunmetal, kRedLight, 5); },
       [](Canvas& c) {
         drawDoor(c, {DoorKind::Sliding, rgb(40, 40, 46), kGunmetal, kRedLight});
       },
       [](Canvas& c) { drawCapsule(c, kGunmetal, rgb(230, 110, 100), &kCaptive, false); },
       [](Canvas& c) { drawScreenWall(c, rgb(40, 42, 50), kRedLight); },
       [](Canvas& c) { drawTeleporter(c, kGunmetal, rgb(255, 120, 80)); }},
  };
  std::vector<ObjectPicture> p;
  int n = 101;
  // The post-increment gives the first shared entry 101 before n moves on.
  for (const auto& paint : shared) p.push_back({objectFileName(n++), paint});
  // Start numbers of the three map lists. It needs one entry per element of numbered, since the
  // loop reads both by the same index.
  const int firsts[] = {6, 20, 38};
  for (int map = 0; map < 3; ++map) {
    // n is reset for each map, so the numbers between the lists (19 and 32 to 37) produce no file.
    n = firsts[map];
    for (const auto& paint : numbered[map]) p.push_back({objectFileName(n++), paint});
  }
  return p;
}

}  // namespace art
