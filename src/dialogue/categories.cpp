/*
 * Hands the turn to the generator that matches the category. Six of the enumerators have one here;
 * the other twelve return with the turn untouched.
 */
#include "dialogue/categories.hpp"

#include "generators/potions.hpp"
#include "generators/rings.hpp"
#include "generators/rods.hpp"
#include "generators/scrolls.hpp"
#include "generators/staves.hpp"
#include "generators/wands.hpp"

namespace magic_item {

// There is no default case, so a compiler that checks switches over enums can point out an
// enumerator added without one. A value outside the enumerators matches nothing and does nothing.
void Generate(Category category, Turn& turn) {
  switch (category) {
    case Category::kPotion:
      GeneratePotion(turn);
      return;
    case Category::kScroll:
      GenerateScroll(turn);
      return;
    case Category::kRing:
      GenerateRing(turn);
      return;
    case Category::kRod:
      GenerateRod(turn);
      return;
    case Category::kStaff:
      GenerateStaff(turn);
      return;
    case Category::kWand:
      GenerateWand(turn);
      return;
    // Categories whose tables are not in the program yet print nothing and
    // draw nothing.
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
