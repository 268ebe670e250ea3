/*
 * Writes a staff's line by nesting rows: the outer row gives the prefix and rolls a d20 for the
 * staff, and that staff's row adds its name, any variant or bonus from a further die, and a shared
 * ending. The ending is one of two rows, which show or hide the charges, and both finish the line.
 */
#include "generators/staves.hpp"

#include "generators/charged_items.hpp"

namespace magic_item {
namespace {

constexpr auto kSerpent = MakeTotalTable<std::string_view>(d100, {
    {60, " (python)"},
    {101, " (adder)"},
});

constexpr auto kSpearBonus = MakeTable<std::string_view>(d20, {
    {6, " +1 "},
    {10, " +2 "},
    {13, " +3 "},
    {16, " +4 "},
    {19, " +5 "},
    {20, " +3, damage as ranseur "},
});

constexpr auto kWoodlandsBonus = MakeTable<std::string_view>(d4, {
    {1, "+1"},
    {2, "+2"},
    {3, "+3"},
    {4, "+4"},
});

// Every staff draws the charge roll after its name; only some show it.
constexpr ItemRow kStaffCharges = ChargesLeft(Roll(d6, 19));
// The d6 is rolled and its value dropped, so the turn's dice move on just as they do for a staff
// that shows its charges.
constexpr ItemRow kNoCharges{Discard(d6), kLineEnd};

// A roll of 12 writes "Spear", a d20 of 8 then adds " +2 ", and the charge die is rolled unseen
// before the line ends.
constexpr auto kStaves = MakeTotalTable<ItemRow>(d20, {
    {2, {"Mace", RowOf<kNoCharges>}},
    {3, {"Command", RowOf<kStaffCharges>}},
    {5, {"Curing", RowOf<kStaffCharges>}},
    {6, {"the Magi", RowOf<kStaffCharges>}},
    {7, {"Power", RowOf<kStaffCharges>}},
    {8, {"the Serpent", RolledRow<kSerpent>, RowOf<kNoCharges>}},
    {10, {"Slinging", RowOf<kStaffCharges>}},
    {12, {"Spear", RolledRow<kSpearBonus>, RowOf<kNoCharges>}},
    {14, {"Striking", RowOf<kStaffCharges>}},
    {15, {"Swarming Insects", RowOf<kStaffCharges>}},
    {16, {"Thunder & Lightning", RowOf<kStaffCharges>}},
    {18, {"Withering", RowOf<kStaffCharges>}},
    {19, {"the Woodlands ", RolledRow<kWoodlandsBonus>, RowOf<kStaffCharges>}},
    {20, {"Dm's Choice - Staff", RowOf<kStaffCharges>}},
    // The die's extra value names no staff, and such a staff has charges.
    {21, {RowOf<kStaffCharges>}},
});

constexpr ItemRow kStaff{"Staff of ", RolledRow<kStaves>};

}  // namespace

void GenerateStaff(Turn& turn) { WriteRow<kStaff>(turn); }

}  // namespace magic_item
