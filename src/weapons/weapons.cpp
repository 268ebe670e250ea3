#include "weapons/weapons.hpp"

namespace magic_item {

// Not built yet: prints nothing and draws nothing.
void GenerateWeapon(Turn& /*turn*/) {}

}  // namespace magic_item
