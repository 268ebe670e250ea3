/*
 * Writes one ring by running the turn through the pieces of kRing.
 */
#include "generators/rings.hpp"

#include "generators/rings_tables.hpp"

namespace magic_item {

void GenerateRing(Turn& turn) { WritePieces<rings::kRing>(turn); }

}  // namespace magic_item
