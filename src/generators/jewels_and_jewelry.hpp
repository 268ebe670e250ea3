#pragma once

#include "dice/turn.hpp"

namespace magic_item {

// One amulet, brooch, gem, jewel, medallion, necklace, pearl, periapt,
// phylactery, scarab or talisman.
void GenerateJewelOrJewelry(Turn& turn);

// Items whose further rolls decide more than one text. Each writes its whole
// item, line ends included.
//
// A discarded d20, "Necklace of Prayer Beads" on its own line, then a d4 + 1
// count and one line per special bead.
void NecklaceOfPrayerBeads(Turn& turn);
// A d20 of 1 makes it work in reverse; then its spell level from a d100.
void PearlOfPower(Turn& turn);
// "Phylactery of Long Years ", with "works in reverse" on a d20 of 1.
void PhylacteryOfLongYears(Turn& turn);
// "Scarab Versus ", the golem kind from a d100 and " Golems", which follows
// even when the roll names no kind.
void ScarabVersusGolems(Turn& turn);

}  // namespace magic_item
