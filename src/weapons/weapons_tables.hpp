#pragma once

#include "dice/item_row.hpp"
#include "weapons/intelligent_weapon_tables.hpp"
#include "weapons/named_weapons_and_swords_tables.hpp"
#include "weapons/sword_type_tables.hpp"
#include "weapons/weapon_context.hpp"

// The weapon lists and the weapon's row, kept apart from the generator that
// writes them.
namespace magic_item::weapons {

inline constexpr auto kMinorBonuses = MakeTable<std::string_view>(d20, "minor bonus", {
    {2, "-1"},
    {14, "+1"},
    {19, "+2"},
    {20, "+3"},
});

inline constexpr auto kMajorBonuses = MakeTable<std::string_view>(d20, "major bonus", {
    {2, "-1"},
    {10, "+1"},
    {14, "+2"},
    {17, "+3"},
    {19, "+4"},
    {20, "+5"},
});

// The bonus that the bonus roll reads, and the line end; neither for its
// die's extra value.
inline constexpr Piece kMinorBonus = SlotLine<kMinorBonuses, weapon_roll::kBonus>;
inline constexpr Piece kMajorBonus = SlotLine<kMajorBonuses, weapon_roll::kBonus>;

// A row writes the name (a count row its count first) and the bonus, and ends
// with its intelligence check; a row without one is never intelligent. A
// special weapon writes all of its line and its check itself.
inline constexpr auto kWeaponsI = MakeTotalTable<ItemRow>(d20, "weapons I", {
    {1, {Sum(4, d6), " Arrows ", kMinorBonus}},
    {2, {Sum(3, d6), " Arrows ", kMinorBonus}},
    {3, {Sum(2, d6), " Arrows ", kMinorBonus}},
    {5, {"Hand/Throwing Axe ", kMinorBonus, kOneInTwenty}},
    {6, {"Battle Axe ", kMinorBonus, kOneInTwenty}},
    {7, {Sum(2, d10), " Bolts ", kMinorBonus}},
    {8, {Sum(2, d6), " Bolts ", kMinorBonus}},
    {9, {Sum(3, d4), " Sling Bullets ", kMinorBonus}},
    {12, {"Dagger ", kMinorBonus, kOneInTwenty}},
    {13, {Sum(3, d4), " Darts ", kMinorBonus}},
    {14, {"Flail ", kMinorBonus, kOneInTwenty}},
    {15, {Sum(1, d2), " Javelins ", kMinorBonus}},
    {16, {"Knive ", kMinorBonus, kOneInTwenty}},
    {17, {"Lance ", kMinorBonus, kOneInTwenty}},
    {19, {"Mace ", kMinorBonus, kOneInTwenty}},
    {20, {RowOf<kSpecialWeaponOrSword>}},
    {21, {kMinorBonus, kOneInTwenty}},  // the die's extra value: the bonus alone
});

inline constexpr auto kWeaponsII = MakeTotalTable<ItemRow>(d20, "weapons II", {
    {1, {"Military Pick ", kMinorBonus, kOneInTwenty}},
    {2, {"Morning Star ", kMinorBonus, kOneInTwenty}},
    {3, {"Pole Arm ", kMinorBonus, kOneInTwenty}},
    {5, {"Scimitar ", kMajorBonus, kOneInFour}},
    {8, {"Spear ", kMinorBonus, kOneInTwenty}},
    {17, {RollRow<kSwordTypes>, kMajorBonus, kOneInFour}},
    {18, {"Trident ", kMinorBonus, kOneInTwenty}},
    {19, {"WarHammer ", kMinorBonus, kOneInTwenty}},
    {20, {RowOf<kSpecialWeaponOrSword>}},
    {21, {}},  // the die's extra value: nothing at all
});

// The kind roll picks the list, its die's extra value list II.
inline constexpr auto kWeaponLists = MakeTotalTable<ItemRow>(d6, "weapon list", {
    {2, {SlotRow<kWeaponsI, weapon_roll::kWeapon>}},
    {7, {SlotRow<kWeaponsII, weapon_roll::kWeapon>}},
});

inline constexpr ItemRow kWeaponItem{
    DrawInto(weapon_roll::kKind, d6, kWeaponLists.name),
    DrawInto(weapon_roll::kWeapon, d20, "weapons"),
    DrawInto(weapon_roll::kBonus, d20, "weapon bonus"),
    DrawInto(weapon_roll::kGroup, d10, kGroups.name),
    DrawInto(weapon_roll::kSpecialWeapon, d40, kSpecialWeapons.name),
    DrawInto(weapon_roll::kSpecialSword, d20, "swords"),
    SlotRow<kWeaponLists, weapon_roll::kKind>,
};

}  // namespace magic_item::weapons
