/*
 * Holds the d20 table of girdles, hats and helms and the d100 table of giants that completes one
 * of the girdles.
 */
#pragma once

#include "dice/item_row.hpp"

// The category's tables and rows, kept apart from the generator that writes
// them.
namespace magic_item::girdles_and_helms {

// Bare names without blanks, since the girdle row supplies the text on both sides. A roll of 31 to
// 50 gives Stone.
inline constexpr auto kGiantKinds = MakeTable<std::string_view>(d100, "giant kinds", {
    {30, "Hill"},
    {50, "Stone"},
    {70, "Frost"},
    {85, "Fire"},
    {95, "Cloud"},
    {100, "Storm"},
});

// The giant is drawn with RollRow, which leaves the line open for the words after it; RollLine
// would end the line too early.
inline constexpr auto kGirdlesAndHelms = MakeTable<ItemRow>(d20, "girdles and helms", {
    {3, {"Girdle of Dwarvenkind", kLineEnd}},
    {4, {"Girdle of Femininity/Masculinity", kLineEnd}},
    {6, {"Girdle of ", RollRow<kGiantKinds>, " Giant Strength", kLineEnd}},
    {9, {"Girdle of Many Pouches", kLineEnd}},
    {10, {"Hat of Disguise", kLineEnd}},
    {11, {"Hat of Stupidity", kLineEnd}},
    {12, {"Helm of Brialliance", kLineEnd}},
    {14, {"Helm of Comprehending Languages and Reading Magic", kLineEnd}},
    {15, {"Helm of Opposite Alignment", kLineEnd}},
    {16, {"Helm of Telepathy", kLineEnd}},
    {17, {"Helm of Teleportation", kLineEnd}},
    {19, {"Helm of Underwater Action", kLineEnd}},
    {20, {"Dm's Choice - girdles,hats,helms", kLineEnd}},
});

inline constexpr ItemRow kGirdleOrHelm{RollRow<kGirdlesAndHelms>};

}  // namespace magic_item::girdles_and_helms
