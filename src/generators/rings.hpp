#pragma once

#include "dice/turn.hpp"

namespace magic_item {

// One ring on one line that begins "Ring of ": a d6 picks one of two d20
// tables, and some rows draw a variant, a bonus, charges or wishes.
void GenerateRing(Turn& turn);

}  // namespace magic_item
