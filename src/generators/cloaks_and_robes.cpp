#include "generators/cloaks_and_robes.hpp"

#include <array>
#include <cstddef>
#include <cstdint>

#include "dice/item_row.hpp"

namespace magic_item {
namespace {

// Every size roll, the die's extra value too, gives one of the two sizes.
constexpr auto kDisplacementSizes = MakeTotalTable<std::string_view>(d100, "displacement sizes", {
    {25, "sized for Dwarves/Gnomes/Halflings"},
    {101, "sized for Humans/Elves/Half-Elves"},
});

constexpr auto kElvenkindSizes = MakeTotalTable<std::string_view>(d10, "elvenkind sizes", {
    {1, "sized for Dwarf/Gnome/Halfling"},
    {11, "sized for Human/Elf/Half-Elf"},
});

constexpr auto kProtectionBonuses = MakeTable<std::string_view>(d100, "protection bonuses", {
    {35, "+1"},
    {65, "+2"},
    {85, "+3"},
    {95, "+4"},
    {100, "+5"},
});

constexpr auto kArchMagiColours = MakeTable<std::string_view>(d100, "arch magi colours", {
    {45, "White"},
    {75, "Gray"},
    {100, "Black"},
});

// The robe's list keeps the number of item rolls still to make in a slot of
// the turn.
constexpr Slot kItemRollsLeft{0};

// In place of an item, two more item rolls.
void TwoMoreItemRolls(Turn& turn) { turn.RollIn(kItemRollsLeft) += 2; }

constexpr auto kUsefulItems = MakeTable<ItemRow>(d100, "robe of useful items", {
    {8, {"    Bag of 100 gold pieces", kLineEnd}},
    {15, {"    Coffer, 1/2 * 1/2 * 1, silver,500 gp value", kLineEnd}},
    {22, {"    Iron Door", kLineEnd}},
    {30, {"    Gems", kLineEnd}},
    {44, {"    Wooden Ladder", kLineEnd}},
    {51, {"    Mule with saddle bags", kLineEnd}},
    {59, {"    Open Pit", kLineEnd}},
    {68, {"    Potion of Extra-Healing", kLineEnd}},
    {75, {"    12' long rowboat", kLineEnd}},
    {83, {"    Scroll with one spell", kLineEnd}},
    {90, {"    pair of War Dogs", kLineEnd}},
    {96, {"    Window 2' * 4' ", kLineEnd}},
    {100, {TwoMoreItemRolls}},
});

constexpr int kFirstItemRolls = 4;
constexpr Die kItemCountDie = d4;

// The robe's list: the item count, then one item roll after another until
// none is left to make.
void WriteUsefulItems(Turn& turn);

constexpr auto kCloaks = MakeTable<ItemRow>(d20, "cloaks and robes", {
    {1, {"Cloak of Arachnida", kLineEnd}},
    {2, {"Cloak of Displacement ", LineOf<kDisplacementSizes>}},
    {4, {"Cloak of Elvenkind ", LineOf<kElvenkindSizes>}},
    {5, {"Cloak of Poisonousness", kLineEnd}},
    {8, {"Cloak of Protection ", LineOf<kProtectionBonuses>}},
    {9, {"Cloak of the Bat", kLineEnd}},
    {10, {"Cloak of the Manta Ray", kLineEnd}},
    {11, {PieceOf<kArchMagiColours>, " Robe of the ArchMagi", kLineEnd}},
    {12, {"Robe of Blending", kLineEnd}},
    {13, {"Robe of Eyes", kLineEnd}},
    {14, {"Robe of Powerlessness", kLineEnd}},
    {15, {"Robe of Scintillating Colors", kLineEnd}},
    {16, {"Robe of Stars", kLineEnd}},
    {18, {"Robe of Useful Items", kLineEnd, " Items contained: ", kLineEnd, WriteUsefulItems}},
    {19, {"Robe of Vermin", kLineEnd}},
    {20, {"Dm's Choice - Cloaks and Robes", kLineEnd}},
});

// Whether a row writes with this writer among its pieces, those of a named
// row among them.
constexpr bool RowWrites(const ItemRow* row, void (*writer)(Turn&)) {
  if (row == nullptr) return false;
  for (std::size_t i = 0; i < row->size; ++i) {
    const Piece& piece = row->pieces[i];
    if (piece.kind == Piece::Kind::kWriter && piece.writer == writer) return true;
    if (piece.kind == Piece::Kind::kRow && RowWrites(piece.row, writer)) return true;
  }
  return false;
}

// Whether each roll of a die of up to a hundred faces, its extra value
// included, gives a row written with this writer.
template <typename AnyTable>
constexpr std::array<bool, d100.faces + 2> RollsThatWrite(const AnyTable& table, void (*writer)(Turn&)) {
  std::array<bool, d100.faces + 2> writes{};
  for (int roll = 1; roll <= table.die.faces + 1; ++roll) writes.at(roll) = RowWrites(table.Find(roll), writer);
  return writes;
}

// The most item rolls that the robe's list makes, found when the program is
// built by drawing the cloak roll from every state of the cycle and making
// the list after each roll that names the robe.
constexpr int MostItemRolls() {
  constexpr auto kNamesTheRobe = RollsThatWrite(kCloaks, WriteUsefulItems);
  constexpr auto kAsksForMore = RollsThatWrite(kUsefulItems, TwoMoreItemRolls);
  int most = 0;
  for (int state = -32768; state <= 32767; ++state) {
    Dice dice(static_cast<std::int16_t>(state));
    if (!kNamesTheRobe[dice.RollDie(kCloaks.die)]) continue;
    int rolls_left = 0;
    for (int i = 0; i < kFirstItemRolls; ++i) rolls_left += dice.RollDie(kItemCountDie);
    int rolls_made = 0;
    for (; rolls_left > 0; ++rolls_made) rolls_left += kAsksForMore[dice.RollDie(kUsefulItems.die)] ? 1 : -1;
    if (rolls_made > most) most = rolls_made;
  }
  return most;
}

constexpr int kMostItemRolls = MostItemRolls();
static_assert(kMostItemRolls >= kFirstItemRolls * kItemCountDie.faces, "some list has the highest count");

void WriteUsefulItems(Turn& turn) {
  int& rolls_left = turn.RollIn(kItemRollsLeft);
  rolls_left = turn.RollDice(kFirstItemRolls, kItemCountDie, "item rolls");
  for (int rolls_made = 0; rolls_left > 0 && rolls_made < kMostItemRolls; ++rolls_made) {
    --rolls_left;
    RollRowOf(turn, kUsefulItems);
  }
}

}  // namespace

void GenerateCloakOrRobe(Turn& turn) { RollRowOf(turn, kCloaks); }

}  // namespace magic_item
