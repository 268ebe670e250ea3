#pragma once

#include "dice/turn.hpp"

namespace magic_item {

// One piece of magic armor or one magic shield on one line.
void GenerateArmor(Turn& turn);

}  // namespace magic_item
