/*
 * Writes a weapon by running the pieces of one constant row.
 */
#include "weapons/weapons.hpp"

#include "weapons/weapons_tables.hpp"

namespace magic_item {

void GenerateWeapon(Turn& turn) { WritePieces<weapons::kWeaponItem>(turn); }

}  // namespace magic_item
