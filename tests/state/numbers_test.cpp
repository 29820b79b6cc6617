/*
 * Checks the game's number rules: checked 16- and 32-bit integers that throw RangeError instead of
 * wrapping, arrays whose indices must stay inside declared bounds, half-to-even rounding, and the
 * random source that replays scripted values before drawing seeded ones.
 */
#include "state/numbers.h"

#include <gtest/gtest.h>

#include "state/game_state.h"
#include "state/random.h"

namespace morak {
namespace {

// A fraction has to be rounded on purpose before it becomes a game integer.
static_assert(!std::is_constructible_v<Int16, double>);
static_assert(!std::is_convertible_v<float, Int32>);
// Plain int still converts implicitly, so integer literals can be assigned directly.
static_assert(std::is_convertible_v<int, Int16>);

TEST(CheckedTest, SixteenBitArithmeticStopsAtTheRange) {
  Int16 hp = 32760;
  // 32760 + 7 = 32767 lands exactly on the top and is accepted; one more is refused.
  hp = hp + 7;
  EXPECT_EQ(hp, 32767);
  EXPECT_THROW(hp = hp + 1, RangeError);
  EXPECT_THROW(hp += 1, RangeError);
  EXPECT_EQ(hp, 32767);  // a failed step leaves the value alone

  Int16 low = -32768;
  EXPECT_THROW(low -= 1, RangeError);
  // Negating -32768 would give 32768, one past the top.
  EXPECT_THROW(low = -low, RangeError);
  Int16 big = 200;
  // 200 * 200 = 40000, above 32767.
  EXPECT_THROW(big *= 200, RangeError);
  EXPECT_THROW(Int16(big * big), RangeError);
}

TEST(CheckedTest, ThirtyTwoBitSumsAreCheckedWithoutWrapping) {
  Int32 money = 2147483647;
  const Int32 price = 2147483647;
  // Both operands at the top: the sum must be seen as too large, not wrap
  // to a small negative number that happens to fit.
  EXPECT_THROW(money = money + price, RangeError);
  EXPECT_THROW(money += 1, RangeError);
  // 2147483647 - 2147483647 = 0, so the failed additions above left money at its top value.
  money = money - price;
  EXPECT_EQ(money, 0);
  // Written as -2147483647 - 1 because the literal 2147483648 does not fit in int.
  money = -2147483647 - 1;
  EXPECT_THROW(money -= 1, RangeError);
}

TEST(BoundedArrayTest, IndicesOutsideTheDeclaredBoundsThrow) {
  GameState s;
  // 1000 is the highest Flags index accepted.
  s.Flags[1000] = 5;
  EXPECT_EQ(s.Flags[1000], 5);
  EXPECT_THROW(s.Flags[1001], RangeError);
  EXPECT_THROW(s.Flags[-1], RangeError);
  EXPECT_THROW(s.OwnedWeapons[0], RangeError);  // 1-based
  // OwnedWeapons accepts 1..50 and MapCells up to 2000.
  EXPECT_NO_THROW(s.OwnedWeapons[50]);
  EXPECT_THROW(s.OwnedWeapons[51], RangeError);
  EXPECT_NO_THROW(s.MapCells[2000]);
  EXPECT_THROW(s.MapCells[2001], RangeError);
}

TEST(RoundingTest, HalvesGoToEven) {
  // Ties go to the even neighbour (2.5 to 2, 513.5 to 514); anything else goes to the nearest
  // integer (11.51 to 12, -3.7 to -4).
  const std::pair<double, std::int64_t> cases[] = {
      {0.5, 0},     {1.5, 2},     {2.5, 2},    {-0.5, 0},   {-1.5, -2}, {-2.5, -2}, {512.5, 512},
      {513.5, 514}, {0.49999, 0}, {11.51, 12}, {11.22, 11}, {-3.7, -4}, {7.0, 7},
  };
  for (const auto& [v, expected] : cases) {
    EXPECT_EQ(roundHalfEven(v), expected) << v;
  }
  EXPECT_EQ(roundToInt16(32767.4), 32767);
  // 32767.5 is a tie whose even neighbour is 32768, one past the Int16 top.
  EXPECT_THROW(roundToInt16(32767.5), RangeError);
  EXPECT_THROW(roundHalfEven(std::numeric_limits<double>::quiet_NaN()), RangeError);
  EXPECT_THROW(roundHalfEven(1e300), RangeError);
}

TEST(RandomTest, ScriptedValuesComeFirstAndDrawsFollowIntRndTimesN) {
  Random r;
  // Scripted values are consumed in order: draw(100, 1) on 0.0 gives int(0.0 * 100) + 1 = 1, and
  // on 0.999 gives int(99.9) + 1 = 100.
  r.script({0.0, 0.999, 0.5});
  EXPECT_EQ(r.draw(100, 1), 1);
  EXPECT_EQ(r.draw(100, 1), 100);
  EXPECT_EQ(r.rnd(), 0.5);
  EXPECT_TRUE(r.scriptedEmpty());
  for (int result : {1, 69, 70, 100}) {
    r.scriptDraw(100, 1, result);
    EXPECT_EQ(r.draw(100, 1), result);
  }
  // A result of 0 cannot come from draw(100, 1), whose range is 1..100; likewise 1.0 lies outside
  // 0 <= rnd < 1.
  EXPECT_THROW(r.scriptDraw(100, 1, 0), std::invalid_argument);
  EXPECT_THROW(r.script({1.0}), std::invalid_argument);
}

TEST(RandomTest, SeededDrawsStayInRangeAndRepeat) {
  Random a;
  Random b;
  a.seed(42);
  b.seed(42);
  for (int i = 0; i < 1000; ++i) {
    const double v = a.rnd();
    ASSERT_GE(v, 0.0);
    ASSERT_LT(v, 1.0);
    ASSERT_EQ(v, b.rnd());
    const int d = a.draw(6, 1);
    ASSERT_GE(d, 1);
    ASSERT_LE(d, 6);
    // b draws too, so both sources consume the same values and stay in step.
    b.draw(6, 1);
  }
}

}  // namespace
}  // namespace morak
