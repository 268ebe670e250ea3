#include "generators/jewels_and_jewelry.hpp"

#include <gtest/gtest.h>

#include "generators/jewels_and_jewelry_tables.hpp"
#include "support/session.hpp"
#include "support/turns.hpp"

namespace magic_item {
namespace {

TEST(GenerateJewelOrJewelry, KnownSeeds) {
  testing::ExpectItems("h", {
      {"2", "Amulet of Life Protection\n"},
      {"10", "Amulet Versus Undead 7th level\n"},
      {"93", "7 Beads of Force\n"},
      {"85", "Jewel of Flawlessness 25 facets\n"},
      // One of the ten facet rolls is the die's extra value, 6.
      {"31923", "Jewel of Flawlessness 30 facets\n"},
      {"275", "Medallion of ESP 60' range\n"},
      {"26", "Necklace of Missles  1 8D 2 6D 2 4D and 4 2D\n"},
      {"4", "Pearl of Power second level\n"},
      {"14043", "Pearl of Power works in reverse fifth level\n"},
      {"3054", "Pearl of Wisdom works in reverse\n"},
      {"81", "Periapt of Proof Against Poison +1\n"},
      {"16", "Phylactery of Long Years \n"},
      {"633", "Phylactery of Long Years works in reverse\n"},
      {"89", "Scarab of Enraging Enemies 24 charges\n"},
      {"1", "Scarab of Insanity 10 charges\n"},
      {"519", "Scarab Versus any Golems\n"},
      {"86", "Dm's Choice - jewels,jewelry,phylacteries\n"},
      {"19", "Dm's Choice - jewels,jewelry,phylacteries\n"},
      // Jewel roll 41: nothing at all, not even a line end.
      {"-28853", ""},
  });
}

// The roll before the necklace's line is discarded; the count of four special
// beads is drawn after it.
TEST(GenerateJewelOrJewelry, PrayerBeadsTakeALineEach) {
  testing::ExpectItems("h", {
      {"90",
       "Necklace of Prayer Beads\n"
       "Bead of Wind Walking\n"
       "Bead of Karma\n"
       "Bead of Atonement\n"
       "Bead of Atonement\n"},
  });
}

// The necklace's row from 6762 and 19981, where its discarded roll leaves
// the dice at a count or a bead of the die's extra value.
TEST(GenerateJewelOrJewelry, PrayerBeadsAtTheDiesExtraValue) {
  testing::ExpectRows(jewels_and_jewelry::kJewels, {
      // A count roll of 5 gives six special beads.
      {18,
       6762,
       "Necklace of Prayer Beads\n"
       "Bead of Curing\n"
       "Bead of Blessing\n"
       "Bead of Atonement\n"
       "Bead of Blessing\n"
       "Bead of Curing\n"
       "Bead of Summons\n"},
      // The first bead roll names no bead: no line for it, and four beads follow.
      {18,
       19981,
       "Necklace of Prayer Beads\n"
       "Bead of Curing\n"
       "Bead of Blessing\n"
       "Bead of Atonement\n"
       "Bead of Blessing\n"},
  });
}

// A level or kind roll of the die's extra value names nothing, and only the
// golems' text goes on.
TEST(GenerateJewelOrJewelry, FurtherRollsAtTheDiesExtraValue) {
  using jewels_and_jewelry::kPearlLevels;
  EXPECT_EQ(testing::WriteFrom(-32768, [](Turn& turn) { RollLine<kPearlLevels>.Write(turn); }).text, "third level\n");
  EXPECT_EQ(testing::WriteFrom(-28853, [](Turn& turn) { RollLine<kPearlLevels>.Write(turn); }).text, "");
  testing::ExpectRows(jewels_and_jewelry::kJewels, {
      {29, -28853, "Phylactery of Long Years \n"},
      {35, -28853, "Scarab Versus  Golems\n"},
  });
}

}  // namespace
}  // namespace magic_item
