/*
 * Holds the d60 potion table and the smaller tables that some of its rows roll on. Most rows are
 * fixed text and a line end; the others draw again for a kind, a number of uses or the doses.
 * Nothing here keeps state between rolls: the tables are constants, and the turn passed to the
 * generator supplies the dice and the output.
 */
#pragma once

#include "dice/item_row.hpp"

// The category's tables and rows, kept apart from the generator that writes
// them.
namespace magic_item::potions {

// Entries are complete names, so the row that rolls here adds no text of its own. Rolls 16 to 19
// give the mixed groups, and only a 20 gives all animals.
inline constexpr auto kAnimalControl = MakeTable<std::string_view>(d20, "animal control", {
    {4, "Potion of Mammal/Marsupial Control"},
    {8, "Potion of Avian Control"},
    {12, "Potion of Reptile/Amphibian Control"},
    {15, "Potion of Fish Control"},
    {17, "Potion of Mammal/Marsupial/Avian Control"},
    {19, "Potion of Reptile/Amphibian/Fish Control"},
    {20, "Potion of Animal Control, all animals"},
});

// Rolls 1 to 17 name a single colour or metal, 18 and 19 give evil dragons and 20 good ones.
// Bounds are uneven: Green takes 5 to 7, Red only the 10.
inline constexpr auto kDragonControl = MakeTable<std::string_view>(d20, "dragon control", {
    {2, "Potion of White Dragon Control"},
    {4, "Potion of Black Dragon Control"},
    {7, "Potion of Green Dragon Control"},
    {9, "Potion of Blue Dragon Control"},
    {10, "Potion of Red Dragon Control"},
    {12, "Potion of Brass Dragon Control"},
    {14, "Potion of Copper Dragon Control"},
    {15, "Potion of Bronze Dragon Control"},
    {16, "Potion of Silver Dragon Control"},
    {17, "Potion of Gold Dragon Control"},
    {19, "Potion of Evil Dragon Control"},
    {20, "Potion of Good Dragon Control"},
});

// Looks like the strength table below but has its own bounds, so the two can't be merged: a 10
// gives Frost here and Stone there.
inline constexpr auto kGiantControl = MakeTable<std::string_view>(d20, "giant control", {
    {5, "Potion of Hill Giant Control"},
    {9, "Potion of Stone Giant Control"},
    {13, "Potion of Frost Giant Control"},
    {17, "Potion of Fire Giant Control"},
    {19, "Potion of Cloud Giant Control"},
    {20, "Potion of Storm Giant Control"},
});

// Hill is wider here, 1 to 6, while Fire is narrower, 15 to 17; a 14 is still Frost, though it is
// Fire in the control table.
inline constexpr auto kGiantStrength = MakeTable<std::string_view>(d20, "giant strength", {
    {6, "Potion of Hill Giant Strength"},
    {10, "Potion of Stone Giant Strength"},
    {14, "Potion of Frost Giant Strength"},
    {17, "Potion of Fire Giant Strength"},
    {19, "Potion of Cloud Giant Strength"},
    {20, "Potion of Storm Giant Strength"},
});

// Human is the widest row, with the six rolls 11 to 16.
inline constexpr auto kHumanControl = MakeTable<std::string_view>(d20, "human control", {
    {2, "Potion of Dwarf Control"},
    {4, "Potion of Elf/Half-Elf Control"},
    {6, "Potion of Gnome Control"},
    {8, "Potion of Halfling Control"},
    {10, "Potion of Half-Orc Control"},
    {16, "Potion of Human Control"},
    {19, "Potion of Humanoid Control"},
    {20, "Potion of Elf/Half-Elf/Human Control"},
});

// One row per face, so the four oils are equally likely.
inline constexpr auto kElementalInvulnerability = MakeTable<std::string_view>(d4, "elemental invulnerability", {
    {1, "Oil of Air Elemental Invulnerability"},
    {2, "Oil of Earth Elemental Invulnerability"},
    {3, "Oil of Fire Elemental Invulnerability"},
    {4, "Oil of Water Elemental Invulnerability"},
});

// One row per face of the d10. The bounds stop at 10, so the die's extra value matches no row,
// unlike in the total table below.
inline constexpr auto kUndeadControl = MakeTable<std::string_view>(d10, "undead control", {
    {1, "Potion of Ghast Control"},
    {2, "Potion of Ghost Control"},
    {3, "Potion of Ghoul Control"},
    {4, "Potion of Shadow Control"},
    {5, "Potion of Skeleton Control"},
    {6, "Potion of Spectre Control"},
    {7, "Potion of Wight Control"},
    {8, "Potion of Wraith Control"},
    {9, "Potion of Vampire Control"},
    {10, "Potion of Zombie Control"},
});

// Every face gives a piece, the die's extra value too.
inline constexpr auto kWaterBreathingDoses = MakeTotalTable<std::string_view>(d4, "water breathing doses", {
    {1, "4 doses"},
    {5, "2 doses"},
});

// A skipped number belongs to the row after it: no row ends at 5, so 5 and 6 both give Delusion,
// and 47 and 48 both give Poison. A new potion therefore needs a bound of its own, or it takes
// rolls from its neighbour. Rows made of a lone RollLine get both name and line end from the
// smaller table. Oil of Impact has a d3 plus 2 uses, 3 on a 1 and 5 on a 3. Water Breathing writes
// its name first and then the doses: 4 on a 1, otherwise 2.
inline constexpr auto kPotions = MakeTable<ItemRow>(d60, "potion", {
    {1, {RollLine<kAnimalControl>}},
    {2, {"Potion of Clairaudience", kLineEnd}},
    {3, {"Potion of Clairvoyance", kLineEnd}},
    {4, {"Potion of Climbing", kLineEnd}},
    {6, {"Potion of Delusion", kLineEnd}},
    {7, {"Potion of Diminution", kLineEnd}},
    {8, {RollLine<kDragonControl>}},
    {9, {"Elixir of Health", kLineEnd}},
    {11, {"Elixir of Madness", kLineEnd}},
    {12, {"Elixir of Youth", kLineEnd}},
    {13, {"Potion of ESP", kLineEnd}},
    {15, {"Potion of Extra-Healing", kLineEnd}},
    {16, {"Potion of Fire Breath", kLineEnd}},
    {17, {"Potion of Fire Resistance", kLineEnd}},
    {18, {"Potion of Flying", kLineEnd}},
    {19, {"Potion of Gaseous Form", kLineEnd}},
    {20, {"Dm's Choice - Potion", kLineEnd}},
    {21, {RollLine<kGiantControl>}},
    {22, {RollLine<kGiantStrength>}},
    {23, {"Potion of Growth", kLineEnd}},
    {25, {"Potion of Healing", kLineEnd}},
    {26, {"Potion of Heroism", kLineEnd}},
    {27, {RollLine<kHumanControl>}},
    {28, {"Potion of Invisibility", kLineEnd}},
    {29, {"Potion of Invulnerability", kLineEnd}},
    {30, {"Potion of Levitation", kLineEnd}},
    {31, {"Potion of Longevity", kLineEnd}},
    {32, {"Oil of Acid Resistance", kLineEnd}},
    {33, {"Oil of Disenchantment", kLineEnd}},
    {34, {RollLine<kElementalInvulnerability>}},
    {35, {"Oil of Etheralness", kLineEnd}},
    {36, {"Oil of Fiery Burning", kLineEnd}},
    {37, {"Oil of Fumbling", kLineEnd}},
    {38, {"Oil of Impact ", Roll(d3, 2), " uses", kLineEnd}},
    {39, {"Oil of Slipperiness", kLineEnd}},
    {40, {"Dm's Choice - Potion", kLineEnd}},
    {41, {"Oil of Timelessness", kLineEnd}},
    {42, {"Philter of Glibness", kLineEnd}},
    {43, {"Philter of Love", kLineEnd}},
    {44, {"Philter of Persuasiveness", kLineEnd}},
    {45, {"Philter of Stammering and Stuttering", kLineEnd}},
    {46, {"Potion of Plant Control", kLineEnd}},
    {48, {"Poison", kLineEnd}},
    {49, {"Potion of Polymorph Self", kLineEnd}},
    {50, {"Potion of Rainbow Hues", kLineEnd}},
    {51, {"Potion of Speed", kLineEnd}},
    {53, {"Potion of Super Heroism", kLineEnd}},
    {54, {"Potion of Sweet Water", kLineEnd}},
    {55, {"Potion of Treasure Finding", kLineEnd}},
    {56, {RollLine<kUndeadControl>}},
    {57, {"Potion of Ventriloquism", kLineEnd}},
    {58, {"Potion of Vitality", kLineEnd}},
    {59, {"Potion of Water Breathing ", RollLine<kWaterBreathingDoses>}},
    {60, {"Dm's Choice - Potion", kLineEnd}},
});

// The generator's entry point. Its single piece rolls the d60, and a roll beyond 60 matches no row
// and writes nothing.
inline constexpr ItemRow kPotion{RollRow<kPotions>};

}  // namespace magic_item::potions
