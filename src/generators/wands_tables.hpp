/*
 * Combines a d20 table of names with a charge roll into kWand, the single row that writes a wand's
 * line.
 */
#pragma once

#include "generators/charged_items.hpp"

// The category's tables and rows, kept apart from the generator that writes
// them.
namespace magic_item::wands {

// With one row per face, the bound is the roll itself.
inline constexpr auto kWandNames = MakeTable<std::string_view>(d20, "wand", {
    {1, "Conjuration"},
    {2, "Earth and Stone"},
    {3, "Enemy Detection"},
    {4, "Fear"},
    {5, "Fire"},
    {6, "Flame Extinguishing"},
    {7, "Frost"},
    {8, "Illumination"},
    {9, "Illusion"},
    {10, "Lightning"},
    {11, "Magic Detection"},
    {12, "Magic Missles"},
    {13, "Metal and Mineral Detection"},
    {14, "Negation"},
    {15, "Paralyzation"},
    {16, "Polymorphing"},
    {17, "Secret Door and Trap Location"},
    {18, "Size Alteration"},
    {19, "Wonder"},
    {20, "Dm's Choice - Wand"},
});

// The second argument is added to the die: a roll of 5 leaves 85 charges.
inline constexpr ItemRow kWandCharges = ChargesLeft(Roll(d20, 80));
inline constexpr ItemRow kWand = ChargedItem<kWandNames, kWandCharges>("Wand of ");

}  // namespace magic_item::wands
