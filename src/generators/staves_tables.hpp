#pragma once

#include "generators/charged_items.hpp"

// The category's tables and rows, kept apart from the generator that writes
// them.
namespace magic_item::staves {

inline constexpr auto kSerpent = MakeTotalTable<std::string_view>(d100, "serpent", {
    {60, " (python)"},
    {101, " (adder)"},
});

inline constexpr auto kSpearBonus = MakeTable<std::string_view>(d20, "spear bonus", {
    {6, " +1 "},
    {10, " +2 "},
    {13, " +3 "},
    {16, " +4 "},
    {19, " +5 "},
    {20, " +3, damage as ranseur "},
});

inline constexpr auto kWoodlandsBonus = MakeTable<std::string_view>(d4, "woodlands bonus", {
    {1, "+1"},
    {2, "+2"},
    {3, "+3"},
    {4, "+4"},
});

// Every staff draws the charge roll after its name; only some show it.
inline constexpr ItemRow kStaffCharges = ChargesLeft(Roll(d6, 19));
inline constexpr ItemRow kNoCharges{Discard(d6, "charges"), kLineEnd};

inline constexpr auto kStaves = MakeTotalTable<ItemRow>(d20, "staff", {
    {2, {"Mace", RowOf<kNoCharges>}},
    {3, {"Command", RowOf<kStaffCharges>}},
    {5, {"Curing", RowOf<kStaffCharges>}},
    {6, {"the Magi", RowOf<kStaffCharges>}},
    {7, {"Power", RowOf<kStaffCharges>}},
    {8, {"the Serpent", RollRow<kSerpent>, RowOf<kNoCharges>}},
    {10, {"Slinging", RowOf<kStaffCharges>}},
    {12, {"Spear", RollRow<kSpearBonus>, RowOf<kNoCharges>}},
    {14, {"Striking", RowOf<kStaffCharges>}},
    {15, {"Swarming Insects", RowOf<kStaffCharges>}},
    {16, {"Thunder & Lightning", RowOf<kStaffCharges>}},
    {18, {"Withering", RowOf<kStaffCharges>}},
    {19, {"the Woodlands ", RollRow<kWoodlandsBonus>, RowOf<kStaffCharges>}},
    {20, {"Dm's Choice - Staff", RowOf<kStaffCharges>}},
    // The die's extra value names no staff, and such a staff has charges.
    {21, {RowOf<kStaffCharges>}},
});

inline constexpr ItemRow kStaff{"Staff of ", RollRow<kStaves>};

}  // namespace magic_item::staves
