#pragma once
// The built things of the field pictures: stairs, doors, chests and crates,
// pillars, statues, altars, rubble, tablets and levers. Each draws one thing
// standing in the hero's own cell (field_solids.h) in the colours given, so
// the areas share the shapes and differ in their materials.
#include "field_figures.h"
#include "field_textures.h"

namespace art {

struct StairLook {
  Rgb step;
  Rgb rail = 0;  // 0: no handrail
};
void drawStairsUp(Canvas& c, const StairLook& look);
void drawStairsDown(Canvas& c, const StairLook& look);

enum class DoorKind { Slab, Bars, Sliding, Wood, Open };
struct DoorLook {
  DoorKind kind;
  Rgb frame, leaf;
  Rgb lamp = 0;        // a lamp beside the door (a card reader), 0 for none
  Rgb glow = 0;        // glowing seal lines on a slab, 0 for none
  bool sigil = false;  // the slab bears the destroyer's sign, not the Ω
};
void drawDoor(Canvas& c, const DoorLook& look);

void drawChest(Canvas& c, Rgb wood, Rgb metal);
// A crate of `size` units standing at (x, z), or on another at height y.
void drawCrate(Canvas& c, double x, double z, double size, Rgb wood, double y = 1);

enum class PillarState { Whole, Broken };
void drawPillar(Canvas& c, Rgb stone, PillarState state, Rgb band = 0);
void drawStatue(Canvas& c, const FigureLook& look, Pose pose, Rgb plinth);
void drawAltar(Canvas& c, Rgb stone, Rgb cloth, Rgb offering);
void drawRubble(Canvas& c, Rgb stone, int seed, bool beam);
void drawTablet(Canvas& c, Rgb stone, bool obelisk);
void drawLever(Canvas& c, Rgb base, Rgb handle, bool pulled);

}  // namespace art
