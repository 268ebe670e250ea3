#pragma once

#include "dice/turn.hpp"

namespace magic_item {

// One magical household item or tool on one line.
void GenerateHouseholdItem(Turn& turn);

// The item of a d20 item roll drawn before, with every further draw of its
// row: what GenerateHouseholdItem writes after its first draw.
void WriteHouseholdItem(Turn& turn, int item_roll);

}  // namespace magic_item
