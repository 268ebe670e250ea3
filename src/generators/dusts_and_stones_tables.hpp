/*
 * Holds the d20 table that picks a dust, stone or similar item, and the table for single ioun
 * stones. A picked row is a list of pieces written from left to right, so an amount is drawn where
 * it stands in the text.
 */
#pragma once

#include "dice/item_row.hpp"

// The category's tables and rows, kept apart from the generator that writes
// them.
namespace magic_item::dusts_and_stones {

// The last bound jumps from 14 to 20, so the six rolls 15 to 20 all give a burnt out stone. The
// leading blanks indent each stone under its heading.
inline constexpr auto kIounStones = MakeTable<std::string_view>(d20, "ioun stones", {
    {1, "   Adds 1 point to Strength"},
    {2, "   Adds 1 point to Intelligence"},
    {3, "   Adds 1 point to Wisdom"},
    {4, "   Adds 1 point to Dexterity"},
    {5, "   Adds 1 point to Constitution"},
    {6, "   Adds 1 point to Charisma"},
    {7, "   Adds 1 level  of Experience"},
    {8, "   needs no food/water"},
    {9, "   needs no air"},
    {10, "   regenerates 1 h.p./turn"},
    {11, "   absorbs spells up to level 4"},
    {12, "   absorbs spells up to level 8"},
    {13, "   stores 2D6 levels of spells"},
    {14, "   gives +1 to protection"},
    {20, "   Burnt out"},
});

// Sum adds up several dice while Roll adds a fixed number to one: Sum(5, d10) starts at 5 uses,
// and Roll(d6, 4) turns a 1 into 5 uses and a 6 into 10.
inline constexpr auto kDustsAndStones = MakeTable<ItemRow>(d20, "dusts and stones", {
    {1, {"Candle of Invocation", kLineEnd}},
    {2, {"Dust of Appearance ", Sum(5, d10), " uses", kLineEnd}},
    {3, {"Dust of Disappearance ", Roll(d6, 4), " uses", kLineEnd}},
    {4, {"Dust of Dryness ", Roll(d6, 4), " uses", kLineEnd}},
    {5, {"Dust of Illusion ", Roll(d10, 10), " uses", kLineEnd}},
    {6, {"Dust of Tracelessness ", Roll(d12, 12), " uses", kLineEnd}},
    {7, {"Dust of Sneezing and Choking ", Roll(d6, 4), " uses", kLineEnd}},
    {8, {"Incense of Meditation ", Sum(2, d4), " charges", kLineEnd}},
    {9, {"Incense of Obsession ", Sum(2, d4), " charges", kLineEnd}},
    // A count, then one line per stone, each drawn on its own; a stone roll
    // of the die's extra value writes no line.
    {10, {"Ioun Stones", kLineEnd, Repeat(Roll(d10), RollLine<kIounStones>)}},
    {11, {"Keoghtom's Ointment ", Roll(d3), " uses", kLineEnd}},
    {12, {"Nolzur's Marvelous Pigments ", Roll(d4), " jars", kLineEnd}},
    {13, {"Philosopher's Stone", kLineEnd}},
    {14, {"Smoke Powder ", Sum(3, d6), " charges", kLineEnd}},
    {15, {"Soverign Glue ", Roll(d10), " ounces", kLineEnd}},
    {16, {"Stone of Controlling Earth Elementals", kLineEnd}},
    {17, {"Stone of Good Luck", kLineEnd}},
    {18, {"Stone of Weight", kLineEnd}},
    {19, {"Ultimate Solvent", kLineEnd}},
    {20, {"Dm's Choice - Candles,Dusts,Ointments,Incense,Stones", kLineEnd}},
});

// The generator's entry point: a row with a single piece, the roll on the table above.
inline constexpr ItemRow kDustOrStone{RollRow<kDustsAndStones>};

}  // namespace magic_item::dusts_and_stones
