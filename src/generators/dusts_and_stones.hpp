#pragma once

#include "dice/turn.hpp"

namespace magic_item {

// One candle, dust, incense, ioun stone, ointment, pigment, powder, glue,
// stone or solvent, with its amount.
void GenerateDustOrStone(Turn& turn);

// The item of a d20 item roll drawn before, with every further draw of its
// row: what GenerateDustOrStone writes after its first draw.
void WriteDustOrStone(Turn& turn, int item_roll);

}  // namespace magic_item
