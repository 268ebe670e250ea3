/*
 * Builds at compile time the d20 table behind one book line, plus the golem table that one of its
 * rows rolls on. A row is keyed by the highest roll it covers and starts just above the row before
 * it.
 */
#pragma once

#include "dice/item_row.hpp"

// The category's tables and rows, kept apart from the generator that writes
// them.
namespace magic_item::books_and_tomes {

// A roll of 5 gives Clay, 6 to 17 Flesh, 18 Iron, and 19 or 20 Stone.
inline constexpr auto kGolemKinds = MakeTable<std::string_view>(d20, "golem kinds", {
    {5, "Clay Golems"},
    {17, "Flesh Golems"},
    {18, "Iron Golems"},
    {20, "Stone Golems"},
});

// The page count is a d8 plus 22, so a 1 gives 23 pages and an 8 gives 30. Row 12 takes the golem
// table as a template argument, so that table has to be declared first.
inline constexpr auto kBooks = MakeTable<ItemRow>(d20, "books and tomes", {
    {3, {"Boccob's Blessed Book", kLineEnd}},
    {4, {"Book of Exalted Deeds", kLineEnd}},
    {5, {"Book of Infinite Spells with ", Roll(d8, 22), " pages", kLineEnd}},
    {6, {"Book of Vile Darkness", kLineEnd}},
    {7, {"Libram of Gainful Conjuration", kLineEnd}},
    {8, {"Libram of Ineffable Damnation", kLineEnd}},
    {9, {"Libram of Silver magic", kLineEnd}},
    {10, {"Manual of Bodily Health", kLineEnd}},
    {11, {"Manual of Gainful Exercise", kLineEnd}},
    {12, {"Manual of Golems - ", RollLine<kGolemKinds>}},
    {13, {"Manual of Puissant Skill at Arms", kLineEnd}},
    {14, {"Manual of Quickness in Action", kLineEnd}},
    {15, {"Manual of Stealthy Pilfering", kLineEnd}},
    {16, {"Tome of Clear Thought", kLineEnd}},
    {17, {"Tome of Leadership and Influence", kLineEnd}},
    {18, {"Tome of Understanding", kLineEnd}},
    {19, {"Vacous Grimoire", kLineEnd}},
    {20, {"Dm's Choice - book,tome,libram", kLineEnd}},
});

inline constexpr ItemRow kBookOrTome{RollRow<kBooks>};

}  // namespace magic_item::books_and_tomes
