#pragma once

#include "dice/turn.hpp"

namespace magic_item {

// Writes the kind of a magic sword, with a trailing blank, and leaves the
// line open for the sword's bonus or property.
void WriteSwordType(Turn& turn);

}  // namespace magic_item
