#pragma once

#include "dice/turn.hpp"

namespace magic_item {

// One potion, oil, philter, elixir or poison on one line, from a d60 table;
// a few rows draw a second roll for a sub-table, a use count or the doses.
// Depends on nothing but the dice, so it may be called several times a turn.
void GeneratePotion(Turn& turn);

}  // namespace magic_item
