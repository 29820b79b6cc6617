#pragma once
// The whole game state: the party, progress, inventory, position, the map
// arrays and the hand-shake flags the procedures talk through. One value,
// owned by the engine and passed by reference, so tests can build one freely.
#include <string>

#include "state/numbers.h"

namespace morak {

struct PartyMember {
  std::string name;
  Int16 level, exp, hp, mp, hpMax, mpMax, power, stamina, regist, speed;
  // 0 not in the party, 1 in the party, 2 fell in the current battle.
  Int16 joined;
  bool operator==(const PartyMember&) const = default;
};

struct MapCell {
  Int16 wallN, wallE, wallS, wallW, ceilCode, floorCode;
  bool operator==(const MapCell&) const = default;
};

struct CellEvent {
  // Fields 1..4: show the object when facing north, east, south, west.
  Int16 showN, showE, showS, showW;
  Int16 object;   // field 5: object picture number, 0 none
  Int16 script;   // field 6: event script number, 0 none
  Int16 trigger;  // field 7: 0 on stepping onto the cell, 1 on bumping its front wall
  bool operator==(const CellEvent&) const = default;
};

constexpr int kMapWidth = 50;
constexpr int kMapHeight = 40;
constexpr int kMapCellsUsed = 2000;
constexpr int kHomeBase = 1999;

using MapArray = BoundedArray<MapCell, 0, 2000>;
using EventArray = BoundedArray<CellEvent, 0, 2000>;

// The side of a cell towards a facing (0 north, 1 east, 2 south, 3 west).
inline int wallToward(const MapCell& c, int facing) {
  switch (facing) {
    case 0:
      return c.wallN;
    case 1:
      return c.wallE;
    case 2:
      return c.wallS;
    default:
      return c.wallW;
  }
}

// The cell `steps` cells from `pos` towards `facing` (0 north .. 3 west), or
// -1 where that lies off the map: past the top or bottom row, or round the
// side of a row onto the next one.
inline int cellToward(int pos, int facing, int steps = 1) {
  constexpr int dRow[4] = {-1, 0, 1, 0}, dCol[4] = {0, 1, 0, -1};
  const int row = pos / kMapWidth + steps * dRow[facing & 3];
  const int col = pos % kMapWidth + steps * dCol[facing & 3];
  if (pos < 0 || row < 0 || row >= kMapHeight || col < 0 || col >= kMapWidth) return -1;
  return row * kMapWidth + col;
}

struct GameState;
// Whether anyone is in the party (only `joined` 1 counts).
bool anyoneJoined(const GameState& s);

struct GameState {
  BoundedArray<PartyMember, 0, 2> Party;
  Int32 Money;
  Int16 Area, AreaStep;
  BoundedArray<Int16, 0, 1000> Flags;
  Int16 HeroPos, HeroFacing;
  BoundedArray<Int16, 1, 50> OwnedWeapons;
  BoundedArray<Int16, 1, 50> ItemCounts;
  BoundedArray<Int16, 0, 1> Equipped;
  // One counter in the main game; the side story carries a second one for
  // its gunner.
  BoundedArray<Int16, 0, 1> Ammo;

  MapArray MapCells;
  BoundedArray<Int16, 0, 2000> Visited;
  EventArray CellEvents;
  Int16 ObjPicBase;
  bool MapLoaded = false;
  bool FieldEntered = false;
  MapArray SavedMapCells;
  EventArray SavedCellEvents;
  Int16 SpecialArea;

  // Signals between procedures; never saved.
  bool MsgAck = false;
  bool TimerDone = false;
  bool BattleWait = false;
  Int16 LinesUsed;
};

}  // namespace morak
