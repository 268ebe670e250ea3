#include "generators/cloaks_and_robes.hpp"

namespace magic_item {

// Not built yet: prints nothing and draws nothing.
void GenerateCloakOrRobe(Turn& /*turn*/) {}

}  // namespace magic_item
