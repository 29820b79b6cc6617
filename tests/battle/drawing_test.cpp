// The scene, effects, pauses and the log.
#include <gtest/gtest.h>

#include "battle/masked_frame.h"
#include "battle_harness.h"
#include "platform/sheet.h"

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

namespace morak::test {
namespace {

// The compiled frames draw exactly what the two raster passes draw, also for
// art that breaks the white-ground rule and for frames partly off the sheet
// or off the target.
TEST(MaskedFrames, MatchTheRasterPassesPixelForPixel) {
  plat::Surface sheet(60, 40, 0xFFFFFF);
  std::uint32_t v = 12345;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 60; ++x) {
      v = v * 1103515245u + 12345u;
      const int pick = static_cast<int>((v >> 16) % 4);
      // Masks of black, white and grey; images white, coloured or both.
      if (y >= 20) sheet.setPixel(x, y, pick == 0 ? 0 : pick == 1 ? 0x808080 : 0xFFFFFF);
      if (y < 20 && pick != 3) sheet.setPixel(x, y, (v >> 8) & 0xFFFFFF);
    }
  }
  struct Case {
    plat::Rect from;
    int x, y;
  } cases[] = {{{0, 0, 30, 20}, 5, 5},
               {{30, 0, 30, 20}, -10, 3},
               {{45, 0, 30, 20}, 20, 25},
               {{0, 0, 30, 20}, 40, -7}};
  for (const Case& c : cases) {
    plat::Surface ground(50, 40, 0x336699), expect(50, 40, 0x336699);
    for (int y = 0; y < 40; ++y) {
      ground.setPixel(y, y, 0xABCDEF);
      expect.setPixel(y, y, 0xABCDEF);
    }
    plat::drawMasked(expect, c.x, c.y, sheet, c.from, 20);
    MaskedFrame(sheet, c.from, 20).draw(ground, c.x, c.y);
    EXPECT_TRUE(ground == expect) << c.from.x << " at " << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace morak::test
