#pragma once

#include "dice/turn.hpp"

namespace magic_item {

// One magical household item or tool on one line.
void GenerateHouseholdItem(Turn& turn);

}  // namespace magic_item
