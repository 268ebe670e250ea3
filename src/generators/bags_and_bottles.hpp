#pragma once

#include "dice/turn.hpp"

namespace magic_item {

// One bag, bottle, flask, jug, pouch, purse or beaker, with its contents.
void GenerateBagOrBottle(Turn& turn);

}  // namespace magic_item
