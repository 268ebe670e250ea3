#pragma once

#include "dice/turn.hpp"

namespace magic_item {

// One piece of magic armor or one magic shield on one line.
void GenerateArmor(Turn& turn);

// The four rolls that every piece of armor draws first, whether or not its
// path uses them.
struct ArmorRolls {
  int armor = 0;  // d20: 1-19 ordinary armor of that type, 20 and 21 special armor
  int bonus = 0;  // d20: the bonus, or the row of the special armor
  int elven = 0;  // d20: the bonus of elven chain mail
  int base = 0;   // d19, never a shield: the type under the armors of blending and missile attraction
};

// Ordinary armor: the type, the bonus and, for all but shields, " sized for "
// and the folk from a d100 with the line end. The d100 is drawn for shields
// too, which end the line after the bonus.
void ArmorType(Turn& turn, int type_roll, int bonus_roll);

// One of the named armors and shields, picked by the bonus roll.
void SpecialArmor(Turn& turn, const ArmorRolls& rolls);

}  // namespace magic_item
