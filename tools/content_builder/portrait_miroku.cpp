// ミロク: an android of the ancient civilisation. A pale face plate in a dark
// helmet, glowing visor eyes and a forehead gem, heavy shoulder plates with
// gold edges and a core in the chest. Its lights turn red in anger.
#include "portraits.h"

namespace art {
namespace {

// Dark blue-grey ink with line widths 2.6 and 1.4.
const Ink kInk{rgb(22, 26, 38), 2.6, 1.4};
const Rgb kShell = rgb(66, 78, 104);
const Rgb kPlate = rgb(232, 236, 244);
const Rgb kGold = rgb(214, 170, 70);
// A narrower face than the hero's, with the crown at y 64 and the cheeks at x 154.
const FaceShape kFace{64, 154, 128, 144, 168, 188, 10};

// Calm and Smile share the cyan glow, and only Angry turns it red. The core, helmet lights, gem
// and visor all take their colour from here, so they change together.
Rgb glowColour(Mood mood) { return mood == Mood::Angry ? rgb(255, 50, 40) : rgb(30, 210, 255); }

// Two cables and three stacked collars in place of the kit's skin neck. Taking only the canvas and
// transform keeps it apart from the kit's drawNeck by overload.
void drawNeck(Canvas& c, const Xf& xf) {
  for (double dir : {-1.0, 1.0}) {
    Path cable({120 + dir * 16, 170});
    cable.quad({120 + dir * 30, 196}, {120 + dir * 40, 220});
    // Each cable is stroked twice, wide in ink and then narrower in grey, which reads as an
    // outlined tube.
    c.stroke(xf(cable.poly()), xf.w(8), kInk.colour, false);
    c.stroke(xf(cable.poly()), xf.w(5), rgb(90, 100, 120), false);
  }
  for (int i = 0; i < 3; ++i) {
    // Rings at y 168, 183 and 198, each 3 wider on both sides than the one above: widths 44, 50
    // and 56.
    const double y = 168 + i * 15;
    c.shape(xf(rect(98 - i * 3, y, 44 + i * 6, 14)),
            linear(xf({100, y}), rgb(120, 130, 150), xf({140, y + 14}), rgb(50, 56, 72)),
            kInk.colour, xf.w(kInk.fine + 0.4));
  }
}

void drawBody(Canvas& c, const Xf& xf, Mood mood) {
  Path right({120, 212});
  right.to({150, 210})
      .cubic({176, 216}, {200, 224}, {214, 240})
      .quad({228, 260}, {232, 300})
      .to({120, 300});
  c.shape(xf(symmetric(right.poly(), 120)),
          linear(xf({80, 210}), rgb(70, 80, 100), xf({180, 300}), rgb(30, 34, 48)), kInk.colour,
          xf.w(kInk.width));
  // Chest plate with the core.
  Path chest({120, 226});
  // Right half of the chest plate, out to x 156, mirrored about x 120.
  chest.to({156, 228}).quad({166, 262}, {150, 300}).to({120, 300});
  const Poly plate = xf(symmetric(chest.poly(), 120));
  c.shape(plate, linear(xf({90, 226}), kPlate, xf({150, 300}), rgb(160, 170, 190)), kInk.colour,
          xf.w(kInk.width));
  c.stroke(xf(Poly{{120, 228}, {120, 250}}), xf.w(kInk.fine), rgb(140, 150, 170), false);
  const Rgb glow = glowColour(mood);
  // A gold ring of radius 15 holds a glow of radius 10, white at a centre shifted up-left.
  c.shape(xf(circle({120, 272}, 15)), solid(kGold), kInk.colour, xf.w(kInk.fine + 0.4));
  c.fill(xf(circle({120, 272}, 10)), radial(xf({117, 269}), 11, rgb(255, 255, 255), glow));
  c.stroke(xf(circle({120, 272}, 10)), xf.w(1.2), shade(glow, 0.5), true);
  // Shoulder plates.
  for (double dir : {-1.0, 1.0}) {
    const Pt centre{120 + dir * 78, 246};
    // Pads sit 78 either side at y 246, tilted by ±0.35 about their own centres so they mirror.
    // The gold rim arc gets the same rotation.
    const Poly pad = rotate(ellipse(centre, 36, 26), centre, dir * 0.35);
    c.shape(
        xf(pad),
        linear(xf({120 + dir * 56, 222}), kPlate, xf({120 + dir * 100, 272}), rgb(150, 160, 182)),
        kInk.colour, xf.w(kInk.width));
    const Poly rim = rotate(arc(centre, 30, 20, 3.6, 5.9), centre, dir * 0.35);
    c.stroke(xf(rim), xf.w(3.5), kGold, false);
  }
}

void drawHelmet(Canvas& c, const Xf& xf, Mood mood) {
  // The crest fin above the helmet.
  c.shape(xf(Poly{{110, 44}, {120, 8}, {130, 44}}),
          linear(xf({112, 10}), rgb(250, 220, 120), xf({130, 44}), kGold), kInk.colour,
          xf.w(kInk.width));
  const Poly shell = xf(ellipse({120, 110}, 58, 68));
  c.shape(shell, linear(xf({70, 40}), shade(kShell, 1.3), xf({170, 170}), shade(kShell, 0.6)),
          kInk.colour, xf.w(kInk.width));
  c.pushClip(shell);
  // The highlight arc is clipped to the shell.
  c.stroke(xf(arc({104, 108}, 44, 58, 3.5, 4.6)), xf.w(5), shade(kShell, 1.6), false);
  c.popClip();
  const Rgb glow = glowColour(mood);
  for (double dir : {-1.0, 1.0}) {
    // The side lights sit on the shell's edge at x 62 and 178.
    const Pt centre{120 + dir * 58, 122};
    c.shape(xf(circle(centre, 17)), solid(kGold), kInk.colour, xf.w(kInk.width));
    c.shape(xf(circle(centre, 11)), solid(rgb(40, 46, 60)), kInk.colour, xf.w(kInk.fine));
    c.fill(xf(circle(centre, 6)), radial(xf(centre), 7, rgb(255, 255, 255), glow));
  }
}

void drawFacePlate(Canvas& c, const Xf& xf, Mood mood) {
  const Poly face = xf(facePoly(kFace));
  c.fill(face, linear(xf({90, 70}), rgb(248, 250, 255), xf({160, 190}), rgb(176, 186, 204)));
  // The face plate's turn-away shadow, clipped to the plate like the kit's skin shading.
  Path turn({kFace.cheekX + 6, 80});
  turn.cubic({kFace.cheekX - 12, 120}, {kFace.cheekX - 14, 170}, {126, 192});
  turn.to({170, 200});
  castShadow(c, face, xf(turn.poly()), rgb(170, 180, 200));
  // Panel seams that run from the eyes down the cheeks.
  for (double dir : {-1.0, 1.0}) {
    // Seams are stroked before the outline, so the outline covers their ends.
    c.stroke(xf(Poly{{120 + dir * 28, 138}, {120 + dir * 30, 160}, {120 + dir * 20, 178}}),
             xf.w(kInk.fine), rgb(130, 140, 160), false);
  }
  c.stroke(face, xf.w(kInk.width), kInk.colour, true);
  // Mouth grille.
  c.shape(xf(rect(108, 168, 24, 7)), solid(rgb(60, 66, 84)), kInk.colour, xf.w(kInk.fine));
  for (double x : {113.0, 118.0, 123.0, 128.0}) {
    c.stroke(xf(Poly{{x, 169}, {x, 174}}), xf.w(1), rgb(150, 160, 180), false);
  }
  // Forehead gem.
  const Rgb glow = glowColour(mood);
  const Poly gem{{120, 74}, {130, 86}, {120, 98}, {110, 86}};
  // The gold setting is the gem scaled by 1.4 and 1.3 about its centre (120, 86), drawn behind the
  // gem itself.
  c.shape(xf(scale(gem, {120, 86}, 1.4, 1.3)), solid(kGold), kInk.colour, xf.w(kInk.fine + 0.4));
  c.fill(xf(gem), linear(xf({112, 76}), rgb(255, 255, 255), xf({128, 98}), shade(glow, 0.7)));
  c.stroke(xf(gem), xf.w(kInk.fine), shade(glow, 0.4), true);
}

void drawVisorEyes(Canvas& c, const Xf& xf, Mood mood) {
  const Rgb glow = glowColour(mood);
  const Poly face = xf(facePoly(kFace));
  for (double dir : {-1.0, 1.0}) {
    const double ex = 120 + dir * 22, ey = 128;
    // A halo tinted toward the glow, clipped to the face plate, sits behind each slit.
    castShadow(c, face, xf(ellipse({ex, ey}, 19, 10)), mix(rgb(240, 244, 250), glow, 0.4));
    Poly slit;
    switch (mood) {
      case Mood::Calm:
        // Calm: a flat trapezoid, 28 wide at the top and 24 at the bottom.
        slit = {{ex - 14, ey - 4}, {ex + 14, ey - 4}, {ex + 12, ey + 4}, {ex - 12, ey + 4}};
        break;
      case Mood::Smile: {
        Path bow({ex - 14, ey + 3});
        // Smile: a band arching upward, like a closed happy eye.
        bow.quad({ex, ey - 10}, {ex + 14, ey + 3});
        bow.to({ex + 12, ey + 6});
        bow.quad({ex, ey - 4}, {ex - 12, ey + 6});
        slit = bow.poly();
        break;
      }
      case Mood::Angry: {
        // For the left eye (dir −1, ex 98), in is +1. The inner end at x 112 sits at ey + 2, and
        // the outer end at x 84 rises to ey − 6.
        const double in = -dir;  // the inner end drops
        slit = {{ex + in * 14, ey + 2},
                {ex - in * 14, ey - 6},
                {ex - in * 13, ey},
                {ex + in * 12, ey + 7}};
        break;
      }
    }
    // The fill runs from a near-white tint at the top to full glow at the bottom.
    c.shape(xf(slit), linear(xf({ex, ey - 5}), mix(glow, 0xFFFFFF, 0.7), xf({ex, ey + 4}), glow),
            rgb(30, 40, 60), xf.w(1.8));
  }
}

}  // namespace

void paintMiroku(Canvas& c, Mood mood) {
  const Xf xf;
  // Back to front: body, neck over the collar line, helmet, face plate over the helmet, then the
  // visor eyes on the plate.
  drawBody(c, xf, mood);
  drawNeck(c, xf);
  drawHelmet(c, xf, mood);
  drawFacePlate(c, xf, mood);
  drawVisorEyes(c, xf, mood);
}

}  // namespace art
