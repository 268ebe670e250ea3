#pragma once

#include "dice/turn.hpp"
#include "weapons/weapon_context.hpp"

// The writers of a weapon's mind that no piece can say.
namespace magic_item::weapons {

// More than six languages are written as a number, six and fewer as "six":
// the text depends on the number drawn, which no piece can say.
void WriteManyLanguages(Turn& turn);

// One primary ability line, drawn unlike the previous ability roll; the two
// highest rolls write an extraordinary power instead, and the line that
// follows it stays empty: what is written depends on the roll, beyond what a
// table's row can say. Leaves behind, as the roll to avoid next, the last
// hundred-sided roll it drew.
void WriteWeaponPrimaryAbilities(Turn& turn, PreviousAbilityRoll& previous);

// The primary abilities of a mind, each drawn unlike the hundred-sided roll
// before it: the roll to avoid passes from one to the next, which no piece
// can carry.
template <int kCount>
void WriteAbilities(Turn& turn) {
  PreviousAbilityRoll previous;
  for (int ability = 0; ability < kCount; ++ability) WriteWeaponPrimaryAbilities(turn, previous);
}

// The power of intelligence 17 starts afresh, whatever the abilities drew.
void WritePowerAfresh(Turn& turn);

}  // namespace magic_item::weapons
