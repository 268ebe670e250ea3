#pragma once

#include "dice/turn.hpp"
#include "weapons/weapon_context.hpp"

namespace magic_item::weapons {

// Writes an extraordinary power on a line of its own, drawn unlike the
// previous ability roll; the highest roll adds the special purpose. Leaves
// behind, as the roll to avoid next, the last hundred-sided roll it drew. The
// die's extra value writes nothing and leaves the line open.
void WriteWeaponExtraordinaryPowers(Turn& turn, PreviousAbilityRoll& previous);

}  // namespace magic_item::weapons
