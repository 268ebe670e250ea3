#pragma once

#include "dice/turn.hpp"

namespace magic_item {

// One item of the weird stuff, with its variant.
void GenerateWeirdStuff(Turn& turn);

// Items whose name is followed by a variant drawn after the name is written.
// Each writes its name, then the variant and the line end; a roll of the
// die's extra value names no variant and leaves the line open after the name.
void CrystalBall(Turn& turn);
void FigurineOfWondrousPower(Turn& turn);
void QuallsFeatherToken(Turn& turn);

}  // namespace magic_item
