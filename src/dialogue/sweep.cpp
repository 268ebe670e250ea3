/*
 * Runs one seeded menu choice into memory and returns views of reused buffers.
 */
#include "dialogue/sweep.hpp"

#include "dialogue/main_loop.hpp"
#include "dice/turn.hpp"

namespace magic_item {

SweptItem ItemSweep::Run(unsigned char menu_character, std::int16_t seed) {
  sink_.written.clear();
  // The position keeps counting across runs, so offsets need this turn's start.
  spans_.Start(output_.Position());
  Dice dice(seed);
  Turn turn(dice, output_);
  const Category* category = RunMenuChoice(turn, menu_character);
  output_.Flush();
  return {sink_.written, spans_.spans, category};
}

}  // namespace magic_item
