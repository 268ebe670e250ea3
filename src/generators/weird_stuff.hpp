#pragma once

#include "dice/turn.hpp"

namespace magic_item {

// One item of the weird stuff, with its variant.
void GenerateWeirdStuff(Turn& turn);

}  // namespace magic_item
