/*
 * Writes one staff by running the turn through kStaff's pieces.
 */
#include "generators/staves.hpp"

#include "generators/staves_tables.hpp"

namespace magic_item {

void GenerateStaff(Turn& turn) { WritePieces<staves::kStaff>(turn); }

}  // namespace magic_item
