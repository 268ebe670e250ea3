#pragma once

#include "dice/turn.hpp"

namespace magic_item {

// One ring on one line that begins "Ring of ": a d6 picks one of two d20
// tables, and some rows draw a variant, a bonus, charges or wishes.
void GenerateRing(Turn& turn);

// Draws the d100 bonus of a ring of protection, writes it and ends the line.
void RingOfProtectionBonus(Turn& turn);

// "Wizardry doubles ", the spell levels from a d100 and " level spells", which
// follows even when the roll names no level; then the line end.
void RingOfWizardry(Turn& turn);

}  // namespace magic_item
