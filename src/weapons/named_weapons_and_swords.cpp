/*
 * Writes the line of a special weapon or magic sword from rolls its caller has already drawn. The
 * group roll selects the special-weapon list, one of two sword lists or a fixed short sword, and a
 * second roll selects the entry there. Bonuses, colours and charges are drawn while the entry is
 * written. The result is the intelligence check that goes with the weapon, and a sword with a
 * fixed alignment also leaves its mode in the shared WeaponContext.
 */
#include "weapons/named_weapons_and_swords.hpp"

#include "dice/item_row.hpp"
#include "weapons/sword_type.hpp"

namespace magic_item {
namespace {

using enum IntelligenceCheck;

constexpr auto kHurlingBonus = MakeTable<std::string_view>(d20, {
    {5, "+1"},
    {10, "+2"},
    {15, "+3"},
    {19, "+4"},
    {20, "+5"},
});

constexpr auto kThrowingBonus = MakeTable<std::string_view>(d100, {
    {35, "+1"},
    {65, "+2"},
    {90, "+3"},
    {100, "+4"},
});

constexpr auto kKnifeBonus = MakeTable<std::string_view>(d10, {
    {4, "+1"},
    {7, "+2"},
    {9, "+3"},
    {10, "+4"},
});

constexpr auto kQuarterstaffBonus = MakeTable<std::string_view>(d20, {
    {5, "+1"},
    {9, "+2"},
    {13, "+3"},
    {17, "+4"},
    {20, "+5"},
});

// Reached only when kScimitarBonus rolls above 75, which is why +2 is absent here. A first roll of
// 80 and a second of 60 give +3.
constexpr auto kScimitarHigherBonus = MakeTable<std::string_view>(d100, {
    {50, "+1"},
    {75, "+3"},
    {90, "+4"},
    {100, "+5"},
});

// Three in four scimitars are +2; the rest, the die's extra value included,
// roll again.
constexpr auto kScimitarBonus = MakeTable<ItemRow>(d100, {
    {75, {"+2", kLineEnd}},
    {101, {LineOf<kScimitarHigherBonus>}},
});

// Crossbows, read with the weight roll: 1 is heavy, every other face light.
constexpr auto kCrossbowsOfAccuracy = MakeTable<std::string_view>(d10, {
    {1, "Heavy Crossbow of Accuracy +1"},
    {10, "Light Crossbow of Accuracy +1"},
});

// The bounds match those of the other two crossbow tables, so a weight roll means the same weight
// in all three.
constexpr auto kCrossbowsOfDistance = MakeTable<std::string_view>(d10, {
    {1, "Heavy Crossbow of Distance"},
    {10, "Light Crossbow of Distance"},
});

constexpr auto kCrossbowsOfSpeed = MakeTable<std::string_view>(d10, {
    {1, "Heavy Crossbow of Speed +3"},
    {10, "Light Crossbow of Speed +3"},
});

// A row of the special-weapon list: its text, its check, and for a crossbow
// the line that the weight roll reads.
struct NamedWeapon {
  ItemRow text;
  // The default suits most of the list; rows that differ name their check, such as the scimitar
  // with kOneInFour.
  IntelligenceCheck check = kOneInTwenty;
  // Set only for the three crossbows, whose own text is empty in turn, so a row never supplies its
  // line twice.
  TextTableView by_weight{};
};

// The bound 41 is needed even though its row writes nothing: SpecialWeapon dereferences the result
// of Find directly, so the die's extra value must have an entry too. The same holds for the sword
// lists and kGroups.
constexpr auto kSpecialWeapons = MakeTable<NamedWeapon>(d40, {
    {1, {{"Arrow of Direction", kLineEnd}, kNoCheck}},
    {2, {{"Arrow of Slaying", kLineEnd}, kNoCheck}},
    {3, {{"Axe of Throwing +2", kLineEnd}}},
    {4, {{"Axe of Hurling ", LineOf<kHurlingBonus>}}},
    {6, {{"Bow +1", kLineEnd}, kNoCheck}},
    {7, {{}, kNoCheck, kCrossbowsOfAccuracy}},
    {8, {{}, kNoCheck, kCrossbowsOfDistance}},
    {9, {{}, kNoCheck, kCrossbowsOfSpeed}},
    {11, {{"Dagger +1, +2 Versus Tiny or Small Creature", kLineEnd}}},
    {13, {{"Dagger +2, +3 Versus Larger than Man-sized", kLineEnd}}},
    {14, {{"Dagger +2 Longtooth", kLineEnd}}},
    {15, {{"Dagger of Throwing ", LineOf<kThrowingBonus>}}},
    {16, {{"Dagger of Venom", kLineEnd}}},
    {17, {{"Dart of Homing", kLineEnd}}},
    {18, {{"Dwarven Thrower Hammer +3", kLineEnd}}},
    {19, {{"Hammer of Thunderbolts", kLineEnd}}},
    {20, {{"Dm's Choice - Special Weapons", kLineEnd}}},
    {21, {{"HornBlade", kLineEnd}}},
    {22, {{"Javelin of Lightning", kLineEnd}, kNoCheck}},
    {23, {{"Javelin of Piercing", kLineEnd}, kNoCheck}},
    {25, {{"Buckle Knife ", LineOf<kKnifeBonus>}}},
    {27, {{"Mace of Disruption", kLineEnd}}},
    {28, {{"Net of Entrapment", kLineEnd}, kNoCheck}},
    {29, {{"Net of Snaring", kLineEnd}, kNoCheck}},
    {31, {{"Quarterstaff ", LineOf<kQuarterstaffBonus>}}},
    {32, {{"Scimitar of Speed ", PieceOf<kScimitarBonus>}, kOneInFour}},
    {34, {{"Sling of Seeking +2", kLineEnd}, kNoCheck}},
    {35, {{"Cursed Backbiter Spear", kLineEnd}}},
    {36, {{"Trident of Fish Command", kLineEnd}}},
    {37, {{"Trident of Submission", kLineEnd}}},
    {38, {{"Trident of Warning", kLineEnd}}},
    {39, {{"Trident of Yearning", kLineEnd}}},
    {40, {{"Dm's Choice - Special Weapons", kLineEnd}}},
    {41, {{}}},  // the die's extra value: nothing, and the line stays open
});

constexpr auto kDragonColours = MakeTable<std::string_view>(d10, {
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

// A magic sword: its name from the sword type unless the row names the whole
// sword, then its text, and the alignment mode it gives an intelligent sword.
struct MagicSword {
  ItemRow text;
  // False only for the short sword of quickness, whose text already holds the full name.
  bool sword_type = true;
  AlignmentMode alignment_mode = AlignmentMode::kOrdinary;
};

// Shared by two rows of kSwordsB and by the group kQuickness, so an edit here changes all three.
constexpr MagicSword kShortSwordOfQuickness{{"Short Sword +2 of Quickness", kLineEnd}, false};

// The Luck Blade adds 1 to its d4, so a 3 gives 4 charges. The dragon colour is a piece without a
// line end because " Dragon Slayer" follows it.
constexpr auto kSwordsA = MakeTable<MagicSword>(d20, {
    {1, {{"Sun Blade", kLineEnd}, true, AlignmentMode::kGoodOnly}},
    {7, {{"+1, +2 Versus Magic-Using & Enchanted Creatures", kLineEnd}}},
    {10, {{"+1, +3 Versus Lycanthropes & Shape-Changers", kLineEnd}}},
    {12, {{"+1, +3 Versus Regenerating Creatures", kLineEnd}}},
    {13, {{"+1, +4 Versus Reptiles", kLineEnd}}},
    {15, {{"+1 Cursed", kLineEnd}}},
    {16, {{"+1 Flame Tongue", kLineEnd}}},
    {17, {{"+1 Luck Blade ", Roll(d4, 1), " charges", kLineEnd}}},
    {18, {{"+2 ", PieceOf<kDragonColours>, " Dragon Slayer", kLineEnd}}},
    {19, {{"+2 Giant Slayer", kLineEnd}}},
    {20, {{"Dm's Choice - Special Weapons", kLineEnd}}},
    {21, {{}}},  // the die's extra value: the line stays open after the sword's name
});

// Here the extra value 21 gives the sword of quickness, where list A leaves its line open.
constexpr auto kSwordsB = MakeTable<MagicSword>(d20, {
    {1, {{"+2 Nine Lives Stealing", kLineEnd}}},
    {3, {{"Frost Brand", kLineEnd}}},
    {4, {{"+4 Defender", kLineEnd}}},
    {5, {{"+5 Defender", kLineEnd}}},
    {6, {{"+5 Holy Avenger", kLineEnd}, true, AlignmentMode::kLawfulGood}},
    {8, {{"-2 Cursed", kLineEnd}}},
    {9, {{"of Dancing", kLineEnd}}},
    {10, {{"of Life Stealing", kLineEnd}}},
    {11, {{"of Sharpness", kLineEnd}}},
    {12, {{"of the Planes", kLineEnd}}},
    {13, {{"of Wounding", kLineEnd}}},
    {16, {{"Cursed Berserking", kLineEnd}}},
    {18, kShortSwordOfQuickness},
    {19, {{"Vorpal Weapon", kLineEnd}}},
    {20, {{"Dm's Choice - Special Weapons", kLineEnd}}},
    {21, kShortSwordOfQuickness},
});

// The list that the group roll picks.
enum class Group : std::uint8_t { kSpecialWeaponList, kSwordListA, kSwordListB, kQuickness };

// Six faces lead to the special weapons, 7 to 9 to list A and 10 to list B; the extra value 11
// skips the lists and gives the sword of quickness.
constexpr auto kGroups = MakeTable<Group>(d10, {
    {6, Group::kSpecialWeaponList},
    {9, Group::kSwordListA},
    {10, Group::kSwordListB},
    {11, Group::kQuickness},
});

// Every row passes through both writes. For roll 7 the text is empty and the weight roll supplies
// the line: a 1 gives "Heavy Crossbow of Accuracy +1".
IntelligenceCheck WriteNamedWeapon(Turn& turn, const NamedWeapon& named, int weight_roll) {
  WriteEntry(turn, &named.text);
  WriteLineOf(turn, named.by_weight, weight_roll);
  return named.check;
}

// The sword type has to come before the text, since both share one line. The alignment mode goes
// into the context rather than the result, which carries only the check, the same for every magic
// sword.
IntelligenceCheck WriteMagicSword(Turn& turn, WeaponContext& weapon, const MagicSword& sword) {
  if (sword.sword_type) SwordType(turn);
  WriteEntry(turn, &sword.text);
  // Only the two swords that fix an alignment touch the mode.
  if (sword.alignment_mode != AlignmentMode::kOrdinary) weapon.alignment_mode = sword.alignment_mode;
  return kOneInFour;
}

}  // namespace

IntelligenceCheck SpecialWeapon(Turn& turn, WeaponContext& weapon, const SpecialRolls& rolls) {
  // Drawn for every group, though only crossbows use it. Moving it into their case would shift the
  // later draws and change what a seed prints.
  const int weight_roll = turn.RollDie(d10);
  switch (*kGroups.Find(rolls.group)) {
    case Group::kSpecialWeaponList:
      return WriteNamedWeapon(turn, *kSpecialWeapons.Find(rolls.special_weapon), weight_roll);
    // Both sword lists read the same roll, as only one list is used per call: group 8 with sword
    // roll 17 reaches list A's Luck Blade.
    case Group::kSwordListA:
      return WriteMagicSword(turn, weapon, *kSwordsA.Find(rolls.special_sword));
    case Group::kSwordListB:
      return WriteMagicSword(turn, weapon, *kSwordsB.Find(rolls.special_sword));
    case Group::kQuickness:
      return WriteMagicSword(turn, weapon, kShortSwordOfQuickness);
  }
  // Each group returns inside the switch, so this only gives the function a value on the path
  // after it.
  return kOneInTwenty;
}

}  // namespace magic_item
