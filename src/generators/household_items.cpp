#include "generators/household_items.hpp"

namespace magic_item {

// Not built yet: prints nothing and draws nothing.
void GenerateHouseholdItem(Turn& /*turn*/) {}

}  // namespace magic_item
