#pragma once

#include "dice/item_row.hpp"

// The category's tables and rows, kept apart from the generator that writes
// them.
namespace magic_item::boots_and_gloves {

inline constexpr auto kWingedBootClasses = MakeTable<std::string_view>(d4, "winged boot classes", {
    {1, "Class A"},
    {2, "Class B"},
    {3, "Class C"},
    {4, "Class D"},
});

inline constexpr auto kBracerArmourClasses = MakeTable<std::string_view>(d100, "bracer armour classes", {
    {5, "8"},
    {15, "7"},
    {35, "6"},
    {50, "5"},
    {70, "4"},
    {85, "3"},
    {100, "2"},
});

// Each name ends with a blank, so that the names of one pair share a line.
inline constexpr auto kTracksWithoutRepeats = MakeTable<std::string_view>(d8, "tracks", {
    {1, "Basilisk "},
    {2, "Bear "},
    {3, "Boar "},
    {4, "Bull "},
    {5, "Camel "},
    {6, "Dog "},
    {7, "Hill Giant "},
    {8, "Goat "},
});

inline constexpr auto kTracksWithRepeats = MakeTable<std::string_view>(d8, "tracks", {
    {1, "Horse "},
    {2, "Lion or Giant Lnyx "},
    {3, "Mule "},
    {4, "Rabbit "},
    {5, "Stag "},
    {6, "Tiger or Leopard "},
    {7, "Wolf "},
    {8, "Wyvern "},
});

inline constexpr int kTrackNames = 4;

// Each name differs from the one before it, drawn again while it repeats
// it: a draw that depends on the draw before, which no piece can say. The
// roll after the last name is drawn all the same.
void WriteTracksWithoutRepeats(Turn& turn);

// On 1-3 no name repeats the one before it; on any other roll, the die's
// extra value included, names may repeat.
inline constexpr auto kTrackTables = MakeTotalTable<ItemRow>(d6, "track table", {
    {3, {WriteTracksWithoutRepeats}},
    {7, {Repeat(kTrackNames, RollRow<kTracksWithRepeats>)}},
});

// The d6 that picks the track table comes before a d8 that nothing uses.
inline constexpr Slot kTrackTableRoll{0};

inline constexpr ItemRow kBootsOfVariedTracks{
    DrawInto(kTrackTableRoll, d6, kTrackTables.name), Discard(d8, "boots of varied tracks"),
    "Boots of Varied Tracks", kLineEnd,
    " Tracks are:", kLineEnd,
    SlotRow<kTrackTables, kTrackTableRoll>, kLineEnd,
};

inline constexpr auto kBoots = MakeTable<ItemRow>(d20, "boots and gloves", {
    {1, {"Boots of Dancing", kLineEnd}},
    {2, {"Boots of Elvenkind", kLineEnd}},
    {3, {"Boots of Levitation support ", Times(14, d20, 280), " lbs.", kLineEnd}},
    {4, {"Boots of Speed", kLineEnd}},
    {5, {"Boots of Striding and Springing", kLineEnd}},
    {6, {"Boots of the North", kLineEnd}},
    {7, {RowOf<kBootsOfVariedTracks>}},
    {8, {"Winged Boots ", RollLine<kWingedBootClasses>}},
    {9, {"Bracers of Archery", kLineEnd}},
    {10, {"Bracers of Brachiation", kLineEnd}},
    {12, {"Bracers of Defense AC ", RollLine<kBracerArmourClasses>}},
    {13, {"Bracers of Defenselessness", kLineEnd}},
    {14, {"Gauntlets of Dexterity", kLineEnd}},
    {15, {"Gauntlets of Fumbling", kLineEnd}},
    {16, {"Gauntlets of Ogre Power", kLineEnd}},
    {17, {"Gauntlets of Swimming and Climbing", kLineEnd}},
    {18, {"Gloves of Missle Snaring", kLineEnd}},
    {19, {"Slippers of Spider Climbing", kLineEnd}},
    {20, {"Dm's Choice - boots,bracers,gloves", kLineEnd}},
});

inline constexpr ItemRow kBootsOrGloves{RollRow<kBoots>};

}  // namespace magic_item::boots_and_gloves
