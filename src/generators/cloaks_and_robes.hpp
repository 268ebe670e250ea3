#pragma once

#include "dice/turn.hpp"

namespace magic_item {

// One magic cloak or robe.
void GenerateCloakOrRobe(Turn& turn);

}  // namespace magic_item
