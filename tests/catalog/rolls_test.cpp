#include "catalog/rolls.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "catalog/catalog.hpp"
#include "dialogue/sweep.hpp"
#include "support/session.hpp"

namespace magic_item::catalog {
namespace {

using Kind = ItemRoll::Kind;

// The draws that lead the dice from the seed to the state the turn left,
// counted by stepping the generator alone: every state comes once in its
// cycle, so the count is the turn's own.
int DrawsBetween(std::int16_t seed, std::int16_t state_after) {
  Dice dice(seed);
  int draws = 0;
  while (dice.RandomState() != state_after) {
    dice.NextFraction();
    ++draws;
  }
  return draws;
}

// For every letter and every seed, the rolls reported are the dice's own:
// the same dice drawn apart from the report with the faces reported give
// every value, and there are as many rolls as the turn made draws. Each
// turn's item is the one the dialogue prints.
TEST(Rolls, AreTheDrawsOfTheTurn) {
  ItemSweep sweep;
  for (const char letter : ItemLetters()) {
    const auto menu = static_cast<unsigned char>(letter);
    for (int seed = kFirstSeed; seed <= kLastSeed; ++seed) {
      const auto seed16 = static_cast<std::int16_t>(seed);
      const RolledItem item = RollsOf(menu, seed16);
      const std::string at = std::string("letter ") + letter + " seed " + std::to_string(seed);
      ASSERT_EQ(item.text, sweep.Item(menu, seed16)) << at;
      ASSERT_EQ(static_cast<int>(item.rolls.size()), DrawsBetween(seed16, item.state_after)) << at;
      Dice apart(seed16);
      for (const ItemRoll& roll : item.rolls) {
        ASSERT_EQ(roll.value, apart.RollDie(roll.faces)) << at << " roll " << roll.number;
      }
    }
  }
}

// What every roll decided, over all seeds of every letter: a row holds its
// value and its text is written where the row writes; a written number is
// written where it was made; a roll drawn again showed a value drawn before;
// a roll that nothing read is an opening roll, which a generator draws
// whatever its item turns out to be, or the track roll drawn after the last
// name of boots of varied tracks.
TEST(Rolls, DecideWhatTheItemPrints) {
  for (const char letter : ItemLetters()) {
    const auto menu = static_cast<unsigned char>(letter);
    for (int seed = kFirstSeed; seed <= kLastSeed; ++seed) {
      const RolledItem item = RollsOf(menu, static_cast<std::int16_t>(seed));
      const std::string_view text = item.text;
      for (const ItemRoll& roll : item.rolls) {
        const std::string at = std::string("letter ") + letter + " seed " + std::to_string(seed) + " roll " +
                               std::to_string(roll.number);
        ASSERT_LE(roll.position, text.size()) << at;
        const std::string_view from_there = text.substr(roll.position);
        switch (roll.kind) {
          case Kind::kRow:
            ASSERT_FALSE(roll.table.empty()) << at;
            ASSERT_LE(roll.low, roll.value) << at;
            ASSERT_LE(roll.value, roll.high) << at;
            // The category of true random is a menu line's label, not printed.
            if (roll.table != "true-random category") {
              ASSERT_TRUE(from_there.starts_with(roll.gives)) << at;
            }
            break;
          case Kind::kNoRow:
            ASSERT_FALSE(roll.table.empty()) << at;
            ASSERT_EQ(roll.value, roll.faces + 1) << at;
            break;
          case Kind::kNumber:
            ASSERT_FALSE(roll.table.empty()) << at;
            if (roll.use == NumberReading::Use::kWritten) {
              ASSERT_TRUE(from_there.starts_with(std::to_string(roll.total))) << at;
            }
            break;
          case Kind::kDrawnAgain: {
            bool seen_before = roll.value == roll.faces + 1;
            for (int i = 0; i + 1 < roll.number; ++i) {
              seen_before = seen_before || (item.rolls[i].faces == roll.faces && item.rolls[i].value == roll.value);
            }
            ASSERT_TRUE(seen_before) << at;
            break;
          }
          case Kind::kUnread:
            if (!roll.opening) {
              ASSERT_EQ(item.category->letter, 'j') << at;
              ASSERT_EQ(roll.number, static_cast<int>(item.rolls.size())) << at;
              ASSERT_EQ(roll.faces, 8) << at;
            }
            break;
        }
      }
    }
  }
}

struct ExpectedRoll {
  int faces;
  int value;
  std::string table;
  std::string gives;  // for no row: empty
};

struct WorkedCase {
  unsigned char letter;
  std::int16_t seed;
  std::vector<ExpectedRoll> rolls;  // the first rolls, in order
  std::size_t roll_count;
};

// The rolls of the document's worked examples.
TEST(Rolls, OfTheWorkedExamples) {
  const WorkedCase cases[] = {
      {'d', 17, {{20, 11, "rod", "Resurrection"}, {10, 2, "charges", "2 + 40 = 42"}}, 2},
      {'d', -28853, {{20, 21, "rod", ""}, {10, 6, "charges", "6 + 40 = 46"}}, 2},
      {'d', 6762, {{20, 18, "rod", "Terror"}, {10, 11, "charges", "11 + 40 = 51"}}, 2},
      // Pole Arm +1 with a mind: the six opening rolls, then its check and
      // its mind.
      {'s',
       1,
       {{6, 5, "weapon list", ""},
        {20, 3, "weapons II", "Pole Arm "},
        {20, 13, "minor bonus", "+1"},
        {10, 7, "opening roll", ""},
        {40, 5, "opening roll", ""},
        {20, 13, "opening roll", ""},
        {20, 1, "intelligence check", ""},
        {100, 60, "sword intelligence", "   Intelligence 14, speech"},
        {100, 94, "sword languages", "four languages"},
        {100, 64, "alignment", "True Neutral"},
        {100, 80, "sword primary abilities", "   detect secret doors  "},
        {100, 51, "sword primary abilities", "   detect precious metals  "}},
       12},
      // A robe whose list asks for two more item rolls.
      {'i',
       -32698,
       {{20, 17, "cloaks and robes", "Robe of Useful Items"},
        {4, 4, "item rolls", "4 + 2 + 4 + 1 = 11"},
        {4, 2, "item rolls", "4 + 2 + 4 + 1 = 11"},
        {4, 4, "item rolls", "4 + 2 + 4 + 1 = 11"},
        {4, 1, "item rolls", "4 + 2 + 4 + 1 = 11"},
        {100, 77, "robe of useful items", "    Scroll with one spell"},
        {100, 95, "robe of useful items", "    Window 2' * 4' "},
        {100, 100, "robe of useful items", ""},
        {100, 12, "robe of useful items", "    Coffer, 1/2 * 1/2 * 1, silver,500 gp value"}},
       4 + 11 + 2 + 1},
      // True random: the category roll comes first.
      {'t', 5, {{100, 27, "true-random category", "scrolls"}, {6, 4, "scroll type", ""}}, 4},
  };
  for (const WorkedCase& worked : cases) {
    const RolledItem item = RollsOf(worked.letter, worked.seed);
    SCOPED_TRACE(std::string("letter ") + static_cast<char>(worked.letter) + " seed " + std::to_string(worked.seed));
    EXPECT_EQ(item.rolls.size(), worked.roll_count);
    for (std::size_t i = 0; i < worked.rolls.size() && i < item.rolls.size(); ++i) {
      const ItemRoll& roll = item.rolls[i];
      const ExpectedRoll& expected = worked.rolls[i];
      EXPECT_EQ(roll.number, static_cast<int>(i) + 1);
      EXPECT_EQ(roll.faces, expected.faces) << "roll " << i + 1;
      EXPECT_EQ(roll.value, expected.value) << "roll " << i + 1;
      EXPECT_EQ(roll.table, expected.table) << "roll " << i + 1;
      EXPECT_EQ(roll.gives, expected.gives) << "roll " << i + 1;
    }
  }
}

TEST(Rolls, ChanceOfARowIsItsShareOfTheDie) {
  const RolledItem rod = RollsOf('d', 6762);
  EXPECT_EQ(ChanceOf(rod.rolls[0]), "2 in 20");
  EXPECT_EQ(ChanceOf(rod.rolls[1]), "");
  EXPECT_EQ(ChanceOf(RollsOf('d', 17).rolls[0]), "1 in 20");
  EXPECT_EQ(ChanceOf(RollsOf('d', -28853).rolls[0]), "");
}

}  // namespace
}  // namespace magic_item::catalog
