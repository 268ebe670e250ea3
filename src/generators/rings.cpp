#include "generators/rings.hpp"

#include "generators/item_rows.hpp"

namespace magic_item {
namespace {

constexpr auto kClumsiness = MakeTable<std::string_view>(d100, {
    {10, "Free Action"},
    {20, "Feather Falling"},
    {35, "Invisibility"},
    {50, "Jumping"},
    {60, "Swimming"},
    {80, "Warmth"},
    {100, "Water Walking"},
});

constexpr auto kContrariness = MakeTable<std::string_view>(d100, {
    {20, "Flying"},
    {40, "Invisibility"},
    {60, "Levitation"},
    {70, "Shocking Grasp"},
    {80, "Spell Turning"},
    {100, "18(00) strength"},
});

constexpr auto kElementalCommand = MakeTable<std::string_view>(d4, {
    {1, "Air Elemental Command"},
    {2, "Earth Elemental Command"},
    {3, "Fire Elemental Command"},
    {4, "Water Elemental Command"},
});

constexpr auto kTelekinesis = MakeTable<std::string_view>(d100, {
    {25, "Telekinesis 25 lbs. maximum"},
    {50, "Telekinesis 50 lbs. maximum"},
    {89, "Telekinesis 100 lbs. maximum"},
    {99, "Telekinesis 200 lbs. maximum"},
    {100, "Telekinesis 400 lbs. maximum"},
});

constexpr auto kWizardry = MakeTable<std::string_view>(d100, {
    {50, "1st"},
    {75, "2nd"},
    {82, "3rd"},
    {88, "1st and 2nd"},
    {92, "4th"},
    {95, "5th"},
    {99, "1st through 3rd"},
    {100, "4th and 5th"},
});

constexpr auto kProtectionBonuses = MakeTable<std::string_view>(d100, {
    {70, "+1"},
    {82, "+2"},
    {83, "+2, 5' radius"},
    {90, "+3"},
    {91, "+3, 5' radius"},
    {97, "+4 on AC, +2 to saving throws"},
    {100, "+6 on AC, +1 to saving throws"},
});

// Two-way rows: a further roll of 1 gives the rarer ring, any other roll,
// the die's extra value included, the plain one.
constexpr auto kInvisibility = MakeTable<std::string_view>(d10, {
    {1, "Invisibility and Inaudibility"},
    {11, "Invisibility"},
});

constexpr auto kRegeneration = MakeTable<std::string_view>(d100, {
    {1, "Vampiric Regeneration"},
    {101, "Regeneration"},
});

constexpr auto kWeakness = MakeTable<std::string_view>(d20, {
    {1, "Weakness can be changed to Berserk Strength"},
    {21, "Weakness"},
});

constexpr auto kThreeWishes = MakeTable<std::string_view>(d4, {
    {1, "Three Limited Wishes"},
    {5, "Three Wishes"},
});

void WriteRamCharges(Turn& turn) {
  const int charges = turn.RollDice(6, d10);
  turn.out.Number(charges).Text(" charges").EndLine();
}

void WriteWishesLeft(Turn& turn) {
  const int wishes = turn.RollDice(2, d4);
  turn.out.Number(wishes).Text(" wishes left").EndLine();
}

constexpr auto kFirstRings = MakeTable<ItemRow>(d20, {
    {1, {"Animal Friendship"}},
    {2, {"Blinking"}},
    {3, {"Chameleon Power"}},
    {4, {"Clumsiness acts as a ring of ", kClumsiness}},
    {5, {"Contrariness acts as a ring of ", kContrariness}},
    {7, {"Delusion"}},
    {8, {"Djinni Summoning"}},
    {9, {.further = kElementalCommand}},
    {10, {"Feather Falling"}},
    {11, {"Fire Resistance"}},
    {12, {"Free Action"}},
    {13, {"Human Influence"}},
    {14, {.further = kInvisibility}},
    {16, {"Jumping"}},
    {17, {"Mammal Control"}},
    {18, {"Mind Shielding"}},
    {19, {.text = "Protection ", .write_rest = RingOfProtectionBonus}},
    {20, {"Dm's Choice - Ring"}},
});

constexpr auto kSecondRings = MakeTable<ItemRow>(d20, {
    {2, {.text = "Protection ", .write_rest = RingOfProtectionBonus}},
    {3, {.text = "the Ram ", .write_rest = WriteRamCharges}},
    {4, {.further = kRegeneration}},
    {5, {"Shocking Grasp"}},
    {6, {"Shooting Stars"}},
    {7, {"Spell Storing"}},
    {8, {"Spell Turning"}},
    {9, {"Sustenance"}},
    {10, {"Swimming"}},
    {11, {.further = kTelekinesis}},
    {12, {"Truth"}},
    {13, {"Warmth"}},
    {14, {"Water Walking"}},
    {15, {.further = kWeakness}},
    {16, {.text = "Multiple Wishes ", .write_rest = WriteWishesLeft}},
    {17, {.further = kThreeWishes}},
    {18, {.write_rest = RingOfWizardry}},
    {19, {"X-Ray Vision"}},
    {20, {"Dm's Choice - Ring"}},
});

}  // namespace

void RingOfProtectionBonus(Turn& turn) { WriteLineFrom(turn, kProtectionBonuses); }

void RingOfWizardry(Turn& turn) {
  turn.out.Text("Wizardry doubles ").Text(turn.RollText(kWizardry)).Text(" level spells").EndLine();
}

void GenerateRing(Turn& turn) {
  turn.out.Text("Ring of ");
  const int kind_roll = turn.RollDie(d6);
  const int table_roll = turn.RollDie(d20);
  const TableView<ItemRow> rings = kind_roll <= 4 ? TableView<ItemRow>(kFirstRings) : kSecondRings;
  WriteItemRow(turn, rings.Find(table_roll));
}

}  // namespace magic_item
