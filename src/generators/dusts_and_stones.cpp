#include "generators/dusts_and_stones.hpp"

namespace magic_item {

// Not built yet: prints nothing and draws nothing.
void GenerateDustOrStone(Turn& /*turn*/) {}

}  // namespace magic_item
