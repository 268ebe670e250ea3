#pragma once

#include <cstddef>
#include <string_view>

#include "dice/dice.hpp"

namespace magic_item {

// What a roll read on a table decided: the table, the row the value fell in
// and the row's text, or no row at all.
struct RowReading {
  std::string_view table;
  // The row's range of values; both 0 for a value that matches no row.
  int low = 0;
  int high = 0;
  // What the row gives: its text, or the text it starts with.
  std::string_view gives;

  constexpr bool HasRow() const { return low > 0; }
};

// A number made of one or more rolls: `multiplier` times their sum plus
// `addend`, named after what it counts.
struct NumberReading {
  enum class Use : unsigned char {
    kWritten,  // written in decimal
    kCounted,  // counts something the turn does, as the lines of a list
    kUnused,   // drawn to move the dice on; nothing reads it
  };

  std::string_view name;
  int count = 1;
  int multiplier = 1;
  int addend = 0;
  int total = 0;
  Use use = Use::kWritten;
};

// Why a roll was drawn, told as it is drawn: the table or number it is drawn
// for, and whether it is an opening roll, drawn before the tables that read
// it.
struct DrawnFor {
  std::string_view table;
  bool opening = false;
};

// Told of every roll a turn draws and of what it decided, as the output tells
// a receiver of the numbers it writes. The turn numbers its draws from 1 in
// the order drawn, and every later report names the draw it is about.
class RollReceiver {
 public:
  virtual ~RollReceiver() = default;
  // Draw number `draw` showed `value` on the die, its extra value faces + 1
  // included.
  virtual void Drawn(std::size_t draw, Die die, int value, const DrawnFor& why) = 0;
  // Draw number `draw` was read on a table.
  virtual void ReadOnTable(std::size_t draw, const RowReading& reading) = 0;
  // Draws `first_draw` to first_draw + count - 1 made a number.
  virtual void MadeNumber(std::size_t first_draw, const NumberReading& number) = 0;
  // Draw number `draw` showed the value it had to differ from, and the die
  // is drawn again.
  virtual void DrawnAgain(std::size_t draw) = 0;
};

}  // namespace magic_item
