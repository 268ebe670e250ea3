/*
 * Holds the d40 table of jewels and jewelry and the smaller tables its rows roll on for levels,
 * ranges, bonuses and kinds. A main roll picks a row, and the row's pieces then draw in the order
 * they are listed, so moving a piece changes which die result it receives. The smaller tables
 * stand first because the rows name them as template arguments.
 */
#pragma once

#include "dice/item_row.hpp"

// The category's tables and rows, kept apart from the generator that writes
// them.
namespace magic_item::jewels_and_jewelry {

// The level gets rarer as it rises: 30 rolls in a hundred give the 5th and only 10, from 91 to
// 100, the 9th.
inline constexpr auto kUndeadLevels = MakeTable<std::string_view>(d100, "undead levels", {
    {30, "5th level"},
    {55, "6th level"},
    {75, "7th level"},
    {90, "8th level"},
    {100, "9th level"},
});

// Three quarters of the rolls, 1 to 15, give the plain 30' range.
inline constexpr auto kEspRanges = MakeTable<std::string_view>(d20, "esp ranges", {
    {15, "30' range"},
    {18, "30' range with telepathy"},
    {19, "60' range"},
    {20, "90' range"},
});

// Each entry is the whole set of missiles, so one roll settles it and no count is drawn.
inline constexpr auto kMissiles = MakeTable<std::string_view>(d20, "missiles", {
    {4, "1 5D and 2 3D"},
    {8, "1 6D 2 4D and 2 2D"},
    {12, "1 7D 2 5D and 4 3D"},
    {16, "1 8D 2 6D 2 4D and 4 2D"},
    {18, "1 9D 2 7D 2 5D and 2 3D"},
    {19, "1 10D 2 8D 2 6D and 4 4D"},
    {20, "1 11D 2 9D 2 7D 2 5D and 2 3D"},
});

// Rolled once per bead, so the same bead can turn up more than once on a necklace.
inline constexpr auto kPrayerBeads = MakeTable<std::string_view>(d20, "prayer beads", {
    {5, "Bead of Atonement"},
    {10, "Bead of Blessing"},
    {15, "Bead of Curing"},
    {17, "Bead of Karma"},
    {18, "Bead of Summons"},
    {20, "Bead of Wind Walking"},
});

// Follows the text of a Pearl of Power on the same line. The top rows are one roll wide: 99 and
// 100 each have their own.
inline constexpr auto kPearlLevels = MakeTable<std::string_view>(d100, "pearl levels", {
    {25, "first level"},
    {45, "second level"},
    {60, "third level"},
    {75, "fourth level"},
    {85, "fifth level"},
    {92, "sixth level"},
    {96, "seventh level"},
    {98, "eight level"},
    {99, "ninth level"},
    {100, "two spells of level 1-6"},
});

// A roll of 8 gives +1 and a 9 already gives +2.
inline constexpr auto kPeriaptBonuses = MakeTable<std::string_view>(d20, "periapt bonuses", {
    {8, "+1"},
    {14, "+2"},
    {18, "+3"},
    {20, "+4"},
});

// Separate from the golem table of the books: this one has its own namespace, a d100 and bare
// names, because the scarab row adds the word Golems itself.
inline constexpr auto kGolemKinds = MakeTable<std::string_view>(d100, "golem kinds", {
    {30, "Flesh"},
    {55, "Clay"},
    {75, "Stone"},
    {85, "Iron"},
    {95, "Flesh, Clay, or Wood"},
    {100, "any"},
});

// Reverse rolls: an item works in reverse on a 1 only; any other roll, the
// die's extra value included, gives the ordinary item.
inline constexpr auto kPowerPearls = MakeTotalTable<std::string_view>(d20, "power pearls", {
    {1, "Pearl of Power works in reverse "},
    {21, "Pearl of Power "},
});

// Unlike the power pearls, these names have no closing blank, since nothing follows them on the
// line.
inline constexpr auto kWisdomPearls = MakeTotalTable<std::string_view>(d20, "wisdom pearls", {
    {1, "Pearl of Wisdom works in reverse"},
    {21, "Pearl of Wisdom"},
});

// A total table, so RollLine finds a row for every roll and the phylactery's line is ended
// whatever the die gives.
inline constexpr auto kLongYearsReversed = MakeTotalTable<std::string_view>(d20, "long years reversed", {
    {1, "works in reverse"},
    {21, ""},
});

// Amounts are a die plus a fixed number: Roll(d4, 4) gives 5 beads on a 1 and 8 on a 4, and
// Roll(d6, 18) runs from 19 to 24 charges over the faces. For a Pearl of Power the kind is drawn
// before the level, and only the second piece ends the line.
inline constexpr auto kJewels = MakeTable<ItemRow>(d40, "jewels and jewelry", {
    {1, {"Amulet of Inescapable Location", kLineEnd}},
    {2, {"Amulet of Life Protection", kLineEnd}},
    {3, {"Amulet of the Planes", kLineEnd}},
    {4, {"Amulet of Proof against Detection and Location", kLineEnd}},
    {5, {"Amulet Versus Undead ", RollLine<kUndeadLevels>}},
    {6, {Roll(d4, 4), " Beads of Force", kLineEnd}},
    {7, {"Brooch of Shielding", kLineEnd}},
    {8, {"Gem of Brightness", kLineEnd}},
    {9, {"Gem of Insight", kLineEnd}},
    {10, {"Gem of Seeing", kLineEnd}},
    {11, {"Jewel of Attacks", kLineEnd}},
    {12, {"Jewel of Flawlessness ", Sum(10, d5), " facets", kLineEnd}},
    {13, {"Medallion of ESP ", RollLine<kEspRanges>}},
    {14, {"Medallion of Thought Protection", kLineEnd}},
    {15, {"Necklace of Adaptation", kLineEnd}},
    {17, {"Necklace of Missles  ", RollLine<kMissiles>}},
    // A roll nothing uses, the necklace's line, then a count of special beads
    // and one line per bead.
    {18,
     {Discard(d20, "necklace of prayer beads"), "Necklace of Prayer Beads", kLineEnd,
      Repeat(Roll(d4, 1), RollLine<kPrayerBeads>)}},
    {19, {"Necklace of Strangulation", kLineEnd}},
    {20, {"Dm's Choice - jewels,jewelry,phylacteries", kLineEnd}},
    {21, {RollRow<kPowerPearls>, RollLine<kPearlLevels>}},
    {22, {"Pearl of the Sirines", kLineEnd}},
    {23, {RollLine<kWisdomPearls>}},
    {24, {"Periapt of Foul Rotting", kLineEnd}},
    {25, {"Periapt of Health", kLineEnd}},
    {26, {"Periapt of Proof Against Poison ", RollLine<kPeriaptBonuses>}},
    {27, {"Periapt of Wound Closure", kLineEnd}},
    {28, {"Phylactery of Faithfulness", kLineEnd}},
    {29, {"Phylactery of Long Years ", RollLine<kLongYearsReversed>}},
    {30, {"Phylactery of Monstrous Attention", kLineEnd}},
    {31, {"Scarab of Death", kLineEnd}},
    {32, {"Scarab of Enraging Enemies ", Roll(d6, 18), " charges", kLineEnd}},
    {33, {"Scarab of Insanity ", Roll(d8, 8), " charges", kLineEnd}},
    {34, {"Scarab of Protection", kLineEnd}},
    {35, {"Scarab Versus ", RollRow<kGolemKinds>, " Golems", kLineEnd}},
    {36, {"Talisman of Pure Good", kLineEnd}},
    {37, {"Talisman of the Sphere", kLineEnd}},
    {38, {"Talisman of Ultimate Evil", kLineEnd}},
    {39, {"Talisman of Zagy", kLineEnd}},
    {40, {"Dm's Choice - jewels,jewelry,phylacteries", kLineEnd}},
});

// The generator's entry point, with the d40 roll as its one piece.
inline constexpr ItemRow kJewelOrJewelry{RollRow<kJewels>};

}  // namespace magic_item::jewels_and_jewelry
