#pragma once

#include "dice/item_row.hpp"
#include "weapons/intelligent_weapon_tables.hpp"
#include "weapons/sword_type_tables.hpp"
#include "weapons/weapon_context.hpp"

// The special weapons and magic swords, and their own bonuses and kinds.
namespace magic_item::weapons {

inline constexpr auto kHurlingBonus = MakeTable<std::string_view>(d20, "hurling bonus", {
    {5, "+1"},
    {10, "+2"},
    {15, "+3"},
    {19, "+4"},
    {20, "+5"},
});

inline constexpr auto kThrowingBonus = MakeTable<std::string_view>(d100, "throwing bonus", {
    {35, "+1"},
    {65, "+2"},
    {90, "+3"},
    {100, "+4"},
});

inline constexpr auto kKnifeBonus = MakeTable<std::string_view>(d10, "knife bonus", {
    {4, "+1"},
    {7, "+2"},
    {9, "+3"},
    {10, "+4"},
});

inline constexpr auto kQuarterstaffBonus = MakeTable<std::string_view>(d20, "quarterstaff bonus", {
    {5, "+1"},
    {9, "+2"},
    {13, "+3"},
    {17, "+4"},
    {20, "+5"},
});

inline constexpr auto kScimitarHigherBonus = MakeTable<std::string_view>(d100, "scimitar higher bonus", {
    {50, "+1"},
    {75, "+3"},
    {90, "+4"},
    {100, "+5"},
});

// Three in four scimitars are +2; the rest, the die's extra value included,
// roll again.
inline constexpr auto kScimitarBonus = MakeTotalTable<ItemRow>(d100, "scimitar bonus", {
    {75, {"+2", kLineEnd}},
    {101, {RollLine<kScimitarHigherBonus>}},
});

// Crossbows, read with the weight roll: 1 is heavy, every other face light.
inline constexpr auto kCrossbowsOfAccuracy = MakeTable<std::string_view>(d10, "crossbows of accuracy", {
    {1, "Heavy Crossbow of Accuracy +1"},
    {10, "Light Crossbow of Accuracy +1"},
});

inline constexpr auto kCrossbowsOfDistance = MakeTable<std::string_view>(d10, "crossbows of distance", {
    {1, "Heavy Crossbow of Distance"},
    {10, "Light Crossbow of Distance"},
});

inline constexpr auto kCrossbowsOfSpeed = MakeTable<std::string_view>(d10, "crossbows of speed", {
    {1, "Heavy Crossbow of Speed +3"},
    {10, "Light Crossbow of Speed +3"},
});

// A row writes its whole line and ends with its intelligence check; a row
// without one is never intelligent.
inline constexpr auto kSpecialWeapons = MakeTotalTable<ItemRow>(d40, "special weapon", {
    {1, {"Arrow of Direction", kLineEnd}},
    {2, {"Arrow of Slaying", kLineEnd}},
    {3, {"Axe of Throwing +2", kLineEnd, kOneInTwenty}},
    {4, {"Axe of Hurling ", RollLine<kHurlingBonus>, kOneInTwenty}},
    {6, {"Bow +1", kLineEnd}},
    {7, {SlotLine<kCrossbowsOfAccuracy, weapon_roll::kWeight>}},
    {8, {SlotLine<kCrossbowsOfDistance, weapon_roll::kWeight>}},
    {9, {SlotLine<kCrossbowsOfSpeed, weapon_roll::kWeight>}},
    {11, {"Dagger +1, +2 Versus Tiny or Small Creature", kLineEnd, kOneInTwenty}},
    {13, {"Dagger +2, +3 Versus Larger than Man-sized", kLineEnd, kOneInTwenty}},
    {14, {"Dagger +2 Longtooth", kLineEnd, kOneInTwenty}},
    {15, {"Dagger of Throwing ", RollLine<kThrowingBonus>, kOneInTwenty}},
    {16, {"Dagger of Venom", kLineEnd, kOneInTwenty}},
    {17, {"Dart of Homing", kLineEnd, kOneInTwenty}},
    {18, {"Dwarven Thrower Hammer +3", kLineEnd, kOneInTwenty}},
    {19, {"Hammer of Thunderbolts", kLineEnd, kOneInTwenty}},
    {20, {"Dm's Choice - Special Weapons", kLineEnd, kOneInTwenty}},
    {21, {"HornBlade", kLineEnd, kOneInTwenty}},
    {22, {"Javelin of Lightning", kLineEnd}},
    {23, {"Javelin of Piercing", kLineEnd}},
    {25, {"Buckle Knife ", RollLine<kKnifeBonus>, kOneInTwenty}},
    {27, {"Mace of Disruption", kLineEnd, kOneInTwenty}},
    {28, {"Net of Entrapment", kLineEnd}},
    {29, {"Net of Snaring", kLineEnd}},
    {31, {"Quarterstaff ", RollLine<kQuarterstaffBonus>, kOneInTwenty}},
    {32, {"Scimitar of Speed ", RollRow<kScimitarBonus>, kOneInFour}},
    {34, {"Sling of Seeking +2", kLineEnd}},
    {35, {"Cursed Backbiter Spear", kLineEnd, kOneInTwenty}},
    {36, {"Trident of Fish Command", kLineEnd, kOneInTwenty}},
    {37, {"Trident of Submission", kLineEnd, kOneInTwenty}},
    {38, {"Trident of Warning", kLineEnd, kOneInTwenty}},
    {39, {"Trident of Yearning", kLineEnd, kOneInTwenty}},
    {40, {"Dm's Choice - Special Weapons", kLineEnd, kOneInTwenty}},
    {41, {kOneInTwenty}},  // the die's extra value: nothing, and the line stays open
});

inline constexpr auto kDragonColours = MakeTable<std::string_view>(d10, "dragon colours", {
    {1, "Black"},
    {2, "Blue"},
    {3, "Brass"},
    {4, "Bronze"},
    {5, "Copper"},
    {6, "Gold"},
    {7, "Green"},
    {8, "Red"},
    {9, "Silver"},
    {10, "White"},
});

// A magic sword: its kind from the sword type, its property, a line end and
// the one-in-four check.
template <typename... Property>
inline constexpr ItemRow MagicSword(Property... property) {
  return {RollRow<kSwordTypes>, property..., kLineEnd, kOneInFour};
}

// The two swords that fix the alignment of their mind.
inline constexpr ItemRow kSunBlade{RollRow<kSwordTypes>, "Sun Blade", kLineEnd,
                                   IntelligenceCheck<d4, AlignmentMode::kGoodOnly>};
inline constexpr ItemRow kHolyAvenger{RollRow<kSwordTypes>, "+5 Holy Avenger", kLineEnd,
                                      IntelligenceCheck<d4, AlignmentMode::kLawfulGood>};

// The sword of sword list B's gaps and of the group die's extra value: a
// whole name, with no sword type.
inline constexpr ItemRow kShortSwordOfQuickness{"Short Sword +2 of Quickness", kLineEnd, kOneInFour};

inline constexpr auto kSwordsA = MakeTotalTable<ItemRow>(d20, "swords A", {
    {1, kSunBlade},
    {7, MagicSword("+1, +2 Versus Magic-Using & Enchanted Creatures")},
    {10, MagicSword("+1, +3 Versus Lycanthropes & Shape-Changers")},
    {12, MagicSword("+1, +3 Versus Regenerating Creatures")},
    {13, MagicSword("+1, +4 Versus Reptiles")},
    {15, MagicSword("+1 Cursed")},
    {16, MagicSword("+1 Flame Tongue")},
    {17, MagicSword("+1 Luck Blade ", Roll(d4, 1), " charges")},
    {18, MagicSword("+2 ", RollRow<kDragonColours>, " Dragon Slayer")},
    {19, MagicSword("+2 Giant Slayer")},
    {20, MagicSword("Dm's Choice - Special Weapons")},
    {21, {RollRow<kSwordTypes>, kOneInFour}},  // the die's extra value: the line stays open after the sword's name
});

inline constexpr auto kSwordsB = MakeTotalTable<ItemRow>(d20, "swords B", {
    {1, MagicSword("+2 Nine Lives Stealing")},
    {3, MagicSword("Frost Brand")},
    {4, MagicSword("+4 Defender")},
    {5, MagicSword("+5 Defender")},
    {6, kHolyAvenger},
    {8, MagicSword("-2 Cursed")},
    {9, MagicSword("of Dancing")},
    {10, MagicSword("of Life Stealing")},
    {11, MagicSword("of Sharpness")},
    {12, MagicSword("of the Planes")},
    {13, MagicSword("of Wounding")},
    {16, MagicSword("Cursed Berserking")},
    {18, kShortSwordOfQuickness},
    {19, MagicSword("Vorpal Weapon")},
    {20, MagicSword("Dm's Choice - Special Weapons")},
    {21, kShortSwordOfQuickness},
});

// The list that the group roll picks.
inline constexpr auto kGroups = MakeTotalTable<ItemRow>(d10, "special weapon group", {
    {6, {SlotRow<kSpecialWeapons, weapon_roll::kSpecialWeapon>}},
    {9, {SlotRow<kSwordsA, weapon_roll::kSpecialSword>}},
    {10, {SlotRow<kSwordsB, weapon_roll::kSpecialSword>}},
    {11, kShortSwordOfQuickness},
});

// The whole line of a special weapon or magic sword (left open where a roll
// is the die's extra value) and its intelligence check, from the weapon's
// opening rolls of the group, the special weapon and the special sword; it
// draws the weight roll first.
inline constexpr ItemRow kSpecialWeaponOrSword{DrawInto(weapon_roll::kWeight, d10, "crossbows"),
                                               SlotRow<kGroups, weapon_roll::kGroup>};

}  // namespace magic_item::weapons
