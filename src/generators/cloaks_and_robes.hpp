#pragma once

#include "dice/turn.hpp"

namespace magic_item {

// One magic cloak or robe.
void GenerateCloakOrRobe(Turn& turn);

// Items whose further rolls decide more than one text. Each writes its whole
// item, line ends included.
//
// Sized for the small folk on a d100 of 1-25, for humans on any other roll.
void CloakOfDisplacement(Turn& turn);
// Sized for the small folk on a d10 of 1, for humans on any other roll.
void CloakOfElvenkind(Turn& turn);
// The colour from a d100, then " Robe of the ArchMagi", which follows even
// when the roll names no colour.
void RobeOfTheArchMagi(Turn& turn);
// Two heading lines, a count of four d4, then one item roll after another:
// a line for each item, and two further rolls for a roll of 97-100.
void RobeOfUsefulItems(Turn& turn);

}  // namespace magic_item
