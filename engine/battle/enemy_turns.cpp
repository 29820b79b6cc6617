// The enemies' turns: each slot on its own timer picks an attack and a
// target and strikes; most enemies use the standard attack.
#include "battle/battle.h"
#include "battle/battle_files.h"
#include "battle/battle_rules.h"

namespace morak {

void Battle::enemyTick(int j) {
  // Enemy timers count from 0 while slots count from 1, and the timer is stopped first so it does
  // not fire again during the turn.
  plat::Timer& timer = window_.wTimer2(j - 1);
  timer.setEnabled(false);
  if (!fighting()) return;
  // The snapshot lets live(f) tell, after the turn, whether this same fight still goes on.
  const Fight f = fight();
  EnemyTurn(j);
  // An enemy that fell during its own turn acts no more.
  if (!live(f) || ending_ || !occupied(j)) return;
  const EnemyRecord& e = BattleEnemies[j];
  const int speed = e.curSpeed >= 1 ? e.curSpeed : e.speedA;
  // The next interval comes from the current attack's speed (speedA when it is below 1) and a
  // random draw added to 5.
  timer.setInterval(rules::nextEnemyTurn(speed, engine_.random.draw(3, -1) + 5));
  timer.setEnabled(true);
}

// All four fields switch together, so the cur* values always describe one attack.
void Battle::setCurrent(int j, bool attackB) {
  EnemyRecord& e = BattleEnemies[j];
  e.curPower = attackB ? e.powerB : e.powerA;
  e.curSpeed = attackB ? e.speedB : e.speedA;
  e.curEffect = attackB ? e.effectB : e.effectA;
  e.curAllTargets = attackB ? e.allTargetsB : e.allTargetsA;
}

bool Battle::ownChoice(int j, int chanceOfA) {
  // Returns true for the A attack and loads B when it is not chosen.
  const bool a = engine_.random.draw(100, 1) < chanceOfA;
  setCurrent(j, !a);
  return a;
}

// Returns 0 when nobody has joined; otherwise it redraws until it lands on a joined member.
int Battle::chooseTarget() {
  bool anyone = false;
  for (int n = 1; n <= party(); ++n) anyone = anyone || joined(n);
  if (!anyone) return 0;
  for (;;) {
    const int n = engine_.random.draw(party(), 1);
    if (joined(n)) return n;
  }
}

void Battle::EnemyTurn(int j) {
  if (!occupied(j) || !fighting()) return;
  const EnemyRecord& e = BattleEnemies[j];
  // An enemy with no B power always uses A; otherwise B is used when the draw comes up 2.
  setCurrent(j, e.powerB != 0 && engine_.random.draw(2, 1) == 2);
  const int n = chooseTarget();
  if (n == 0) return;
  // In the side story every enemy uses sideBehaviour, so the named cases below apply to the main
  // game only.
  if (engine_.edition.side()) {
    sideBehaviour(j, n);
    return;
  }
  const std::string& name = e.name;
  if (name == "ガーディアン") {
    heavyBlow(j, n);
  } else if (name == "悪霊") {
    spirit(j, n);
  } else if (name == "スナッチャー") {
    grenadier(j, n);
  } else if (name == "スネーク") {
    snake(j, n);
  } else if (name == "バール") {
    if (const int target = baalTarget()) heavyBlow(j, target);
  } else if (name == "ルーファス") {
    sweep(j);
  } else if (name == "警備兵") {
    burst(j);
  } else if (e.curAllTargets != 0) {
    forEachMember([&](int i) {
      StandardAttack(j, i);
      return true;
    });
  } else {
    StandardAttack(j, n);
  }
}

void Battle::effectFrames(int effect, int first, int last, int member) {
  for (int i = first; i <= last; ++i) DrawEffect(effect, i, member);
}

// Returns false when the pause is cut short or the blow ended this fight, so callers stop their
// sequence.
bool Battle::strike(int j, int i, bool settle) {
  const Fight f = fight();
  if (!BattlePause(i, 500)) return false;
  DrawActor(i, AttackMode[i - 1], 1);
  if (settle) enemyFrame(j, 0);
  StrikeMember(j, i);
  if (!live(f)) return false;
  ShowPartyState();
  return true;
}

// Returns true only when every joined member was visited; a false from act, an ended fight or
// processEvents stops at once.
bool Battle::forEachMember(const std::function<bool(int)>& act) {
  const Fight f = fight();
  for (int i = 1; i <= party(); ++i) {
    if (!joined(i)) continue;
    if (!act(i) || !live(f) || !processEvents()) return false;
  }
  return true;
}

void Battle::StandardAttack(int j, int n) {
  if (!occupied(j) || !fighting()) return;
  const int effect = BattleEnemies[j].curEffect;
  enemyFrame(j, 2);
  engine_.playSound(battle_files::effectSound(effect));
  for (int i = 0; i <= rules::lastAttackFrame(effect); ++i) {
    if (joined(n)) DrawEffect(effect, i, n);
  }
  strike(j, n, true);
}

void Battle::OpeningGrenade() {
  if (!fighting()) return;
  const Fight f = fight();
  AddBattleLine("スナッチャーは手榴弾を投げた");
  for (int i = 1; i <= party(); ++i) {
    if (!joined(i)) continue;
    engine_.playSound(battle_files::effectSound(battle_files::kGrenadeEffect));
    effectFrames(13, 0, 6, i);
    if (!BattlePause(i, 500)) return;
    DrawActor(i, AttackMode[i - 1], 1);
    // A loss of 31..40 that fells nobody by itself: a member left at 0 falls
    // at the next blow.
    ChangeHp(i, engine_.random.draw(10) - 50 + 10);
    ShowPartyState();
    if (!processEvents() || !live(f)) return;
  }
}

}  // namespace morak
