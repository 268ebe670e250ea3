/*
 * Checks the alignment tables at the edges of their roll ranges in the ordinary and good-only
 * modes. AlignFrom writes an alignment after three blanks, and ExpectAlignments compares the text
 * and requires exactly one draw. The lawful-good mode has its own test, since it draws nothing.
 */
#include "weapons/alignment_tables.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/turns.hpp"

namespace magic_item::weapons {
namespace {

// What the alignment writes onto a line its caller opened with three blanks.
template <AlignmentMode kMode>
testing::Written AlignFrom(std::int16_t seed) {
  return testing::WriteFrom(seed, [](Turn& turn) {
    turn.out.Text("   ");
    WritePieces<kAlignmentOf<kMode>>(turn);
  });
}

struct AlignmentCase {
  std::int16_t seed;
  const char* roll;  // the first hundred-sided roll of the seed, for the reader
  std::string text;
};

template <AlignmentMode kMode>
void ExpectAlignments(const std::vector<AlignmentCase>& cases) {
  for (const AlignmentCase& c : cases) {
    const testing::Written run = AlignFrom<kMode>(c.seed);
    EXPECT_EQ(run.text, c.text) << "seed " << c.seed << ", roll " << c.roll;
    // The draw is required even where nothing is written, as with roll 101.
    EXPECT_EQ(run.draws, 1) << "seed " << c.seed;
  }
}

TEST(RollAlignment, OrdinaryModeBoundaries) {
  // Neighbouring rolls pin both sides of a boundary: 5 and 6, 55 and 56, 60 and 61, 80 and 81.
  ExpectAlignments<AlignmentMode::kOrdinary>({
      {2, "5", "   Chaotic Good\n"},
      {15, "6", "   Chaotic Neutral\n"},
      {34, "55", "   Lawful Good\n"},
      {21, "56", "   Lawful Neutral\n"},
      {95, "60", "   Lawful Neutral\n"},
      {108, "61", "   True Neutral\n"},
      {89, "80", "   True Neutral\n"},
      {1, "81", "   Neutral Good\n"},
      // The die's extra value: nothing, and the caller's line stays open.
      {-28853, "101", "   "},
  });
}

TEST(RollAlignment, GoodOnlyModeBoundaries) {
  // Seed 15 rolls 6 in both modes, but gives Chaotic Good here and Chaotic Neutral in the ordinary
  // mode.
  ExpectAlignments<AlignmentMode::kGoodOnly>({
      {23, "10", "   Chaotic Good\n"},
      {10, "11", "   Lawful Good\n"},
      {95, "60", "   Lawful Good\n"},
      {108, "61", "   Neutral Good\n"},
      {15, "6", "   Chaotic Good\n"},
      {-28853, "101", "   "},
  });
}

TEST(RollAlignment, LawfulGoodModeDrawsNothing) {
  // In the ordinary mode these seeds roll 81, 5 and 101; here the text is the same for each.
  for (const std::int16_t seed : {1, 2, -28853}) {
    const testing::Written run = AlignFrom<AlignmentMode::kLawfulGood>(seed);
    EXPECT_EQ(run.text, "   Lawful Good\n") << "seed " << seed;
    EXPECT_EQ(run.draws, 0) << "seed " << seed;
  }
}

}  // namespace
}  // namespace magic_item::weapons
