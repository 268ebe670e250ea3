#include "dice/item_row.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/session.hpp"

namespace magic_item {
namespace {

constexpr auto kColours = MakeTable<std::string_view>(d2, {
    {1, "Red"},
    {2, "Blue"},
});

constexpr auto kItems = MakeTable<ItemRow>(d2, {
    {1, {"Lamp ", LineOf<kColours>, "unreached"}},
    {2, {Sum(3, d4), " Beads, ", PieceOf<kColours>, " and ", Times(10, d6, 20), Discard(d6), kLineEnd}},
});

// What one row writes from the given state, and the state it leaves.
struct Written {
  std::string text;
  std::int16_t state;
};

Written RollItem(std::int16_t seed) {
  testing::StringSink sink;
  Output out(sink);
  Turn turn(seed, out);
  RollRowOf(turn, kItems);
  out.Flush();
  return {sink.written, turn.dice.RandomState()};
}

// The dice of the same seed, rolled by hand in the order the row lists them.
TEST(ItemRow, PiecesDrawAndWriteInOrder) {
  Dice dice(1);
  std::string expected;
  const int row = dice.RollDie(d2);
  ASSERT_EQ(row, 2) << "choose a seed whose first d2 picks the second row";
  const int beads = dice.RollDie(d4) + dice.RollDie(d4) + dice.RollDie(d4);
  const int colour = dice.RollDie(d2);
  const int number = 10 * dice.RollDie(d6) + 20;
  dice.RollDie(d6);
  expected = std::to_string(beads) + " Beads, " + (colour == 1 ? "Red" : "Blue") + " and " + std::to_string(number) + "\n";

  const Written written = RollItem(1);
  EXPECT_EQ(written.text, expected);
  EXPECT_EQ(written.state, dice.RandomState());
}

// A roll that matches no row writes nothing and leaves the line open; a
// sub-table's line does not end then either, while the row goes on.
TEST(ItemRow, ARollThatMatchesNoRowWritesNothing) {
  EXPECT_EQ(RollItem(-28853).text, "");  // the first roll is the die's extra value

  testing::StringSink sink;
  Output out(sink);
  Turn turn(-28853, out);
  WriteRowOf(turn, kItems, 1);  // "Lamp ", then the colour roll is the extra value
  out.Flush();
  EXPECT_EQ(sink.written, "Lamp unreached");
}

}  // namespace
}  // namespace magic_item
