#pragma once

#include "dice/item_row.hpp"
#include "dice/table.hpp"
#include "dice/turn.hpp"
#include "weapons/alignment.hpp"

namespace magic_item {

// The mind of an intelligent weapon, on the lines below its item line: its
// intelligence, the languages it speaks, its alignment drawn in the mode, its
// primary abilities and, for the highest intelligence, an extraordinary
// power.
template <AlignmentMode kMode>
void WriteWeaponIntelligence(Turn& turn);

// The chance that a finished weapon is intelligent: its die shows 1, and the
// weapon's mind follows. Any other roll, the die's extra value included,
// writes nothing.
template <Die kDie, AlignmentMode kMode>
inline constexpr auto kIntelligenceChecks = MakeTotalTable<ItemRow>(kDie, {
    {1, {WriteWeaponIntelligence<kMode>}},
    {kDie.faces + 1, {}},
});

// The last piece of a weapon row that may be intelligent: the check of its
// die, and the alignment mode of its mind. A row without one is never
// intelligent.
template <Die kDie, AlignmentMode kMode = AlignmentMode::kOrdinary>
inline constexpr Piece IntelligenceCheck = RolledRow<kIntelligenceChecks<kDie, kMode>>;

inline constexpr Piece kOneInTwenty = IntelligenceCheck<d20>;
inline constexpr Piece kOneInFour = IntelligenceCheck<d4>;

}  // namespace magic_item
