/*
 * Writes one garment from its row of pieces, and supplies the item-list loop that the useful-items
 * row calls.
 */
#include "generators/cloaks_and_robes.hpp"

#include "generators/cloaks_and_robes_tables.hpp"

namespace magic_item::cloaks_and_robes {

void WriteUsefulItems(Turn& turn) {
  int rolls_left = turn.RollDice(kFirstItemRolls, kItemCountDie, "item rolls");
  for (int rolls_made = 0; rolls_left > 0 && rolls_made < kCycleLength; ++rolls_made) {
    const std::string_view* item = turn.RollOn(kUsefulItems);
    --rolls_left;
    // Compares addresses, not text: rolls 97 to 100 land on the last row, and one roll spent plus
    // two gained turns 1 left into 2.
    if (item == &kUsefulItems.rows.back().entry) {
      rolls_left += 2;
    } else if (item != nullptr) {
      WriteEntry(turn, item);
      turn.out.EndLine();
    }
  }
}

}  // namespace magic_item::cloaks_and_robes

namespace magic_item {

void GenerateCloakOrRobe(Turn& turn) { WritePieces<cloaks_and_robes::kCloakOrRobe>(turn); }

}  // namespace magic_item
