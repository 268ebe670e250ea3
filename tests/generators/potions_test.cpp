/*
 * Pins the exact text that chosen seeds give, then checks that one potion leaves the dice where
 * the next must start. The seed table goes through menu letter a, while the second test calls the
 * generator directly on one shared Turn.
 */
#include "generators/potions.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "dialogue/memory_streams.hpp"
#include "support/session.hpp"
#include "support/turns.hpp"

namespace magic_item {
namespace {

TEST(GeneratePotion, KnownSeeds) {
  testing::ExpectItems("a", {
      {"0", "Potion of Heroism\n"},
      {"1", "Potion of Polymorph Self\n"},
      {"12345", "Potion of Delusion\n"},
      {"91", "Dm's Choice - Potion\n"},
      {"9", "Dm's Choice - Potion\n"},
      {"32", "Dm's Choice - Potion\n"},
      {"101", "Potion of Reptile/Amphibian Control\n"},
      {"80", "Potion of Blue Dragon Control\n"},
      {"93", "Potion of Brass Dragon Control\n"},
      {"150", "Potion of Hill Giant Control\n"},
      {"12", "Potion of Hill Giant Strength\n"},
      {"90", "Potion of Human Control\n"},
      {"21", "Oil of Fire Elemental Invulnerability\n"},
      {"107", "Oil of Impact 3 uses\n"},
      {"121", "Oil of Impact 5 uses\n"},
      {"110", "Potion of Zombie Control\n"},
      {"118", "Potion of Ghast Control\n"},
      {"6", "Potion of Water Breathing 2 doses\n"},
      // Dose roll 1.
      {"-32477", "Potion of Water Breathing 4 doses\n"},
      // Potion roll 61: nothing at all, not even a line end.
      {"-28853", ""},
  });
}

TEST(GeneratePotion, CallsInARowEachDrawTheirOwnRolls) {
  StringSink sink;
  Output out(sink);
  Dice dice(101);
  Turn turn(dice, out);
  std::string expected;
  for (int call = 0; call < 4; ++call) {
    // The state is read before GeneratePotion moves the dice on, so the separate run repeats this
    // very call; in the other order each potion would be compared with its successor.
    expected += testing::Generated(GeneratePotion, dice.RandomState());
    GeneratePotion(turn);
  }
  out.Flush();
  EXPECT_EQ(sink.written, expected);
  // Keeps two empty texts from passing as a match: a potion roll of 61 writes nothing and would
  // leave fewer than four line ends.
  EXPECT_EQ(std::count(expected.begin(), expected.end(), '\n'), 4);
}

}  // namespace
}  // namespace magic_item
