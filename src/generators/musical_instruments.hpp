#pragma once

#include "dice/turn.hpp"

namespace magic_item {

// One magical instrument on one line.
void GenerateMusicalInstrument(Turn& turn);

// The horn's metal from a d20 (none for the die's extra value), then
// " Horn of Valhalla " and a d100 check: 50 or less adds an alignment, which
// ends the line or, for its own extra value, leaves it open; any other check
// ends the line at once.
void HornOfValhalla(Turn& turn);

}  // namespace magic_item
