#pragma once

#include "dice/item_row.hpp"

// The category's tables and rows, kept apart from the generator that writes
// them.
namespace magic_item::cloaks_and_robes {

// Every size roll, the die's extra value too, gives one of the two sizes.
inline constexpr auto kDisplacementSizes = MakeTotalTable<std::string_view>(d100, "displacement sizes", {
    {25, "sized for Dwarves/Gnomes/Halflings"},
    {101, "sized for Humans/Elves/Half-Elves"},
});

inline constexpr auto kElvenkindSizes = MakeTotalTable<std::string_view>(d10, "elvenkind sizes", {
    {1, "sized for Dwarf/Gnome/Halfling"},
    {11, "sized for Human/Elf/Half-Elf"},
});

inline constexpr auto kProtectionBonuses = MakeTable<std::string_view>(d100, "protection bonuses", {
    {35, "+1"},
    {65, "+2"},
    {85, "+3"},
    {95, "+4"},
    {100, "+5"},
});

inline constexpr auto kArchMagiColours = MakeTable<std::string_view>(d100, "arch magi colours", {
    {45, "White"},
    {75, "Gray"},
    {100, "Black"},
});

// The rolls above the last item give two more item rolls in place of an item.
inline constexpr int kLastItemRoll = 96;

inline constexpr auto kUsefulItems = MakeTable<std::string_view>(d100, "robe of useful items", {
    {8, "    Bag of 100 gold pieces"},
    {15, "    Coffer, 1/2 * 1/2 * 1, silver,500 gp value"},
    {22, "    Iron Door"},
    {30, "    Gems"},
    {44, "    Wooden Ladder"},
    {51, "    Mule with saddle bags"},
    {59, "    Open Pit"},
    {68, "    Potion of Extra-Healing"},
    {75, "    12' long rowboat"},
    {83, "    Scroll with one spell"},
    {90, "    pair of War Dogs"},
    {kLastItemRoll, "    Window 2' * 4' "},
    {100, ""},  // two more item rolls in place of an item
});

inline constexpr int kFirstItemRolls = 4;
inline constexpr Die kItemCountDie = d4;

// The robe's list: the item count, then one item roll after another until
// none is left to make; a roll above the last item makes two more rolls
// instead of a line, which no piece can say. Within one cycle of the dice
// every state comes once, so one roll in twenty-five asks for more and the
// count falls by tens of thousands: it reaches 0 long before the cycle ends.
// The bound is never met, and only keeps a loop that the dice could not end
// from being endless.
void WriteUsefulItems(Turn& turn);

inline constexpr auto kCloaks = MakeTable<ItemRow>(d20, "cloaks and robes", {
    {1, {"Cloak of Arachnida", kLineEnd}},
    {2, {"Cloak of Displacement ", RollLine<kDisplacementSizes>}},
    {4, {"Cloak of Elvenkind ", RollLine<kElvenkindSizes>}},
    {5, {"Cloak of Poisonousness", kLineEnd}},
    {8, {"Cloak of Protection ", RollLine<kProtectionBonuses>}},
    {9, {"Cloak of the Bat", kLineEnd}},
    {10, {"Cloak of the Manta Ray", kLineEnd}},
    {11, {RollRow<kArchMagiColours>, " Robe of the ArchMagi", kLineEnd}},
    {12, {"Robe of Blending", kLineEnd}},
    {13, {"Robe of Eyes", kLineEnd}},
    {14, {"Robe of Powerlessness", kLineEnd}},
    {15, {"Robe of Scintillating Colors", kLineEnd}},
    {16, {"Robe of Stars", kLineEnd}},
    {18, {"Robe of Useful Items", kLineEnd, " Items contained: ", kLineEnd, WriteUsefulItems}},
    {19, {"Robe of Vermin", kLineEnd}},
    {20, {"Dm's Choice - Cloaks and Robes", kLineEnd}},
});

inline constexpr ItemRow kCloakOrRobe{RollRow<kCloaks>};

}  // namespace magic_item::cloaks_and_robes
