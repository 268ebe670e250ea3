/*
 * Writes one scroll by running the turn through kScroll's pieces.
 */
#include "generators/scrolls.hpp"

#include "generators/scrolls_tables.hpp"

namespace magic_item {

void GenerateScroll(Turn& turn) { WritePieces<scrolls::kScroll>(turn); }

}  // namespace magic_item
