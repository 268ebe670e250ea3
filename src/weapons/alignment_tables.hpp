#pragma once

#include <cstdint>

#include "dice/item_row.hpp"

namespace magic_item::weapons {

// How an alignment is drawn: from the full table, from the good alignments
// only (the Sun Blade), or not at all, always Lawful Good (the +5 Holy
// Avenger).
enum class AlignmentMode : std::uint8_t { kOrdinary, kGoodOnly, kLawfulGood };

inline constexpr auto kAlignments = MakeTable<std::string_view>(d100, "alignment", {
    {5, "Chaotic Good"},
    {15, "Chaotic Neutral"},
    {20, "Chaotic Evil"},
    {25, "Neutral Evil"},
    {30, "Lawful Evil"},
    {55, "Lawful Good"},
    {60, "Lawful Neutral"},
    {80, "True Neutral"},
    {100, "Neutral Good"},
});

inline constexpr auto kGoodAlignments = MakeTable<std::string_view>(d100, "good-only alignment", {
    {10, "Chaotic Good"},
    {60, "Lawful Good"},
    {100, "Neutral Good"},
});

inline constexpr ItemRow kOrdinaryAlignment{RollLine<kAlignments>};
inline constexpr ItemRow kGoodAlignment{RollLine<kGoodAlignments>};
inline constexpr ItemRow kLawfulGood{"Lawful Good", kLineEnd};

// The row of each mode: an alignment drawn in the mode onto the line its
// caller left open, and the line end; a roll of the die's extra value writes
// nothing and leaves the line open.
template <AlignmentMode kMode>
inline constexpr const ItemRow& kAlignmentOf = kMode == AlignmentMode::kOrdinary ? kOrdinaryAlignment
                                        : kMode == AlignmentMode::kGoodOnly ? kGoodAlignment
                                                                            : kLawfulGood;

}  // namespace magic_item::weapons
