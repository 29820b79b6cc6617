#pragma once
// The side story's town in the field pictures: what stands in back alleys,
// bars and sewers, from barrels and dumpsters to cars, neon signs and the
// ladders up to the street.
#include "field_machines.h"

namespace art {

void drawBarrel(Canvas& c, double x, double z, Rgb colour, bool open);
void drawFireBarrel(Canvas& c, Rgb rust);
void drawDumpster(Canvas& c, Rgb paint);
void drawVending(Canvas& c, Rgb body, Rgb glow);
void drawSlotMachine(Canvas& c, Rgb body);
void drawCar(Canvas& c, Rgb paint);
void drawMotorbike(Canvas& c, Rgb paint);
void drawCounter(Canvas& c, Rgb wood);
void drawTable(Canvas& c, Rgb wood);
void drawSafe(Canvas& c, Rgb metal);
void drawTires(Canvas& c);
void drawLampPost(Canvas& c, Rgb metal, Rgb light);
void drawPhoneBooth(Canvas& c, Rgb frame);
void drawBillboard(Canvas& c, Rgb poster);
void drawNeonSign(Canvas& c, Rgb neon);
void drawFence(Canvas& c, Rgb wire);
void drawHydrant(Canvas& c, Rgb paint);
void drawValve(Canvas& c, Rgb pipe, Rgb wheel);
void drawLadder(Canvas& c, Rgb metal);
void drawOutflow(Canvas& c, Rgb concrete, Rgb water);
void drawHangingLantern(Canvas& c, Rgb metal, Rgb light);
void drawPump(Canvas& c, Rgb body);
void drawTarpCrates(Canvas& c, Rgb tarp);
void drawBoxesWithCat(Canvas& c);
void drawSludge(Canvas& c, Rgb sludge);

}  // namespace art
