#include "dice/turn.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "dialogue/memory_streams.hpp"

namespace magic_item {
namespace {

// The most draws that a redraw of the die makes, from any state of the dice
// and for any previous roll; each redraw ends on a roll other than the
// previous one, after exactly the draws that showed it.
template <typename AnyTable>
int MostDrawsOfARedraw(const AnyTable& table) {
  const Die die = table.die;
  StringSink sink;
  Output out(sink);
  int most = 0;
  for (int state = -32768; state <= 32767; ++state) {
    for (int previous = 1; previous <= die.faces + 1; ++previous) {
      Dice dice(static_cast<std::int16_t>(state));
      Turn turn(dice, out);
      Dice by_hand(static_cast<std::int16_t>(state));
      int expected = by_hand.RollDie(die);
      int draws = 1;
      for (; expected == previous; ++draws) expected = by_hand.RollDie(die);
      EXPECT_EQ(turn.RollOtherThan(table, previous).value, expected) << "state " << state;
      EXPECT_EQ(dice.RandomState(), by_hand.RandomState()) << "state " << state;
      if (::testing::Test::HasFailure()) return -1;
      most = std::max(most, draws);
    }
  }
  return most;
}

// The dice that the generators draw again: the tracks' d8 and the
// hundred-sided ability and power rolls. Their longest runs of equal rolls
// in the whole cycle are five and three.
constexpr auto kEights = MakeTable<std::string_view>(d8, "eights", {{8, "any"}});
constexpr auto kHundreds = MakeTable<std::string_view>(d100, "hundreds", {{100, "any"}});

TEST(Turn, EveryRedrawEndsWithinAFewDraws) {
  EXPECT_EQ(MostDrawsOfARedraw(kEights), 6);
  EXPECT_EQ(MostDrawsOfARedraw(kHundreds), 4);
}

}  // namespace
}  // namespace magic_item
