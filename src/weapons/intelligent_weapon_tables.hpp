#pragma once

#include "dice/item_row.hpp"
#include "dice/table.hpp"
#include "weapons/alignment_tables.hpp"
#include "weapons/intelligent_weapon.hpp"

// The tables and rows of a weapon's mind, kept apart from the writers they
// call.
namespace magic_item::weapons {

inline constexpr auto kLanguages = MakeTable<ItemRow>(d100, "sword languages", {
    {40, {"one language", kLineEnd}},
    {70, {"two languages", kLineEnd}},
    {85, {"three languages", kLineEnd}},
    {95, {"four languages", kLineEnd}},
    {99, {"five languages", kLineEnd}},
    {100, {WriteManyLanguages}},
});

// The languages line; the die's extra value leaves "   speaks " open.
inline constexpr ItemRow kWeaponLanguages{"   speaks ", RollRow<kLanguages>};

// The rolls above the last ability give an extraordinary power instead.
inline constexpr int kLastAbilityRoll = 98;

inline constexpr auto kPrimaryAbilities = MakeTable<std::string_view>(d100, "sword primary abilities", {
    {11, "   detect moving walls/rooms  "},
    {22, "   detect sloping passages  "},
    {33, "   detect large traps  "},
    {44, "   detect evil/good  "},
    {55, "   detect precious metals  "},
    {66, "   detect gems  "},
    {77, "   detect magic  "},
    {82, "   detect secret doors  "},
    {87, "   detect invisible objects  "},
    {92, "   locate object  "},
    {kLastAbilityRoll, "   roll twice on table 115 pg.187 DMG  "},
    {100, ""},  // an extraordinary power in place of an ability
});

// The alignment, on a line opened with three blanks.
template <AlignmentMode kMode>
inline constexpr ItemRow kAlignmentLine{"   ", RowOf<kAlignmentOf<kMode>>};

// The mind of an intelligent weapon, on the lines below its item line: its
// intelligence, the languages it speaks, its alignment drawn in the mode, its
// primary abilities and, for the highest intelligence, an extraordinary
// power. Each intelligence writes its lines in this order. The first line of
// intelligence 16 goes on with the languages; the die's extra value gives no
// mind at all.
template <AlignmentMode kMode>
inline constexpr auto kIntelligences = MakeTable<ItemRow>(d100, "sword intelligence", {
    {34, {"   Intelligence 12, semi-empathy ", kLineEnd, RowOf<kAlignmentLine<kMode>>, WriteAbilities<1>}},
    {59, {"   Intelligence 13, empathy", kLineEnd, RowOf<kAlignmentLine<kMode>>, WriteAbilities<2>}},
    {79, {"   Intelligence 14, speech", kLineEnd, RowOf<kWeaponLanguages>, RowOf<kAlignmentLine<kMode>>,
          WriteAbilities<2>}},
    {91, {"   Intelligence 15, speech", kLineEnd, RowOf<kWeaponLanguages>, RowOf<kAlignmentLine<kMode>>,
          WriteAbilities<3>}},
    {97, {"   Intelligence 16, speech, can read and", RowOf<kWeaponLanguages>, RowOf<kAlignmentLine<kMode>>,
          WriteAbilities<3>}},
    {100, {"   Intelligence 17, speech and telepathy, can read and", kLineEnd, RowOf<kWeaponLanguages>,
           "   Also reads magic", kLineEnd, RowOf<kAlignmentLine<kMode>>, WriteAbilities<3>, WritePowerAfresh}},
});

// The chance that a finished weapon is intelligent: its die shows 1, and the
// weapon's mind follows. Any other roll, the die's extra value included,
// writes nothing.
template <Die kDie, AlignmentMode kMode>
inline constexpr auto kIntelligenceChecks = MakeTotalTable<ItemRow>(kDie, "intelligence check", {
    {1, {RollRow<kIntelligences<kMode>>}},
    {kDie.faces + 1, {}},
});

// The last piece of a weapon row that may be intelligent: the check of its
// die, and the alignment mode of its mind. A row without one is never
// intelligent.
template <Die kDie, AlignmentMode kMode = AlignmentMode::kOrdinary>
inline constexpr Piece IntelligenceCheck = RollRow<kIntelligenceChecks<kDie, kMode>>;

inline constexpr Piece kOneInTwenty = IntelligenceCheck<d20>;
inline constexpr Piece kOneInFour = IntelligenceCheck<d4>;

}  // namespace magic_item::weapons
