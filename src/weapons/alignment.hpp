#pragma once

#include <cstdint>

#include "dice/turn.hpp"

namespace magic_item {

// How an alignment is drawn: from the full table, from the good alignments
// only (the Sun Blade), or not at all, always Lawful Good (the +5 Holy
// Avenger).
enum class AlignmentMode : std::uint8_t { kOrdinary, kGoodOnly, kLawfulGood };

// Writes an alignment drawn in the mode onto the line its caller left open
// and ends the line; a roll of the die's extra value writes nothing and
// leaves the line open.
template <AlignmentMode kMode>
void RollAlignment(Turn& turn);

}  // namespace magic_item
