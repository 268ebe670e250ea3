#pragma once

#include "dice/table.hpp"
#include "dice/turn.hpp"
#include "weapons/weapon_context.hpp"

namespace magic_item {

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

inline constexpr auto kSpecialPurposePowers = MakeTable<std::string_view>(d100, "special purpose power", {
    {10, "Blindness"},
    {20, "Confusion"},
    {25, "Disintegrate"},
    {55, "Fear"},
    {65, "Insanity"},
    {80, "Paralysis"},
    {100, "+2 to saving throws, -1 to each die of damage recieved"},
});

// Writes an extraordinary power on a line of its own, drawn unlike the
// previous ability roll; the highest roll adds the special purpose. Leaves
// behind, as the roll to avoid next, the last hundred-sided roll it drew. The
// die's extra value writes nothing and leaves the line open.
void WriteWeaponExtraordinaryPowers(Turn& turn, PreviousAbilityRoll& previous);

}  // namespace magic_item
