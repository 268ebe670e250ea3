#pragma once

#include "dice/turn.hpp"

namespace magic_item {

// One magic book, libram, manual or tome on one line.
void GenerateBookOrTome(Turn& turn);

}  // namespace magic_item
