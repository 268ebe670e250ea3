#pragma once

#include "dice/turn.hpp"

namespace magic_item {

// "Rod of ", a name from a d20 table and its charges (d10 + 40), on one line.
void GenerateRod(Turn& turn);

}  // namespace magic_item
