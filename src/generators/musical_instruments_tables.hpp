#pragma once

#include "dice/item_row.hpp"
#include "weapons/alignment_tables.hpp"

// The category's tables and rows, kept apart from the generator that writes
// them.
namespace magic_item::musical_instruments {

inline constexpr auto kHornMetals = MakeTable<std::string_view>(d20, "horn metals", {
    {8, "Silver"},
    {15, "Brass"},
    {18, "Bronze"},
    {20, "Iron"},
});

// Half of the horns carry an alignment, drawn onto the open line; any other
// check, the die's extra value included, ends the line after the blank.
inline constexpr auto kHornAlignments = MakeTotalTable<ItemRow>(d100, "horn alignments", {
    {50, {RowOf<weapons::kOrdinaryAlignment>}},
    {101, {kLineEnd}},
});

inline constexpr auto kInstruments = MakeTable<ItemRow>(d20, "musical instruments", {
    {1, {"Chime of Interruption", kLineEnd}},
    {2, {"Chime of Opening ", Times(10, d6, 20), " charges", kLineEnd}},
    {3, {"Chime of Hunger", kLineEnd}},
    {4, {"Drums of Deafening", kLineEnd}},
    {5, {"Drums of Panic", kLineEnd}},
    {6, {"Harp of Charming", kLineEnd}},
    {7, {"Harp of Discord", kLineEnd}},
    {8, {"Horn of Blasting", kLineEnd}},
    {9, {"Horn of Bubbles", kLineEnd}},
    {10, {"Horn of Collapsing", kLineEnd}},
    {11, {"Horn of Fog", kLineEnd}},
    {12, {"Horn of Goodness(Evil)", kLineEnd}},
    {13, {"Horn of the Tritons", kLineEnd}},
    {14, {RollRow<kHornMetals>, " Horn of Valhalla ", RollRow<kHornAlignments>}},
    {15, {"Lyre of Building", kLineEnd}},
    {16, {"Pipes of Haunting", kLineEnd}},
    {17, {"Pipes of Pain", kLineEnd}},
    {18, {"Pipes of Sounding", kLineEnd}},
    {19, {"Pipes of the Sewers", kLineEnd}},
    {20, {"Dm's Choice - Musical Instruments", kLineEnd}},
});

inline constexpr ItemRow kMusicalInstrument{RollRow<kInstruments>};

}  // namespace magic_item::musical_instruments
