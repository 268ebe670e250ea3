/*
 * Checks the household item generator through the menu key "n", where the Carpet of Flying is the
 * one item whose text depends on a further roll. The row case at the end skips the item roll to
 * reach a capacity roll that matches nothing.
 */
#include "generators/household_items.hpp"

#include <gtest/gtest.h>

#include "generators/household_items_tables.hpp"
#include "support/session.hpp"
#include "support/turns.hpp"

namespace magic_item {
namespace {

// The capacity text changes its noun with the number, "1 person" against "4 people", so it is
// stored or chosen as a whole phrase.
TEST(GenerateHouseholdItem, KnownSeeds) {
  testing::ExpectItems("n", {
      {"17", "Murylund's Spoon\n"},
      {"33", "Carpet of Flying -holds 1 person\n"},
      {"20", "Carpet of Flying -holds 4 people\n"},
      // Item roll 21: nothing at all, not even a line end.
      {"-28853", ""},
  });
}

// The cases follow the item roll from 1 to 20 without 5, the carpet. Rope of Climbing is listed
// twice because it takes two neighbouring rolls, 12 and 13.
TEST(GenerateHouseholdItem, EveryItem) {
  testing::ExpectItems("n", {
      {"-32762", "Brazier Commanding Fire Elementals\n"},
      {"-32676", "Brazier of Sleep Smoke\n"},
      {"-32757", "Broom of Animated Attack\n"},
      {"-32767", "Broom of Flying\n"},
      {"-32765", "Mattock of the Titans\n"},
      {"-32759", "Maul of the Titons\n"},
      {"-32687", "Mirror of Life Trapping\n"},
      {"-32760", "Mirror of Mental Prowess\n"},
      {"-32764", "Mirror of Opposition\n"},
      {"-32682", "Murylund's Spoon\n"},
      {"-32768", "Rope of Climbing\n"},
      {"-32756", "Rope of Climbing\n"},
      {"-32690", "Rope of Constriction\n"},
      {"-32763", "Rope of Entaglement\n"},
      {"-32748", "Rug of Smothering\n"},
      {"-32761", "Rug of Welcome\n"},
      {"-32758", "Saw of Mighty Cutting\n"},
      {"-32753", "Spade of Colossal Excavation\n"},
      {"-32766", "Dm's Choice - Household Items and Tools\n"},
  });
}

// Capacity rolls 1, 20, 21, 55, 56, 80, 81 and 100.
TEST(GenerateHouseholdItem, CarpetCapacities) {
  // Each pair holds the lowest and highest roll of one capacity: 1 to 20 carry one person, 21 to
  // 55 two, 56 to 80 three and 81 to 100 four.
  testing::ExpectItems("n", {
      {"-30099", "Carpet of Flying -holds 1 person\n"},
      {"-32515", "Carpet of Flying -holds 1 person\n"},
      {"-32377", "Carpet of Flying -holds 2 people\n"},
      {"-21718", "Carpet of Flying -holds 2 people\n"},
      {"-19289", "Carpet of Flying -holds 3 people\n"},
      {"-24613", "Carpet of Flying -holds 3 people\n"},
      {"-25972", "Carpet of Flying -holds 4 people\n"},
      {"-21114", "Carpet of Flying -holds 4 people\n"},
  });
}

// Capacity roll 101 leaves the line open for the next prompt to continue.
TEST(GenerateHouseholdItem, CarpetCapacityOfTheExtraValue) {
  // The missing part shows that "holds" and the line end come with the capacity text, while the
  // dash belongs to the carpet's name.
  testing::ExpectRows(household_items::kHouseholdItems, {{5, -28853, "Carpet of Flying -"}});
}

}  // namespace
}  // namespace magic_item
