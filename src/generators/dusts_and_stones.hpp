#pragma once

#include "dice/turn.hpp"

namespace magic_item {

// One candle, dust, incense, ioun stone, ointment, pigment, powder, glue,
// stone or solvent, with its amount.
void GenerateDustOrStone(Turn& turn);

}  // namespace magic_item
