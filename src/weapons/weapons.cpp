#include "weapons/weapons.hpp"

#include "dice/item_row.hpp"
#include "weapons/intelligent_weapon.hpp"
#include "weapons/named_weapons_and_swords.hpp"
#include "weapons/sword_type.hpp"
#include "weapons/weapon_context.hpp"

namespace magic_item {
namespace {

constexpr auto kMinorBonuses = MakeTable<std::string_view>(d20, {
    {2, "-1"},
    {14, "+1"},
    {19, "+2"},
    {20, "+3"},
});

constexpr auto kMajorBonuses = MakeTable<std::string_view>(d20, {
    {2, "-1"},
    {10, "+1"},
    {14, "+2"},
    {17, "+3"},
    {19, "+4"},
    {20, "+5"},
});

// The bonus that the bonus roll reads, and the line end; neither for its
// die's extra value.
constexpr Piece kMinorBonus = SlotLine<kMinorBonuses, weapon_roll::kBonus>;
constexpr Piece kMajorBonus = SlotLine<kMajorBonuses, weapon_roll::kBonus>;

// A row writes the name (a count row its count first) and the bonus, and ends
// with its intelligence check; a row without one is never intelligent. A
// special weapon writes all of its line and its check itself.
constexpr auto kWeaponsI = MakeTotalTable<ItemRow>(d20, {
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
    {20, {WriteSpecialWeapon}},
    {21, {kMinorBonus, kOneInTwenty}},  // the die's extra value: the bonus alone
});

constexpr auto kWeaponsII = MakeTotalTable<ItemRow>(d20, {
    {1, {"Military Pick ", kMinorBonus, kOneInTwenty}},
    {2, {"Morning Star ", kMinorBonus, kOneInTwenty}},
    {3, {"Pole Arm ", kMinorBonus, kOneInTwenty}},
    {5, {"Scimitar ", kMajorBonus, kOneInFour}},
    {8, {"Spear ", kMinorBonus, kOneInTwenty}},
    {17, {WriteSwordType, kMajorBonus, kOneInFour}},
    {18, {"Trident ", kMinorBonus, kOneInTwenty}},
    {19, {"WarHammer ", kMinorBonus, kOneInTwenty}},
    {20, {WriteSpecialWeapon}},
    {21, {}},  // the die's extra value: nothing at all
});

// The kind roll picks the list, its die's extra value list II.
constexpr auto kWeaponLists = MakeTotalTable<ItemRow>(d6, {
    {2, {SlotRow<kWeaponsI, weapon_roll::kWeapon>}},
    {7, {SlotRow<kWeaponsII, weapon_roll::kWeapon>}},
});

constexpr ItemRow kWeaponItem{
    DrawInto(weapon_roll::kKind, d6),           DrawInto(weapon_roll::kWeapon, d20),
    DrawInto(weapon_roll::kBonus, d20),         DrawInto(weapon_roll::kGroup, d10),
    DrawInto(weapon_roll::kSpecialWeapon, d40), DrawInto(weapon_roll::kSpecialSword, d20),
    SlotRow<kWeaponLists, weapon_roll::kKind>,
};

}  // namespace

void GenerateWeapon(Turn& turn) { WriteRow<kWeaponItem>(turn); }

}  // namespace magic_item
