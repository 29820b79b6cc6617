#pragma once
// Parts shared by every portrait: one way of drawing faces, eyes, mouths and
// hair, so all characters share one style. Parts are designed on the 240 x 300
// portrait frame (head centred on x = 120) and placed through a transform, so
// a frame can hold a smaller figure or two.
#include "canvas.h"
#include "shapes.h"

namespace art {

// The three faces each portrait sheet holds, frame 0 to 2.
enum class Mood { Calm, Smile, Angry };

// Places design coordinates on the canvas: x' = ox + s (x - 120), y' = oy + s y.
struct Xf {
  double ox = 120, oy = 0, s = 1;
  Pt operator()(Pt p) const { return {ox + s * (p.x - 120), oy + s * p.y}; }
  Poly operator()(const Poly& p) const;
  double w(double width) const { return width * s; }
};

// Line colour and width of the outlines.
struct Ink {
  Rgb colour = rgb(40, 24, 20);
  double width = 2.6;
  double fine = 1.5;
};

struct Skin {
  Rgb base, shadow, light, blush;
};

// The outline of a face from crown to chin, symmetric about x = 120.
struct FaceShape {
  double crownY, cheekX, cheekY, jawX, jawY, chinY, chinHalf;
};

struct EyeLook {
  double y, spacing;         // centre height, distance of each eye from x = 120
  double halfWidth, height;  // of the opening
  double irisR;
  Rgb iris;
  bool lashes = false;
  double browGap = 16;  // from eye centre up to the brow
  double browThickness = 4;
  Rgb brow = rgb(60, 40, 30);
};

struct MouthLook {
  double y, width;
  bool smirk = false;  // a lopsided grin instead of an open smile
};

Poly facePoly(const FaceShape& f);

void drawNeck(Canvas& c, const Xf& xf, const Skin& skin, const Ink& ink, double halfWidth,
              double top, double bottom);
void drawEars(Canvas& c, const Xf& xf, const Skin& skin, const Ink& ink, const FaceShape& f);
// The face with its shading; the features come separately.
void drawFace(Canvas& c, const Xf& xf, const Skin& skin, const Ink& ink, const FaceShape& f);
void drawEyes(Canvas& c, const Xf& xf, const Ink& ink, const EyeLook& e, Mood mood);
void drawBrows(Canvas& c, const Xf& xf, const EyeLook& e, Mood mood);
void drawNose(Canvas& c, const Xf& xf, const Skin& skin, double y, double size);
void drawMouth(Canvas& c, const Xf& xf, const Skin& skin, const Ink& ink, const MouthLook& m,
               Mood mood);
void drawBlush(Canvas& c, const Xf& xf, const Skin& skin, const FaceShape& f, const EyeLook& e);

// A mass of hair: filled light to dark, outlined, with a sheen and strands.
struct HairLook {
  Rgb base, dark, sheen;
};
void drawHair(Canvas& c, const Xf& xf, const Ink& ink, const HairLook& h, const Poly& mass,
              const std::vector<Poly>& strands = {}, bool sheen = true);

// A cast shadow inside `inside`: the shape `shadow` painted in `colour`.
void castShadow(Canvas& c, const Poly& inside, const Poly& shadow, Rgb colour);

// A flame standing on `base`, `size` high, drawn in layers.
void drawFlame(Canvas& c, const Xf& xf, Pt base, double size, double lean);

}  // namespace art
