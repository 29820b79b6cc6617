// Blows and what they decide: damage on either side, the fallen leaving the
// field, and the end of the fight inside the blow that decides it.
#include <algorithm>

#include "battle/battle.h"
#include "battle/battle_files.h"
#include "battle/battle_rules.h"

namespace morak {

// Actors 1..3 are members and 4..12 enemy slots 1..9; a member's hp is held to 0..hpMax, an
// enemy's only kept from going below 0, and the result is true when the actor is down. Example:
// member hp 30 of 50 with delta +40 gives 50; enemy hp 5 with delta -12 gives 0 and true.
bool Battle::ChangeHp(int actor, int delta) {
  if (actor <= 3) {
    PartyMember& m = engine_.state.Party[actor - 1];
    const int hp = std::max(0, std::min<int>(m.hp + delta, m.hpMax));
    m.hp = hp;
    return hp < 1;
  }
  EnemyRecord& e = BattleEnemies[actor - 3];
  e.hp = std::max(0, e.hp + delta);
  return e.hp < 1;
}

// Unlike ChangeHp nothing is returned: running out of mp decides nothing here.
void Battle::ChangeMp(int member, int delta) {
  PartyMember& m = engine_.state.Party[member - 1];
  m.mp = std::max(0, std::min<int>(m.mp + delta, m.mpMax));
}

// The hero's power is the attack of the weapon his attack mode selects from Equipped; the other
// members go through the grade and level rules, which are handed the random source.
int Battle::memberBlowPower(int n) {
  const GameState& s = engine_.state;
  if (n == 1) return engine_.tables.WeaponTable[s.Equipped[AttackMode[0]]].attack;
  return rules::memberBlowPower(engine_.edition.side(), n, MemberGrade(n), AttackMode[n - 1],
                                s.Party[n - 1].level, engine_.random);
}

// One random draw per call; only the hero brings a weapon accuracy, the others pass 0.
double Battle::memberMultiplier(int n, int kind) {
  const GameState& s = engine_.state;
  const int r = engine_.random.draw(100, 1);
  const int accuracy =
      n == 1 ? static_cast<int>(engine_.tables.WeaponTable[s.Equipped[AttackMode[0]]].accuracy) : 0;
  return rules::blowMultiplier(engine_.edition.side(), n, AttackMode[n - 1], kind, r, accuracy,
                               s.Equipped[0]);
}

// The timer is stopped and the fallen pose drawn before the name is checked, so a second call for
// the same slot adds no sound or line; clearing the name is what makes occupied() false for this
// slot.
void Battle::slotDown(int t) {
  window_.wTimer2(t - 1).setEnabled(false);
  DrawActor(t + 3, 3, 0);
  EnemyRecord& e = BattleEnemies[t];
  if (e.name.empty()) return;
  engine_.playSound(battle_files::kDie);
  AddBattleLine(e.name + "を倒した");
  e.name.clear();
}

void Battle::StrikeEnemy(int n, int t) {
  // A target that fell while this blow was on its way takes nothing more.
  if (!fighting() || !occupied(t)) return;
  EnemyRecord& e = BattleEnemies[t];
  const int p = memberBlowPower(n);
  const double m = memberMultiplier(n, e.kind);
  const int damage =
      rules::memberBlowDamage(p, engine_.state.Party[n - 1].power, e.defense, m, engine_.random);
  if (!ChangeHp(t + 3, -damage)) {
    if (damage != 0) {
      AddBattleLine(e.name + "に" + std::to_string(damage) + "のダメージを与えた");
    } else {
      AddBattleLine(engine_.state.Party[n - 1].name + "の攻撃は外れた");
    }
    return;
  }
  // Any slot still occupied ends the check; only when all nine are empty does Victory run, inside
  // this blow.
  slotDown(t);
  for (int j = 1; j <= 9; ++j) {
    if (occupied(j)) return;
  }
  Victory();
}

// Each occupied slot gets six effect frames and a 300 ms pause on its own channel (t + 3);
// occupied() is checked again after the pause because a slot can fall during it. A roll above 90
// misses, otherwise damage is (power + level) times the second draw, e.g. power 10, level 4, times
// 2 gives 28.
void Battle::ThrowGrenade(int n) {
  const Fight f = fight();
  const PartyMember& thrower = engine_.state.Party[n - 1];
  engine_.playSound(battle_files::effectSound(battle_files::kGrenadeEffect));
  for (int t = 1; t <= 9; ++t) {
    if (!occupied(t)) continue;
    for (int frame = 0; frame <= 5; ++frame) DrawEffect(13, frame, t + 3);
    if (!BattlePause(t + 3, 300)) return;
    DrawActor(t + 3, 0, 0);
    if (!occupied(t)) continue;
    EnemyRecord& e = BattleEnemies[t];
    const int r = engine_.random.draw(100, 1);
    const int times = engine_.random.draw(3, 1);
    const int damage = r > 90 ? 0 : (thrower.power + thrower.level) * times;
    if (!ChangeHp(t + 3, -damage)) {
      AddBattleLine(damage == 0 ? e.name + "は かわした"
                                : e.name + "に" + std::to_string(damage) + "のダメージを与えた");
      continue;
    }
    slotDown(t);
  }
  for (int j = 1; j <= 9; ++j) {
    if (occupied(j)) return;
  }
  // A fight closed during one of the pauses must not be won a second time.
  if (live(f)) Victory();
}

// A member's joined goes from 1 to 2, which joined() no longer counts; testing joined == 1 keeps a
// second lethal blow from repeating the sound, the line and the hiding of the member's frames.
void Battle::StrikeMember(int a, int n) {
  // A blow from an enemy that fell meanwhile never lands.
  if (!fighting() || !occupied(a)) return;
  GameState& s = engine_.state;
  PartyMember& m = s.Party[n - 1];
  const int r = engine_.random.draw(100, 1);
  const int damage = rules::enemyBlowDamage(BattleEnemies[a].curPower, m.regist, r, engine_.random);
  if (!ChangeHp(n, -damage)) {
    if (damage != 0) {
      AddBattleLine(m.name + "は" + std::to_string(damage) + "のダメージを受けた");
    } else {
      AddBattleLine(BattleEnemies[a].name + "の攻撃は外れた");
    }
    return;
  }
  MemberState[n - 1] = 0;
  window_.wTimer(n - 1).setEnabled(false);
  DrawActor(n, 3, 0);
  if (m.joined == 1) {
    m.joined = 2;
    engine_.playSound(battle_files::kDie);
    AddBattleLine(m.name + "は倒れた");
    window_.frmState(n - 1).hide();
    window_.menu6(n + 3).hide();
    if (n == 1) window_.frmGun(0).hide();
    if (n == 2 && engine_.edition.side()) window_.frmGun(1).hide();
    // The fallen cannot use the item frame; a waiting member takes over.
    if (ActiveMember == n) {
      window_.frmMenu0().hide();
      ActiveMember = 0;
    }
  }
  for (int k = 1; k <= party(); ++k) {
    if (joined(k)) return;
  }
  Defeat();
}

// Every channel of the three timer groups (13, 3 and 9) is stopped so no tick starts a turn while
// the outcome plays.
void Battle::stopAllTimers() {
  for (int c = 0; c < 13; ++c) window_.timer1(c).setEnabled(false);
  for (int k = 0; k < 3; ++k) window_.wTimer(k).setEnabled(false);
  for (int k = 0; k < 9; ++k) window_.wTimer2(k).setEnabled(false);
}

void Battle::closeWindow() {
  window_.close();
  engine_.state.BattleWait = false;
}

// ending_ makes a second call return at once, and after each pause the rest only runs while the
// token is live. Members left at joined 2 get back 1 hp only after the window is closed.
void Battle::Victory() {
  if (ending_) return;
  ending_ = true;
  // Every pause below belongs to this fight: should anything close it and
  // open another meanwhile, the rest of this victory is not the new fight's.
  const Fight f = fight();
  GameState& s = engine_.state;
  stopAllTimers();
  window_.frmMenu0().hide();
  for (int n = 1; n <= party(); ++n) {
    if (joined(n)) DrawActor(n, AttackMode[n - 1], 1);
  }
  AddBattleLine("戦闘に勝利した");
  AddBattleLine("獲得経験値");
  AddBattleLine(std::to_string(BattleExp));
  if (!pauseIn(f, 0, 1000)) return;
  for (int n = 1; n <= party(); ++n) {
    if (!joined(n)) continue;
    GainExperience(n, BattleExp);
    if (!live(f)) return;
  }
  AddBattleLine("戦利品");
  bool any = false;
  // Drops 1..50 are listed one per second; in the main game drops 20 and 21 grant weapons instead
  // of items.
  for (int m = 1; m <= 50; ++m) {
    const int count = BattleDrops[m];
    if (count <= 0) continue;
    any = true;
    if (!engine_.edition.side() && m == 20) {
      AddBattleLine("Ithaca M37 × 1");
      s.OwnedWeapons[13] = 1;
    } else if (!engine_.edition.side() && m == 21) {
      AddBattleLine("Jungle King × 1");
      s.OwnedWeapons[4] = 1;
    } else {
      AddBattleLine(engine_.tables.ItemTable[m].name + " × " + std::to_string(count));
      s.ItemCounts[m] += count;
    }
    if (!pauseIn(f, 0, 1000)) return;
  }
  if (!any) AddBattleLine("Nothing");
  if (!pauseIn(f, 0, 2000)) return;
  closeWindow();
  for (int n = 1; n <= party(); ++n) {
    PartyMember& m = s.Party[n - 1];
    if (m.joined == 2) {
      m.hp = 1;
      m.joined = 1;
    }
  }
  engine_.panel().Setdata();
  engine_.windows().showFieldWindow();
}

// Only the token being set stops the game-over steps; a pause cut short for another reason still
// leads to them.
void Battle::Defeat() {
  if (ending_) return;
  ending_ = true;
  const Fight f = fight();
  AddBattleLine("全滅した・・・");
  stopAllTimers();
  window_.frmMenu0().hide();
  pauseIn(f, 0, 2000);
  if (*f) return;
  closeWindow();
  engine_.scripts().closeScript();
  engine_.frames().hide(MenuFrame::Movement);
  engine_.panel().hidePanel();
  engine_.view().clearScreen();
  engine_.windows().showGameOver();
}

// Experience is capped at 32767, the level comes from the total, and the closing pause runs on the
// member's own channel, so the caller checks live() afterwards.
void Battle::GainExperience(int n, int amount) {
  const bool side = engine_.edition.side();
  PartyMember& m = engine_.state.Party[n - 1];
  // Experience stops at the top of its 16 bits instead of overflowing.
  if (m.joined == 1) m.exp = std::min(32767, m.exp + amount);
  const int level = rules::targetLevel(m.exp, rules::levelDivisor(side, n));
  if (m.level >= level) return;
  AddBattleLine(m.name + "はレベルが上がった");
  m.level = level;
  const rules::LevelGain g = rules::levelGain(side, n);
  m.power += g.power;
  m.stamina += g.stamina;
  m.regist += g.regist;
  m.speed += g.speed;
  m.hpMax += g.hpMax;
  m.mpMax += g.mpMax;
  ShowPartyState();
  BattlePause(n, 1000);
}

}  // namespace morak
