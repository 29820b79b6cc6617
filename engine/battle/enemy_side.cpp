// The side story's enemies that fight in their own way, known by name.
#include "battle/battle.h"
#include "battle/battle_files.h"
#include "battle/battle_rules.h"

namespace morak {

// The effect runs from frame 0 to its own last attack frame, so effect 10 plays frames 0 to 4.
bool Battle::effectAndStrike(int j, int n) {
  const int effect = BattleEnemies[j].curEffect;
  engine_.playSound(battle_files::effectSound(effect));
  effectFrames(effect, 0, rules::lastAttackFrame(effect), n);
  return strike(j, n);
}

// Names are checked in order and the first match wins. Any other enemy falls through to
// StandardAttack, and that path always returns true.
bool Battle::sideBehaviour(int j, int n) {
  if (!occupied(j) || !fighting()) return false;
  const std::string& name = BattleEnemies[j].name;
  const int a = j + 3;
  if (name == "ディック") {
    engine_.playSound(battle_files::kLauncher);
    enemyFrame(j, 2);
    // Either pause coming back false stops the attack before any strike.
    if (!BattlePause(a, 200)) return false;
    enemyFrame(j, 3);
    if (!BattlePause(a, 800)) return false;
    engine_.playSound(battle_files::kClack);
    enemyFrame(j, 4);
    enemyFrame(j, 0);
    return effectAndStrike(j, n);
  }
  if (name == "ジミー") return heavyBlow(j, n);
  if (name == "ビースト") {
    if (ownChoice(j, 50)) {
      enemyFrame(j, 2);
      enemyFrame(j, 3);
      const bool on = effectAndStrike(j, n);
      if (on) enemyFrame(j, 0);
      return on;
    }
    for (int frame = 2; frame <= 5; ++frame) {
      enemyFrame(j, frame);
      if (!BattlePause(a, 150)) return false;
    }
    const bool on = forEachMember([&](int i) { return effectAndStrike(j, i); });
    if (on) enemyFrame(j, 0);
    return on;
  }
  if (name == "メシアXX・本体") {
    if (ownChoice(j, 50)) {
      engine_.playSound(battle_files::kHeavyGun);
      enemyFrame(j, 2);
      enemyFrame(j, 3);
    } else {
      engine_.playSound(battle_files::kRocket);
      enemyFrame(j, 4);
    }
    if (!BattlePause(a, 300)) return false;
    enemyFrame(j, 0);
    return effectAndStrike(j, n);
  }
  if (name == "メシアXX・右腕") {
    enemyFrame(j, 2);
    engine_.playSound(battle_files::kDrill);
    DrawEffect(BattleEnemies[j].curEffect, 0, n);
    const bool on = strike(j, n);
    if (on) enemyFrame(j, 0);
    return on;
  }
  if (name == "メシアXX・左腕") {
    enemyFrame(j, 2);
    const bool on = forEachMember([&](int i) { return effectAndStrike(j, i); });
    if (on) enemyFrame(j, 0);
    return on;
  }
  // A non-zero curAllTargets gives every member a standard attack.
  if (BattleEnemies[j].curAllTargets != 0) {
    return forEachMember([&](int i) {
      StandardAttack(j, i);
      return true;
    });
  }
  StandardAttack(j, n);
  return true;
}

}  // namespace morak
