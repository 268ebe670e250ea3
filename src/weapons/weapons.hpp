#pragma once

#include "dice/turn.hpp"
#include "weapons/weapon_context.hpp"

namespace magic_item {

// One magic weapon and, when it is intelligent, its mind.
void GenerateWeapon(Turn& turn);

// Draws the die of the check, if it has one, and tells whether the weapon is
// intelligent.
bool RollIntelligenceCheck(Turn& turn, IntelligenceCheck check);

}  // namespace magic_item
