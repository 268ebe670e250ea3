#include "weapons/alignment.hpp"

namespace magic_item {

// Not built yet: prints nothing and draws nothing.
void RollAlignment(Turn& /*turn*/, AlignmentMode /*mode*/) {}

}  // namespace magic_item
