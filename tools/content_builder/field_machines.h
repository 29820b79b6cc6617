#pragma once
// The machines of the field pictures: terminals and control panels,
// capsules and specimen tanks, robots and turrets, server racks, generators,
// pipes, warp gates, teleporters and walls of monitors.
#include "field_relics.h"

namespace art {

void drawTerminal(Canvas& c, Rgb body, Rgb screen, bool broken);
void drawControlPanel(Canvas& c, Rgb body, Rgb lamps);
// A glass capsule; the one inside (if any) is shown through the tint.
void drawCapsule(Canvas& c, Rgb frame, Rgb tint, const FigureLook* occupant, bool open);
void drawTank(Canvas& c, Rgb frame, Rgb liquid, bool specimen, bool broken);
void drawRobot(Canvas& c, Rgb body, Rgb eye, bool slumped);
void drawTurret(Canvas& c, Rgb body, Rgb eye);
void drawRack(Canvas& c, Rgb body, Rgb lights);
void drawGenerator(Canvas& c, Rgb body, Rgb glow);
void drawPipes(Canvas& c, Rgb metal, bool steam);
void drawWarpGate(Canvas& c, Rgb ring, Rgb energy, bool active);
void drawTeleporter(Canvas& c, Rgb pad, Rgb beam);
void drawScreenWall(Canvas& c, Rgb frame, Rgb screen);

}  // namespace art
