/*
 * Checks the text of the items behind menu letter p, from the bare names to those that need a
 * further roll. An item roll picks a row, the row writes its name, and for some rows a variant
 * roll finishes the line. The seed tables run that whole path, while the last test starts at
 * chosen rows from a given random state.
 */
#include "generators/weird_stuff.hpp"

#include <gtest/gtest.h>

#include "generators/weird_stuff_tables.hpp"
#include "support/session.hpp"
#include "support/turns.hpp"

namespace magic_item {
namespace {

TEST(GenerateWeirdStuff, KnownSeeds) {
  testing::ExpectItems("p", {
      {"-32749", "Apparatus of Kwalish\n"},
      {"-32671", "Folding Boat\n"},
      {"-32764", "Dm's Choice - the weird stuff\n"},
      {"-32667", "Dm's Choice - the weird stuff\n"},
      // Item roll 41: nothing at all, not even a line end.
      {"-28853", ""},
  });
}

TEST(GenerateWeirdStuff, EyesOfPetrification) {
  // The blank after the name is written whether or not a basilisk follows, so the plain eyes end
  // in a blank before the line end.
  testing::ExpectItems("p", {
      {"17", "Eyes of Petrification work as a Basilisk\n"},
      {"-32367", "Eyes of Petrification \n"},
      {"4", "Eyes of Petrification \n"},
  });
}

TEST(GenerateWeirdStuff, CrystalBall) {
  // Even the plain ball gets its line end from the variant roll: the name alone, as the last test
  // shows, leaves the line open.
  testing::ExpectItems("p", {
      {"7", "Crystal Ball\n"},
      {"-32038", "Crystal Ball\n"},
      {"-28237", "Crystal Ball with clairaudience\n"},
      {"-22913", "Crystal Ball with clairaudience\n"},
      {"83", "Crystal Ball with ESP\n"},
      {"-32554", "Crystal Ball with ESP\n"},
      {"-32528", "Crystal Ball with telepathy\n"},
      {"-15009", "Crystal Ball with telepathy\n"},
  });
}

TEST(GenerateWeirdStuff, Figurines) {
  // The marble elephant takes one more roll than the other figurines, to choose between Normal and
  // Prehistoric.
  testing::ExpectItems("p", {
      {"-32100", "Figurine of Wondrous Power-Ebony Fly\n"},
      {"-32238", "Figurine of Wondrous Power-Golden Lions (pair)\n"},
      {"-32678", "Figurine of Wondrous Power-Ivory Goats (trio)\n"},
      // Figurine roll 41 then elephant roll 2; figurine roll 51 then 3.
      {"-31698", "Figurine of Wondrous Power-Marble Elephant - Normal\n"},
      {"8", "Figurine of Wondrous Power-Marble Elephant - Normal\n"},
      {"-32768", "Figurine of Wondrous Power-Marble Elephant - Prehistoric\n"},
      {"-22371", "Figurine of Wondrous Power-Obsidian Steed\n"},
      {"-27319", "Figurine of Wondrous Power-Onyz Dog\n"},
      {"-32177", "Figurine of Wondrous Power-Serpentine Owl\n"},
      {"-23126", "Figurine of Wondrous Power-Serpentine Owl\n"},
  });
}

TEST(GenerateWeirdStuff, FeatherTokens) {
  testing::ExpectItems("p", {
      {"-32599", "Quall's Feather Token-Anchor\n"},
      {"-24641", "Quall's Feather Token-Bird\n"},
      {"-32407", "Quall's Feather Token-Fan\n"},
      {"3", "Quall's Feather Token-Swan Boat\n"},
      {"-27070", "Quall's Feather Token-Tree\n"},
      {"-32448", "Quall's Feather Token-Whip\n"},
  });
}

TEST(GenerateWeirdStuff, StoneHorse) {
  testing::ExpectItems("p", {
      {"11", "Stone Horse Courser\n"},
      {"-32633", "Stone Horse Destrier\n"},
  });
}

// A variant roll of the die's extra value leaves the line open after the
// name, for the next prompt to continue.
TEST(GenerateWeirdStuff, VariantExtraValueLeavesTheLineOpen) {
  // Typed as a seed, -28853 spends its extreme draw on the item roll, which becomes 41 and prints
  // nothing. Starting at the row gives that same draw to the variant roll instead.
  testing::ExpectRows(weird_stuff::kWeirdStuff, {
      {8, -28853, "Crystal Ball"},
      {23, -28853, "Figurine of Wondrous Power-"},
      {30, -28853, "Quall's Feather Token-"},
  });
}

}  // namespace
}  // namespace magic_item
