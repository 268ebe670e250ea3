#include "generators/armor.hpp"

#include "dice/item_row.hpp"

namespace magic_item {
namespace {

// A type of armor, and whether it is made to the wearer's size.
struct ArmorKind {
  std::string_view text;
  bool sized = true;
};

constexpr auto kArmorKinds = MakeTable<ArmorKind>(d19, {
    {1, {"Banded Mail "}},
    {2, {"Brigandine "}},
    {5, {"Chain Mail "}},
    {6, {"Field Plate "}},
    {7, {"Full Plate "}},
    {8, {"Leather, Padded, or Hide armor "}},
    {12, {"Plate Mail "}},
    {13, {"Ring Mail "}},
    {14, {"Scale mail "}},
    {17, {"Shield ", false}},
    {18, {"Splint Mail "}},
    {19, {"Studded Leather "}},
    // Only the base roll reaches this, at its die's extra value.
    {20, {""}},
});

constexpr auto kArmorBonuses = MakeTable<std::string_view>(d20, {
    {2, "-1"},
    {10, "+1"},
    {14, "+2"},
    {17, "+3"},
    {19, "+4"},
    {20, "+5"},
});

constexpr auto kArmorSizes = MakeTable<std::string_view>(d100, {
    {65, "Humans (Half-Elves)"},
    {85, "Elves (Half-Elves)"},
    {95, "Dwarves"},
    {100, "Gnomes and Halflings"},
});

constexpr auto kElvenBonuses = MakeTable<std::string_view>(d20, {
    {10, "+0"},
    {14, "+1"},
    {16, "+2"},
    {18, "+3"},
    {19, "+4"},
    {20, "+5"},
});

constexpr auto kElvenSizes = MakeTable<std::string_view>(d100, {
    {10, "Gnomes, Hairfoot Halflings"},
    {15, "Dwarves, Stout and Tallfellow Halflings"},
    {80, "Elves, Half-Elves"},
    {95, "normal Human"},
    {100, "large Human"},
});

void ArmorOfTheBaseRoll(Turn& turn, const ArmorRolls& rolls) { ArmorType(turn, rolls.base, rolls.bonus); }

void ElvenChainMail(Turn& turn, const ArmorRolls& rolls) {
  WriteRowOf(turn, kElvenBonuses, rolls.elven);
  turn.out.Text(" sized for ");
  RollLineOf(turn, kElvenSizes);
}

// A special armor's pieces, then, for some, what they make of the opening
// rolls.
struct Special {
  ItemRow row;
  void (*with_rolls)(Turn&, const ArmorRolls&) = nullptr;
};

constexpr auto kSpecialArmor = MakeTable<Special>(d20, {
    {2, {{"Armor of Command ", kLineEnd}}},
    {4, {{"Armor of Blending: "}, ArmorOfTheBaseRoll}},
    {6, {{"Armor of Missile Attraction: "}, ArmorOfTheBaseRoll}},
    {8, {{"Armor of Rage ", kLineEnd}}},
    {10, {{"Elven Chain Mail "}, ElvenChainMail}},
    {12, {{"Plate Mail of Etherealness", kLineEnd}}},
    {14, {{"Plate Mail of Fear ", Times(2, d2), " charges", kLineEnd}}},
    {16, {{"Plate Mail of Vulnerability", kLineEnd}}},
    {18, {{"Large Shield +1, +4 versus Missiles", kLineEnd}}},
    {20, {{"Shield -1 Missile Attractor", kLineEnd}}},
});

ArmorRolls RollOpening(Turn& turn) {
  ArmorRolls rolls;
  rolls.armor = turn.RollDie(d20);
  rolls.bonus = turn.RollDie(d20);
  rolls.elven = turn.RollDie(d20);
  rolls.base = turn.RollDie(d19);
  // These name shields; the base of an armor is read as plate mail instead.
  if (rolls.base >= 15 && rolls.base <= 17) rolls.base = 9;
  return rolls;
}

}  // namespace

void ArmorType(Turn& turn, int type_roll, int bonus_roll) {
  const ArmorKind* kind = kArmorKinds.Find(type_roll);
  if (kind != nullptr) turn.out.Text(kind->text);
  WriteRowOf(turn, kArmorBonuses, bonus_roll);
  const int size_roll = turn.RollDie(d100);
  if (kind != nullptr && !kind->sized) {
    turn.out.EndLine();
    return;
  }
  turn.out.Text(" sized for ");
  WriteLineOf(turn, kArmorSizes, size_roll);
}

void SpecialArmor(Turn& turn, const ArmorRolls& rolls) {
  const Special* special = kSpecialArmor.Find(rolls.bonus);
  if (special == nullptr) return;
  WriteEntry(turn, &special->row);
  if (special->with_rolls != nullptr) special->with_rolls(turn, rolls);
}

void GenerateArmor(Turn& turn) {
  const ArmorRolls rolls = RollOpening(turn);
  if (rolls.armor <= 19) {
    ArmorType(turn, rolls.armor, rolls.bonus);
  } else {
    SpecialArmor(turn, rolls);
  }
}

}  // namespace magic_item
