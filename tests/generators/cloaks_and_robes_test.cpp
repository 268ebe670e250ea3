#include "generators/cloaks_and_robes.hpp"

#include <gtest/gtest.h>

#include <cstdint>

#include "generators/cloaks_and_robes_tables.hpp"
#include "support/session.hpp"
#include "support/turns.hpp"

namespace magic_item {
namespace {

TEST(GenerateCloakOrRobe, KnownSeeds) {
  testing::ExpectItems("i", {
      {"2", "Cloak of Arachnida\n"},
      {"23", "Cloak of Displacement sized for Dwarves/Gnomes/Halflings\n"},
      {"15", "Cloak of Displacement sized for Humans/Elves/Half-Elves\n"},
      {"421", "Cloak of Elvenkind sized for Dwarf/Gnome/Halfling\n"},
      {"7", "Cloak of Elvenkind sized for Human/Elf/Half-Elf\n"},
      {"2048", "Cloak of Protection +5\n"},
      {"17", "White Robe of the ArchMagi\n"},
      {"4", "Black Robe of the ArchMagi\n"},
      // Cloak roll 21: nothing at all, not even a line end.
      {"-28853", ""},
  });
}

TEST(GenerateCloakOrRobe, RobesOfUsefulItems) {
  testing::ExpectItems("i", {
      {"4015",
       "Robe of Useful Items\n"
       " Items contained: \n"
       "    Coffer, 1/2 * 1/2 * 1, silver,500 gp value\n"
       "    Wooden Ladder\n"
       "    Bag of 100 gold pieces\n"
       "    Bag of 100 gold pieces\n"},
      // Ten items; the third roll, 98, writes nothing and asks for two more.
      {"11",
       "Robe of Useful Items\n"
       " Items contained: \n"
       "    Wooden Ladder\n"
       "    Bag of 100 gold pieces\n"
       "    Potion of Extra-Healing\n"
       "    Scroll with one spell\n"
       "    Potion of Extra-Healing\n"
       "    Coffer, 1/2 * 1/2 * 1, silver,500 gp value\n"
       "    Coffer, 1/2 * 1/2 * 1, silver,500 gp value\n"
       "    Bag of 100 gold pieces\n"
       "    Iron Door\n"
       "    Coffer, 1/2 * 1/2 * 1, silver,500 gp value\n"
       "    Wooden Ladder\n"},
      // One count roll is the die's extra value, 5: eleven items.
      {"6762",
       "Robe of Useful Items\n"
       " Items contained: \n"
       "    Mule with saddle bags\n"
       "    Open Pit\n"
       "    pair of War Dogs\n"
       "    Open Pit\n"
       "    Bag of 100 gold pieces\n"
       "    Bag of 100 gold pieces\n"
       "    Wooden Ladder\n"
       "    Wooden Ladder\n"
       "    12' long rowboat\n"
       "    pair of War Dogs\n"
       "    Potion of Extra-Healing\n"},
  });
}

// The longest list of any seed: sixteen items and four rolls of 97-100, so
// 24 item rolls and 20 lines.
TEST(GenerateCloakOrRobe, LongestRobeOfUsefulItems) {
  testing::ExpectItems("i", {
      {"31856",
       "Robe of Useful Items\n"
       " Items contained: \n"
       "    Open Pit\n"
       "    Window 2' * 4' \n"
       "    Open Pit\n"
       "    Bag of 100 gold pieces\n"
       "    pair of War Dogs\n"
       "    Scroll with one spell\n"
       "    Gems\n"
       "    pair of War Dogs\n"
       "    Mule with saddle bags\n"
       "    Potion of Extra-Healing\n"
       "    Iron Door\n"
       "    pair of War Dogs\n"
       "    Open Pit\n"
       "    Mule with saddle bags\n"
       "    Window 2' * 4' \n"
       "    Scroll with one spell\n"
       "    Potion of Extra-Healing\n"
       "    Scroll with one spell\n"
       "    Window 2' * 4' \n"
       "    Coffer, 1/2 * 1/2 * 1, silver,500 gp value\n"},
  });
}

// From every seed the robe's list ends; the longest, from 31856 above,
// makes 24 item rolls after the cloak roll and the four count rolls.
TEST(GenerateCloakOrRobe, EveryListEnds) {
  int most = 0;
  std::int16_t longest = 0;
  for (int seed = -32768; seed <= 32767; ++seed) {
    const int draws = testing::DrawsMadeBy(GenerateCloakOrRobe, static_cast<std::int16_t>(seed));
    ASSERT_GE(draws, 1) << "seed " << seed;
    if (draws > most) {
      most = draws;
      longest = static_cast<std::int16_t>(seed);
    }
  }
  EXPECT_EQ(most, 1 + 4 + 24);
  EXPECT_EQ(longest, 31856);
}

TEST(GenerateCloakOrRobe, FurtherRollsAtTheDiesExtraValue) {
  testing::ExpectRows(cloaks_and_robes::kCloaks, {
      // The sizes for humans take the extra value too.
      {2, -28853, "Cloak of Displacement sized for Humans/Elves/Half-Elves\n"},
      {3, -28853, "Cloak of Elvenkind sized for Human/Elf/Half-Elf\n"},
      // Ten items; the first item roll writes nothing and asks for no more.
      {17,
       -289,
       "Robe of Useful Items\n"
       " Items contained: \n"
       "    Open Pit\n"
       "    Mule with saddle bags\n"
       "    Bag of 100 gold pieces\n"
       "    Mule with saddle bags\n"
       "    Open Pit\n"
       "    pair of War Dogs\n"
       "    Open Pit\n"
       "    Bag of 100 gold pieces\n"
       "    Bag of 100 gold pieces\n"},
  });
}

}  // namespace
}  // namespace magic_item
