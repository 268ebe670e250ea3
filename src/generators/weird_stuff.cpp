#include "generators/weird_stuff.hpp"

namespace magic_item {

// Not built yet: prints nothing and draws nothing.
void GenerateWeirdStuff(Turn& /*turn*/) {}

}  // namespace magic_item
