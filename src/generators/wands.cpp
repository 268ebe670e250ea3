/*
 * Writes one wand by running the turn through kWand's pieces.
 */
#include "generators/wands.hpp"

#include "generators/wands_tables.hpp"

namespace magic_item {

void GenerateWand(Turn& turn) { WritePieces<wands::kWand>(turn); }

}  // namespace magic_item
