/*
 * Checks NewGameState on a state dirtied the way a played game leaves it. playedState sets its
 * fields to values a fresh game never has. NewGameState then runs with one edition, and
 * expectCommonValues checks what both editions reset and what they must keep. Each test then
 * checks the second and third party members and the second ammo count for its edition.
 */
#include "shell/new_game.h"

#include <gtest/gtest.h>

#include <memory>

namespace morak {
namespace {

// Eleven numbers in a fixed order (level, exp, hp, mp, hpMax, mpMax, power, stamina, regist,
// speed, joined), so a single comparison covers a whole member.
std::vector<std::int64_t> stats(const PartyMember& m) {
  return {m.level, m.exp,     m.hp,     m.mp,    m.hpMax, m.mpMax,
          m.power, m.stamina, m.regist, m.speed, m.joined};
}

// A state as a played game leaves it: everything NewGameState must reset
// holds something else, and what it must keep is marked.
std::unique_ptr<GameState> playedState() {
  auto s = std::make_unique<GameState>();
  // All three members get level 99 and joined 2, values a new game never sets, so anything not
  // reset stands out.
  for (int i = 0; i <= 2; ++i) {
    s->Party[i].name = "old";
    s->Party[i].level = 99;
    s->Party[i].joined = 2;
  }
  s->Party[0].name = "ヒーロー";
  s->Money = 123456;
  s->Area = 4;
  s->AreaStep = 7;
  // Filling every flag, index 1000 included, shows both that 0..999 are cleared and that 1000 is
  // kept.
  s->Flags.fill(3);
  s->HeroPos = 555;
  s->HeroFacing = 2;
  s->OwnedWeapons.fill(1);
  s->ItemCounts.fill(9);
  s->Equipped[0] = 3;
  s->Equipped[1] = 9;
  s->Ammo[0] = 2;
  s->Ammo[1] = 5;
  // The map fields are dirtied too, because a new game must leave them untouched.
  s->MapCells[10].wallN = 4;
  s->CellEvents[10].script = 17;
  s->Visited[10] = 1;
  s->ObjPicBase = 30;
  s->MapLoaded = true;
  s->FieldEntered = true;
  s->SpecialArea = 1;
  return s;
}

void expectCommonValues(const GameState& s) {
  EXPECT_EQ(s.Party[0].name, "ヒーロー");  // set by the name entry, not here
  EXPECT_EQ(stats(s.Party[0]),
            (std::vector<std::int64_t>{10, 1000, 100, 0, 100, 0, 20, 15, 15, 10, 1}));
  EXPECT_EQ(s.Money, 0);
  EXPECT_EQ(s.Area, 1);
  EXPECT_EQ(s.AreaStep, 1);
  EXPECT_EQ(s.HeroPos, 1999);
  EXPECT_EQ(s.HeroFacing, 0);
  // ASSERT stops at the first flag that was not cleared and reports its index.
  for (int i = 0; i <= 999; ++i) ASSERT_EQ(s.Flags[i], 0) << i;
  EXPECT_EQ(s.Flags[1000], 3);  // outlives new games
  for (int i = 1; i <= 50; ++i) {
    // Only weapons 1 and 6 are owned, the same two that are equipped below.
    ASSERT_EQ(s.OwnedWeapons[i], (i == 1 || i == 6) ? 1 : 0) << i;
    ASSERT_EQ(s.ItemCounts[i], 0) << i;
  }
  EXPECT_EQ(s.Equipped[0], 1);
  EXPECT_EQ(s.Equipped[1], 6);
  EXPECT_EQ(s.Ammo[0], 18);

  // The map and its flags keep whatever they held.
  EXPECT_EQ(s.MapCells[10].wallN, 4);
  EXPECT_EQ(s.CellEvents[10].script, 17);
  EXPECT_EQ(s.Visited[10], 1);
  EXPECT_EQ(s.ObjPicBase, 30);
  EXPECT_TRUE(s.MapLoaded);
  EXPECT_TRUE(s.FieldEntered);
  EXPECT_EQ(s.SpecialArea, 1);
}

TEST(NewGameStateTest, MainGame) {
  auto s = playedState();
  NewGameState(*s, mainEdition());
  expectCommonValues(*s);
  EXPECT_EQ(s->Party[1].name, "ゼロ");
  EXPECT_EQ(stats(s->Party[1]),
            (std::vector<std::int64_t>{10, 1300, 180, 300, 180, 300, 30, 15, 22, 25, 0}));
  EXPECT_EQ(s->Party[2].name, "ミロク");
  EXPECT_EQ(stats(s->Party[2]),
            (std::vector<std::int64_t>{21, 3866, 450, 200, 450, 200, 65, 50, 45, 40, 0}));
  EXPECT_EQ(s->Ammo[1], 0);
}

TEST(NewGameStateTest, SideStory) {
  auto s = playedState();
  NewGameState(*s, sideEdition());
  expectCommonValues(*s);
  const PartyMember& dj = s->Party[1];
  EXPECT_EQ(dj.name, "DJブラザーズ");
  EXPECT_EQ(dj.joined, 0);
  EXPECT_EQ(dj.hp, dj.hpMax);
  EXPECT_EQ(dj.mp, dj.mpMax);
  EXPECT_GT(dj.hpMax, 0);
  // Party[2] was filled with "old" data, so it must have been reset to a default member.
  EXPECT_EQ(s->Party[2], PartyMember{});  // never filled in the side story
  EXPECT_EQ(s->Ammo[1], 12);
}

}  // namespace
}  // namespace morak
