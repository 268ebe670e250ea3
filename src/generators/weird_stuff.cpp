/*
 * Writes one oddity by running the turn through kWeirdItem's pieces.
 */
#include "generators/weird_stuff.hpp"

#include "generators/weird_stuff_tables.hpp"

namespace magic_item {

void GenerateWeirdStuff(Turn& turn) { WritePieces<weird_stuff::kWeirdItem>(turn); }

}  // namespace magic_item
