/*
 * Checks the seeded generator behind the dice, first with fixed draws from known seeds, then at
 * its extreme states and across all 65536 seeds. A draw advances the signed 16-bit state and then
 * scales the new state's magnitude to a roll. RandomState read after a roll is therefore the state
 * that produced it.
 */
#include "dice/dice.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace magic_item {
namespace {

TEST(Dice, SeedOneGivesTheWorkedExample) {
  struct Draw {
    std::int16_t state;
    int d6, d20, d100;
  };
  // From seed 1, 25173 + 13849 = 39022, which is -26514 as a signed state; on a d6, 26514 * 12 /
  // 65536 is about 4.85, cut to 4, plus 1 gives 5.
  const std::vector<Draw> expected = {{-26514, 5, 17, 81}, {-4449, 1, 3, 14}, {20196, 4, 13, 62}};
  Dice six(1), twenty(1), hundred(1), fraction(1);
  for (const Draw& draw : expected) {
    EXPECT_EQ(fraction.NextFraction().numerator, std::abs(draw.state));
    EXPECT_EQ(six.RollDie(6), draw.d6);
    EXPECT_EQ(twenty.RollDie(20), draw.d20);
    EXPECT_EQ(hundred.RollDie(100), draw.d100);
    EXPECT_EQ(six.RandomState(), draw.state);
  }
}

TEST(Dice, SeedZeroFirstLeaves13849) {
  Dice dice(0);
  EXPECT_EQ(dice.RollDie(100), 43);
  EXPECT_EQ(dice.RandomState(), 13849);
}

// -28853 is the only state followed by -32768, the one that gives n + 1.
TEST(Dice, StateMinus32768GivesOneMoreThanTheFaces) {
  EXPECT_EQ(Dice(-28853).NextFraction().numerator, Fraction::kDenominator / 2);
  for (const int faces : {2, 3, 4, 5, 6, 8, 10, 12, 19, 20, 40, 60, 100}) {
    Dice dice(-28853);
    // For a d6, 32768 * 12 / 65536 is exactly 6, and adding 1 gives 7.
    EXPECT_EQ(dice.RollDie(faces), faces + 1) << "d" << faces;
    EXPECT_EQ(dice.RandomState(), -32768);
  }
}

TEST(Dice, StateZeroAfterADrawGivesOne) {
  // The state before 0: (s * 25173 + 13849) mod 65536 == 0.
  std::int16_t before_zero = 0;
  // The counter is an int because a 16-bit one could never pass 32767 to end the loop.
  for (int s = -32768; s <= 32767; ++s) {
    Dice probe(static_cast<std::int16_t>(s));
    probe.NextFraction();
    if (probe.RandomState() == 0) before_zero = static_cast<std::int16_t>(s);
  }
  for (const int faces : {2, 6, 100}) {
    Dice dice(before_zero);
    EXPECT_EQ(dice.RollDie(faces), 1);
  }
}

TEST(Dice, FullPeriodVisitsEveryStateOnce) {
  std::vector<bool> seen(65536, false);
  Dice dice(1);
  int extra_values = 0;
  for (int draw = 0; draw < 65536; ++draw) {
    if (dice.RollDie(20) == 21) ++extra_values;
    // The unsigned cast turns negative states into valid indexes, so -1 marks entry 65535.
    const auto index = static_cast<std::uint16_t>(dice.RandomState());
    EXPECT_FALSE(seen[index]) << "state " << dice.RandomState() << " came twice";
    seen[index] = true;
  }
  // With no state repeated, the last draw must close the cycle at the seed.
  EXPECT_EQ(dice.RandomState(), 1);
  EXPECT_EQ(extra_values, 1);
}

TEST(Dice, EveryRollIsInRangeAndMatchesTheFormula) {
  for (int s = -32768; s <= 32767; ++s) {
    for (const int faces : {3, 19, 60, 100}) {
      Dice dice(static_cast<std::int16_t>(s));
      const int roll = dice.RollDie(faces);
      const double u = std::abs(static_cast<double>(dice.RandomState())) / 65536.0;
      ASSERT_EQ(roll, static_cast<int>(u * 2 * faces) + 1) << "seed " << s << " d" << faces;
      ASSERT_TRUE(roll >= 1 && (roll <= faces || dice.RandomState() == -32768));
    }
  }
}

}  // namespace
}  // namespace magic_item
