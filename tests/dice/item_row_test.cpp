#include "dice/item_row.hpp"

#include <gtest/gtest.h>

#include <string>

#include "dialogue/memory_streams.hpp"
#include "support/compiles.hpp"
#include "support/turns.hpp"

namespace magic_item {
namespace {

constexpr auto kColours = MakeTable<std::string_view>(d2, "sample", {
    {1, "Red"},
    {2, "Blue"},
});

constexpr auto kItems = MakeTable<ItemRow>(d2, "sample", {
    {1, {"Lamp ", RollLine<kColours>, "unreached"}},
    {2, {Sum(3, d4), " Beads, ", RollRow<kColours>, " and ", Times(10, d6, 20), Discard(d6, "sample"), kLineEnd}},
});

// What one row writes from the given state, and the state it leaves.
struct Written {
  std::string text;
  std::int16_t state;
};

Written RollItem(std::int16_t seed) {
  StringSink sink;
  Output out(sink);
  Dice dice(seed);
  Turn turn(dice, out);
  RollRow<kItems>.Write(turn);
  out.Flush();
  return {sink.written, dice.RandomState()};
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

constexpr ItemRow kTail{" and ", Roll(d6), kLineEnd};
constexpr ItemRow kSeven{"1", Roll(d2), "2", Roll(d2), "3", Roll(d2), "4"};

std::string WrittenFromSeedOne(const ItemRow& row) {
  StringSink sink;
  Output out(sink);
  Dice dice(1);
  Turn turn(dice, out);
  WriteEntry(turn, row);
  out.Flush();
  return sink.written;
}

// A named row is written in its place, whether its pieces fit into the row
// that names it or not; one that does not fit still compiles.
TEST(ItemRow, ANamedRowWritesItsPiecesInPlace) {
  static constexpr ItemRow kRoomy{"a", RowOf<kTail>, "b", kLineEnd};
  static constexpr ItemRow kCrowded{"a", RowOf<kSeven>, "b"};
  Dice dice(1);
  EXPECT_EQ(WrittenFromSeedOne(kRoomy), "a and " + std::to_string(dice.RollDie(d6)) + "\nb\n");
  dice = Dice(1);
  std::string crowded = "a";
  for (const std::string_view text : {"1", "2", "3"}) crowded += std::string(text) + std::to_string(dice.RollDie(d2));
  EXPECT_EQ(WrittenFromSeedOne(kCrowded), crowded + "4b");
}

TEST(ItemRow, LineEndsAroundTextsStayInOrder) {
  static constexpr ItemRow kLines{"A", kLineEnd, kLineEnd, "B", kLineEnd, Roll(d4), kLineEnd, kLineEnd};
  Dice dice(1);
  EXPECT_EQ(WrittenFromSeedOne(kLines), "A\n\nB\n" + std::to_string(dice.RollDie(d4)) + "\n\n");
}

// A roll that matches no row writes nothing and leaves the line open; a
// sub-table's line does not end then either, while the row goes on.
TEST(ItemRow, ARollThatMatchesNoRowWritesNothing) {
  EXPECT_EQ(RollItem(-28853).text, "");  // the first roll is the die's extra value

  StringSink sink;
  Output out(sink);
  Dice dice(-28853);
  Turn turn(dice, out);
  WriteEntry(turn, kItems.Find(1));  // "Lamp ", then the colour roll is the extra value
  out.Flush();
  EXPECT_EQ(sink.written, "Lamp unreached");
}

constexpr Slot kColourRoll{2};

constexpr ItemRow kOpeningRolls{DrawInto(kColourRoll, d2, "sample"), Repeat(Roll(d3), RollLine<kColours>),
                                SlotLine<kColours, kColourRoll>, Repeat(2, RollRow<kColours>),
                                SlotRow<kColours, kColourRoll>};

// What the colour table writes for a roll; the die's extra value writes nothing.
std::string Colour(int roll) { return roll == 1 ? "Red" : roll == 2 ? "Blue" : ""; }
std::string ColourLine(int roll) { return roll <= 2 ? Colour(roll) + "\n" : ""; }

// A slot's roll is drawn where its piece stands and read where the table's
// piece stands; a repeat draws its count, then each repetition on its own.
// From 19981 one of the repeated lines is the die's extra value.
TEST(ItemRow, SlotsAndRepeatsDrawInOrder) {
  for (const std::int16_t seed : {1, 2, 19981}) {
    Dice dice(seed);
    const int opening_roll = dice.RollDie(d2);
    const std::string opening = Colour(opening_roll);
    std::string expected;
    for (int lines = dice.RollDie(d3); lines > 0; --lines) expected += ColourLine(dice.RollDie(d2));
    expected += ColourLine(opening_roll);
    expected += Colour(dice.RollDie(d2));
    expected += Colour(dice.RollDie(d2));
    expected += opening;

    StringSink sink;
    Output out(sink);
    Dice turn_dice(seed);
    Turn turn(turn_dice, out);
    WritePieces<kOpeningRolls>(turn);
    out.Flush();
    EXPECT_EQ(sink.written, expected) << "seed " << seed;
    EXPECT_EQ(turn_dice.RandomState(), dice.RandomState()) << "seed " << seed;
  }
}

// A row of every kind of piece, one of them a named row too crowded to be
// taken in.
constexpr ItemRow kEveryKind{DrawInto(kColourRoll, d2, "sample"), "a", Roll(d6), Discard(d4, "sample"), kLineEnd,
                             Repeat(Roll(d3), RollLine<kColours>), SlotRow<kColours, kColourRoll>, RowOf<kSeven>};
static_assert(kEveryKind.size == 8 && kEveryKind.pieces[7].kind == Piece::Kind::kRow);

// A row written with each piece's kind known when the program is built
// writes and draws as the loop over its pieces does.
TEST(ItemRow, AConstantRowWritesAsTheLoopDoes) {
  for (const std::int16_t seed : {1, 2, 19981, -28853, 6762}) {
    StringSink looped_sink;
    Output looped_out(looped_sink);
    Dice looped_dice(seed);
    Turn looped(looped_dice, looped_out);
    WriteEntry(looped, kEveryKind);
    looped_out.Flush();

    StringSink sink;
    Output out(sink);
    Dice dice(seed);
    Turn turn(dice, out);
    WritePieces<kEveryKind>(turn);
    out.Flush();
    EXPECT_EQ(sink.written, looped_sink.written) << "seed " << seed;
    EXPECT_EQ(dice.RandomState(), looped_dice.RandomState()) << "seed " << seed;
  }
}

// A slot's roll that matches no row writes nothing and ends no line.
TEST(ItemRow, ASlotsRollThatMatchesNoRowWritesNothing) {
  const testing::Written written = testing::WriteFrom(
      1,
      [](Turn& turn) {
        SlotLine<kColours, kColourRoll>.Write(turn);
        SlotRow<kColours, kColourRoll>.Write(turn);
      },
      {{kColourRoll, 3}});
  EXPECT_EQ(written.text, "");
  EXPECT_EQ(written.draws, 0);
}

// A row's fixed numbers are kept in 16 bits: one that does not fit them
// does not compile.
constexpr auto kLargestAddend = []() consteval { return Times(2, d6, 32767); };
constexpr auto kAddendTooLarge = []() consteval { return Times(2, d6, 32768); };
constexpr auto kAddendTooSmall = []() consteval { return Times(2, d6, -32769); };
constexpr auto kCountTooLarge = []() consteval { return Sum(40000, d6); };
static_assert(testing::Compiles<decltype(kLargestAddend)>);
static_assert(!testing::Compiles<decltype(kAddendTooLarge)>);
static_assert(!testing::Compiles<decltype(kAddendTooSmall)>);
static_assert(!testing::Compiles<decltype(kCountTooLarge)>);

}  // namespace
}  // namespace magic_item
