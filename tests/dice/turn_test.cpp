#include "dice/turn.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "support/session.hpp"

namespace magic_item {
namespace {

// The most draws that a redraw of the die makes, from any state of the dice
// and for any previous roll; each redraw ends on a roll other than the
// previous one, after exactly the draws that showed it.
int MostDrawsOfARedraw(Die die) {
  StringSink sink;
  Output out(sink);
  int most = 0;
  for (int state = -32768; state <= 32767; ++state) {
    for (int previous = 1; previous <= die.faces + 1; ++previous) {
      Turn turn(static_cast<std::int16_t>(state), out);
      Dice by_hand(static_cast<std::int16_t>(state));
      int expected = by_hand.RollDie(die);
      int draws = 1;
      for (; expected == previous; ++draws) expected = by_hand.RollDie(die);
      EXPECT_EQ(turn.RollOtherThan(die, previous), expected) << "state " << state;
      EXPECT_EQ(turn.dice.RandomState(), by_hand.RandomState()) << "state " << state;
      if (::testing::Test::HasFailure()) return -1;
      most = std::max(most, draws);
    }
  }
  return most;
}

// The dice that the generators draw again: the tracks' d8 and the
// hundred-sided ability and power rolls. Their longest runs of equal rolls
// in the whole cycle are five and three.
TEST(Turn, EveryRedrawEndsWithinAFewDraws) {
  EXPECT_EQ(MostDrawsOfARedraw(d8), 6);
  EXPECT_EQ(MostDrawsOfARedraw(d100), 4);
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

// Sets the dice to one state and the first slot to one roll, and counts the
// turns it is handed.
class CountingResumer final : public TurnResumer {
 public:
  static constexpr std::int16_t kState = 7;
  static constexpr int kFirstSlotRoll = 5;

  void Resume(Turn& turn) override {
    ++resumed;
    turn.dice = Dice(kState);
    turn.rolls[0] = kFirstSlotRoll;
  }

  int resumed = 0;
};

// Draws and slot readings before the first write, and the write itself, go
// on from the seed; the next draw goes on from the resumed state, and no
// later write hands the turn over again.
TEST(Turn, ResumesAtTheFirstDrawAfterItsFirstWrite) {
  StringSink sink;
  Output out(sink);
  out.Text("held before");
  Turn turn(1, out);
  CountingResumer resumer;
  turn.ResumeAtFirstWrite(&resumer);
  constexpr Slot kFirst{0};
  Dice from_seed(1);
  EXPECT_EQ(turn.DrawInto(kFirst, d20), from_seed.RollDie(d20));
  EXPECT_EQ(turn.RollDie(d6), from_seed.RollDie(d6));
  EXPECT_EQ(turn.RollIn(kFirst), 17);
  out.Char('x');
  EXPECT_EQ(resumer.resumed, 0);
  Dice resumed(CountingResumer::kState);
  EXPECT_EQ(turn.RollDie(d20), resumed.RollDie(d20));
  EXPECT_EQ(resumer.resumed, 1);
  out.Text("more");
  EXPECT_EQ(turn.RollDice(3, d6, "dice"), resumed.RollDie(d6) + resumed.RollDie(d6) + resumed.RollDie(d6));
  EXPECT_EQ(resumer.resumed, 1);
}

// A slot read right after the first write, before any draw, already reads
// the resumed roll.
TEST(Turn, ResumesAtTheFirstSlotReadingAfterItsFirstWrite) {
  StringSink sink;
  Output out(sink);
  Turn turn(1, out);
  CountingResumer resumer;
  turn.ResumeAtFirstWrite(&resumer);
  constexpr Slot kFirst{0};
  turn.DrawInto(kFirst, d20);
  out.Number(17);
  EXPECT_EQ(turn.RollIn(kFirst), CountingResumer::kFirstSlotRoll);
  EXPECT_EQ(resumer.resumed, 1);
  EXPECT_EQ(turn.dice.RandomState(), CountingResumer::kState);
}

}  // namespace
}  // namespace magic_item
