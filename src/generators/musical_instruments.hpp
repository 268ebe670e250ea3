#pragma once

#include "dice/turn.hpp"

namespace magic_item {

// One magical instrument on one line.
void GenerateMusicalInstrument(Turn& turn);

}  // namespace magic_item
