#include "weapons/powers_and_purpose.hpp"

#include "dice/item_row.hpp"
#include "weapons/powers_and_purpose_tables.hpp"

namespace magic_item::weapons {
namespace {

// Writes the special purpose line and the line of the power that serves it,
// each left open at the die's extra value. Returns the power's roll.
int WriteWeaponSpecialPurpose(Turn& turn) {
  turn.out.Text("Special Purpose: ");
  DrawnLine(turn, kSpecialPurposes, turn.DrawFor(kSpecialPurposes));
  turn.out.Text("Special Purpose Power: ");
  const Draw power_roll = turn.DrawFor(kSpecialPurposePowers);
  DrawnLine(turn, kSpecialPurposePowers, power_roll);
  return power_roll.value;
}

}  // namespace

void WriteWeaponExtraordinaryPowers(Turn& turn, PreviousAbilityRoll& previous) {
  const Draw roll = turn.RollOtherThan(kExtraordinaryPowers, previous.roll);
  DrawnLine(turn, kExtraordinaryPowers, roll);
  previous.roll = roll.value == kSpecialPurposeRoll ? WriteWeaponSpecialPurpose(turn) : roll.value;
}

}  // namespace magic_item::weapons
