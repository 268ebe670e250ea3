/*
 * Holds three hundred-sided tables whose rows are keyed by the highest roll they cover, so 8 to 15
 * all give Clairaudience. The writer draws a power first and reads the two purpose tables only
 * after a roll of kSpecialPurposeRoll.
 */
#pragma once

#include "dice/table.hpp"

// The extraordinary powers and special purposes of a weapon's mind, kept
// apart from the writer that draws them.
namespace magic_item::weapons {

// Both the last power row's bound and the value the writer tests, so 98 and 99 print their line
// without a purpose.
inline constexpr int kSpecialPurposeRoll = 100;

// The leading blanks differ from row to row.
inline constexpr auto kExtraordinaryPowers = MakeTable<std::string_view>(d100, "extraordinary power", {
    {7, "     Charm Person"},
    {15, "    Clairaudience"},
    {22, "   Clairvoyance"},
    {28, "   determine direction and depht"},
    {34, "   ESP"},
    {41, "   Flying"},
    {47, "   Heal"},
    {54, "   Illusion"},
    {61, "   Levitation"},
    {67, "   Strength"},
    {75, "   Telekinesis"},
    {81, "   Telepathy"},
    {88, "   Teleportation"},
    {94, "   X-Ray Vision"},
    {97, "   Pick two extraordinary powers table 117 pg.187"},
    {99, "   Pick one extraorinary power table 117 pg. 187"},
    {kSpecialPurposeRoll, "Pick one extraordinary power table 117 pg. 187"},
});

// Stops at 100: a 101 leaves the label alone on an open line.
inline constexpr auto kSpecialPurposes = MakeTable<std::string_view>(d100, "special purpose", {
    {10, "Defeat opposed alignment"},
    {20, "Defeat priests"},
    {30, "Defeat fighters"},
    {40, "Defeat wizards"},
    {50, "Defeat thieves"},
    {55, "Defeat bards"},
    {65, "Overthrow law and/or Chaos"},
    {75, "Defeat Good and/or Evil"},
    {95, "Defeat non-human monsters"},
    {100, "pick one, e.g. Defeat rangers or paladins or druids"},
});

// The roll made here replaces the 100 as the one to avoid next.
inline constexpr auto kSpecialPurposePowers = MakeTable<std::string_view>(d100, "special purpose power", {
    {10, "Blindness"},
    {20, "Confusion"},
    {25, "Disintegrate"},
    {55, "Fear"},
    {65, "Insanity"},
    {80, "Paralysis"},
    {100, "+2 to saving throws, -1 to each die of damage recieved"},
});

}  // namespace magic_item::weapons
