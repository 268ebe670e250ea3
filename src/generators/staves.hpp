#pragma once

#include "dice/turn.hpp"

namespace magic_item {

// "Staff of " and a name from a d20 table, a variant or bonus for three kinds,
// and the charges (d6 + 19) for all but the mace, the serpent and the spear.
void GenerateStaff(Turn& turn);

}  // namespace magic_item
