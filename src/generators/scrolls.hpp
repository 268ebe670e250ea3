#pragma once

#include "dice/turn.hpp"

namespace magic_item {

// One scroll on one line: a wizard's or priest's spell scroll, or a scroll of
// protection. A d6 picks the kind and a d20 the row of its table.
void GenerateScroll(Turn& turn);

}  // namespace magic_item
