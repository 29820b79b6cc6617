#pragma once
// People, statues, remains and beasts in the field pictures. They are drawn
// flat on a pen's plane, feet at design (0, 0) and up towards negative b, in
// 1/100 units: a grown man is about 170 tall. A figure drawn on an upright
// pen stands in the cell; the same figure on a pen lying on the floor
// (`lyingPen`) lies there, head to the left. The lying plane rises a little
// towards the back, the way a body on the floor still has some height.
#include "field_solids.h"

namespace art {

enum class Pose { Standing, Guard, Raised, Kneeling, Sitting };

struct FigureLook {
  Rgb skin, coat, legs, hair, trim;
  bool hat = false;      // a wide-brimmed hat
  bool glasses = false;  // dark glasses
  bool helmet = false;
  bool robe = false;      // a long robe instead of trousers
  bool headless = false;  // broken statues
  bool armless = false;
  double height = 170;
};

void drawPerson(Pen& pen, const FigureLook& look, Pose pose);

// A statue's look: everything in one stone colour.
FigureLook statueLook(Rgb stone);

constexpr Rgb kBone = rgb(226, 218, 196);
// A skeleton sitting slumped (knees up) or stretched out; `rags` 0 for none.
void drawSkeleton(Pen& pen, bool sitting, Rgb bone, Rgb rags);

// A plane lying on the floor around (x, z), a figure's head towards -x.
Pen lyingPen(Canvas& c, double x, double z);

void drawRat(Pen& pen, double size);
void drawCrocodile(Pen& pen);
void drawCat(Pen& pen, Rgb fur);
void drawSlime(Pen& pen, Rgb colour, double size);

}  // namespace art
