// Setting a fight up from its formation code: the log, the background, the
// party's frames and sheets, the enemy slots with their spoils, and the turn
// timers that drive the rest.
#include <cstdint>
#include "battle/battle.h"
#include "battle/battle_files.h"
#include "battle/battle_rules.h"

#include "battle/member_sheets.h"

namespace morak {

void Battle::loadBackground() {
  const GameState& s = engine_.state;
  // The name depends on the edition and on both area fields; on the first fight an empty name
  // leaves the constructor's black "no background" picture.
  const std::string name = battle_files::background(engine_.edition.side(), s.Area, s.SpecialArea);
  // Any other area keeps the picture already there.
  if (!name.empty()) {
    window_.src6 = &window_.sheet(name, BattleWindow::kFieldW, BattleWindow::kFieldH, 0);
  }
  window_.picture1().markStale();
}

// The hero's sheets follow his equipped weapons; the other members' follow their grade. The
// being-hit sheet is always built from whatever src1 ends up holding.
void Battle::loadMemberSheets(int n) {
  const GameState& s = engine_.state;
  const bool side = engine_.edition.side();
  const int k = n - 1;
  auto name = [&](int number, int picture) {
    return battle_files::memberSheet(n, number, picture);
  };
  auto sized = [&](const std::string& file, battle_files::Size size) -> const plat::Surface& {
    return window_.sheet(file, size.w, size.h);
  };
  // An empty hand is drawn as nothing rather than asking for a sheet
  // numbered 0 (or below) that no data folder has.
  auto blank = [&](int w, int h) -> const plat::Surface& {
    return window_.made("blank " + std::to_string(w) + "x" + std::to_string(h),
                        [=] { return plat::Surface(w, h); });
  };
  // References into the window's arrays, so assigning s1 or s2 sets src1[k] or src2[k] directly.
  const plat::Surface*& s1 = window_.src1[k];
  const plat::Surface*& s2 = window_.src2[k];
  std::string standingName;
  if (n == 1) {
    standingName = name(1, s.Equipped[0]);
    constexpr battle_files::Size blade = battle_files::kHeroBlade;
    s1 = s.Equipped[0] >= 1 ? &sized(standingName, blade) : &blank(blade.w, blade.h);
    const WeaponRecord& gun = engine_.tables.WeaponTable[s.Equipped[1]];
    // Weapon numbers above kLastBlade are guns, and gun pictures are numbered from 1 after
    // kLastBlade. Any lower number gets a blank 1200 x 500 sheet.
    s2 = s.Equipped[1] > kLastBlade
             ? &sized(name(2, s.Equipped[1] - kLastBlade), battle_files::heroGun(gun.kind))
             : &blank(1200, 500);
  } else {
    const int g = MemberGrade(n);
    standingName = name(1, g);
    s1 = &sized(standingName, battle_files::memberSheetSize(side, n, 1));
    s2 = &sized(name(2, g), battle_files::memberSheetSize(side, n, 2));
  }
  const Place standing = placeOf(n, 0);
  const plat::Surface& from = *s1;
  // The key holds the standing sheet's address and the frame size, so each distinct sheet and size
  // builds its hit sheet only once. The address is stable because std::map never moves its
  // elements.
  window_.src3[k] =
      &window_.made("hit " + std::to_string(reinterpret_cast<std::uintptr_t>(&from)) + " " +
                        std::to_string(standing.w) + "x" + std::to_string(standing.h),
                    [&] { return beingHitSheet(from, standing.w, standing.h); });
}

// Frame 0 (the hero's gun) is always shown. The second gun frame exists only in the side edition,
// and only while member 2 has joined.
void Battle::ShowAmmo() {
  const GameState& s = engine_.state;
  window_.label("lbl_B", 0).setCaption(std::to_string(s.Ammo[0]));
  window_.label("lbl_BM", 0)
      .setCaption(std::to_string(engine_.tables.WeaponTable[s.Equipped[1]].magazine));
  window_.frmGun(0).show();
  if (!engine_.edition.side()) return;
  if (s.Party[1].joined == 1) {
    window_.label("lbl_B", 1).setCaption(std::to_string(s.Ammo[1]));
    window_.label("lbl_BM", 1).setCaption(std::to_string(engine_.edition.secondGunnerLoad));
    window_.frmGun(1).show();
  } else {
    window_.frmGun(1).hide();
  }
}

void Battle::ShowPartyState() {
  const GameState& s = engine_.state;
  for (int n = 1; n <= 3; ++n) {
    const int k = n - 1;
    // Slots beyond party() or not joined hide their frame, so a member who left leaves no stale
    // numbers behind.
    if (n > party() || s.Party[k].joined != 1) {
      window_.frmState(k).hide();
      continue;
    }
    const PartyMember& m = s.Party[k];
    window_.label("lbl_Name", k).setCaption(m.name);
    window_.label("lbl_H", k).setCaption(std::to_string(m.hp));
    window_.label("lbl_HM", k).setCaption(std::to_string(m.hpMax));
    window_.label("lbl_M", k).setCaption(std::to_string(m.mp));
    window_.label("lbl_MM", k).setCaption(std::to_string(m.mpMax));
    window_.frmState(k).show();
  }
}

void Battle::armMember(int n) {
  const int k = n - 1;
  // Each member starts a fight in pose 0, frame 1, with attack mode and state cleared.
  DrawActor(n, 0, 1);
  AttackMode[k] = 0;
  MemberState[k] = 0;
  plat::Timer& t = window_.wTimer(k);
  t.setInterval(rules::firstMemberCharge(engine_.state.Party[k].speed));
  t.setEnabled(true);
}

void Battle::armEnemy(int slot) {
  DrawActor(slot + 3, 0, 0);
  // A random factor m for this enemy's first turn; firstEnemyTurn keeps the result at 2000 ms or
  // more.
  const int m = engine_.random.draw(3, -1) + 3;
  // Timers are 0-based while slots are 1-based.
  plat::Timer& t = window_.wTimer2(slot - 1);
  t.setInterval(rules::firstEnemyTurn(BattleEnemies[slot].speedA, m));
  t.setEnabled(true);
}

void Battle::setUp(const std::string& code) {
  const bool side = engine_.edition.side();
  // Three empty lines push the previous fight's text out of the log.
  for (int i = 0; i < 3; ++i) AddBattleLine("");
  ActorPose.fill(0);
  ActorFrame.fill(0);
  MemberState.fill(0);
  for (int i = 4; i <= 6; ++i) window_.menu6(i).hide();
  loadBackground();
  for (int n = 1; n <= 3; ++n) {
    if (joined(n)) loadMemberSheets(n);
  }
  ShowPartyState();
  BattleExp = 0;
  for (int m = 1; m <= 50; ++m) BattleDrops[m] = 0;
  ShowAmmo();

  bool grenade = false;
  for (int c = 1; c <= 9; ++c) {
    // The code carries two digits per slot: slot c reads characters 2c-2 and 2c-1, so slot 3 reads
    // characters 4 and 5. "00" empties the slot.
    const int id = std::stoi(code.substr(2 * c - 2, 2));
    EnemyRecord& slot = BattleEnemies[c];
    if (id == 0) {
      slot = EnemyRecord{};
      continue;
    }
    slot = engine_.tables.EnemyTable[id];
    const battle_files::Size size = battle_files::enemySheetSize(slot);
    window_.src4[c - 1] = &window_.sheet(battle_files::enemySheet(id), size.w, size.h);
    BattleExp += slot.exp;
    const int r = engine_.random.draw(100, 1);
    const bool special = !side && (id == 33 || id == 34);
    // Ids 33 and 34 in the main edition add to BattleDrops at r below 70 without checking
    // dropItem. Any other enemy drops at r below 15, and only if it has an item.
    if (special ? r < 70 : (r < 15 && slot.dropItem != 0)) BattleDrops[slot.dropItem] += 1;
    if (!side && id == 33) grenade = true;
  }
  BattleEnemies[10] = EnemyRecord{};

  // Timers are armed only after all nine slots are filled, so the first ticks see the whole
  // formation. The opening grenade comes after every timer is running.
  for (int n = 1; n <= party(); ++n) {
    if (joined(n)) armMember(n);
  }
  for (int j = 1; j <= 9; ++j) {
    if (occupied(j)) armEnemy(j);
  }
  if (grenade) OpeningGrenade();
}

}  // namespace morak
