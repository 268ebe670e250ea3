/*
 * Holds the data from which a ring's line is built: small variant tables at the bottom, two d20
 * ring tables that call on them, and one row, kRing, that ties them together. kRing first draws a
 * d6 and a d20 into slots, writes its opening words, then lets the d6 pick a ring table and the
 * d20 a row in it. Further dice are drawn only by the rows that need a variant, a bonus or a
 * count.
 */
#pragma once

#include "dice/item_row.hpp"

// The category's tables and rows, kept apart from the generator that writes
// them.
namespace magic_item::rings {

// The number in a row is the highest roll that it covers, and the row starts just above the one
// before: 21 to 35 give Invisibility. No row covers the die's extra value, 101, which writes
// nothing and leaves the line open.
inline constexpr auto kClumsiness = MakeTable<std::string_view>(d100, "clumsiness", {
    {10, "Free Action"},
    {20, "Feather Falling"},
    {35, "Invisibility"},
    {50, "Jumping"},
    {60, "Swimming"},
    {80, "Warmth"},
    {100, "Water Walking"},
});

inline constexpr auto kContrariness = MakeTable<std::string_view>(d100, "contrariness", {
    {20, "Flying"},
    {40, "Invisibility"},
    {60, "Levitation"},
    {70, "Shocking Grasp"},
    {80, "Spell Turning"},
    {100, "18(00) strength"},
});

inline constexpr auto kElementalCommand = MakeTable<std::string_view>(d4, "elemental command", {
    {1, "Air Elemental Command"},
    {2, "Earth Elemental Command"},
    {3, "Fire Elemental Command"},
    {4, "Water Elemental Command"},
});

inline constexpr auto kTelekinesis = MakeTable<std::string_view>(d100, "telekinesis", {
    {25, "Telekinesis 25 lbs. maximum"},
    {50, "Telekinesis 50 lbs. maximum"},
    {89, "Telekinesis 100 lbs. maximum"},
    {99, "Telekinesis 200 lbs. maximum"},
    {100, "Telekinesis 400 lbs. maximum"},
});

// Read with RollRow, not RollLine, because " level spells" still has to follow on the same line: a
// roll of 85 makes "Wizardry doubles 1st and 2nd level spells".
inline constexpr auto kWizardry = MakeTable<std::string_view>(d100, "wizardry", {
    {50, "1st"},
    {75, "2nd"},
    {82, "3rd"},
    {88, "1st and 2nd"},
    {92, "4th"},
    {95, "5th"},
    {99, "1st through 3rd"},
    {100, "4th and 5th"},
});

// Both ring tables draw from here, so a changed bound shifts the odds for both. The two radius
// rows cover a single roll each, 83 and 91.
inline constexpr auto kProtectionBonuses = MakeTable<std::string_view>(d100, "protection bonuses", {
    {70, "+1"},
    {82, "+2"},
    {83, "+2, 5' radius"},
    {90, "+3"},
    {91, "+3, 5' radius"},
    {97, "+4 on AC, +2 to saving throws"},
    {100, "+6 on AC, +1 to saving throws"},
});

// Two-way rows: a further roll of 1 gives the rarer ring, any other roll,
// the die's extra value included, the plain one.
inline constexpr auto kInvisibility = MakeTotalTable<std::string_view>(d10, "invisibility", {
    {1, "Invisibility and Inaudibility"},
    {11, "Invisibility"},
});

// The last bound is one above the die's faces, 101 for a d100, so that the extra value also finds
// a row.
inline constexpr auto kRegeneration = MakeTotalTable<std::string_view>(d100, "regeneration", {
    {1, "Vampiric Regeneration"},
    {101, "Regeneration"},
});

inline constexpr auto kWeakness = MakeTotalTable<std::string_view>(d20, "weakness", {
    {1, "Weakness can be changed to Berserk Strength"},
    {21, "Weakness"},
});

inline constexpr auto kThreeWishes = MakeTotalTable<std::string_view>(d4, "three wishes", {
    {1, "Three Limited Wishes"},
    {5, "Three Wishes"},
});

// A row has to end the line exactly once: either with kLineEnd or with a closing RollLine, which
// ends it itself. Adding kLineEnd after RollLine would leave an empty line.
inline constexpr auto kFirstRings = MakeTable<ItemRow>(d20, "first ring", {
    {1, {"Animal Friendship", kLineEnd}},
    {2, {"Blinking", kLineEnd}},
    {3, {"Chameleon Power", kLineEnd}},
    {4, {"Clumsiness acts as a ring of ", RollLine<kClumsiness>}},
    {5, {"Contrariness acts as a ring of ", RollLine<kContrariness>}},
    {7, {"Delusion", kLineEnd}},
    {8, {"Djinni Summoning", kLineEnd}},
    {9, {RollLine<kElementalCommand>}},
    {10, {"Feather Falling", kLineEnd}},
    {11, {"Fire Resistance", kLineEnd}},
    {12, {"Free Action", kLineEnd}},
    {13, {"Human Influence", kLineEnd}},
    {14, {RollLine<kInvisibility>}},
    {16, {"Jumping", kLineEnd}},
    {17, {"Mammal Control", kLineEnd}},
    {18, {"Mind Shielding", kLineEnd}},
    {19, {"Protection ", RollLine<kProtectionBonuses>}},
    {20, {"Dm's Choice - Ring", kLineEnd}},
});

inline constexpr auto kSecondRings = MakeTable<ItemRow>(d20, "second ring", {
    {2, {"Protection ", RollLine<kProtectionBonuses>}},
    {3, {"the Ram ", Sum(6, d10), " charges", kLineEnd}},
    {4, {RollLine<kRegeneration>}},
    {5, {"Shocking Grasp", kLineEnd}},
    {6, {"Shooting Stars", kLineEnd}},
    {7, {"Spell Storing", kLineEnd}},
    {8, {"Spell Turning", kLineEnd}},
    {9, {"Sustenance", kLineEnd}},
    {10, {"Swimming", kLineEnd}},
    {11, {RollLine<kTelekinesis>}},
    {12, {"Truth", kLineEnd}},
    {13, {"Warmth", kLineEnd}},
    {14, {"Water Walking", kLineEnd}},
    {15, {RollLine<kWeakness>}},
    {16, {"Multiple Wishes ", Sum(2, d4), " wishes left", kLineEnd}},
    {17, {RollLine<kThreeWishes>}},
    {18, {"Wizardry doubles ", RollRow<kWizardry>, " level spells", kLineEnd}},
    {19, {"X-Ray Vision", kLineEnd}},
    {20, {"Dm's Choice - Ring", kLineEnd}},
});

// The two opening rolls: which table, then its row.
inline constexpr Slot kTableChoice{0};
inline constexpr Slot kRingRoll{1};

// Rolls 1 to 4 go to the first table and 5 to 7 to the second, 7 being the d6's extra value.
inline constexpr auto kRingTables = MakeTotalTable<ItemRow>(d6, "ring table", {
    {4, {SlotRow<kFirstRings, kRingRoll>}},
    {7, {SlotRow<kSecondRings, kRingRoll>}},
});

// Both dice are drawn before any text, and the d20 whichever table is chosen. With 5 and then 3,
// the second table's third row writes "the Ram " and draws its charges. Reordering the draws would
// change what a given seed prints.
inline constexpr ItemRow kRing{DrawInto(kTableChoice, d6, kRingTables.name), DrawInto(kRingRoll, d20, "ring"),
                               "Ring of ", SlotRow<kRingTables, kTableChoice>};

}  // namespace magic_item::rings
