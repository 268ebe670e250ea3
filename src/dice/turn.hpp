#pragma once

#include <cstdint>
#include <cstdlib>

#include "dice/dice.hpp"
#include "dice/output.hpp"
#include "dice/table.hpp"

namespace magic_item {

// Everything one turn's generators share: the dice and the output. A new Turn
// starts each turn, so nothing carries over from the turn before.
struct Turn {
  Turn(std::int16_t seed, Output& output) : dice(seed), out(output) {}

  Dice dice;
  Output& out;

  int RollDie(Die die) { return dice.RollDie(die); }

  // A total that starts at 0 and receives `count` rolls of the die, in order.
  int RollDice(int count, Die die) {
    int total = 0;
    for (int i = 0; i < count; ++i) total += RollDie(die);
    return total;
  }

  // Draws the die again for as long as it shows `previous`. `most_redraws` is
  // the longest run of equal rolls, less one, that any state of the dice gives
  // for this die; a longer one means the dice have changed, and the program
  // stops rather than go on drawing.
  int RollOtherThan(Die die, int previous, int most_redraws) {
    int roll = RollDie(die);
    for (int redraws = 0; roll == previous; ++redraws) {
      if (redraws == most_redraws) std::abort();
      roll = RollDie(die);
    }
    return roll;
  }

  // Draws the table's die and returns the row it picks, or nullptr for none.
  template <typename Entry>
  const Entry* RollOn(const TableView<Entry>& table) {
    return table.Find(RollDie(table.die));
  }
  template <typename Entry, std::size_t N>
  const Entry* RollOn(const Table<Entry, N>& table) {
    return RollOn(TableView<Entry>(table));
  }
};

// A generator of one category: it draws its rolls and prints one item.
using Generator = void (*)(Turn&);

}  // namespace magic_item
