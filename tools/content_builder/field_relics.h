#pragma once
// The furnishings of ruins and temples in the field pictures: braziers and
// candelabra, urns, wells and fountains, coffins, crystals and orbs, webs,
// an old camp, thrones, idols, magic circles and curtains of light.
#include "field_props.h"

namespace art {

void drawBrazier(Canvas& c, Rgb metal, const FlameColours& flame);
void drawCandelabra(Canvas& c, Rgb metal, const FlameColours& flame);
void drawUrns(Canvas& c, Rgb clay, int count, int seed);
void drawWell(Canvas& c, Rgb stone, Rgb wood);
void drawFountain(Canvas& c, Rgb stone, Rgb water);
void drawSarcophagus(Canvas& c, Rgb stone, Rgb trim);
void drawCrystal(Canvas& c, Rgb colour, Rgb rock);
void drawOrb(Canvas& c, Rgb orb, Rgb pedestal);
void drawWeb(Canvas& c);
void drawCamp(Canvas& c);
void drawThrone(Canvas& c, Rgb frame, Rgb cushion);
void drawIdol(Canvas& c, Rgb stone, Rgb eyes);
void drawMagicCircle(Canvas& c, Rgb colour);
// Two posts with beams of light between them (`beams` rows), or a curtain
// of light when beams is 0.
void drawLightBarrier(Canvas& c, Rgb post, Rgb light, int beams);
// A giant's skull half sunk in the floor.
void drawGiantSkull(Canvas& c, Rgb bone);

}  // namespace art
