/*
 * Runs the category's row of pieces, which does all drawing and writing.
 */
#include "generators/jewels_and_jewelry.hpp"

#include "generators/jewels_and_jewelry_tables.hpp"

namespace magic_item {

void GenerateJewelOrJewelry(Turn& turn) { WritePieces<jewels_and_jewelry::kJewelOrJewelry>(turn); }

}  // namespace magic_item
