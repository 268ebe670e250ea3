/*
 * Writes one pair by running its row's pieces, and supplies the track writer that a piece calls
 * because each draw there depends on the last.
 */
#include "generators/boots_and_gloves.hpp"

#include "generators/boots_and_gloves_tables.hpp"

namespace magic_item::boots_and_gloves {

void WriteTracksWithoutRepeats(Turn& turn) {
  Draw track = turn.DrawFor(kTracksWithoutRepeats);
  for (int name = 0; name < kTrackNames; ++name) {
    DrawnRow(turn, kTracksWithoutRepeats, track);
    track = turn.RollOtherThan(kTracksWithoutRepeats, track.value);
  }
}

}  // namespace magic_item::boots_and_gloves

namespace magic_item {

void GenerateBootsOrGloves(Turn& turn) { WritePieces<boots_and_gloves::kBootsOrGloves>(turn); }

}  // namespace magic_item
