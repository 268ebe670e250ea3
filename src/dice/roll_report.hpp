#pragma once

#include <cstddef>
#include <string_view>

#include "dice/dice.hpp"

namespace magic_item {

// What a roll read on a table decided: the table, the row the value fell in
// and the row's text, or no row at all. `position` is where the row writes
// among the bytes written, counted from the output's first byte.
struct RowReading {
  std::string_view table;
  // The row's range of values; both 0 for a value that matches no row.
  int low = 0;
  int high = 0;
  // What the row gives: its text, or the text it starts with.
  std::string_view gives;
  std::size_t position = 0;

  constexpr bool HasRow() const { return low > 0; }
};

// A number made of one or more rolls: `multiplier` times their sum plus
// `addend`, named after what it counts.
struct NumberReading {
  enum class Use : unsigned char {
    kWritten,  // written in decimal at `position`
    kCounted,  // counts something the turn does, as the lines of a list
    kUnused,   // drawn to move the dice on; nothing reads it
  };

  std::string_view name;
  int count = 1;
  int multiplier = 1;
  int addend = 0;
  int total = 0;
  Use use = Use::kWritten;
  std::size_t position = 0;
};

// Told of every roll a turn draws and of what it decided, as the output tells
// a receiver of the numbers it writes. Rolls are numbered from 1 in the order
// drawn.
class RollReceiver {
 public:
  // Names the roll that a reading is of: the latest one of the table's die
  // and value that nothing has read yet.
  static constexpr std::size_t kLatestUnread = 0;

  virtual ~RollReceiver() = default;
  // A roll just drawn: the die and the value it showed, its extra value
  // faces + 1 included.
  virtual void Drawn(Die die, int value) = 0;
  // Roll number `roll` is an opening roll, kept for a table to read later.
  virtual void KeptForLater(std::size_t roll) = 0;
  // Roll number `roll` (or kLatestUnread) was read on a table.
  virtual void ReadOnTable(std::size_t roll, Die die, int value, const RowReading& reading) = 0;
  // Rolls `first_roll` to first_roll + count - 1 made a number.
  virtual void MadeNumber(std::size_t first_roll, const NumberReading& number) = 0;
  // Roll number `roll` showed the value it had to differ from and is drawn
  // again.
  virtual void DrawnAgain(std::size_t roll) = 0;
};

}  // namespace magic_item
