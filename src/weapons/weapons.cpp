#include "weapons/weapons.hpp"

#include "dice/item_row.hpp"
#include "weapons/intelligent_weapon.hpp"
#include "weapons/named_weapons_and_swords.hpp"
#include "weapons/sword_type.hpp"
#include "weapons/weapon_context.hpp"

namespace magic_item {
namespace {

using enum IntelligenceCheck;

// Every roll a weapon may need, drawn before anything is written.
struct OpeningRolls {
  int kind;    // list I for 1-2, list II for the rest
  int weapon;  // the row of the list
  int bonus;   // the row of the bonus table
  SpecialRolls special;
};

// A braced list is evaluated in order, so the rolls are drawn as listed.
OpeningRolls RollOpeningRolls(Turn& turn) {
  return {.kind = turn.RollDie(d6),
          .weapon = turn.RollDie(d20),
          .bonus = turn.RollDie(d20),
          .special = {.group = turn.RollDie(d10),
                      .special_weapon = turn.RollDie(d40),
                      .special_sword = turn.RollDie(d20)}};
}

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

// A row of a weapon list: the name (a count row writes its count first), the
// bonus table read with the bonus roll (none for an empty one), and the
// check. A special weapon writes all of its line itself.
struct WeaponListRow {
  ItemRow name;
  TextTableView bonuses{};
  IntelligenceCheck check = kNoCheck;
  bool special = false;
};

constexpr WeaponListRow kLeadsToSpecialWeapon{{}, {}, kNoCheck, true};

constexpr auto kWeaponsI = MakeTable<WeaponListRow>(d20, {
    {1, {{Sum(4, d6), " Arrows "}, kMinorBonuses}},
    {2, {{Sum(3, d6), " Arrows "}, kMinorBonuses}},
    {3, {{Sum(2, d6), " Arrows "}, kMinorBonuses}},
    {5, {{"Hand/Throwing Axe "}, kMinorBonuses, kOneInTwenty}},
    {6, {{"Battle Axe "}, kMinorBonuses, kOneInTwenty}},
    {7, {{Sum(2, d10), " Bolts "}, kMinorBonuses}},
    {8, {{Sum(2, d6), " Bolts "}, kMinorBonuses}},
    {9, {{Sum(3, d4), " Sling Bullets "}, kMinorBonuses}},
    {12, {{"Dagger "}, kMinorBonuses, kOneInTwenty}},
    {13, {{Sum(3, d4), " Darts "}, kMinorBonuses}},
    {14, {{"Flail "}, kMinorBonuses, kOneInTwenty}},
    {15, {{Sum(1, d2), " Javelins "}, kMinorBonuses}},
    {16, {{"Knive "}, kMinorBonuses, kOneInTwenty}},
    {17, {{"Lance "}, kMinorBonuses, kOneInTwenty}},
    {19, {{"Mace "}, kMinorBonuses, kOneInTwenty}},
    {20, kLeadsToSpecialWeapon},
    {21, {{}, kMinorBonuses, kOneInTwenty}},  // the die's extra value: the bonus alone
});

constexpr auto kWeaponsII = MakeTable<WeaponListRow>(d20, {
    {1, {{"Military Pick "}, kMinorBonuses, kOneInTwenty}},
    {2, {{"Morning Star "}, kMinorBonuses, kOneInTwenty}},
    {3, {{"Pole Arm "}, kMinorBonuses, kOneInTwenty}},
    {5, {{"Scimitar "}, kMajorBonuses, kOneInFour}},
    {8, {{"Spear "}, kMinorBonuses, kOneInTwenty}},
    {17, {{SwordType}, kMajorBonuses, kOneInFour}},
    {18, {{"Trident "}, kMinorBonuses, kOneInTwenty}},
    {19, {{"WarHammer "}, kMinorBonuses, kOneInTwenty}},
    {20, kLeadsToSpecialWeapon},
    {21, {}},  // the die's extra value: nothing at all
});

IntelligenceCheck WriteWeaponLine(Turn& turn, WeaponContext& weapon, const OpeningRolls& rolls) {
  const TableView<WeaponListRow> list = rolls.kind <= 2 ? TableView<WeaponListRow>(kWeaponsI) : kWeaponsII;
  const WeaponListRow& row = *list.Find(rolls.weapon);
  if (row.special) return SpecialWeapon(turn, weapon, rolls.special);
  WriteEntry(turn, &row.name);
  WriteLineOf(turn, row.bonuses, rolls.bonus);
  return row.check;
}

}  // namespace

// The die's extra value of a check is not 1, so it never makes a weapon
// intelligent.
bool RollIntelligenceCheck(Turn& turn, IntelligenceCheck check) {
  switch (check) {
    case kNoCheck:
      return false;
    case kOneInTwenty:
      return turn.RollDie(d20) == 1;
    case kOneInFour:
      return turn.RollDie(d4) == 1;
  }
  return false;
}

void GenerateWeapon(Turn& turn) {
  WeaponContext weapon;
  const OpeningRolls rolls = RollOpeningRolls(turn);
  const IntelligenceCheck check = WriteWeaponLine(turn, weapon, rolls);
  if (RollIntelligenceCheck(turn, check)) WeaponIntelligence(turn, weapon);
}

}  // namespace magic_item
