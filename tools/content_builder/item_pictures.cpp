// The item pictures: each item of the table on a dark panel, itemNN.dat in
// table order. The drawing is found by the item's name, so a renamed or new
// item without one stops the build instead of showing the wrong thing.
#include <cmath>
#include <functional>
#include <numbers>

#include "battle_kit.h"
#include "build_io.h"
#include "party_parts.h"
#include "state/numbers.h"
#include "story_kit.h"

namespace build {
namespace {

using namespace art;
using battle::part;

constexpr int kSize = 100;
const battle::Pen kPen{rgb(16, 12, 12), 2.0, 1.2};

void shape(Canvas& c, const Poly& p, Rgb colour) { part(c, p, colour, kPen); }

// Draws a white eight-pointed sparkle with no outline: the four long tips lie `r` from `at` along
// the axes and the four inner corners lie r*0.25 out on both axes. For r = 6 at (72, 36) the tips
// are at (72, 30), (78, 36), (72, 42) and (66, 36).
void glint(Canvas& c, Pt at, double r) {
  c.fill(Poly{{at.x, at.y - r},
              {at.x + r * 0.25, at.y - r * 0.25},
              {at.x + r, at.y},
              {at.x + r * 0.25, at.y + r * 0.25},
              {at.x, at.y + r},
              {at.x - r * 0.25, at.y + r * 0.25},
              {at.x - r, at.y},
              {at.x - r * 0.25, at.y - r * 0.25}},
         solid(0xFFFFFF));
}

// Each piece covers the ones drawn before it, so the pouch body goes first, then the folded flap
// over its top, then the label and the tag.
void rations(Canvas& c) {
  // A field ration pouch, its top folded over, with a stencilled label.
  const Rgb drab = rgb(120, 110, 70);
  shape(c, {{24, 24}, {76, 20}, {80, 80}, {22, 84}}, drab);
  shape(c, {{24, 24}, {76, 20}, {77, 34}, {24, 38}}, shade(drab, 0.85));
  shape(c, rect(34, 46, 34, 22), rgb(230, 220, 180));
  // Each scribble is seeded by its own y (52, 58, 63), so the three label lines differ. The top
  // line is 26 long and the other two are 18.
  for (double y : {52.0, 58.0, 63.0}) {
    story::scribble(c, {38, y}, y == 52 ? 26 : 18, 3, static_cast<int>(y), rgb(60, 50, 30), 1.2);
  }
  shape(c, rect(62, 64, 22, 14), rgb(170, 120, 60));
  c.stroke({{66, 70}, {80, 70}}, 1.5, rgb(90, 60, 30), false);
}

// The handle spans y 18 to 30 and is drawn before the box, whose top at y 28 hides the handle's
// lower ends.
void firstAidKit(Canvas& c) {
  shape(c, {{40, 18}, {60, 18}, {60, 30}, {55, 30}, {55, 23}, {45, 23}, {45, 30}, {40, 30}},
        rgb(120, 120, 126));
  shape(c, rect(18, 28, 64, 52), rgb(236, 236, 230));
  shape(c, rect(18, 28, 64, 10), rgb(210, 210, 204));
  // A plus sign centred on (50, 58): the upright bar is 12 wide and runs from y 44 to 72, and the
  // crossbar is 12 tall and runs from x 36 to 64.
  const Poly cross{{44, 44}, {56, 44}, {56, 52}, {64, 52}, {64, 64}, {56, 64},
                   {56, 72}, {44, 72}, {44, 64}, {36, 64}, {36, 52}, {44, 52}};
  shape(c, cross, rgb(210, 30, 36));
}

void vitamins(Canvas& c) {
  shape(c, rect(30, 30, 32, 52), rgb(200, 110, 30));
  shape(c, rect(28, 20, 36, 14), rgb(240, 240, 236));
  shape(c, rect(34, 44, 24, 24), rgb(250, 246, 224));
  c.fill(circle({46, 56}, 7), solid(rgb(240, 160, 40)));
  c.stroke(Poly{{34, 34}, {34, 78}}, 3, rgb(240, 170, 90), false);
  for (const Pt& p : {Pt{70, 76}, Pt{78, 70}, Pt{76, 82}}) {
    shape(c, ellipse(p, 6, 3.5, p.x * 0.1), rgb(250, 220, 90));
  }
}

void fuelTank(Canvas& c) {
  const Rgb red = rgb(196, 40, 32);
  shape(c, {{26, 30}, {64, 30}, {76, 42}, {76, 84}, {26, 84}}, red);
  // The three handles, the spout and the pressed X.
  shape(c, rect(30, 18, 28, 10), shade(red, 0.8));
  // The dark slot inside the handle bar is filled without an outline, so it reads as an opening.
  c.fill(rect(34, 21, 20, 4), solid(rgb(30, 30, 34)));
  shape(c, {{64, 30}, {70, 20}, {78, 22}, {76, 34}}, rgb(60, 60, 64));
  c.stroke({{32, 40}, {70, 78}}, 4, shade(red, 0.7), false);
  c.stroke({{70, 40}, {32, 78}}, 4, shade(red, 0.7), false);
  c.stroke({{30, 36}, {30, 80}}, 2.5, shade(red, 1.4), false);
}

// The flask outline is the neck corners followed by a 40-point arc of radius 24 around (50, 60),
// giving a round body under a narrow neck.
void ancientElixir(Canvas& c) {
  const Poly flask = concat(Poly{{44, 20}, {56, 20}, {56, 36}},
                            arc({50, 60}, 24, 24, -1.2, std::numbers::pi + 1.2, 40));
  c.fill(flask, solid(rgb(200, 230, 230)));
  // The liquid rectangle is clipped to the flask, so only the part of the flask below y 52 takes
  // the gradient. The outline is stroked after popClip so it lies over the liquid's edge.
  c.pushClip(flask);
  c.fill(rect(20, 52, 60, 40), linear({30, 52}, rgb(120, 255, 170), {70, 88}, rgb(20, 140, 90)));
  c.popClip();
  c.stroke(flask, kPen.line, kPen.ink, true);
  c.stroke(arc({50, 60}, 17, 17, 3.6, 4.4), 3, 0xFFFFFF, false);
  shape(c, rect(41, 14, 18, 8), rgb(214, 170, 70));
  shape(c, ellipse({50, 11}, 6, 4), rgb(150, 90, 50));
  // Glyph seeds 40, 41 and 42 at x 38, 50 and 62 give three different marks across the liquid.
  for (int i = 0; i < 3; ++i)
    story::glyph(c, {38.0 + i * 12, 68}, 8, 40 + i, rgb(220, 255, 230), 1.2);
  glint(c, {72, 36}, 6);
}

// The lid is drawn first and the cartridges next; the can body (from y 32) and its rim (y 30 to
// 37) then cover the cartridges' lower ends, so they seem to stand inside.
void ammoBox(Canvas& c) {
  // An open ammunition can, the cartridges standing in it.
  const Rgb olive = rgb(86, 98, 58);
  shape(c, {{18, 30}, {84, 30}, {80, 20}, {22, 20}}, shade(olive, 0.7));
  for (double x : {28.0, 38.0, 48.0, 58.0, 68.0}) {
    shape(c, rect(x, 18, 7, 16), rgb(222, 180, 80));
    shape(c, {{x, 18}, {x + 3.5, 9}, {x + 7, 18}}, rgb(200, 120, 70));
  }
  shape(c, rect(18, 32, 66, 48), olive);
  shape(c, rect(16, 30, 70, 7), shade(olive, 1.15));
  // The label plate is a darker fill with no outline, and the scribble is drawn over it.
  c.fill(rect(28, 52, 46, 12), solid(shade(olive, 0.8)));
  story::scribble(c, {31, 58}, 40, 6, 11, rgb(230, 200, 60), 2);
}

void goldCoin(Canvas& c) {
  const Rgb gold = rgb(222, 178, 60);
  // A darker copy of the coin, offset by (4, 4) behind the face, gives the coin its edge.
  shape(c, ellipse({54, 56}, 30, 30), shade(gold, 0.8));
  shape(c, ellipse({50, 52}, 30, 30), gold);
  c.stroke(circle({50, 52}, 24), 2, shade(gold, 0.7), true);
  story::glyph(c, {50, 52}, 24, 7, shade(gold, 0.55), 2.4);
  glint(c, {36, 36}, 7);
}

void goldenMask(Canvas& c) {
  const Rgb gold = rgb(226, 182, 66);
  // Four cubics run from the top point (50, 14) back to it, with control points mirrored about x =
  // 50.
  Path face({50, 14});
  face.cubic({74, 14}, {82, 36}, {78, 56}).cubic({74, 76}, {62, 88}, {50, 88});
  face.cubic({38, 88}, {26, 76}, {22, 56}).cubic({18, 36}, {26, 14}, {50, 14});
  shape(c, face.poly(), gold);
  // dir mirrors each eye, its tilt and its brow about the centre line x = 50.
  for (double dir : {-1.0, 1.0}) {
    c.fill(ellipse({50 + dir * 13, 44}, 8, 4, dir * -0.15), solid(rgb(30, 20, 14)));
    c.stroke(Poly{{50 + dir * 4, 34}, {50 + dir * 20, 32}}, 2.5, shade(gold, 0.55), false);
  }
  c.stroke(Poly{{50, 44}, {47, 60}, {53, 60}}, 2, shade(gold, 0.6), false);
  c.fill(ellipse({50, 70}, 7, 2.5), solid(rgb(30, 20, 14)));
  c.stroke(arc({50, 52}, 26, 34, 3.4, 4.2), 3, shade(gold, 1.4), false);
  for (double dir : {-1.0, 1.0}) c.fill(circle({50 + dir * 20, 60}, 3), solid(rgb(40, 160, 150)));
}

void crystalSkull(Canvas& c) {
  const Rgb glass = rgb(190, 220, 240);
  Path skull({50, 14});
  skull.cubic({74, 14}, {84, 34}, {78, 54}).to({70, 62}).to({68, 80}).to({32, 80}).to({30, 62});
  skull.to({22, 54}).cubic({16, 34}, {26, 14}, {50, 14});
  // The skull is filled with a gradient instead of through shape(), so its outline is stroked
  // separately with the pen's ink and width.
  c.fill(skull.poly(), linear({30, 14}, rgb(240, 250, 255), {70, 80}, rgb(120, 170, 210)));
  c.stroke(skull.poly(), kPen.line, kPen.ink, true);
  for (double dir : {-1.0, 1.0}) shape(c, ellipse({50 + dir * 13, 46}, 8, 9), rgb(70, 110, 150));
  shape(c, {{50, 56}, {45, 66}, {55, 66}}, rgb(90, 130, 170));
  // Five tooth lines at x 36, 43, 50, 57 and 64.
  for (double x = 36; x <= 64; x += 7)
    c.stroke(Poly{{x, 70}, {x, 80}}, 1.2, shade(glass, 0.6), false);
  c.stroke(arc({44, 30}, 14, 10, 3.5, 4.6), 3, 0xFFFFFF, false);
  glint(c, {68, 24}, 6);
}

void bloodOrb(Canvas& c) {
  // The gradient's centre (40, 40) is up and left of the orb's centre (50, 52), so the orb is
  // lightest at its upper left.
  c.fill(circle({50, 52}, 32), radial({40, 40}, 44, rgb(255, 120, 110), rgb(90, 0, 10)));
  // The swirl is clipped to the orb, and the outline comes after popClip so it covers the swirl's
  // cut ends.
  c.pushClip(circle({50, 52}, 32));
  Path swirl({30, 60});
  swirl.cubic({36, 30}, {70, 34}, {62, 56}).quad({56, 68}, {44, 62});
  c.stroke(swirl.poly(), 3, rgb(170, 20, 30), false);
  c.popClip();
  c.stroke(circle({50, 52}, 32), kPen.line, kPen.ink, true);
  c.stroke(arc({50, 52}, 24, 24, 3.6, 4.5), 4, rgb(255, 190, 180), false);
  glint(c, {36, 36}, 6);
}

void merylMirror(Canvas& c) {
  const Rgb gold = rgb(222, 180, 70);
  // The two wings are drawn first, so the frame oval drawn after them hides their inner ends.
  for (double dir : {-1.0, 1.0}) {
    shape(c,
          {{50 + dir * 20, 34},
           {50 + dir * 44, 20},
           {50 + dir * 36, 34},
           {50 + dir * 44, 36},
           {50 + dir * 30, 48}},
          gold);
  }
  shape(c, rect(45, 66, 10, 26), gold);
  shape(c, ellipse({50, 40}, 24, 28), gold);
  const Poly glass = ellipse({50, 40}, 18, 22);
  c.fill(glass, linear({36, 22}, rgb(220, 240, 255), {64, 62}, rgb(120, 150, 200)));
  c.stroke(glass, kPen.fine, kPen.ink, true);
  // The reflection and the highlight stroke are clipped to the glass, so neither spills onto the
  // gold frame.
  c.pushClip(glass);
  c.fill(ellipse({50, 46}, 7, 9), solid(rgb(240, 236, 250)));
  c.stroke(Poly{{36, 30}, {48, 18}}, 3, 0xFFFFFF, false);
  c.popClip();
  c.fill(circle({50, 14}, 4), solid(rgb(200, 60, 120)));
  c.stroke(circle({50, 14}, 4), kPen.fine, kPen.ink, true);
}

void gateKey(Canvas& c) {
  // A key of the ancients: a ring with a glowing crystal and a forked bit.
  const Rgb bronze = rgb(180, 150, 90);
  shape(c, rect(46, 40, 8, 44), bronze);
  shape(c, {{54, 66}, {66, 66}, {66, 72}, {60, 72}, {60, 78}, {54, 78}}, bronze);
  shape(c, {{54, 80}, {64, 80}, {64, 86}, {54, 86}}, bronze);
  // The ring is drawn after the shaft and covers its top end. The dark fill then makes the ring's
  // hole, and the gem sits in that hole.
  shape(c, circle({50, 30}, 18), bronze);
  c.fill(circle({50, 30}, 11), solid(rgb(26, 28, 34)));
  const Poly gem{{50, 20}, {58, 30}, {50, 40}, {42, 30}};
  c.fill(gem, linear({46, 22}, 0xFFFFFF, {54, 40}, rgb(40, 200, 255)));
  c.stroke(gem, kPen.fine, kPen.ink, true);
  for (int i = 0; i < 2; ++i)
    story::glyph(c, {50, 52.0 + i * 12}, 8, 60 + i, rgb(120, 230, 255), 1.2);
}

void grenade(Canvas& c) {
  const Rgb olive = rgb(90, 104, 60);
  shape(c, ellipse({48, 58}, 24, 28), olive);
  // The grid lines, every 9 units in each direction, are clipped to the body, so they end at its
  // outline.
  c.pushClip(ellipse({48, 58}, 24, 28));
  for (double y = 36; y < 88; y += 9)
    c.stroke(Poly{{20, y}, {76, y}}, 1.6, shade(olive, 0.6), false);
  for (double x = 30; x < 70; x += 9)
    c.stroke(Poly{{x, 28}, {x, 90}}, 1.6, shade(olive, 0.6), false);
  c.popClip();
  shape(c, rect(40, 22, 16, 10), rgb(120, 120, 110));
  shape(c, {{52, 22}, {70, 26}, {72, 56}, {66, 56}, {64, 30}, {52, 30}}, rgb(150, 150, 140));
  // The ring is stroked twice: a wide ink line and then a narrow light one over it, which leaves a
  // thin ink edge on each side.
  c.stroke(circle({36, 24}, 7), 2.4, kPen.ink, true);
  c.stroke(circle({36, 24}, 7), 1.2, rgb(200, 200, 196), true);
}

void pipeKey(Canvas& c) {
  // A gold key still wet from the drain.
  const Rgb gold = rgb(228, 186, 70);
  shape(c, rect(30, 46, 50, 8), gold);
  shape(c, {{64, 54}, {70, 54}, {70, 64}, {76, 64}, {76, 70}, {64, 70}}, gold);
  shape(c, circle({28, 50}, 16), gold);
  c.fill(circle({28, 50}, 7), solid(rgb(30, 34, 40)));
  c.stroke(circle({28, 50}, 7), kPen.line, kPen.ink, true);
  for (const Pt& p : {Pt{46, 62}, Pt{58, 40}, Pt{20, 72}}) {
    // Each drop joins one point 5 above its centre to a radius-3 arc around the centre, giving a
    // teardrop with its point up.
    const Poly drop = concat(Poly{{p.x, p.y - 5}}, arc({p.x, p.y}, 3, 3, -0.3, 3.44, 10));
    c.fill(drop, solid(rgb(140, 200, 230)));
    c.stroke(drop, kPen.fine, rgb(40, 80, 110), true);
  }
  glint(c, {66, 44}, 5);
}

void skeletonKey(Canvas& c) {
  // An old iron key with a bone tag on a string.
  const Rgb iron = rgb(110, 100, 96);
  shape(c, rect(34, 40, 46, 7), iron);
  shape(c, {{68, 47}, {74, 47}, {74, 58}, {80, 58}, {80, 64}, {68, 64}}, iron);
  shape(c, ellipse({28, 44}, 12, 14), iron);
  c.fill(ellipse({28, 44}, 5, 7), solid(rgb(26, 28, 34)));
  c.stroke(ellipse({28, 44}, 5, 7), kPen.line, kPen.ink, true);
  for (const Pt& p : {Pt{50, 44}, Pt{62, 42}}) c.fill(circle(p, 1.8), solid(rgb(150, 80, 40)));
  c.stroke(Poly{{22, 54}, {20, 66}, {26, 74}}, 1.5, rgb(200, 190, 160), false);
  shape(c, {{20, 74}, {36, 70}, {38, 76}, {34, 80}, {22, 84}, {16, 80}}, rgb(226, 218, 196));
}

// Pairs an item name from the table with the function that draws it.
struct ItemDrawing {
  const char* name;
  void (*draw)(Canvas&);
};

// Searches the table in order and returns the draw function of the first entry whose name matches
// exactly. A name with no entry throws BuildError, so no picture is written for it.
void (*drawingFor(const std::string& name))(Canvas&) {
  static const ItemDrawing kItems[] = {
      {"レーション", rations},  {"救急キット", firstAidKit},   {"ビタミン剤", vitamins},
      {"燃料タンク", fuelTank}, {"古代の秘薬", ancientElixir}, {"弾薬箱", ammoBox},
      {"古代の金貨", goldCoin}, {"黄金の仮面", goldenMask},    {"水晶の髑髏", crystalSkull},
      {"血玉", bloodOrb},       {"メリルの鏡", merylMirror},   {"ゲートキー", gateKey},
      {"手榴弾", grenade},      {"パイプの鍵", pipeKey},       {"白骨の鍵", skeletonKey},
  };
  for (const ItemDrawing& d : kItems) {
    if (name == d.name) return d.draw;
  }
  throw BuildError("no drawing for the item \"" + name + "\"");
}

}  // namespace

// Writes one picture per name, in list order, and returns how many were written. An empty list
// writes nothing and returns 0.
int writeItemPictures(const morak::Edition& edition, const std::vector<std::string>& items,
                      const std::filesystem::path& dat1Dir) {
  // n counts the pictures written so far and also numbers the files.
  int n = 0;
  for (const std::string& name : items) {
    Canvas c(kSize, kSize);
    // The panel is drawn first so the item drawing lies on top of it.
    drawDarkPanel(c);
    // If drawingFor throws here, the build stops at this item. The files written for earlier items
    // stay in place.
    drawingFor(name)(c);
    plat::Surface s(kSize, kSize);
    c.resolveOpaque(s, 0, 0);
    // n is raised before the file is named, so the first item is written as file number 1 and the
    // numbers follow the items' positions in the list. A name that appears twice gets the same
    // drawing under two numbers.
    ++n;
    writePicture(edition, dat1Dir, "item" + morak::zeroPadded(2, n) + ".dat", s);
  }
  return n;
}

}  // namespace build
