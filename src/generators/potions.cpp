#include "generators/potions.hpp"

#include "generators/item_rows.hpp"

namespace magic_item {
namespace {

constexpr auto kAnimalControl = MakeTable<std::string_view>(d20, {
    {4, "Potion of Mammal/Marsupial Control"},
    {8, "Potion of Avian Control"},
    {12, "Potion of Reptile/Amphibian Control"},
    {15, "Potion of Fish Control"},
    {17, "Potion of Mammal/Marsupial/Avian Control"},
    {19, "Potion of Reptile/Amphibian/Fish Control"},
    {20, "Potion of Animal Control, all animals"},
});

constexpr auto kDragonControl = MakeTable<std::string_view>(d20, {
    {2, "Potion of White Dragon Control"},
    {4, "Potion of Black Dragon Control"},
    {7, "Potion of Green Dragon Control"},
    {9, "Potion of Blue Dragon Control"},
    {10, "Potion of Red Dragon Control"},
    {12, "Potion of Brass Dragon Control"},
    {14, "Potion of Copper Dragon Control"},
    {15, "Potion of Bronze Dragon Control"},
    {16, "Potion of Silver Dragon Control"},
    {17, "Potion of Gold Dragon Control"},
    {19, "Potion of Evil Dragon Control"},
    {20, "Potion of Good Dragon Control"},
});

constexpr auto kGiantControl = MakeTable<std::string_view>(d20, {
    {5, "Potion of Hill Giant Control"},
    {9, "Potion of Stone Giant Control"},
    {13, "Potion of Frost Giant Control"},
    {17, "Potion of Fire Giant Control"},
    {19, "Potion of Cloud Giant Control"},
    {20, "Potion of Storm Giant Control"},
});

constexpr auto kGiantStrength = MakeTable<std::string_view>(d20, {
    {6, "Potion of Hill Giant Strength"},
    {10, "Potion of Stone Giant Strength"},
    {14, "Potion of Frost Giant Strength"},
    {17, "Potion of Fire Giant Strength"},
    {19, "Potion of Cloud Giant Strength"},
    {20, "Potion of Storm Giant Strength"},
});

constexpr auto kHumanControl = MakeTable<std::string_view>(d20, {
    {2, "Potion of Dwarf Control"},
    {4, "Potion of Elf/Half-Elf Control"},
    {6, "Potion of Gnome Control"},
    {8, "Potion of Halfling Control"},
    {10, "Potion of Half-Orc Control"},
    {16, "Potion of Human Control"},
    {19, "Potion of Humanoid Control"},
    {20, "Potion of Elf/Half-Elf/Human Control"},
});

constexpr auto kElementalInvulnerability = MakeTable<std::string_view>(d4, {
    {1, "Oil of Air Elemental Invulnerability"},
    {2, "Oil of Earth Elemental Invulnerability"},
    {3, "Oil of Fire Elemental Invulnerability"},
    {4, "Oil of Water Elemental Invulnerability"},
});

constexpr auto kUndeadControl = MakeTable<std::string_view>(d10, {
    {1, "Potion of Ghast Control"},
    {2, "Potion of Ghost Control"},
    {3, "Potion of Ghoul Control"},
    {4, "Potion of Shadow Control"},
    {5, "Potion of Skeleton Control"},
    {6, "Potion of Spectre Control"},
    {7, "Potion of Wight Control"},
    {8, "Potion of Wraith Control"},
    {9, "Potion of Vampire Control"},
    {10, "Potion of Zombie Control"},
});

// Every face gives a piece, the die's extra value too.
constexpr auto kWaterBreathingDoses = MakeTable<std::string_view>(d4, {
    {1, "4 doses"},
    {5, "2 doses"},
});

void WriteImpactUses(Turn& turn) {
  const int uses = turn.RollDie(d3) + 2;
  turn.out.Number(uses).Text(" uses").EndLine();
}

constexpr auto kPotions = MakeTable<ItemRow>(d60, {
    {1, {.further = kAnimalControl}},
    {2, {"Potion of Clairaudience"}},
    {3, {"Potion of Clairvoyance"}},
    {4, {"Potion of Climbing"}},
    {6, {"Potion of Delusion"}},
    {7, {"Potion of Diminution"}},
    {8, {.further = kDragonControl}},
    {9, {"Elixir of Health"}},
    {11, {"Elixir of Madness"}},
    {12, {"Elixir of Youth"}},
    {13, {"Potion of ESP"}},
    {15, {"Potion of Extra-Healing"}},
    {16, {"Potion of Fire Breath"}},
    {17, {"Potion of Fire Resistance"}},
    {18, {"Potion of Flying"}},
    {19, {"Potion of Gaseous Form"}},
    {20, {"Dm's Choice - Potion"}},
    {21, {.further = kGiantControl}},
    {22, {.further = kGiantStrength}},
    {23, {"Potion of Growth"}},
    {25, {"Potion of Healing"}},
    {26, {"Potion of Heroism"}},
    {27, {.further = kHumanControl}},
    {28, {"Potion of Invisibility"}},
    {29, {"Potion of Invulnerability"}},
    {30, {"Potion of Levitation"}},
    {31, {"Potion of Longevity"}},
    {32, {"Oil of Acid Resistance"}},
    {33, {"Oil of Disenchantment"}},
    {34, {.further = kElementalInvulnerability}},
    {35, {"Oil of Etheralness"}},
    {36, {"Oil of Fiery Burning"}},
    {37, {"Oil of Fumbling"}},
    {38, {.text = "Oil of Impact ", .write_rest = WriteImpactUses}},
    {39, {"Oil of Slipperiness"}},
    {40, {"Dm's Choice - Potion"}},
    {41, {"Oil of Timelessness"}},
    {42, {"Philter of Glibness"}},
    {43, {"Philter of Love"}},
    {44, {"Philter of Persuasiveness"}},
    {45, {"Philter of Stammering and Stuttering"}},
    {46, {"Potion of Plant Control"}},
    {48, {"Poison"}},
    {49, {"Potion of Polymorph Self"}},
    {50, {"Potion of Rainbow Hues"}},
    {51, {"Potion of Speed"}},
    {53, {"Potion of Super Heroism"}},
    {54, {"Potion of Sweet Water"}},
    {55, {"Potion of Treasure Finding"}},
    {56, {.further = kUndeadControl}},
    {57, {"Potion of Ventriloquism"}},
    {58, {"Potion of Vitality"}},
    {59, {.text = "Potion of Water Breathing ", .further = kWaterBreathingDoses}},
    {60, {"Dm's Choice - Potion"}},
});

}  // namespace

void GeneratePotion(Turn& turn) { WriteItemRow(turn, turn.RollOn(kPotions)); }

}  // namespace magic_item
