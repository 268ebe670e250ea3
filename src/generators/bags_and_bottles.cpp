/*
 * Writes one container from a d20 table, where the extra value 21 matches no row.
 */
#include "generators/bags_and_bottles.hpp"

#include "generators/bags_and_bottles_tables.hpp"

namespace magic_item {

void GenerateBagOrBottle(Turn& turn) { WritePieces<bags_and_bottles::kBagOrBottle>(turn); }

}  // namespace magic_item
