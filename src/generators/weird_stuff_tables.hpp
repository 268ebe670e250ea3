#pragma once

#include "dice/item_row.hpp"

// The category's tables and rows, kept apart from the generator that writes
// them.
namespace magic_item::weird_stuff {

// The plain ball ends its line with no piece at all.
inline constexpr auto kCrystalBalls = MakeTable<std::string_view>(d100, "crystal balls", {
    {50, ""},
    {75, " with clairaudience"},
    {90, " with ESP"},
    {100, " with telepathy"},
});

// Every face gives a line, the die's extra value too: only a 1 names the
// basilisk.
inline constexpr auto kPetrification = MakeTotalTable<std::string_view>(d4, "petrification", {
    {1, "work as a Basilisk"},
    {5, ""},
});

inline constexpr auto kMarbleElephants = MakeTotalTable<std::string_view>(d10, "marble elephants", {
    {1, "Prehistoric"},
    {11, "Normal"},
});

inline constexpr auto kFigurines = MakeTable<ItemRow>(d100, "figurines", {
    {15, {"Ebony Fly"}},
    {30, {"Golden Lions (pair)"}},
    {40, {"Ivory Goats (trio)"}},
    {55, {"Marble Elephant - ", RollRow<kMarbleElephants>}},
    {65, {"Obsidian Steed"}},
    {85, {"Onyz Dog"}},
    {100, {"Serpentine Owl"}},
});

inline constexpr auto kFeatherTokens = MakeTable<std::string_view>(d20, "feather tokens", {
    {4, "Anchor"},
    {7, "Bird"},
    {10, "Fan"},
    {13, "Swan Boat"},
    {18, "Tree"},
    {20, "Whip"},
});

// The horse's kind is drawn before anything of its line is written, so the
// name comes whole from the roll.
inline constexpr auto kStoneHorses = MakeTotalTable<std::string_view>(d2, "stone horses", {
    {1, "Stone Horse Courser"},
    {3, "Stone Horse Destrier"},
});

inline constexpr auto kWeirdStuff = MakeTable<ItemRow>(d40, "the weird stuff", {
    {1, {"Apparatus of Kwalish", kLineEnd}},
    {3, {"Folding Boat", kLineEnd}},
    {4, {"Bowl Commanding Water Elementals", kLineEnd}},
    {5, {"Bowl of Watery Death", kLineEnd}},
    {6, {"Censer Controlling Air Elementals", kLineEnd}},
    {7, {"Censer of Summoning Hostile Air Elementals", kLineEnd}},
    {9, {"Crystal Ball", RollLine<kCrystalBalls>}},
    {10, {"Crystal Hypnosis Ball", kLineEnd}},
    {11, {"Cube of Force", kLineEnd}},
    {13, {"Cube of Frost Resistance", kLineEnd}},
    {14, {"Cubic Gate", kLineEnd}},
    {15, {"Daern's Instant Fortress", kLineEnd}},
    {16, {"Deck of Illusions", kLineEnd}},
    {17, {"Deck of Many Things", kLineEnd}},
    {18, {"Eyes of Charming", kLineEnd}},
    {19, {"Eyes of Minute Seeing", kLineEnd}},
    {20, {"Dm's Choice - the weird stuff", kLineEnd}},
    {21, {"Eyes of Petrification ", RollLine<kPetrification>}},
    {22, {"Eyes of the Eagle", kLineEnd}},
    {24, {"Figurine of Wondrous Power-", RollLine<kFigurines>}},
    {25, {"Horseshoes of a Zephyr", kLineEnd}},
    {27, {"Horseshoes of Speed", kLineEnd}},
    {28, {"Iron Bands of Bilarro", kLineEnd}},
    {29, {"Lens of Detection", kLineEnd}},
    {30, {"Quall's Feather Token-", RollLine<kFeatherTokens>}},
    {32, {"Quiver of Ehlonna", kLineEnd}},
    {33, {"Sheet of Smallness", kLineEnd}},
    {34, {"Sphere of Anihilation", kLineEnd}},
    {35, {RollLine<kStoneHorses>}},
    {36, {"Well of Many-Worlds", kLineEnd}},
    {38, {"Wind Fan", kLineEnd}},
    {39, {"Wings of Flying", kLineEnd}},
    {40, {"Dm's Choice - the weird stuff", kLineEnd}},
});

inline constexpr ItemRow kWeirdItem{RollRow<kWeirdStuff>};

}  // namespace magic_item::weird_stuff
