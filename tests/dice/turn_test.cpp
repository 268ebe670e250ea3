#include "dice/turn.hpp"

#include <gtest/gtest.h>

#include "support/session.hpp"

namespace magic_item {
namespace {

// Runs of equal rolls, found over the whole cycle when the program is built.
static_assert(LongestRunOfEqualRolls(d8) == 5);
static_assert(LongestRunOfEqualRolls(d100) == 3);

// From every state and for every previous roll, the redraw ends on another
// roll, after exactly the draws that showed the previous one.
TEST(Turn, RollOtherThanDrawsUntilTheRollDiffers) {
  StringSink sink;
  Output out(sink);
  for (int seed = -32768; seed <= 32767; ++seed) {
    for (const int previous : {1, 4, 8, 9}) {
      Turn turn(static_cast<std::int16_t>(seed), out);
      Dice by_hand(static_cast<std::int16_t>(seed));
      int expected = by_hand.RollDie(d8);
      while (expected == previous) expected = by_hand.RollDie(d8);
      ASSERT_EQ(turn.RollOtherThan(d8, previous), expected) << "seed " << seed;
      ASSERT_EQ(turn.dice.RandomState(), by_hand.RandomState()) << "seed " << seed;
    }
  }
}

TEST(Turn, SlotsKeepTheirOpeningRolls) {
  StringSink sink;
  Output out(sink);
  Turn turn(1, out);
  constexpr Slot kFirst{0};
  constexpr Slot kLast{kRollSlots - 1};
  Dice by_hand(1);
  EXPECT_EQ(turn.RollIn(kLast), 0);
  EXPECT_EQ(turn.DrawInto(kLast, d20), by_hand.RollDie(d20));
  EXPECT_EQ(turn.DrawInto(kFirst, d6), by_hand.RollDie(d6));
  EXPECT_EQ(turn.RollIn(kLast), 17);
  EXPECT_EQ(turn.RollIn(kFirst), 1);
}

}  // namespace
}  // namespace magic_item
