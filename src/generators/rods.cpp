/*
 * Writes one rod by running the turn through kRod's pieces.
 */
#include "generators/rods.hpp"

#include "generators/rods_tables.hpp"

namespace magic_item {

void GenerateRod(Turn& turn) { WritePieces<rods::kRod>(turn); }

}  // namespace magic_item
