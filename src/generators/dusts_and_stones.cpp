/*
 * Runs the category's row of pieces, which does all drawing and writing.
 */
#include "generators/dusts_and_stones.hpp"

#include "generators/dusts_and_stones_tables.hpp"

namespace magic_item {

void GenerateDustOrStone(Turn& turn) { WritePieces<dusts_and_stones::kDustOrStone>(turn); }

}  // namespace magic_item
