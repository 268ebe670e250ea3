#include "generators/girdles_and_helms.hpp"

namespace magic_item {

// Not built yet: prints nothing and draws nothing.
void GenerateGirdleOrHelm(Turn& /*turn*/) {}

}  // namespace magic_item
