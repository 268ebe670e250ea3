#include "generators/books_and_tomes.hpp"

namespace magic_item {

// Not built yet: prints nothing and draws nothing.
void GenerateBookOrTome(Turn& /*turn*/) {}

}  // namespace magic_item
