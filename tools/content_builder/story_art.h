#pragma once
// The story's pictures, each drawn on a fresh canvas. Scenes and overlays are
// 300 x 300 (the size of the view); a still picture's canvas has the size
// listed with it; portraits are 240 x 300 frames in the three moods.
#include "canvas.h"
#include "portrait_kit.h"

namespace art::story {

// The opening's three pictures, drawn straight into the view under the text.
void ancientCivilisation(Canvas& c);
void surveyTeamDescending(Canvas& c);
void sleepingMorak(Canvas& c);

// The endings: the main game's last picture over the field view, and the
// side story's wall with the statues hung on it.
void expeditionFlag(Canvas& c);
void djRoomWall(Canvas& c);
void statuesOnWall(Canvas& c);

// Portraits of the main game's other characters.
void paintCommander(Canvas& c, Mood mood);
void paintShopkeeper(Canvas& c, Mood mood);
void paintRivalOfficer(Canvas& c, Mood mood);
void paintHologram(Canvas& c, Mood mood);
void paintMerylSpirit(Canvas& c, Mood mood);
void paintCultist(Canvas& c, Mood mood);
// And of the side story's.
void paintEmilio(Canvas& c, Mood mood);
void paintGangBoss(Canvas& c, Mood mood);

// Close-ups laid over the ruin's view.
void dyingSoldier(Canvas& c);
void relicOnPedestal(Canvas& c);
void monsterLunging(Canvas& c);
void fallingRocks(Canvas& c);
void warpGate(Canvas& c);
void sageMirror(Canvas& c);
void holoConsole(Canvas& c);
void cagedPrisoner(Canvas& c);
void morakEye(Canvas& c);
void bloodOrb(Canvas& c);
void sealedDoor(Canvas& c);
// And over the side story's town.
void gunPointed(Canvas& c);
void gangCar(Canvas& c);
void moneyCase(Canvas& c);
void grenade(Canvas& c);
void keyInPipe(Canvas& c);
void skeleton(Canvas& c);
void clinicStatues(Canvas& c);
void messiahXX(Canvas& c);

// Pictures that replace the view.
void homeBase(Canvas& c);
void armyCamp(Canvas& c);
void weaponShop(Canvas& c);
void labControlRoom(Canvas& c);
void sanctumAltar(Canvas& c);
void outsideInDaylight(Canvas& c);
void djBar(Canvas& c);
void clinic(Canvas& c);
void fortressGate(Canvas& c);
void townStreet(Canvas& c);

// Still pictures shown over the view.
void surveyMap(Canvas& c);
void oldPhotograph(Canvas& c);
void inscription(Canvas& c);
void letter(Canvas& c);
void townMap(Canvas& c);
void messiahBlueprint(Canvas& c);

}  // namespace art::story
