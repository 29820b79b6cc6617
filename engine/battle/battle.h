#pragma once
// The battle: set-up from a formation code, the party's and the enemies'
// turns, blows and the outcome, drawing and the message log. One object for
// the whole run (the shell makes it with the first fight); every fight resets
// its window and its state.
//
// Lifetime rule. Attack sequences pause (BattlePause) while the timers of
// other members and enemies fire nested inside them, and the blow that ends
// the fight runs with other sequences still paused below it on the stack.
// So:
//  - this object outlives every handler on the stack: it is never destroyed
//    while the game runs, and its window is reset, never re-created;
//  - each fight is a generation of the window's wait scope. A sequence takes
//    the fight's token (fight()) when it starts and, after every pause and
//    every step that may end the fight, leaves at once unless live(token);
//  - ending a fight (victory or defeat) marks it ending (no input, no ticks),
//    stops every timer, then closes the window, which ends the scope: every
//    pause still on the stack returns Cancelled and its sequence unwinds
//    without touching the field, the slots or the party again;
//  - a fight started right after gets a new generation, timers re-armed by
//    itself, and is not disturbed by the old sequences unwinding.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "battle/battle_window.h"
#include "core/engine.h"
#include "core/services.h"
#include "state/tables.h"

namespace morak {

class Battle : public BattleStarter {
 public:
  // A fight's token: true once that fight is over.
  using Fight = std::shared_ptr<const bool>;

  explicit Battle(Engine& engine);
  ~Battle() override;

  // Hides the field window, raises BattleWait, resets and shows the battle
  // window and sets the fight up from the formation code.
  void StartBattle(const std::string& code) override;

  BattleWindow& window() { return window_; }
  Fight fight() { return window_.window().scope().token(); }
  bool live(const Fight& f) const { return !*f && engine_.state.BattleWait; }
  // Between the first tick and the deciding blow: input and turns count.
  bool fighting() const { return engine_.state.BattleWait && !ending_; }

  // --- the fight's state ---
  BoundedArray<EnemyRecord, 1, 10> BattleEnemies;
  int ActiveMember = 0;
  std::array<int, 3> MemberState{}, AttackMode{}, MemberTarget{};
  Int16 BattleExp;
  BoundedArray<Int16, 0, 100> BattleDrops;
  std::array<int, 12> ActorPose{}, ActorFrame{};
  std::array<std::string, 3> BattleLog;
  int CurrentItem = 0;

  bool occupied(int slot) const {
    return slot >= 1 && slot <= 9 && !BattleEnemies[slot].name.empty();
  }
  bool joined(int member) const;

  // --- set-up (battle_setup.cpp) ---
  void ShowAmmo();
  void ShowPartyState();
  int MemberGrade(int member) const;

  // --- drawing and pauses (battle_drawing.cpp) ---
  void DrawActor(int actor, int pose, int frame);
  void DrawSprite(int actor, int pose, int frame);
  void DrawEffect(int effect, int frame, int actor);
  // False when the fight ended during the pause (leave at once).
  bool BattlePause(int channel, int ms);
  // The same for a sequence that holds its fight's token.
  bool pauseIn(const Fight& f, int channel, int ms);
  void AddBattleLine(const std::string& text);
  // Sees every line the log is given (tools that watch a fight).
  std::function<void(const std::string&)> onLogLine;
  // Handles pending events between the blows of a row; false when the
  // fight ended meanwhile.
  bool processEvents();

  // --- blows and the outcome (battle_outcome.cpp) ---
  bool ChangeHp(int actor, int delta);
  void ChangeMp(int member, int delta);
  void StrikeEnemy(int member, int slot);
  void StrikeMember(int slot, int member);
  void GainExperience(int member, int amount);
  // The grenade of the side story, thrown by `member` at every enemy.
  void ThrowGrenade(int member);

  // --- the party (party_turns.cpp, party_attacks.cpp, party_specials.cpp) ---
  void memberTick(int member);
  void clickField(int button, int x, int y);
  void hoverField(int x, int y);
  // The enemy slot under a point of the field, or 0.
  int slotAt(int x, int y) const;
  void MemberAttack(int member, int mode);
  void SpecialSingle(int member, int slot);
  void SpecialRow(int member, int first, int last);
  void SpecialPair(int member, int first, int last);
  void PassCommand(int member);

  // --- the item frame (battle_items.cpp) ---
  void itemClick(int index);
  void ShowBattleItem();
  void UseBattleItem(int target, int item);

  // --- the enemies (enemy_turns.cpp, enemy_named.cpp, enemy_side.cpp) ---
  void enemyTick(int slot);
  void EnemyTurn(int slot);
  void StandardAttack(int slot, int member);
  void OpeningGrenade();

 private:
  void setUp(const std::string& code);
  // Why a formation cannot be fought, or empty when it can.
  std::string refusal(const std::string& code) const;
  void loadBackground();
  void loadMemberSheets(int member);
  void armMember(int member);
  void armEnemy(int slot);

  // Sheets and places of the actors.
  struct Place {
    const plat::Surface* sheet = nullptr;
    int x = 0, y = 0, w = 0, h = 0;
  };
  Place placeOf(int actor, int pose) const;
  void compose();
  plat::Rect effectRect(int actor) const;

  void offerItem();
  void becomeActive(int member);
  bool anotherWaiting(int member) const;
  bool refuseReach(int member, int button, int slot);
  // Energy, cartridges or a reload by hand before a special attack; false
  // when the command is dropped (or the fight ended meanwhile).
  bool payForSpecial(int member);
  bool reloadAnimation(int pauseMs);
  bool autoReload(int pauseMs);
  bool dickReload();
  void reloadMagazine();
  void spendCartridges(int counter, int count);
  void muzzleFlashes();
  bool normalAttack(int member, int slot);
  bool pairShot(int member, int slot);
  int memberBlowPower(int member);
  double memberMultiplier(int member, int kind);
  void slotDown(int slot);
  void stepItem(int direction);
  void useItem(int user, int target);

  void Victory();
  void Defeat();
  void stopAllTimers();
  void closeWindow();

  int chooseTarget();
  void setCurrent(int slot, bool attackB);
  // An enemy's own A/B choice: A when Int(Rnd * 100) + 1 < chanceOfA.
  bool ownChoice(int slot, int chanceOfA);
  void enemyFrame(int slot, int frame);
  // The pause, the member redrawn (and with `settle` the enemy back to its
  // standing frame) and the blow; false once the fight is over.
  bool strike(int slot, int member, bool settle = false);
  bool forEachMember(const std::function<bool(int)>& act);
  void effectFrames(int effect, int first, int last, int member);
  bool heavyBlow(int slot, int member);
  bool spirit(int slot, int member);
  bool grenadier(int slot, int member);
  bool snake(int slot, int member);
  bool sweep(int slot);
  bool burst(int slot);
  int baalTarget();
  bool effectAndStrike(int slot, int member);
  bool sideBehaviour(int slot, int member);

  int party() const { return engine_.edition.partySize; }
  int gunClip() const { return engine_.edition.side() ? 3 : 6; }

  Engine& engine_;
  BattleWindow window_;
  bool ending_ = false;
  // A command is being paid for (a refill or a reload is under way).
  bool paying_ = false;
  // The scene on screen differs from the remembered poses (an effect frame
  // is showing): the next DrawActor repaints even when nothing changed.
  bool stale_ = true;
};

}  // namespace morak
