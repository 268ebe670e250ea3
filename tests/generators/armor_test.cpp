#include "generators/armor.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "generators/armor_tables.hpp"
#include "support/session.hpp"
#include "support/turns.hpp"

namespace magic_item {
namespace {

TEST(GenerateArmor, KnownSeeds) {
  testing::ExpectItems("r", {
      {"2", "Banded Mail +1 sized for Humans (Half-Elves)\n"},
      {"1", "Shield +1\n"},
      {"12", "Leather, Padded, or Hide armor -1 sized for Elves (Half-Elves)\n"},
      {"57", "Chain Mail +5 sized for Gnomes and Halflings\n"},
      {"623", "Armor of Blending: Plate Mail +1 sized for Humans (Half-Elves)\n"},
      // Base roll 16, read as plate mail.
      {"3065", "Armor of Blending: Plate Mail +1 sized for Gnomes and Halflings\n"},
      {"6", "Armor of Missile Attraction: Leather, Padded, or Hide armor +1 sized for Humans (Half-Elves)\n"},
      {"-26122", "Armor of Missile Attraction: Studded Leather +1 sized for Humans (Half-Elves)\n"},
      {"235", "Armor of Command \n"},
      {"-32680", "Armor of Rage \n"},
      {"32", "Elven Chain Mail +0 sized for Elves, Half-Elves\n"},
      {"19", "Plate Mail of Fear 4 charges\n"},
      {"-27218", "Plate Mail of Fear 2 charges\n"},
      {"-32766", "Plate Mail of Vulnerability\n"},
      {"-32076", "Large Shield +1, +4 versus Missiles\n"},
      {"-32464", "Shield -1 Missile Attractor\n"},
  });
}

// The armor roll picks the type; seeds at the edges of each range.
TEST(GenerateArmor, EveryArmorType) {
  testing::ExpectItems("r", {
      {"15", "Brigandine +4 sized for Humans (Half-Elves)\n"},                // 2
      {"-3", "Chain Mail +1 sized for Elves (Half-Elves)\n"},                 // 3
      {"20", "Chain Mail +5 sized for Humans (Half-Elves)\n"},                // 5
      {"5", "Field Plate +2 sized for Dwarves\n"},                            // 6
      {"-1", "Full Plate +4 sized for Elves (Half-Elves)\n"},                 // 7
      {"0", "Plate Mail +2 sized for Humans (Half-Elves)\n"},                 // 9
      {"-5", "Plate Mail +1 sized for Humans (Half-Elves)\n"},                // 12
      {"-17", "Ring Mail +4 sized for Humans (Half-Elves)\n"},                // 13
      {"-4", "Scale mail -1 sized for Humans (Half-Elves)\n"},                // 14
      {"3", "Shield +2\n"},                                                   // 15
      {"-2", "Splint Mail +3 sized for Gnomes and Halflings\n"},              // 18
      {"-20", "Studded Leather -1 sized for Humans (Half-Elves)\n"},          // 19
  });
}

TEST(GenerateArmor, BonusAndSizeBoundaries) {
  testing::ExpectItems("r", {
      {"33", "Chain Mail -1 sized for Humans (Half-Elves)\n"},     // bonus roll 2
      {"7", "Chain Mail +1 sized for Humans (Half-Elves)\n"},      // 3
      {"146", "Plate Mail +1 sized for Humans (Half-Elves)\n"},    // 10
      {"2493", "Plate Mail +2 sized for Humans (Half-Elves)\n"},   // 14
      {"10", "Chain Mail +3 sized for Humans (Half-Elves)\n"},     // 15
      {"46", "Chain Mail +3 sized for Humans (Half-Elves)\n"},     // 17
      {"668", "Plate Mail +4 sized for Humans (Half-Elves)\n"},    // 18
      {"-251", "Plate Mail +4 sized for Humans (Half-Elves)\n"},   // 19, size roll 65
      {"-3", "Chain Mail +1 sized for Elves (Half-Elves)\n"},      // size roll 66
      {"-35", "Plate Mail +1 sized for Elves (Half-Elves)\n"},     // 85
      {"103", "Plate Mail +1 sized for Dwarves\n"},                // 86
      {"-498", "Chain Mail +1 sized for Dwarves\n"},               // 95
      {"135", "Chain Mail +1 sized for Gnomes and Halflings\n"},   // 96
  });
}

TEST(GenerateArmor, ElvenChainMail) {
  testing::ExpectItems("r", {
      {"-382", "Elven Chain Mail +0 sized for Elves, Half-Elves\n"},   // elven roll 10
      {"-5404", "Elven Chain Mail +1 sized for Elves, Half-Elves\n"},  // 11
      {"-231", "Elven Chain Mail +1 sized for Elves, Half-Elves\n"},   // 14
      {"1253", "Elven Chain Mail +2 sized for Elves, Half-Elves\n"},   // 15
      {"-1741", "Elven Chain Mail +3 sized for Gnomes, Hairfoot Halflings\n"},  // 17
      {"446", "Elven Chain Mail +3 sized for Elves, Half-Elves\n"},    // 18
      {"-244", "Elven Chain Mail +4 sized for Elves, Half-Elves\n"},   // 19, size roll 80
      {"-10288", "Elven Chain Mail +5 sized for Elves, Half-Elves\n"},  // 20
      {"2625", "Elven Chain Mail +0 sized for Dwarves, Stout and Tallfellow Halflings\n"},  // size roll 11
      {"2060", "Elven Chain Mail +0 sized for normal Human\n"},         // size roll 95
      {"-20988", "Elven Chain Mail +0 sized for large Human\n"},         // 100
  });
}

TEST(GenerateArmor, ExtraValues) {
  testing::ExpectItems("r", {
      // Armor roll 21 reads the special armor like 20.
      {"-28853", "Plate Mail of Etherealness\n"},
      // Bonus roll 21: no bonus, two blanks.
      {"6762", "Splint Mail  sized for Humans (Half-Elves)\n"},
      // Elven roll 21 and base roll 20, both drawn and unused here.
      {"19981", "Chain Mail +4 sized for Humans (Half-Elves)\n"},
      {"13348", "Ring Mail +1 sized for Humans (Half-Elves)\n"},
      // Size roll 101: the line stays open.
      {"-289", "Plate Mail +2 sized for "},
  });
}

// Every call draws its four opening rolls; ordinary armor, shields included,
// then draws the size roll, and the elven chain mail and the plate mail of
// fear their own fifth roll.
TEST(GenerateArmor, DrawsTheOpeningRollsOnEveryPath) {
  const std::vector<std::pair<std::int16_t, int>> seeds_and_draws = {
      {1, 5}, {2, 5}, {235, 4}, {-28853, 4}, {623, 5}, {32, 5}, {19, 5}};
  for (const auto& [seed, draws] : seeds_and_draws) {
    EXPECT_EQ(testing::DrawsMadeBy(GenerateArmor, seed), draws) << "seed " << seed;
  }
}

// No seed reaches these extra values through the menu. The rows of the
// special armor, which the bonus roll picks, are written with chosen elven
// and base rolls, and from -28853 the first draw they make is the extra
// value.
TEST(GenerateArmor, SpecialArmorAtTheExtraValues) {
  testing::ExpectRows(armor::kSpecialArmor, {
      {13, -28853, "Plate Mail of Fear 6 charges\n"},
      {9, -28853, "Elven Chain Mail +0 sized for ", {{armor::kElvenRoll, 4}}},
      {10, 2, "Elven Chain Mail  sized for Gnomes, Hairfoot Halflings\n", {{armor::kElvenRoll, 21}}},
      {3, 2, "Armor of Blending: +1 sized for Humans (Half-Elves)\n", {{armor::kBonusRoll, 3}, {armor::kBaseRoll, 20}}},
  });
}

}  // namespace
}  // namespace magic_item
