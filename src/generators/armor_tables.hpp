#pragma once

#include "dice/item_row.hpp"

// The category's tables and rows, kept apart from the generator that writes
// them.
namespace magic_item::armor {

// The four opening rolls, drawn by every piece of armor whether or not its
// path reads them.
inline constexpr Slot kArmorRoll{0};  // d20: 1-19 ordinary armor of that type, 20 and 21 special armor
inline constexpr Slot kBonusRoll{1};  // d20: the bonus, or the row of the special armor
inline constexpr Slot kElvenRoll{2};  // d20: the bonus of elven chain mail
inline constexpr Slot kBaseRoll{3};   // d19: the type under the armors of blending and missile attraction

inline constexpr auto kArmorBonuses = MakeTable<std::string_view>(d20, "armor bonuses", {
    {2, "-1"},
    {10, "+1"},
    {14, "+2"},
    {17, "+3"},
    {19, "+4"},
    {20, "+5"},
});

inline constexpr auto kArmorSizes = MakeTable<std::string_view>(d100, "armor sizes", {
    {65, "Humans (Half-Elves)"},
    {85, "Elves (Half-Elves)"},
    {95, "Dwarves"},
    {100, "Gnomes and Halflings"},
});

inline constexpr auto kElvenBonuses = MakeTable<std::string_view>(d20, "elven bonuses", {
    {10, "+0"},
    {14, "+1"},
    {16, "+2"},
    {18, "+3"},
    {19, "+4"},
    {20, "+5"},
});

inline constexpr auto kElvenSizes = MakeTable<std::string_view>(d100, "elven sizes", {
    {10, "Gnomes, Hairfoot Halflings"},
    {15, "Dwarves, Stout and Tallfellow Halflings"},
    {80, "Elves, Half-Elves"},
    {95, "normal Human"},
    {100, "large Human"},
});

// What follows the type of ordinary armor: the bonus and the folk it is
// sized for; a shield draws the size roll too, and ends the line after the
// bonus.
inline constexpr ItemRow kSizedArmor{SlotRow<kArmorBonuses, kBonusRoll>, " sized for ", RollLine<kArmorSizes>};
inline constexpr ItemRow kShield{SlotRow<kArmorBonuses, kBonusRoll>, Discard(d100, "shield size"), kLineEnd};

inline constexpr ItemRow kPlateMail{"Plate Mail ", RowOf<kSizedArmor>};

inline constexpr auto kArmorTypes = MakeTable<ItemRow>(d19, "armor types", {
    {1, {"Banded Mail ", RowOf<kSizedArmor>}},
    {2, {"Brigandine ", RowOf<kSizedArmor>}},
    {5, {"Chain Mail ", RowOf<kSizedArmor>}},
    {6, {"Field Plate ", RowOf<kSizedArmor>}},
    {7, {"Full Plate ", RowOf<kSizedArmor>}},
    {8, {"Leather, Padded, or Hide armor ", RowOf<kSizedArmor>}},
    {12, {RowOf<kPlateMail>}},
    {13, {"Ring Mail ", RowOf<kSizedArmor>}},
    {14, {"Scale mail ", RowOf<kSizedArmor>}},
    {17, {"Shield ", RowOf<kShield>}},
    {18, {"Splint Mail ", RowOf<kSizedArmor>}},
    {19, {"Studded Leather ", RowOf<kSizedArmor>}},
});

// The type under the armors of blending and missile attraction is never a
// shield: the rolls that name one read as plate mail. The die's extra value
// names no type, and the bonus and the size follow all the same.
inline constexpr auto kBaseArmor = MakeTotalTable<ItemRow>(d19, "base armor", {
    {14, {SlotRow<kArmorTypes, kBaseRoll>}},
    {17, {RowOf<kPlateMail>}},
    {19, {SlotRow<kArmorTypes, kBaseRoll>}},
    {20, {RowOf<kSizedArmor>}},
});

inline constexpr auto kSpecialArmor = MakeTable<ItemRow>(d20, "special armor", {
    {2, {"Armor of Command ", kLineEnd}},
    {4, {"Armor of Blending: ", SlotRow<kBaseArmor, kBaseRoll>}},
    {6, {"Armor of Missile Attraction: ", SlotRow<kBaseArmor, kBaseRoll>}},
    {8, {"Armor of Rage ", kLineEnd}},
    {10, {"Elven Chain Mail ", SlotRow<kElvenBonuses, kElvenRoll>, " sized for ", RollLine<kElvenSizes>}},
    {12, {"Plate Mail of Etherealness", kLineEnd}},
    {14, {"Plate Mail of Fear ", Times(2, d2), " charges", kLineEnd}},
    {16, {"Plate Mail of Vulnerability", kLineEnd}},
    {18, {"Large Shield +1, +4 versus Missiles", kLineEnd}},
    {20, {"Shield -1 Missile Attractor", kLineEnd}},
});

inline constexpr auto kArmor = MakeTotalTable<ItemRow>(d20, "armor and shields", {
    {19, {SlotRow<kArmorTypes, kArmorRoll>}},
    {21, {SlotRow<kSpecialArmor, kBonusRoll>}},
});

inline constexpr ItemRow kArmorItem{
    DrawInto(kArmorRoll, d20, kArmor.name),         DrawInto(kBonusRoll, d20, kArmorBonuses.name),
    DrawInto(kElvenRoll, d20, kElvenBonuses.name),  DrawInto(kBaseRoll, d19, kBaseArmor.name),
    SlotRow<kArmor, kArmorRoll>,
};

}  // namespace magic_item::armor
