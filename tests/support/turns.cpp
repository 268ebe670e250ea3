/*
 * Runs generators and writers on dice set to a chosen state and collects their text in a string
 * sink. Draws are counted afterwards, by stepping fresh dice from the starting state to the one
 * reached. WriteFrom uses SeedGiving to fill the slots before it runs the writer.
 */
#include "support/turns.hpp"

#include <algorithm>

#include "dialogue/memory_streams.hpp"
#include "dice/output.hpp"

namespace magic_item::testing {

std::string Generated(Generator generator, std::int16_t seed) {
  StringSink sink;
  Output output(sink);
  Dice dice(seed);
  Turn turn(dice, output);
  generator(turn);
  output.Flush();
  return sink.written;
}

std::int16_t SeedGiving(const std::vector<DrawnRoll>& first_draws) {
  // The counter is an int because a 16-bit one could not pass 32767 to end the loop.
  for (int seed = -32768; seed <= 32767; ++seed) {
    Dice dice(static_cast<std::int16_t>(seed));
    const bool gives = std::all_of(first_draws.begin(), first_draws.end(),
                                   [&](const DrawnRoll& draw) { return dice.RollDie(draw.die) == draw.roll; });
    if (gives) return static_cast<std::int16_t>(seed);
  }
  ADD_FAILURE() << "no seed gives these first draws";
  return 0;
}

std::int16_t StateAfter(std::int16_t seed, int draws) {
  Dice dice(seed);
  for (int draw = 0; draw < draws; ++draw) dice.NextFraction();
  return dice.RandomState();
}

int DrawsBetween(std::int16_t seed, std::int16_t state) {
  Dice dice(seed);
  int draws = 0;
  // Equal states count as 0, so a full cycle would too; a state never met gives kCycleLength.
  for (; dice.RandomState() != state && draws < kCycleLength; ++draws) dice.NextFraction();
  return draws;
}

Written WriteFrom(std::int16_t state, const std::function<void(Turn&)>& writer, const std::vector<SlotRoll>& rolls) {
  StringSink sink;
  Output output(sink);
  Dice dice(state);
  Turn turn(dice, output);
  for (const SlotRoll& slot_roll : rolls) {
    // A slot keeps the roll alone, not its die: any die that shows the roll
    // will do.
    const Die die{std::max(slot_roll.roll, 1)};
    dice = Dice(SeedGiving({{die, slot_roll.roll}}));
    turn.DrawIntoSlot(slot_roll.slot.index, die, "chosen opening roll");
  }
  // Drops the state the slot draws left, so that the writer starts at `state` and its draws alone
  // are counted.
  dice = Dice(state);
  writer(turn);
  output.Flush();
  return {sink.written, DrawsBetween(state, dice.RandomState())};
}

int DrawsMadeBy(Generator generator, std::int16_t seed) {
  StringSink sink;
  Output output(sink);
  Dice dice(seed);
  Turn turn(dice, output);
  generator(turn);
  return DrawsBetween(seed, dice.RandomState());
}

}  // namespace magic_item::testing
