// A member's command carried out: paying for a special attack (energy,
// cartridges, a reload by hand), the normal attack, and the choice of the
// special attack's form.
#include <algorithm>

#include "battle/battle.h"
#include "battle/battle_files.h"
#include "battle/battle_rules.h"

namespace morak {

namespace {
// Steps of a reload animation: a frame number (shown, then a pause), or one
// of the two sounds.
constexpr int kReloadSound = -1, kClack = -2;
}  // namespace

// Plays the reload of the equipped gun's kind as a list of steps; a kind not listed has none and
// counts as done. Returns false as soon as a pause is cut short.
bool Battle::reloadAnimation(int pauseMs) {
  const GameState& s = engine_.state;
  const int kind = engine_.tables.WeaponTable[s.Equipped[1]].kind;
  std::vector<int> steps;
  if (kind == 1) {
    steps = {6, kReloadSound, 7, 1};
  } else if (kind == 2 || kind == 3) {
    steps = {3, kReloadSound, 4, kReloadSound, 5, 1};
  } else if (kind == 4) {
    steps = {4, 5, kClack, 1};
  }
  for (int step : steps) {
    if (step == kReloadSound) {
      engine_.playSound(battle_files::reloadSound(kind));
    } else if (step == kClack) {
      engine_.playSound(battle_files::kClack);
    } else {
      DrawActor(1, 1, step);
      if (!BattlePause(1, pauseMs)) return false;
    }
  }
  return true;
}

void Battle::reloadMagazine() {
  GameState& s = engine_.state;
  // The magazine is refilled to the gun's full size and one clip is taken.
  s.Ammo[0] = engine_.tables.WeaponTable[s.Equipped[1]].magazine;
  s.ItemCounts[gunClip()] -= 1;
  ShowAmmo();
}

bool Battle::autoReload(int pauseMs) {
  const GameState& s = engine_.state;
  // Nothing to do returns true, so callers stop only on an interrupted animation: the hero not
  // joined, ammo left, or no clip.
  if (!joined(1) || s.Ammo[0] >= 1 || s.ItemCounts[gunClip()] < 1) return true;
  if (!reloadAnimation(pauseMs)) return false;
  reloadMagazine();
  return true;
}

// Ammo is set and the box used only after all three pauses, so an interrupted reload costs
// nothing.
bool Battle::dickReload() {
  GameState& s = engine_.state;
  AttackMode[1] = 1;
  DrawActor(2, 1, 5);
  if (!BattlePause(2, 300)) return false;
  DrawActor(2, 1, 6);
  if (!BattlePause(2, 300)) return false;
  engine_.playSound(battle_files::kClack);
  DrawActor(2, 1, 4);
  DrawActor(2, 1, 1);
  if (!BattlePause(2, 300)) return false;
  s.Ammo[1] = engine_.edition.secondGunnerLoad;
  s.ItemCounts[3] -= 1;
  ShowAmmo();
  return true;
}

// Returns true when the member can pay for the special now. The hero, and in the side story any
// member, pays in cartridges, reloading when empty; the others need mp of at least their level or
// else use an item first.
bool Battle::payForSpecial(int n) {
  GameState& s = engine_.state;
  PartyMember& m = s.Party[n - 1];
  const bool side = engine_.edition.side();
  if (n == 1 || side) {
    const int counter = n == 1 ? 0 : 1;
    if (s.Ammo[counter] != 0) return true;
    if (s.ItemCounts[gunClip()] < 1) {
      engine_.playSound(battle_files::kError);
      AddBattleLine(n == 1 ? m.name + "「ちっくしょー、弾切れだぜ！」"
                           : std::string("ディック「だー！弾切れしやがった」"));
      return false;
    }
    if (n == 2) return dickReload();
    // A hand reload takes the gun up first, so it costs no switching time.
    AttackMode[0] = 1;
    if (!reloadAnimation(300)) return false;
    reloadMagazine();
    return true;
  }
  if (m.mp >= m.level) return true;
  const int item = n == 2 ? 3 : 4;
  if (s.ItemCounts[item] < 1) {
    engine_.playSound(battle_files::kError);
    AddBattleLine(m.name +
                  (n == 2 ? "「疲れて大きな炎を出すのは無理だよ」" : "「エネルギーが切れた」"));
    return false;
  }
  engine_.playSound(n == 2 ? battle_files::kUseItem : battle_files::kClack);
  // The mp is given before the pause, but the item leaves the count only after the pause
  // completes.
  ChangeMp(n, engine_.tables.ItemTable[item].amount);
  ShowPartyState();
  if (!BattlePause(n, 1000)) return false;
  s.ItemCounts[item] -= 1;
  return true;
}

bool Battle::normalAttack(int n, int t) {
  const Fight f = fight();
  const GameState& s = engine_.state;
  // Enemy slots are drawn as actors 3 above their slot number, e.g. slot 1 is actor 4.
  const int a = t + 3;
  DrawActor(n, 0, 2);
  if (!BattlePause(n, 500)) return false;
  DrawActor(n, 0, 3);
  if (n == 1) {
    engine_.playSound(battle_files::bladeSound(s.Equipped[0]));
    for (int frame = 0; frame <= 2; ++frame) DrawEffect(1, frame, a);
  } else if (n == 2 && !engine_.edition.side()) {
    engine_.playSound(battle_files::kFlame);
    for (int frame = 0; frame <= 2; ++frame) DrawEffect(4, frame, a);
  } else {
    engine_.playSound(battle_files::kPunch);
    DrawEffect(2, 0, a);
    if (!BattlePause(n, 300)) return false;
  }
  if (!BattlePause(t, 500)) return false;
  DrawActor(a, 0, 0);
  DrawActor(n, AttackMode[n - 1], 1);
  StrikeEnemy(n, t);
  // Tells the caller whether the same fight still goes on after the blow.
  return live(f);
}

void Battle::MemberAttack(int n, int mode) {
  if (!fighting() || !joined(n)) return;
  const int t = MemberTarget[n - 1];
  if (mode == 0) {
    normalAttack(n, t);
    return;
  }
  if (mode != 1) return;
  const bool side = engine_.edition.side();
  const int rs = rules::rowStart(t);
  // Whether the row has an enemy in its second or third slot, which lets a pair start one slot
  // further in.
  const bool restOfRow = occupied(rs + 1) || occupied(rs + 2);
  if (n == 1) {
    const int kind = engine_.tables.WeaponTable[engine_.state.Equipped[1]].kind;
    if (kind == 3) {
      SpecialRow(1, rs, rs + 2);
    } else if (kind == 4) {
      // With more of the row present the pair starts at rs plus a random draw; otherwise at rs.
      const int first = restOfRow ? rs + engine_.random.draw(2) : rs;
      SpecialPair(1, first, first + 1);
    } else {
      SpecialSingle(1, t);
    }
    return;
  }
  const int g = MemberGrade(n);
  if (n == 2 && !side) {
    if (g == 1) {
      SpecialSingle(2, t);
    } else if (g == 2) {
      int first = rs;
      // When the first two slots are empty the pair covers rs + 2 and rs + 3.
      if (!occupied(rs) && !occupied(rs + 1)) {
        first = rs + 2;
      } else if (restOfRow) {
        first = rs + engine_.random.draw(2);
      }
      SpecialPair(2, first, first + 1);
    } else {
      // The highest grade covers rs to rs + 2 through SpecialPair.
      SpecialPair(2, rs, rs + 2);
    }
    return;
  }
  // ミロク's group energy and the side story's bursts take two of the target's
  // row: the pair starts one further in only when the row goes on there.
  if (g <= 1) {
    SpecialSingle(n, t);
  } else {
    const int first = restOfRow ? rs + engine_.random.draw(2) : rs;
    SpecialPair(n, first, first + 1);
  }
}

}  // namespace morak
