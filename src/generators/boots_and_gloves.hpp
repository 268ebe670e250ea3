#pragma once

#include "dice/turn.hpp"

namespace magic_item {

// One pair of magic boots, bracers, gauntlets, gloves or slippers.
void GenerateBootsOrGloves(Turn& turn);

// The boots' two heading lines and one line of four track names. A d6 picks
// the animal table: on 1-3 no name repeats the one before it, on any other
// roll names may repeat. A d8 drawn between the two is never used.
void BootsOfVariedTracks(Turn& turn);

}  // namespace magic_item
