#include "generators/boots_and_gloves.hpp"

namespace magic_item {

// Not built yet: prints nothing and draws nothing.
void GenerateBootsOrGloves(Turn& /*turn*/) {}

}  // namespace magic_item
