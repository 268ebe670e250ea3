#include "generators/cloaks_and_robes.hpp"

#include <cstdlib>

#include "dice/item_row.hpp"

namespace magic_item {
namespace {

// Every size roll, the die's extra value too, gives one of the two sizes.
constexpr auto kDisplacementSizes = MakeTable<std::string_view>(d100, {
    {25, "sized for Dwarves/Gnomes/Halflings"},
    {101, "sized for Humans/Elves/Half-Elves"},
});

constexpr auto kElvenkindSizes = MakeTable<std::string_view>(d10, {
    {1, "sized for Dwarf/Gnome/Halfling"},
    {11, "sized for Human/Elf/Half-Elf"},
});

constexpr auto kProtectionBonuses = MakeTable<std::string_view>(d100, {
    {35, "+1"},
    {65, "+2"},
    {85, "+3"},
    {95, "+4"},
    {100, "+5"},
});

constexpr auto kArchMagiColours = MakeTable<std::string_view>(d100, {
    {45, "White"},
    {75, "Gray"},
    {100, "Black"},
});

// A useful item: its line, or, for a roll that names none, the further item
// rolls it asks for in its place.
struct UsefulItem {
  std::string_view text;
  int further_rolls = 0;
};

constexpr auto kUsefulItems = MakeTable<UsefulItem>(d100, {
    {8, {"    Bag of 100 gold pieces"}},
    {15, {"    Coffer, 1/2 * 1/2 * 1, silver,500 gp value"}},
    {22, {"    Iron Door"}},
    {30, {"    Gems"}},
    {44, {"    Wooden Ladder"}},
    {51, {"    Mule with saddle bags"}},
    {59, {"    Open Pit"}},
    {68, {"    Potion of Extra-Healing"}},
    {75, {"    12' long rowboat"}},
    {83, {"    Scroll with one spell"}},
    {90, {"    pair of War Dogs"}},
    {96, {"    Window 2' * 4' "}},
    {100, {{}, 2}},
});

// No state of the dice leads to more item rolls than this: an item count of
// 16 and four rolls that each ask for two more.
constexpr int kMostItemRolls = 24;

// The robe's list: the item count, then one item roll after another until
// none is left to make.
void WriteUsefulItems(Turn& turn) {
  int rolls_left = turn.RollDice(4, d4);
  for (int rolls_made = 0; rolls_left > 0; ++rolls_made) {
    // Past the limit a table has changed: stop rather than cut the list short.
    if (rolls_made == kMostItemRolls) std::abort();
    --rolls_left;
    const UsefulItem* item = turn.RollOn(kUsefulItems);
    if (item == nullptr) continue;
    if (item->further_rolls > 0) {
      rolls_left += item->further_rolls;
    } else {
      turn.out.Text(item->text).EndLine();
    }
  }
}

constexpr ItemRow kCloakOfDisplacement{"Cloak of Displacement ", LineOf<kDisplacementSizes>};
constexpr ItemRow kCloakOfElvenkind{"Cloak of Elvenkind ", LineOf<kElvenkindSizes>};
constexpr ItemRow kRobeOfTheArchMagi{PieceOf<kArchMagiColours>, " Robe of the ArchMagi", kLineEnd};
constexpr ItemRow kRobeOfUsefulItems{"Robe of Useful Items", kLineEnd, " Items contained: ", kLineEnd, WriteUsefulItems};

constexpr auto kCloaks = MakeTable<ItemRow>(d20, {
    {1, {"Cloak of Arachnida", kLineEnd}},
    {2, {RowOf<kCloakOfDisplacement>}},
    {4, {RowOf<kCloakOfElvenkind>}},
    {5, {"Cloak of Poisonousness", kLineEnd}},
    {8, {"Cloak of Protection ", LineOf<kProtectionBonuses>}},
    {9, {"Cloak of the Bat", kLineEnd}},
    {10, {"Cloak of the Manta Ray", kLineEnd}},
    {11, {RowOf<kRobeOfTheArchMagi>}},
    {12, {"Robe of Blending", kLineEnd}},
    {13, {"Robe of Eyes", kLineEnd}},
    {14, {"Robe of Powerlessness", kLineEnd}},
    {15, {"Robe of Scintillating Colors", kLineEnd}},
    {16, {"Robe of Stars", kLineEnd}},
    {18, {RowOf<kRobeOfUsefulItems>}},
    {19, {"Robe of Vermin", kLineEnd}},
    {20, {"Dm's Choice - Cloaks and Robes", kLineEnd}},
});

}  // namespace

void CloakOfDisplacement(Turn& turn) { WriteEntry(turn, &kCloakOfDisplacement); }

void CloakOfElvenkind(Turn& turn) { WriteEntry(turn, &kCloakOfElvenkind); }

void RobeOfTheArchMagi(Turn& turn) { WriteEntry(turn, &kRobeOfTheArchMagi); }

void RobeOfUsefulItems(Turn& turn) { WriteEntry(turn, &kRobeOfUsefulItems); }

void GenerateCloakOrRobe(Turn& turn) { RollRowOf(turn, kCloaks); }

}  // namespace magic_item
