/*
 * Holds the d20 table of household items and the d100 table that gives a flying carpet its
 * capacity. The main roll comes first, and the second is made only when the carpet's row is
 * picked.
 */
#pragma once

#include "dice/item_row.hpp"

// The category's tables and rows, kept apart from the generator that writes
// them.
namespace magic_item::household_items {

// The chances are the gaps between bounds: 20, 35, 25 and 20 in a hundred for one to four people.
inline constexpr auto kCarpetCapacities = MakeTable<std::string_view>(d100, "carpet capacities", {
    {20, "holds 1 person"},
    {55, "holds 2 people"},
    {80, "holds 3 people"},
    {100, "holds 4 people"},
});

// Row 13 also takes a 12, as no row ends there. RollLine writes the capacity and ends the line, so
// the carpet row has no kLineEnd of its own.
inline constexpr auto kHouseholdItems = MakeTable<ItemRow>(d20, "household items and tools", {
    {1, {"Brazier Commanding Fire Elementals", kLineEnd}},
    {2, {"Brazier of Sleep Smoke", kLineEnd}},
    {3, {"Broom of Animated Attack", kLineEnd}},
    {4, {"Broom of Flying", kLineEnd}},
    {5, {"Carpet of Flying -", RollLine<kCarpetCapacities>}},
    {6, {"Mattock of the Titans", kLineEnd}},
    {7, {"Maul of the Titons", kLineEnd}},
    {8, {"Mirror of Life Trapping", kLineEnd}},
    {9, {"Mirror of Mental Prowess", kLineEnd}},
    {10, {"Mirror of Opposition", kLineEnd}},
    {11, {"Murylund's Spoon", kLineEnd}},
    {13, {"Rope of Climbing", kLineEnd}},
    {14, {"Rope of Constriction", kLineEnd}},
    {15, {"Rope of Entaglement", kLineEnd}},
    {16, {"Rug of Smothering", kLineEnd}},
    {17, {"Rug of Welcome", kLineEnd}},
    {18, {"Saw of Mighty Cutting", kLineEnd}},
    {19, {"Spade of Colossal Excavation", kLineEnd}},
    {20, {"Dm's Choice - Household Items and Tools", kLineEnd}},
});

inline constexpr ItemRow kHouseholdItem{RollRow<kHouseholdItems>};

}  // namespace magic_item::household_items
