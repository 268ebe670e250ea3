#include "generators/boots_and_gloves.hpp"

#include <gtest/gtest.h>

#include "generators/boots_and_gloves_tables.hpp"
#include "support/session.hpp"
#include "support/turns.hpp"

namespace magic_item {
namespace {

TEST(GenerateBootsOrGloves, KnownSeeds) {
  testing::ExpectItems("j", {
      {"2", "Boots of Dancing\n"},
      {"10", "Boots of Levitation support 490 lbs.\n"},
      {"5995", "Boots of Levitation support 294 lbs.\n"},
      {"312", "Boots of Levitation support 560 lbs.\n"},
      {"12", "Winged Boots Class A\n"},
      {"25", "Winged Boots Class D\n"},
      {"750", "Bracers of Defense AC 8\n"},
      {"17", "Bracers of Defense AC 7\n"},
      {"146", "Bracers of Defense AC 5\n"},
      {"8", "Bracers of Defense AC 4\n"},
      {"4", "Bracers of Defense AC 2\n"},
      // Boots roll 21: nothing at all, not even a line end.
      {"-28853", ""},
  });
}

TEST(GenerateBootsOrGloves, VariedTracks) {
  testing::ExpectItems("j", {
      // The second 5 is drawn again, as it equals the name just written.
      {"91", "Boots of Varied Tracks\n Tracks are:\nBear Camel Bull Camel \n"},
      {"117", "Boots of Varied Tracks\n Tracks are:\nBasilisk Camel Dog Goat \n"},
      // A track roll of the die's extra value writes no name.
      {"4673", "Boots of Varied Tracks\n Tracks are:\nCamel Bear Goat \n"},
      // The longest redraw of any seed: after "Camel " four more fives.
      {"-1570", "Boots of Varied Tracks\n Tracks are:\nDog Bull Camel Dog \n"},
      // The second table allows repeats, side by side too.
      {"419", "Boots of Varied Tracks\n Tracks are:\nMule Horse Tiger or Leopard Tiger or Leopard \n"},
  });
}

// No seed reaches these rolls through the menu. The row of the boots is
// written from -28853 and 13348, where it draws its table roll and its
// unused roll.
TEST(GenerateBootsOrGloves, VariedTracksAtTheDiesExtraValue) {
  testing::ExpectRows(boots_and_gloves::kBoots, {
      // A table roll of 7 picks the table that allows repeats.
      {7, -28853, "Boots of Varied Tracks\n Tracks are:\nRabbit Horse Rabbit Stag \n"},
      // There a track roll of 9 writes no name either.
      {7, 13348, "Boots of Varied Tracks\n Tracks are:\nWyvern Stag Rabbit \n"},
  });
  EXPECT_EQ(Dice(-28853).RollDie(d6), 7);
}

}  // namespace
}  // namespace magic_item
