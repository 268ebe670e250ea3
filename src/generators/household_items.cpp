/*
 * Runs the category's row of pieces, which does all drawing and writing.
 */
#include "generators/household_items.hpp"

#include "generators/household_items_tables.hpp"

namespace magic_item {

void GenerateHouseholdItem(Turn& turn) { WritePieces<household_items::kHouseholdItem>(turn); }

}  // namespace magic_item
