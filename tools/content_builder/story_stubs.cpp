/*
 * Defines a set of story painters with empty bodies: each takes the canvas, and for the two
 * portraits a Mood, and returns without drawing, so any caller gets the canvas back exactly as it
 * passed it in.
 */
#include "story_art.h"
namespace art::story {
// The Mood parameter is left unnamed here, so it has no effect on the result.
void paintEmilio(Canvas&, Mood) {}
void paintGangBoss(Canvas&, Mood) {}
void dyingSoldier(Canvas&) {}
void relicOnPedestal(Canvas&) {}
void monsterLunging(Canvas&) {}
void fallingRocks(Canvas&) {}
void warpGate(Canvas&) {}
void sageMirror(Canvas&) {}
void holoConsole(Canvas&) {}
void cagedPrisoner(Canvas&) {}
void morakEye(Canvas&) {}
void bloodOrb(Canvas&) {}
void sealedDoor(Canvas&) {}
void gunPointed(Canvas&) {}
void gangCar(Canvas&) {}
void moneyCase(Canvas&) {}
void grenade(Canvas&) {}
void keyInPipe(Canvas&) {}
void skeleton(Canvas&) {}
void messiahXX(Canvas&) {}
void homeBase(Canvas&) {}
void armyCamp(Canvas&) {}
void weaponShop(Canvas&) {}
void labControlRoom(Canvas&) {}
void sanctumAltar(Canvas&) {}
void outsideInDaylight(Canvas&) {}
void djBar(Canvas&) {}
void clinic(Canvas&) {}
void fortressGate(Canvas&) {}
void townStreet(Canvas&) {}
void surveyMap(Canvas&) {}
void oldPhotograph(Canvas&) {}
void inscription(Canvas&) {}
void letter(Canvas&) {}
void townMap(Canvas&) {}
void messiahBlueprint(Canvas&) {}
}
