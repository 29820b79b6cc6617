// The special attacks: the hero's guns (single shots, the scattering gun
// down a row, the launcher on a pair), ゼロ's fire, ミロク's energy and the
// side story's gunner, each on one enemy or on a run of slots.
#include <algorithm>

#include "battle/battle.h"
#include "battle/battle_files.h"

namespace morak {

// The counter never goes below 0, e.g. 1 cartridge left and 2 spent leaves 0.
void Battle::spendCartridges(int counter, int count) {
  GameState& s = engine_.state;
  s.Ammo[counter] = std::max(0, s.Ammo[counter] - count);
  ShowAmmo();
}

// For the hero, kind 1 spends its cartridge before the blow and kind 2 after it; any other kind
// only refreshes the ammo display.
void Battle::SpecialSingle(int n, int t) {
  if (!fighting() || !joined(n)) return;
  const Fight f = fight();
  GameState& s = engine_.state;
  const int a = t + 3;
  const bool side = engine_.edition.side();
  if (n == 1) {
    const int kind = engine_.tables.WeaponTable[s.Equipped[1]].kind;
    if (kind == 1) {
      DrawActor(1, 1, 2);
      DrawActor(1, 1, 3);
      engine_.playSound(battle_files::gunSound(s.Equipped[1]));
      DrawEffect(2, 0, a);
      spendCartridges(0, 1);
      DrawActor(1, 1, 4);
      DrawActor(1, 1, 5);
      DrawActor(1, 1, 1);
      if (!BattlePause(a, 500)) return;
      DrawActor(a, 0, 0);
      StrikeEnemy(1, t);
      // The reload runs only when the same fight still goes on after the strike.
      if (live(f)) autoReload(200);
    } else if (kind == 2) {
      DrawActor(1, 1, 2);
      engine_.playSound(battle_files::gunSound(s.Equipped[1]));
      DrawEffect(2, 0, a);
      if (!BattlePause(a, 500)) return;
      DrawActor(a, 0, 0);
      StrikeEnemy(1, t);
      if (!live(f)) return;
      DrawActor(1, 1, 1);
      spendCartridges(0, 1);
      autoReload(300);
    } else {
      ShowAmmo();
    }
    return;
  }
  PartyMember& m = s.Party[n - 1];
  if (n == 2 && !side) {
    for (int frame : {2, 3}) {
      DrawActor(2, 1, frame);
      if (!BattlePause(2, 300)) return;
    }
    DrawActor(2, 1, 4);
    engine_.playSound(battle_files::kGreatFlame);
    for (int frame = 0; frame <= 2; ++frame) DrawEffect(4, frame, a);
  } else {
    DrawActor(n, 1, 2);
    engine_.playSound(side ? battle_files::kFlame : battle_files::kBeam);
    DrawEffect(2, 0, a);
    // In the side story the members spend the second counter here; in the main game they pay mp at
    // the end instead.
    if (side) spendCartridges(1, 1);
  }
  if (!BattlePause(a, 500)) return;
  DrawActor(a, 0, 0);
  DrawActor(n, AttackMode[n - 1], 1);
  StrikeEnemy(n, t);
  if (!live(f)) return;
  DrawActor(n, 1, n == 2 && !side ? 5 : 3);
  if (!BattlePause(n, 500)) return;
  DrawActor(n, 1, 1);
  if (side) return;
  // Member 2 pays its full level in mp, the others a third, e.g. level 7 costs 7 or 2.
  ChangeMp(n, n == 2 ? -m.level : -(m.level / 3));
  ShowPartyState();
}

// Three flashes of the firing pose under one sound.
void Battle::muzzleFlashes() {
  engine_.playSound(battle_files::gunSound(engine_.state.Equipped[1]));
  for (int i = 0; i < 3; ++i) {
    DrawActor(1, 1, 2);
    DrawActor(1, 1, 1);
  }
}

void Battle::SpecialRow(int n, int first, int last) {
  if (!fighting() || !joined(n)) return;
  const Fight f = fight();
  muzzleFlashes();
  // Each occupied slot from first to last is shot and struck; a stop or an ended fight ends the
  // row.
  for (int slot = first; slot <= last; ++slot) {
    if (!occupied(slot)) continue;
    engine_.playSound(battle_files::kShot);
    DrawEffect(2, 0, slot + 3);
    if (!BattlePause(slot + 3, 500)) return;
    DrawActor(slot + 3, 0, 0);
    // One or two cartridges per enemy; the row is fired at in full even
    // when they run out on the way.
    spendCartridges(0, engine_.random.draw(2, 1));
    const GameState& s = engine_.state;
    if (s.Ammo[0] < 1 && s.ItemCounts[gunClip()] >= 1) {
      if (!autoReload(200)) return;
      // After a mid-row reload the flashes are shown again unless this was the last slot.
      if (slot != last) muzzleFlashes();
    }
    StrikeEnemy(1, slot);
    if (!live(f) || !processEvents()) return;
  }
}

// Returns false when the sequence must stop: an interrupted pause, a changed fight or events
// ending.
bool Battle::pairShot(int n, int slot) {
  const Fight f = fight();
  const bool side = engine_.edition.side();
  const int a = slot + 3;
  if (n == 1) {
    engine_.playSound(battle_files::kShot);
    DrawEffect(2, 0, a);
  } else if (n == 2 && !side) {
    engine_.playSound(battle_files::kGreatFlame);
    for (int frame = 0; frame <= 2; ++frame) DrawEffect(4, frame, a);
  } else {
    DrawActor(n, 1, 2);
    engine_.playSound(side ? battle_files::kGreatFlame : battle_files::kBlast);
    DrawEffect(side ? 2 : 5, 0, a);
    if (side) spendCartridges(1, 1);
  }
  if (!BattlePause(a, 500)) return false;
  DrawActor(a, 0, 0);
  StrikeEnemy(n, slot);
  if (!live(f) || !processEvents()) return false;
  // The hero and the main game's member 2 have no per-shot pose; the others return to frame 1
  // after each shot.
  if (n == 1 || (n == 2 && !side)) return true;
  DrawActor(n, 1, 3);
  if (!BattlePause(n, 500)) return false;
  DrawActor(n, 1, 1);
  return true;
}

void Battle::SpecialPair(int n, int first, int last) {
  if (!fighting() || !joined(n)) return;
  const Fight f = fight();
  const bool side = engine_.edition.side();
  GameState& s = engine_.state;
  if (n == 1) {
    // The launcher is fired from the hip, in the standing pose.
    engine_.playSound(battle_files::kLauncher);
    DrawActor(1, 0, 2);
    DrawActor(1, 0, 1);
    // The launcher takes one cartridge for the whole pair.
    spendCartridges(0, 1);
  } else if (n == 2 && !side) {
    for (int frame : {2, 3}) {
      DrawActor(2, 1, frame);
      if (!BattlePause(2, 300)) return;
    }
    DrawActor(2, 1, 4);
  }
  for (int slot = first; slot <= last; ++slot) {
    if (occupied(slot) && !pairShot(n, slot)) return;
  }
  if (n == 1) {
    engine_.playSound(battle_files::kClack);
    DrawActor(1, 0, 3);
    DrawActor(1, 0, 1);
    // The hero may have fallen during the pair, so the reload waits on both checks.
    if (live(f) && joined(1)) {
      if (!autoReload(200)) return;
      ShowAmmo();
    }
    return;
  }
  if (n == 2 && !side) {
    DrawActor(2, 1, 5);
    if (!BattlePause(2, 500)) return;
    DrawActor(2, 1, 1);
  }
  if (side) return;
  PartyMember& m = s.Party[n - 1];
  // Member 2 pays its full level in mp for the pair, the others half, e.g. level 7 costs 7 or 3.
  ChangeMp(n, n == 2 ? -m.level : -(m.level / 2));
  ShowPartyState();
}

}  // namespace morak
