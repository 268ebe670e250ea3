/*
 * Runs the instrument row's pieces, which do all the drawing and writing.
 */
#include "generators/musical_instruments.hpp"

#include "generators/musical_instruments_tables.hpp"

namespace magic_item {

void GenerateMusicalInstrument(Turn& turn) { WritePieces<musical_instruments::kMusicalInstrument>(turn); }

}  // namespace magic_item
