#include "weapons/intelligent_weapon.hpp"

#include "dice/item_row.hpp"
#include "weapons/intelligent_weapon_tables.hpp"
#include "weapons/powers_and_purpose.hpp"

namespace magic_item::weapons {

void WriteManyLanguages(Turn& turn) {
  const int languages = turn.RollDice(2, d5, "languages");
  if (languages > 6) {
    turn.out.Number(languages).Text(" languages");
  } else {
    turn.out.Text("six languages");
  }
  turn.out.EndLine();
}

void WriteWeaponPrimaryAbilities(Turn& turn, PreviousAbilityRoll& previous) {
  const Draw roll = turn.RollOtherThan(kPrimaryAbilities, previous.roll);
  // The row of the two highest rolls writes nothing and hands on to the power.
  DrawnRow(turn, kPrimaryAbilities, roll);
  if (roll.value > kLastAbilityRoll && roll.value <= d100.faces) {
    // The power avoids the roll that this ability avoided, not the ability
    // roll itself, and leaves its own last roll behind.
    WriteWeaponExtraordinaryPowers(turn, previous);
  } else {
    previous.roll = roll.value;
  }
  turn.out.EndLine();
}

void WritePowerAfresh(Turn& turn) {
  PreviousAbilityRoll previous;
  WriteWeaponExtraordinaryPowers(turn, previous);
}

}  // namespace magic_item::weapons
