#pragma once

#include "dice/turn.hpp"

namespace magic_item::weapons {

// The slots of a weapon's opening rolls. The first six are drawn in this
// order before anything is written, whatever the weapon turns out to be.
namespace weapon_roll {
inline constexpr Slot kKind{0};           // list I for 1-2, list II for the rest
inline constexpr Slot kWeapon{1};         // the row of the list
inline constexpr Slot kBonus{2};          // the row of the bonus table
inline constexpr Slot kGroup{3};          // a special weapon's list
inline constexpr Slot kSpecialWeapon{4};  // the row of the special-weapon list
inline constexpr Slot kSpecialSword{5};   // the row of a sword list
// Drawn by every special weapon before its list is read; only the crossbows
// read it.
inline constexpr Slot kWeight{6};
}  // namespace weapon_roll

// The hundred-sided roll that the next primary ability or extraordinary power
// of a mind must not repeat. The first ability and the intelligence-17 power
// start from the die's extra value, so that only a roll of 101 is drawn again.
// Each is drawn with Turn::RollOtherThan.
struct PreviousAbilityRoll {
  int roll = d100.faces + 1;
};

}  // namespace magic_item::weapons
