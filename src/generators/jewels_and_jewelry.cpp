#include "generators/jewels_and_jewelry.hpp"

namespace magic_item {

// Not built yet: prints nothing and draws nothing.
void GenerateJewelOrJewelry(Turn& /*turn*/) {}

}  // namespace magic_item
