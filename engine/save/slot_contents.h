#pragma once
// What a save slot holds: the saved part of the game state. A slot is read
// into one of these first and put into the running game only once all of it
// has been read and checked, so a damaged slot never touches the game.
#include "core/edition.h"
#include "state/game_state.h"

namespace morak {

struct SlotContents {
  BoundedArray<PartyMember, 0, 2> Party;
  Int32 Money;
  Int16 Area, AreaStep;
  BoundedArray<Int16, 0, 1> Equipped;
  BoundedArray<Int16, 0, 1> Ammo;  // the second counter only in the side story
  BoundedArray<Int16, 1, 50> OwnedWeapons;
  BoundedArray<Int16, 1, 50> ItemCounts;
  BoundedArray<Int16, 0, 999> Flags;
  Int16 HeroPos, HeroFacing;
  bool MapLoaded = false;
  bool FieldEntered = false;
  Int16 SpecialArea;
  MapArray MapCells;  // cells 0..1999; 2000 is not saved
  EventArray CellEvents;
  bool operator==(const SlotContents&) const = default;
};

SlotContents captureSlot(const GameState& s);

// Puts a slot into the game. Visited is cleared, so the automap starts
// empty; what the slot does not hold (Flags(1000), cell 2000, the copy of the
// map kept while in map 5, an edition's unused ammo counter) keeps its value.
void applySlot(const SlotContents& c, GameState& s, const Edition& edition);

}  // namespace morak
