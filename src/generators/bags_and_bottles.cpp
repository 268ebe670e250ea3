#include "generators/bags_and_bottles.hpp"

namespace magic_item {

// Not built yet: prints nothing and draws nothing.
void GenerateBagOrBottle(Turn& /*turn*/) {}

}  // namespace magic_item
