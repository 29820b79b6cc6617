#include "shell/new_game.h"

namespace morak {
namespace {

// Every field but the name, which the caller sets or keeps.
void setStats(PartyMember& m, int level, int exp, int hp, int mp, int power, int stamina,
              int regist, int speed, int joined) {
  m.level = level;
  m.exp = exp;
  m.hp = hp;
  m.mp = mp;
  m.hpMax = hp;
  m.mpMax = mp;
  m.power = power;
  m.stamina = stamina;
  m.regist = regist;
  m.speed = speed;
  m.joined = joined;
}

void setMainParty(GameState& s) {
  setStats(s.Party[1], 10, 1300, 180, 300, 30, 15, 22, 25, 0);
  s.Party[1].name = "ゼロ";
  setStats(s.Party[2], 21, 3866, 450, 200, 65, 50, 45, 40, 0);
  s.Party[2].name = "ミロク";
}

// The side story's second gunner starts at the first grade of his arts
// (level 10) with the experience that level stands for (k = 11: 11 * 10^2).
// The third record is never used and is left blank.
void setSideParty(GameState& s) {
  setStats(s.Party[1], 10, 1100, 160, 0, 24, 18, 14, 28, 0);
  s.Party[1].name = "DJブラザーズ";
  s.Party[2] = PartyMember{};
}

}  // namespace

void NewGameState(GameState& s, const Edition& e) {
  setStats(s.Party[0], 10, 1000, 100, 0, 20, 15, 15, 10, 1);
  if (e.side()) {
    setSideParty(s);
  } else {
    setMainParty(s);
  }

  s.Money = 0;
  // Flag 1000 outlives new games and saves alike.
  for (int i = 0; i <= 999; ++i) s.Flags[i] = 0;
  s.OwnedWeapons.fill(0);
  s.ItemCounts.fill(0);
  s.Equipped[0] = 1;
  s.Equipped[1] = 6;
  s.OwnedWeapons[1] = 1;
  s.OwnedWeapons[6] = 1;

  s.HeroFacing = 0;
  s.Area = 1;
  s.AreaStep = 1;
  s.Ammo[0] = 18;
  // The main game has a single counter; its unused second one starts at 0
  // rather than keeping anything from before.
  s.Ammo[1] = e.side() ? 12 : 0;
  s.HeroPos = kHomeBase;
}

}  // namespace morak
