#include "generators/staves.hpp"

#include "generators/charged_items.hpp"

namespace magic_item {
namespace {

constexpr auto kSerpent = MakeTable<std::string_view>(d100, {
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

// A staff's name and what follows it; only some staves show their charges,
// but every staff draws the charge roll.
struct Staff {
  ItemRow name;
  bool charged = true;
};

constexpr auto kStaves = MakeTable<Staff>(d20, {
    {2, {{"Mace"}, false}},
    {3, {{"Command"}}},
    {5, {{"Curing"}}},
    {6, {{"the Magi"}}},
    {7, {{"Power"}}},
    {8, {{"the Serpent", PieceOf<kSerpent>}, false}},
    {10, {{"Slinging"}}},
    {12, {{"Spear", PieceOf<kSpearBonus>}, false}},
    {14, {{"Striking"}}},
    {15, {{"Swarming Insects"}}},
    {16, {{"Thunder & Lightning"}}},
    {18, {{"Withering"}}},
    {19, {{"the Woodlands ", PieceOf<kWoodlandsBonus>}}},
    {20, {{"Dm's Choice - Staff"}}},
});

}  // namespace

void GenerateStaff(Turn& turn) {
  turn.out.Text("Staff of ");
  const Staff* staff = turn.RollOn(kStaves);
  WriteEntry(turn, staff != nullptr ? &staff->name : nullptr);
  const int charges = turn.RollDie(d6) + 19;
  // The die's extra value names no staff, and such a staff has charges.
  if (staff == nullptr || staff->charged) {
    WriteChargesLeft(turn.out, charges);
  } else {
    turn.out.EndLine();
  }
}

}  // namespace magic_item
