/*
 * Runs the potion row's pieces, which draw and write everything.
 */
#include "generators/potions.hpp"

#include "generators/potions_tables.hpp"

namespace magic_item {

void GeneratePotion(Turn& turn) { WritePieces<potions::kPotion>(turn); }

}  // namespace magic_item
