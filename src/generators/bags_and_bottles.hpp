#pragma once

#include "dice/turn.hpp"

namespace magic_item {

// One bag, bottle, flask, jug, pouch, purse or beaker, with its contents.
void GenerateBagOrBottle(Turn& turn);

// The item of a d20 item roll drawn before, with every further draw of its
// row: what GenerateBagOrBottle writes after its first draw.
void WriteBagOrBottle(Turn& turn, int item_roll);

}  // namespace magic_item
