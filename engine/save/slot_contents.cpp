/*
 * Copies the saved part of the game state into a SlotContents and back. captureSlot takes every
 * saved field, both ammo counters included. applySlot writes only the edition's ammo counters and
 * zeroes Visited for each saved cell, so a loaded slot starts with an empty automap.
 */
#include "save/slot_contents.h"

namespace morak {

SlotContents captureSlot(const GameState& s) {
  SlotContents c;
  c.Party = s.Party;
  c.Money = s.Money;
  c.Area = s.Area;
  c.AreaStep = s.AreaStep;
  c.Equipped = s.Equipped;
  c.Ammo = s.Ammo;
  c.OwnedWeapons = s.OwnedWeapons;
  c.ItemCounts = s.ItemCounts;
  for (int i = 0; i <= 999; ++i) c.Flags[i] = s.Flags[i];
  c.HeroPos = s.HeroPos;
  c.HeroFacing = s.HeroFacing;
  c.MapLoaded = s.MapLoaded;
  c.FieldEntered = s.FieldEntered;
  c.SpecialArea = s.SpecialArea;
  for (int k = 0; k < kMapCellsUsed; ++k) {
    c.MapCells[k] = s.MapCells[k];
    c.CellEvents[k] = s.CellEvents[k];
  }
  return c;
}

void applySlot(const SlotContents& c, GameState& s, const Edition& edition) {
  s.Party = c.Party;
  s.Money = c.Money;
  s.Area = c.Area;
  s.AreaStep = c.AreaStep;
  s.Equipped = c.Equipped;
  // With one counter, Ammo[1] in the state is left alone even when the slot holds a value there.
  for (int i = 0; i < edition.ammoCounters; ++i) s.Ammo[i] = c.Ammo[i];
  s.OwnedWeapons = c.OwnedWeapons;
  s.ItemCounts = c.ItemCounts;
  for (int i = 0; i <= 999; ++i) s.Flags[i] = c.Flags[i];
  s.HeroPos = c.HeroPos;
  s.HeroFacing = c.HeroFacing;
  s.MapLoaded = c.MapLoaded;
  s.FieldEntered = c.FieldEntered;
  s.SpecialArea = c.SpecialArea;
  for (int k = 0; k < kMapCellsUsed; ++k) {
    s.MapCells[k] = c.MapCells[k];
    s.CellEvents[k] = c.CellEvents[k];
    // Only cells 0..kMapCellsUsed-1 are cleared.
    s.Visited[k] = 0;
  }
}

}  // namespace morak
