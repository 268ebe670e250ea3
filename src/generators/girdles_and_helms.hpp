#pragma once

#include "dice/turn.hpp"

namespace magic_item {

// One girdle, hat or helm on one line.
void GenerateGirdleOrHelm(Turn& turn);

// "Girdle of ", the kind of giant from a d100 and " Giant Strength", which
// follows even when the roll names no giant; then the line end.
void GirdleOfGiantStrength(Turn& turn);

}  // namespace magic_item
