/*
 * Checks the dust and stone generator, whose items print either a fixed line, an amount with a
 * unit, or, for the Ioun Stones, a list with one roll per stone. Seeds given with the menu key "m"
 * roll the item first; row cases name the item number, so their first draw is already an amount
 * die or the stone count. The expected texts depend on the order of the draws as well as on the
 * tables.
 */
#include "generators/dusts_and_stones.hpp"

#include <gtest/gtest.h>

#include "generators/dusts_and_stones_tables.hpp"
#include "support/session.hpp"
#include "support/turns.hpp"

namespace magic_item {
namespace {

using Item = testing::RowCase;

// The unit is fixed text that doesn't follow the amount, so an amount of one still prints as "1
// uses".
TEST(GenerateDustOrStone, KnownSeeds) {
  testing::ExpectItems("m", {
      {"15", "Dust of Appearance 25 uses\n"},
      {"17", "Keoghtom's Ointment 1 uses\n"},
      {"-32493", "Smoke Powder 11 charges\n"},
      {"-32755", "Nolzur's Marvelous Pigments 3 jars\n"},
      // Item roll 21: nothing at all, not even a line end.
      {"-28853", ""},
  });
}

// The cases run in item roll order, as the item numbers used in the row cases below bear out: 3 is
// Dust of Disappearance and 15 is Soverign Glue. Roll 10, the Ioun Stones, is left out because it
// prints a list and has its own tests.
TEST(GenerateDustOrStone, EveryItem) {
  testing::ExpectItems("m", {
      {"-32762", "Candle of Invocation\n"},
      {"-32676", "Dust of Appearance 35 uses\n"},
      {"-32757", "Dust of Disappearance 8 uses\n"},
      {"-32767", "Dust of Dryness 10 uses\n"},
      {"-32679", "Dust of Illusion 11 uses\n"},
      {"-32765", "Dust of Tracelessness 17 uses\n"},
      {"-32759", "Dust of Sneezing and Choking 5 uses\n"},
      {"-32687", "Incense of Meditation 7 charges\n"},
      {"-32760", "Incense of Obsession 5 charges\n"},
      {"-32682", "Keoghtom's Ointment 3 uses\n"},
      {"-32768", "Nolzur's Marvelous Pigments 2 jars\n"},
      {"-32756", "Philosopher's Stone\n"},
      {"-32690", "Smoke Powder 5 charges\n"},
      {"-32763", "Soverign Glue 4 ounces\n"},
      {"-32748", "Stone of Controlling Earth Elementals\n"},
      {"-32761", "Stone of Good Luck\n"},
      {"-32758", "Stone of Weight\n"},
      {"-32753", "Ultimate Solvent\n"},
      {"-32766", "Dm's Choice - Candles,Dusts,Ointments,Incense,Stones\n"},
  });
}

// An amount die of the extra value adds one more than its top face.
TEST(GenerateDustOrStone, AmountDieOfTheExtraValue) {
  // From -28853 the first die is the extra one, so a ten-sided die gives the 11 ounces of glue. In
  // the sums it counts like any other face: 3 + 9 + 11 + 6 + 5 = 34 uses, 2 + 6 + 7 = 15 charges
  // and 4 + 5 = 9 charges.
  testing::ExpectRows(dusts_and_stones::kDustsAndStones, {
      Item(3, -28853, "Dust of Disappearance 11 uses\n"),
      Item(5, -28853, "Dust of Illusion 21 uses\n"),
      Item(6, -28853, "Dust of Tracelessness 25 uses\n"),
      Item(11, -28853, "Keoghtom's Ointment 4 uses\n"),
      Item(12, -28853, "Nolzur's Marvelous Pigments 5 jars\n"),
      Item(15, -28853, "Soverign Glue 11 ounces\n"),
      // Within a sum: dice 3, 9, 11, 6 and 5; 2, 6 and 7; 4 and 5.
      Item(2, 19981, "Dust of Appearance 34 uses\n"),
      Item(14, 19981, "Smoke Powder 15 charges\n"),
      Item(9, 6762, "Incense of Obsession 9 charges\n"),
  });
}

// The stone count is drawn first, then one roll per stone, and repeats are allowed: the two sevens
// from seed 99 give the same line twice. The "2D6" in the spell storing line is printed as it
// stands and isn't rolled.
TEST(GenerateDustOrStone, IounStones) {
  testing::ExpectItems("m", {
      {"86", "Ioun Stones\n   Adds 1 point to Strength\n   needs no air\n"},
      // Stone rolls 8, 12, 2, 16, 7, 7, 1 and 10.
      {"99",
       "Ioun Stones\n"
       "   needs no food/water\n"
       "   absorbs spells up to level 8\n"
       "   Adds 1 point to Intelligence\n"
       "   Burnt out\n"
       "   Adds 1 level  of Experience\n"
       "   Adds 1 level  of Experience\n"
       "   Adds 1 point to Strength\n"
       "   regenerates 1 h.p./turn\n"},
      {"-32764", "Ioun Stones\n   stores 2D6 levels of spells\n"},
      {"-16339", "Ioun Stones\n   gives +1 to protection\n"},
      {"-30460", "Ioun Stones\n   Burnt out\n"},
      {"-28480", "Ioun Stones\n   Burnt out\n"},
  });
}

// The extra value can fall on the count or on a single stone. On the count it gives 11 stones; on
// a stone it matches no line but still uses up one of the count, so three stones print only two
// lines.
TEST(GenerateDustOrStone, IounStonesOfTheExtraValue) {
  testing::ExpectRows(dusts_and_stones::kDustsAndStones, {
      // Stone count 11, the longest list.
      Item(10, -28853,
           "Ioun Stones\n"
           "   absorbs spells up to level 8\n"
           "   regenerates 1 h.p./turn\n"
           "   Adds 1 point to Strength\n"
           "   regenerates 1 h.p./turn\n"
           "   absorbs spells up to level 8\n"
           "   Burnt out\n"
           "   absorbs spells up to level 8\n"
           "   Adds 1 point to Intelligence\n"
           "   Adds 1 point to Strength\n"
           "   needs no air\n"
           "   needs no food/water\n"),
      // Three stones, the second of roll 21: it has no line, the third still
      // follows.
      Item(10, 19981,
           "Ioun Stones\n"
           "   Burnt out\n"
           "   absorbs spells up to level 8\n"),
  });
}

}  // namespace
}  // namespace magic_item
