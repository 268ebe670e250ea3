#pragma once

#include "dice/turn.hpp"

namespace magic_item {

// One magic weapon and, when it is intelligent, its mind.
void GenerateWeapon(Turn& turn);

}  // namespace magic_item
