#include "generators/musical_instruments.hpp"

namespace magic_item {

// Not built yet: prints nothing and draws nothing.
void GenerateMusicalInstrument(Turn& /*turn*/) {}

}  // namespace magic_item
