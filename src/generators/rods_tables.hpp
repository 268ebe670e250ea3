#pragma once

#include "generators/charged_items.hpp"

// The category's tables and rows, kept apart from the generator that writes
// them.
namespace magic_item::rods {

inline constexpr auto kRodNames = MakeTable<std::string_view>(d20, "rod", {
    {2, "Absorbtion"},
    {4, "Alertness"},
    {5, "Beguiling"},
    {7, "Cancellation"},
    {8, "Flailing"},
    {9, "Lordly Might"},
    {10, "Passage"},
    {11, "Resurrection"},
    {12, "Rulership"},
    {14, "Security"},
    {16, "Smiting"},
    {17, "Splendor"},
    {19, "Terror"},
    {20, "Dm's Choice - Rod"},
});

inline constexpr ItemRow kRodCharges = ChargesLeft(Roll(d10, 40));
inline constexpr ItemRow kRod = ChargedItem<kRodNames, kRodCharges>("Rod of ");

}  // namespace magic_item::rods
