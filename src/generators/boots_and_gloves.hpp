#pragma once

#include "dice/turn.hpp"

namespace magic_item {

// One pair of magic boots, bracers, gauntlets, gloves or slippers.
void GenerateBootsOrGloves(Turn& turn);

}  // namespace magic_item
