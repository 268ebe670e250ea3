/*
 * Finishes a line the caller has opened with an alignment, using a row chosen at compile time from
 * the mode. Two modes roll a d100, each in its own table, and the third writes a fixed text.
 */
#include "weapons/alignment.hpp"

#include "dice/item_row.hpp"

namespace magic_item {
namespace {

constexpr auto kAlignments = MakeTable<std::string_view>(d100, "alignment", {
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

// Rolls 11 to 60 are Lawful Good, so a 60 gives that and a 61 gives Neutral Good.
constexpr auto kGoodAlignments = MakeTable<std::string_view>(d100, "good-only alignment", {
    {10, "Chaotic Good"},
    {60, "Lawful Good"},
    {100, "Neutral Good"},
});

constexpr ItemRow kOrdinaryAlignment{RolledLine<kAlignments>};
constexpr ItemRow kGoodAlignment{RolledLine<kGoodAlignments>};
// This row rolls no die, so unlike the other two it leaves the turn's dice where they were. It is
// also the fallback of the choice below, which a newly added mode would reach unless given its own
// branch.
constexpr ItemRow kLawfulGood{"Lawful Good", kLineEnd};

// The row of each mode.
template <AlignmentMode kMode>
constexpr const ItemRow& kAlignmentOf = kMode == AlignmentMode::kOrdinary ? kOrdinaryAlignment
                                        : kMode == AlignmentMode::kGoodOnly ? kGoodAlignment
                                                                            : kLawfulGood;

}  // namespace

template <AlignmentMode kMode>
void RollAlignment(Turn& turn) {
  WriteRow<kAlignmentOf<kMode>>(turn);
}

// The template's body is visible only here, so each mode used elsewhere needs its instantiation in
// this list, or the program fails to link.
template void RollAlignment<AlignmentMode::kOrdinary>(Turn& turn);
template void RollAlignment<AlignmentMode::kGoodOnly>(Turn& turn);
template void RollAlignment<AlignmentMode::kLawfulGood>(Turn& turn);

}  // namespace magic_item
