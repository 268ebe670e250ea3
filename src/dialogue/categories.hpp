#pragma once

#include <cstdint>

#include "dice/turn.hpp"

namespace magic_item {

// The kinds of item the menu and the true-random roll can ask for.
enum class Category : std::uint8_t {
  kPotion,
  kScroll,
  kRing,
  kRod,
  kStaff,
  kWand,
  kBookOrTome,
  kJewelOrJewelry,
  kCloakOrRobe,
  kBootsOrGloves,
  kGirdleOrHelm,
  kBagOrBottle,
  kDustOrStone,
  kHouseholdItem,
  kMusicalInstrument,
  kWeirdStuff,
  kArmor,
  kWeapon,
};

// Runs the generator of the category: it draws its rolls and prints one item.
void Generate(Category category, Turn& turn);

}  // namespace magic_item
