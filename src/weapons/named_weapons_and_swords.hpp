#pragma once

#include "dice/turn.hpp"

namespace magic_item {

// Writes the whole line of a special weapon or magic sword (left open where a
// roll is the die's extra value) and its intelligence check, from the
// weapon's opening rolls of the group, the special weapon and the special
// sword; it draws the weight roll first.
void WriteSpecialWeapon(Turn& turn);

}  // namespace magic_item
