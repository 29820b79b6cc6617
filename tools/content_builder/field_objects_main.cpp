// The main game's object pictures: the ruin's three areas in sandstone and
// old grey stone, the laboratory in steel with cyan light, the sanctum in
// marble, gold and red.
#include "field_objects.h"
#include "field_street.h"

namespace art {
namespace {

// The colours are shared across areas; kGreyStone, for example, serves both area 1 and area 2.
const Rgb kSandstone = rgb(192, 158, 110);
const Rgb kGreyStone = rgb(160, 152, 142);
const Rgb kBlueStone = rgb(124, 128, 140);
const Rgb kWood = rgb(140, 88, 48);
const Rgb kGold = rgb(214, 170, 60);
const Rgb kSteel = rgb(120, 132, 148);
const Rgb kCyan = rgb(70, 230, 250);
const Rgb kMarble = rgb(226, 216, 210);
const Rgb kRed = rgb(190, 24, 30);
// Flame colours used by the sanctum's brazier and candelabrum, where area 2 uses kFireFlame.
const FlameColours kRedFlame{rgb(140, 10, 20), rgb(230, 40, 30), rgb(255, 200, 150)};

// The soldier is given five colours and three flags; the researcher and the sleeper are given only
// the five colours.
const FigureLook kSoldier{rgb(226, 178, 140),
                          rgb(110, 116, 96),
                          rgb(70, 74, 60),
                          rgb(50, 36, 26),
                          rgb(150, 150, 160),
                          false,
                          false,
                          true};
const FigureLook kResearcher{rgb(232, 190, 156), rgb(236, 238, 240), rgb(60, 70, 90),
                             rgb(90, 70, 50), rgb(120, 170, 200)};
// drawCapsule tints a copy of this look, so the look itself stays as written.
const FigureLook kSleeper{rgb(240, 214, 200), rgb(220, 226, 236), rgb(220, 226, 236),
                          rgb(200, 200, 220), rgb(150, 190, 230)};

}  // namespace

std::vector<ObjectPicture> mainObjectPictures() {
  // These four pictures carry names written by hand; the numbered ones below get theirs from
  // objectFileName.
  std::vector<ObjectPicture> p = {
      {"obj00A.dat",
       [](Canvas& c) {
         drawStairsUp(c, {kGreyStone, rgb(110, 80, 50)});
       }},
      {"obj00B.dat",
       [](Canvas& c) {
         drawStairsDown(c, {kGreyStone, rgb(110, 80, 50)});
       }},
      {"obj00C.dat",
       [](Canvas& c) {
         drawDoor(c, {DoorKind::Slab, kSandstone, rgb(150, 126, 94), 0, kCyan});
       }},
      {"obj00D.dat", [](Canvas& c) { drawChest(c, kWood, kGold); }},
  };
  // There is one list per area, in number order, and each picture takes the next number from its
  // area's entry in firsts. Area 1 has 8 pictures (5..12), area 2 has 7 (13..19), area 3 has 8
  // (21..28), area 4 has 20 (29..48) and area 5 has 11 (49..59), so 20 is never produced.
  const std::vector<std::function<void(Canvas&)>> numbered[] = {
      // Area 1, from 5.
      {[](Canvas& c) {
         FigureLook l = statueLook(kGreyStone);
         // The copy is made headless and armless for the broken statue.
         l.headless = l.armless = true;
         drawStatue(c, l, Pose::Standing, kSandstone);
       },
       [](Canvas& c) {
         Pen pen = standing(c, -0.05, 1.42);
         drawSkeleton(pen, true, kBone, rgb(110, 84, 60));
       },
       [](Canvas& c) { drawAltar(c, kSandstone, rgb(60, 90, 140), kGold); },
       [](Canvas& c) { drawPillar(c, kSandstone, PillarState::Whole); },
       [](Canvas& c) { drawRubble(c, kSandstone, 9, false); },
       [](Canvas& c) {
         // The pose is Pose::Standing; what changes the placement is lyingPen, not the pose.
         Pen pen = lyingPen(c, 0, 1.3);
         drawPerson(pen, kSoldier, Pose::Standing);
       },
       [](Canvas& c) { drawTablet(c, kGreyStone, false); },
       [](Canvas& c) { drawLever(c, kGreyStone, rgb(90, 84, 80), false); }},
      // Area 2, from 13.
      {[](Canvas& c) { drawWell(c, kGreyStone, kWood); },
       [](Canvas& c) { drawSarcophagus(c, kGreyStone, kGold); },
       [](Canvas& c) {
         drawStatue(c, statueLook(kGreyStone), Pose::Guard, shade(kGreyStone, 0.85));
       },
       [](Canvas& c) { drawBrazier(c, rgb(90, 80, 76), kFireFlame); },
       [](Canvas& c) { drawCrystal(c, rgb(90, 170, 255), kGreyStone); },
       [](Canvas& c) { drawWeb(c); }, [](Canvas& c) { drawCamp(c); }},
      // Area 3, from 21.
      {[](Canvas& c) { drawTablet(c, kBlueStone, true); },
       [](Canvas& c) { drawRubble(c, kBlueStone, 22, true); },
       [](Canvas& c) {
         drawDoor(c, {DoorKind::Bars, kBlueStone, rgb(70, 66, 66)});
       },
       [](Canvas& c) { drawUrns(c, rgb(170, 96, 60), 4, 24); },
       [](Canvas& c) { drawFountain(c, kBlueStone, rgb(80, 150, 200)); },
       [](Canvas& c) { drawGiantSkull(c, kBone); },
       [](Canvas& c) { drawMagicCircle(c, rgb(170, 110, 255)); },
       [](Canvas& c) { drawControlPanel(c, rgb(100, 104, 116), kCyan); }},
      // Area 4, from 29 (28 is the console above).
      {[](Canvas& c) { drawCapsule(c, kSteel, rgb(90, 200, 220), nullptr, true); },
       [](Canvas& c) { drawCapsule(c, kSteel, rgb(90, 200, 220), &kSleeper, false); },
       [](Canvas& c) { drawTerminal(c, kSteel, kCyan, false); },
       [](Canvas& c) { drawTerminal(c, kSteel, kCyan, true); },
       [](Canvas& c) { drawRobot(c, rgb(150, 156, 166), rgb(255, 60, 40), true); },
       [](Canvas& c) { drawRobot(c, rgb(150, 156, 166), kCyan, false); },
       [](Canvas& c) { drawTank(c, kSteel, rgb(90, 200, 120), true, false); },
       [](Canvas& c) { drawTank(c, kSteel, rgb(90, 200, 120), false, true); },
       [](Canvas& c) {
         // The locked and open card doors differ in door kind and in light colour: red for locked,
         // green for open.
         drawDoor(c, {DoorKind::Sliding, rgb(80, 88, 102), kSteel, rgb(255, 50, 40)});
       },
       [](Canvas& c) {
         drawDoor(c, {DoorKind::Open, rgb(80, 88, 102), kSteel, rgb(60, 255, 120)});
       },
       [](Canvas& c) { drawWarpGate(c, kSteel, kCyan, true); },
       [](Canvas& c) { drawWarpGate(c, kSteel, kCyan, false); },
       [](Canvas& c) { drawRack(c, rgb(70, 76, 88), kCyan); },
       [](Canvas& c) {
         drawCrate(c, -0.3, 1.36, 0.44, kSteel);
         drawCrate(c, 0.26, 1.3, 0.4, shade(kSteel, 0.85));
         // Only the third crate passes the extra 0.56.
         drawCrate(c, -0.26, 1.34, 0.36, shade(kSteel, 1.1), 0.56);
       },
       [](Canvas& c) {
         Pen pen = lyingPen(c, 0, 1.3);
         drawPerson(pen, kResearcher, Pose::Standing);
       },
       [](Canvas& c) { drawLightBarrier(c, kSteel, rgb(255, 50, 40), 4); },
       [](Canvas& c) {
         drawDoor(c, {DoorKind::Sliding, rgb(150, 120, 40), rgb(170, 176, 186), rgb(255, 190, 40)});
       },
       [](Canvas& c) { drawGenerator(c, kSteel, kCyan); },
       [](Canvas& c) { drawPipes(c, rgb(140, 146, 150), true); },
       [](Canvas& c) { drawControlPanel(c, kSteel, rgb(255, 180, 40)); }},
      // Area 5, from 49.
      {[](Canvas& c) { drawIdol(c, rgb(70, 60, 66), rgb(255, 40, 30)); },
       [](Canvas& c) { drawBrazier(c, kGold, kRedFlame); },
       [](Canvas& c) {
         drawDoor(c, {DoorKind::Slab, kGold, rgb(120, 24, 30), 0, rgb(255, 90, 60), true});
       },
       [](Canvas& c) { drawAltar(c, kMarble, kRed, kGold); },
       [](Canvas& c) { drawPillar(c, kMarble, PillarState::Whole, kGold); },
       [](Canvas& c) { drawCandelabra(c, kGold, kRedFlame); },
       [](Canvas& c) { drawStatue(c, statueLook(kMarble), Pose::Kneeling, rgb(120, 30, 34)); },
       [](Canvas& c) { drawOrb(c, rgb(230, 30, 40), kGold); },
       [](Canvas& c) {
         // A skeleton on a standing pen, with red as its second colour.
         Pen pen = standing(c, 0, 1.42);
         drawSkeleton(pen, true, kBone, kRed);
       },
       [](Canvas& c) { drawLightBarrier(c, kGold, rgb(255, 60, 50), 0); },
       [](Canvas& c) { drawThrone(c, kGold, kRed); }},
  };
  // firsts needs one start per area, in the same order as numbered, and the loop bound 5 must
  // match both. A longer list would collide with the next area's numbers; a ninth picture in area
  // 1 would also be numbered 13.
  const int firsts[] = {5, 13, 21, 29, 49};
  for (int area = 0; area < 5; ++area) {
    int n = firsts[area];
    // n++ hands out numbers in list order; objectFileName turns 29 into obj029.dat.
    for (const auto& paint : numbered[area]) p.push_back({objectFileName(n++), paint});
  }
  return p;
}

}  // namespace art
