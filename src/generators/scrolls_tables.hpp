/*
 * Holds the tables for a scroll's line. kScroll draws the kind and the table row into two slots
 * before writing; kScrollKinds then sends the second roll either to the spells or to the
 * protections. Caster class, elementals and lycanthropes take a further die of their own, drawn
 * only when their row is reached.
 */
#pragma once

#include "dice/item_row.hpp"

// The category's tables and rows, kept apart from the generator that writes
// them.
namespace magic_item::scrolls {

// Rolls 1 to 7 give a wizard's scroll and 8 to 11 a priest's, the extra value 11 included. The
// trailing blank matters, as the spell text follows directly.
inline constexpr auto kCasterClass = MakeTotalTable<std::string_view>(d10, "caster class", {
    {7, "Wizard Scroll of "},
    {11, "Priest Scroll of "},
});

// Plain text, unlike kProtections, so it is read with SlotLine, which ends the line. It uses the
// d20 already in the slot and draws nothing new.
inline constexpr auto kSpells = MakeTable<std::string_view>(d20, "spell", {
    {3, "1 spell (1-4)"},
    {5, "1 spell (1-6)"},
    {6, "1 spell (2-9,2-7)"},
    {7, "2 spells (1-4)"},
    {8, "2 spells (2-9,2-7)"},
    {9, "3 spells (1-4)"},
    {10, "3 spells (2-9,2-7)"},
    {11, "4 spells (1-6)"},
    {12, "4 spells (1-8,1-6)"},
    {13, "5 spells (1-6)"},
    {14, "5 spells (1-8,1-6)"},
    {15, "6 spells (1-6)"},
    {16, "6 spells (3-8,3-6)"},
    {17, "7 spells (1-8)"},
    {18, "7 spells (2-9,2-7)"},
    {19, "7 spells (4-9,4-7)"},
    {20, "Dm's choice - Spell Scroll"},
});

inline constexpr auto kElementals = MakeTable<std::string_view>(d100, "elementals", {
    {15, "Protection-Air Elementals"},
    {30, "Protection-Earth Elementals"},
    {45, "Protection-Fire Elementals"},
    {60, "Protection-Water Elementals"},
    {100, "Protection-All Elementals"},
});

inline constexpr auto kLycanthropes = MakeTable<std::string_view>(d100, "lycanthropes", {
    {5, "Protection-Werebears"},
    {10, "Protection-Wereboars"},
    {20, "Protection-Wererats"},
    {25, "Protection-Weretigers"},
    {40, "Protection-Werewolves"},
    {98, "Protection-All Lycanthropes"},
    {100, "Protection-Shape Changers"},
});

inline constexpr auto kProtections = MakeTable<ItemRow>(d20, "protection", {
    {1, {"with a map", kLineEnd}},
    {2, {"Protection-Acid", kLineEnd}},
    {3, {"Protection-Cold", kLineEnd}},
    {4, {"Protection-Dragon Breath", kLineEnd}},
    {5, {"Protection-Electricity", kLineEnd}},
    {7, {RollLine<kElementals>}},
    {8, {"Protection-Fire", kLineEnd}},
    {9, {"Protection-Gas", kLineEnd}},
    {11, {RollLine<kLycanthropes>}},
    {12, {"Protection-Magic", kLineEnd}},
    {13, {"Protection-Petrification", kLineEnd}},
    {14, {"Protection-Plants", kLineEnd}},
    {15, {"Protection-Poison", kLineEnd}},
    {16, {"Protection-Possesion", kLineEnd}},
    {17, {"Protection-Undead", kLineEnd}},
    {18, {"Protection-Water", kLineEnd}},
    {19, {"Cursed", kLineEnd}},
    {20, {"Dm's Choice - Protection Scroll", kLineEnd}},
});

// The two opening rolls: the kind, then the row, which the table of either
// kind reads.
inline constexpr Slot kKindRoll{0};
inline constexpr Slot kTableRoll{1};

// Rolls 1 to 4 make a spell scroll; 5, 6 and the extra value 7 make a protection scroll.
inline constexpr auto kScrollKinds = MakeTotalTable<ItemRow>(d6, "scroll type", {
    {4, {RollRow<kCasterClass>, SlotLine<kSpells, kTableRoll>}},
    {7, {"Scroll of ", SlotRow<kProtections, kTableRoll>}},
});

// The kind and row are drawn first, the caster class after them. Draws of 2, 7 and then 8 on the
// d10 write "Priest Scroll of 2 spells (1-4)".
inline constexpr ItemRow kScroll{DrawInto(kKindRoll, d6, kScrollKinds.name), DrawInto(kTableRoll, d20, "scroll row"),
                                 SlotRow<kScrollKinds, kKindRoll>};

}  // namespace magic_item::scrolls
