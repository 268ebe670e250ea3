#pragma once

#include "dice/turn.hpp"
#include "weapons/weapon_context.hpp"

namespace magic_item {

// The mind of an intelligent weapon, on the lines below its item line: its
// intelligence, the languages it speaks, its alignment, its primary abilities
// and, for the highest intelligence, an extraordinary power.
void WeaponIntelligence(Turn& turn, WeaponContext& weapon);

// The languages line; the die's extra value leaves "   speaks " open.
void WeaponLanguages(Turn& turn);

// One primary ability line, drawn unlike the weapon's previous ability roll;
// the two highest rolls write an extraordinary power instead, and the line
// that follows it stays empty. Leaves behind, as the roll to avoid next, the
// last hundred-sided roll it drew.
void WeaponPrimaryAbilities(Turn& turn, WeaponContext& weapon);

}  // namespace magic_item
