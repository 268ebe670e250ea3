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

struct Staff {
  std::string_view name;
  TextTableView follow_up{};  // a roll on it writes a piece right after the name
  bool charged = true;
};

constexpr auto kStaves = MakeTable<Staff>(d20, {
    {2, {"Mace", {}, false}},
    {3, {"Command"}},
    {5, {"Curing"}},
    {6, {"the Magi"}},
    {7, {"Power"}},
    {8, {"the Serpent", kSerpent, false}},
    {10, {"Slinging"}},
    {12, {"Spear", kSpearBonus, false}},
    {14, {"Striking"}},
    {15, {"Swarming Insects"}},
    {16, {"Thunder & Lightning"}},
    {18, {"Withering"}},
    {19, {"the Woodlands ", kWoodlandsBonus}},
    {20, {"Dm's Choice - Staff"}},
});

// The die's extra value names no staff, and such a staff has charges.
constexpr Staff kNoStaff{};

}  // namespace

void GenerateStaff(Turn& turn) {
  turn.out.Text("Staff of ");
  const Staff* found = turn.RollOn(kStaves);
  const Staff& staff = found != nullptr ? *found : kNoStaff;
  turn.out.Text(staff.name);
  if (!staff.follow_up.empty()) turn.out.Text(turn.RollText(staff.follow_up));
  const int charges = turn.RollDie(d6) + 19;  // drawn for every staff
  if (staff.charged) {
    WriteChargesLeft(turn.out, charges);
  } else {
    turn.out.EndLine();
  }
}

}  // namespace magic_item
