#pragma once

#include "dice/item_row.hpp"
#include "generators/potions.hpp"

// The category's tables and rows, kept apart from the generator that writes
// them.
namespace magic_item::bags_and_bottles {

// Each piece brings its own leading blank, so the line shows two blanks after
// "Holding"; for the die's extra value the line stays open after one.
inline constexpr auto kHoldingCapacities = MakeTable<std::string_view>(d100, "holding capacities", {
    {30, " 250 lbs. maximum"},
    {70, " 500 lbs. maximum"},
    {90, " 1000 lbs. maximum"},
    {100, " 1500 lbs. maximum"},
});

inline constexpr auto kTransmutingCapacities = MakeTable<std::string_view>(d100, "transmuting capacities", {
    {30, "250 lbs. maximum"},
    {70, "500 lbs. maximum"},
    {90, "1000 lbs. maximum"},
    {100, "1500 lbs. maximum"},
});

inline constexpr auto kBagsOfTricks = MakeTable<std::string_view>(d10, "bags of tricks", {
    {5, "Bag of Tricks, 'A' bag"},
    {8, "Bag of Tricks, 'B' bag"},
    {10, "Bag of Tricks, 'C' bag"},
});

inline constexpr auto kPurseCoins = MakeTable<std::string_view>(d100, "purse coins", {
    {50, "26 silver pieces 26 electrum pieces 26 gold pieces"},
    {90, "26 copper pieces 26 electrum pieces 26 platinum pieces"},
    {100, "26 copper pieces 26 electrum pieces 26 gems"},
});

// Every roll from 3 up, the die's extra value included, is a normal efreeti.
inline constexpr auto kEfreetiBehaviours = MakeTotalTable<std::string_view>(d10, "efreeti behaviours", {
    {1, "insane and attacks"},
    {2, "only gives 3 Wishes"},
    {11, "normally"},
});

inline constexpr auto kIronFlaskContents = MakeTable<std::string_view>(d100, "iron flask contents", {
    {50, "empty"},
    {54, "an Air Elemental"},
    {65, "a Djinni"},
    {69, "an Earth Elemental"},
    {72, "an Efreeti"},
    {76, "a Fire Elemental"},
    {86, "an Invisible Stalker"},
    {89, "a Rakshasa"},
    {93, "a Salamander"},
    {97, "a Water Elemental"},
    {99, "a Wind Walker"},
    {100, "a Xorn"},
});

inline constexpr auto kBagsAndBottles = MakeTable<ItemRow>(d20, "bags and bottles", {
    {1, {"Alchemy Jug", kLineEnd}},
    {2, {"Bag of Beans with ", Sum(3, d4), " beans", kLineEnd}},
    {3, {"Bag of Devouring", kLineEnd}},
    {7, {"Bag of Holding ", RollLine<kHoldingCapacities>}},
    {8, {"Bag of Transmuting acts as a Bag of Holding ", RollRow<kTransmutingCapacities>, " for ", Roll(d4, 1),
         " uses", kLineEnd}},
    {9, {RollLine<kBagsOfTricks>}},
    // After the dose line, a count of two to five potions, then one whole
    // potion entry per potion, each drawn as the potion table draws it.
    {10, {"Beaker of Plentiful Potions with", Roll(d4, 1), " doses", kLineEnd,
          "Containing the following potions:", kLineEnd, Repeat(Roll(d4, 1), GeneratePotion)}},
    {11, {"Bucknard's Plentiful Purse ", RollLine<kPurseCoins>}},
    {12, {"Decanter of Endless Water", kLineEnd}},
    {13, {"Efreeti Bottle, Efreeti acts ", RollLine<kEfreetiBehaviours>}},
    {14, {"Eversmoking Bottle", kLineEnd}},
    {15, {"Flask of Curses", kLineEnd}},
    {16, {"Heward's Handy Haversack", kLineEnd}},
    {17, {"Iron Flask containing ", RollLine<kIronFlaskContents>}},
    {18, {"Portable Hole", kLineEnd}},
    {19, {"Pouch of Accessability", kLineEnd}},
    {20, {"Dm's Choice - Bags,Bottles,Pouches,Containers", kLineEnd}},
});

inline constexpr ItemRow kBagOrBottle{RollRow<kBagsAndBottles>};

}  // namespace magic_item::bags_and_bottles
