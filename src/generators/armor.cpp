/*
 * Writes one armor item: four opening rolls come first, then the tables that read them.
 */
#include "generators/armor.hpp"

#include "generators/armor_tables.hpp"

namespace magic_item {

void GenerateArmor(Turn& turn) { WritePieces<armor::kArmorItem>(turn); }

}  // namespace magic_item
