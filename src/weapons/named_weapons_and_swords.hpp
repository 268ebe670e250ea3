#pragma once

#include "dice/turn.hpp"
#include "weapons/weapon_context.hpp"

namespace magic_item {

// The three opening rolls of a weapon that only the special weapons read.
struct SpecialRolls {
  int group;           // which list: the special weapons or one of the sword lists
  int special_weapon;  // the row of the special-weapon list
  int special_sword;   // the row of a sword list
};

// Writes the whole line of a special weapon or magic sword (left open where a
// roll is the die's extra value) and gives the chance that it is
// intelligent. The Sun Blade and the +5 Holy Avenger set the weapon's
// alignment mode.
IntelligenceCheck SpecialWeapon(Turn& turn, WeaponContext& weapon, const SpecialRolls& rolls);

}  // namespace magic_item
