// The scene, effects, pauses and the log.
#include <gtest/gtest.h>

#include "battle_harness.h"

namespace morak::test {
namespace {

struct Drawn : ::testing::Test {
  BattleHarness h;
  Battle& b = h.battle;
  const plat::Surface& screen() { return h.w().picture1().picture(); }
};

TEST_F(Drawn, EnemiesStandOnTheirAnchorsOverTheParty) {
  h.enemy(3, "大ガラス", 50, 20, 1, 120, 90);
  h.start({{1, 3}});
  // Slot 1 at (208, 82): the fixture block is inset by 4 pixels.
  EXPECT_EQ(screen().pixel(208 + 4, 82 + 4), enemyColour(3));
  EXPECT_EQ(screen().pixel(208 + 120 - 5, 82 + 90 - 5), enemyColour(3));
  EXPECT_EQ(screen().pixel(208 + 2, 82 + 2), kBackground);
  // The hero at (296, 0), his fixture block inset by 60.
  EXPECT_EQ(screen().pixel(296 + 60, 60), kMemberColour + 1);
}

TEST_F(Drawn, EffectsAreDrawnOverTheStruckActorOnly) {
  h.enemy(3, "大ガラス", 50, 20, 1, 120, 90);
  h.start({{1, 3}});
  b.DrawEffect(2, 0, 4);
  // The enemy's effect at (218, 77); its fixture block is inset by 30.
  EXPECT_EQ(screen().pixel(218 + 30, 77 + 30), effectColour(2));
  EXPECT_EQ(screen().pixel(218 + 69, 77 + 69), effectColour(2));
  EXPECT_NE(screen().pixel(218 + 71, 77 + 71), effectColour(2));
  // A member's at its place + (50, 75): the hero's at (346, 75).
  b.DrawEffect(1, 0, 1);
  EXPECT_EQ(screen().pixel(346 + 30, 75 + 30), effectColour(1));
  // The next pose change takes the effect away again.
  b.DrawActor(1, 0, 1);
  EXPECT_NE(screen().pixel(346 + 30, 75 + 30), effectColour(1));
}

TEST_F(Drawn, AFrameBeyondTheEffectSheetDrawsNothing) {
  h.enemy(3, "大ガラス", 50, 20, 1, 120, 90);
  h.start({{1, 3}});
  b.DrawEffect(2, 0, 4);  // effect 2 is one frame wide
  b.DrawEffect(2, 1, 4);
  EXPECT_NE(screen().pixel(218 + 50, 77 + 50), effectColour(2));
  // The struck enemy still shows its hit frame.
  EXPECT_EQ(b.ActorFrame[3], 1);
}

TEST_F(Drawn, MembersBeingHitAreDrawnFromTheirStandingFrame) {
  h.enemy(1, "敵");
  h.start({{9, 1}});
  b.DrawActor(1, 2, 0);
  // Knocked back ten pixels and flushed red: the block's left edge moved.
  const std::uint32_t hit = screen().pixel(296 + 75, 100);
  EXPECT_NE(hit, kMemberColour + 1);
  EXPECT_EQ((hit >> 16) & 0xFF, 0x7Fu);
  EXPECT_EQ(screen().pixel(296 + 65, 100), kBackground);
}

TEST_F(Drawn, TheLogKeepsTheLastThreeLines) {
  h.enemy(1, "敵");
  h.start({{9, 1}});
  for (const char* line : {"一", "二", "三", "四"}) b.AddBattleLine(line);
  EXPECT_EQ(h.w().lblMsg().caption(), "二\r\n三\r\n四");
}

TEST_F(Drawn, APauseEndsAtOnceWhenTheFightEnds) {
  h.enemy(1, "敵");
  h.start({{9, 1}});
  const std::uint64_t before = h.backend.nowMs();
  // Something ends the fight 100 ms into a 5-second pause.
  plat::Timer ender(h.w().window());
  ender.onTick = [&] {
    ender.setEnabled(false);
    h.w().close();
  };
  ender.setInterval(100);
  ender.setEnabled(true);
  EXPECT_FALSE(b.BattlePause(0, 5000));
  EXPECT_LT(h.backend.nowMs() - before, 1000u);
}

}  // namespace
}  // namespace morak::test
