#pragma once

#include "dice/turn.hpp"

namespace magic_item {

// One girdle, hat or helm on one line.
void GenerateGirdleOrHelm(Turn& turn);

}  // namespace magic_item
