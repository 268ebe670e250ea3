#include "generators/armor.hpp"

namespace magic_item {

// Not built yet: prints nothing and draws nothing.
void GenerateArmor(Turn& /*turn*/) {}

}  // namespace magic_item
