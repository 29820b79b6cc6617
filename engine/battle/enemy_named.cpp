// The main game's enemies that fight in their own way, known by name.
#include "battle/battle.h"
#include "battle/battle_files.h"

namespace morak {

// Enemy slot j is drawn as actor j + 3, after the three members.
void Battle::enemyFrame(int j, int frame) { DrawActor(j + 3, 0, frame); }

bool Battle::heavyBlow(int j, int n) {
  // Returns false at once if the enemy is gone or the fight is not on. Otherwise the result is
  // strike's, so a caller can stop there.
  if (!occupied(j) || !fighting()) return false;
  const int effect = BattleEnemies[j].curEffect;
  enemyFrame(j, 2);
  enemyFrame(j, 3);
  engine_.playSound(battle_files::effectSound(effect));
  effectFrames(effect, 0, 3, n);
  return strike(j, n, true);
}

bool Battle::spirit(int j, int n) {
  if (!occupied(j) || !fighting()) return false;
  // When ownChoice holds, one member is hit. Otherwise every member is hit with effect frames 0 to
  // 4, and the enemy returns to frame 0 only if forEachMember reported true.
  const bool a = ownChoice(j, 70);
  const int effect = BattleEnemies[j].curEffect;
  if (a) {
    enemyFrame(j, 2);
    engine_.playSound(battle_files::effectSound(effect));
    DrawEffect(effect, 0, n);
    return strike(j, n, true);
  }
  enemyFrame(j, 3);
  const bool on = forEachMember([&](int i) {
    engine_.playSound(battle_files::effectSound(effect));
    effectFrames(effect, 0, 4, i);
    return strike(j, i);
  });
  if (on) enemyFrame(j, 0);
  return on;
}

bool Battle::grenadier(int j, int n) {
  if (!occupied(j) || !fighting()) return false;
  if (ownChoice(j, 50)) return heavyBlow(j, n);
  const int effect = BattleEnemies[j].curEffect;
  enemyFrame(j, 4);
  enemyFrame(j, 5);
  engine_.playSound(battle_files::kLauncher);
  enemyFrame(j, 6);
  // A pause that comes back false ends the attack before the second sound or any strike.
  if (!BattlePause(j + 3, 1000)) return false;
  engine_.playSound(battle_files::kClack);
  enemyFrame(j, 7);
  const bool on = forEachMember([&](int i) {
    engine_.playSound(battle_files::effectSound(effect));
    DrawEffect(effect, 0, i);
    return strike(j, i);
  });
  if (on) enemyFrame(j, 0);
  return on;
}

bool Battle::snake(int j, int n) {
  if (!occupied(j) || !fighting()) return false;
  if (ownChoice(j, 20)) return heavyBlow(j, n);
  // Uses effectB rather than curEffect, and replays frames 2 and 3 before each member's hit.
  const int effect = BattleEnemies[j].effectB;
  return forEachMember([&](int i) {
    enemyFrame(j, 2);
    enemyFrame(j, 3);
    engine_.playSound(battle_files::effectSound(effect));
    effectFrames(effect, 0, 3, i);
    return strike(j, i, true);
  });
}

bool Battle::sweep(int j) {
  if (!occupied(j) || !fighting()) return false;
  const int effect = BattleEnemies[j].curEffect;
  enemyFrame(j, 2);
  enemyFrame(j, 3);
  const bool on = forEachMember([&](int i) {
    engine_.playSound(battle_files::effectSound(effect));
    effectFrames(effect, 0, 3, i);
    return strike(j, i);
  });
  if (on) enemyFrame(j, 0);
  return on;
}

bool Battle::burst(int j) {
  if (!occupied(j) || !fighting()) return false;
  const int effect = BattleEnemies[j].curEffect;
  engine_.playSound(battle_files::kGuardBurst);
  // Frames 2 and 0 alternate three times before the shots land.
  for (int i = 0; i < 3; ++i) {
    enemyFrame(j, 2);
    enemyFrame(j, 0);
  }
  const bool on = forEachMember([&](int i) {
    engine_.playSound(battle_files::kShot);
    effectFrames(effect, 0, 3, i);
    return strike(j, i);
  });
  if (on) enemyFrame(j, 0);
  return on;
}

int Battle::baalTarget() {
  // Member 2 only when neither of the others is in the party; otherwise the
  // hero or ミロク at even chance, and nobody when the one drawn is absent.
  const GameState& s = engine_.state;
  const bool others = s.Party[0].joined == 1 || s.Party[2].joined == 1;
  // A draw of 1 picks the hero.
  const int target = !others ? 2 : engine_.random.draw(2, 1) == 1 ? 1 : 3;
  return joined(target) ? target : 0;
}

}  // namespace morak
