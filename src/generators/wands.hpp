#pragma once

#include "dice/turn.hpp"

namespace magic_item {

// "Wand of ", a name from a d20 table and its charges (d20 + 80), on one line.
void GenerateWand(Turn& turn);

}  // namespace magic_item
