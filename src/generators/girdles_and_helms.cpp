/*
 * Runs the category's row of pieces, which does all drawing and writing.
 */
#include "generators/girdles_and_helms.hpp"

#include "generators/girdles_and_helms_tables.hpp"

namespace magic_item {

void GenerateGirdleOrHelm(Turn& turn) { WritePieces<girdles_and_helms::kGirdleOrHelm>(turn); }

}  // namespace magic_item
