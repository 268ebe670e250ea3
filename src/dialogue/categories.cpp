#include "dialogue/categories.hpp"

#include "generators/rods.hpp"

namespace magic_item {

void Generate(Category category, Turn& turn) {
  switch (category) {
    case Category::kRod:
      GenerateRod(turn);
      return;
    // Categories whose tables are not in the program yet print nothing and
    // draw nothing.
    case Category::kPotion:
    case Category::kScroll:
    case Category::kRing:
    case Category::kStaff:
    case Category::kWand:
    case Category::kBookOrTome:
    case Category::kJewelOrJewelry:
    case Category::kCloakOrRobe:
    case Category::kBootsOrGloves:
    case Category::kGirdleOrHelm:
    case Category::kBagOrBottle:
    case Category::kDustOrStone:
    case Category::kHouseholdItem:
    case Category::kMusicalInstrument:
    case Category::kWeirdStuff:
    case Category::kArmor:
    case Category::kWeapon:
      return;
  }
}

}  // namespace magic_item
