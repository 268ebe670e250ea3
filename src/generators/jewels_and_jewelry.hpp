#pragma once

#include "dice/turn.hpp"

namespace magic_item {

// One amulet, brooch, gem, jewel, medallion, necklace, pearl, periapt,
// phylactery, scarab or talisman.
void GenerateJewelOrJewelry(Turn& turn);

}  // namespace magic_item
