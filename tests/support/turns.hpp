#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dice/dice.hpp"
#include "dice/item_row.hpp"
#include "dice/turn.hpp"

// Turns and the rows of tables run on their own, from a chosen seed or state
// of the dice, and the draws they make.
namespace magic_item::testing {

// What one generator prints for a seed, run on its own.
std::string Generated(Generator generator, std::int16_t seed);

// One draw of a die and the roll it gives.
struct DrawnRoll {
  Die die;
  int roll;
};

// The first seed, counting up from -32768, whose first draws give these rolls
// in this order; the test fails when no seed does.
std::int16_t SeedGiving(const std::vector<DrawnRoll>& first_draws);

// The state the dice reach from the seed after this many draws.
std::int16_t StateAfter(std::int16_t seed, int draws);

// An opening roll, as the generator that draws it leaves it in its slot.
struct SlotRoll {
  Slot slot;
  int roll;
};

// What a writer wrote from a chosen state of the dice, and the draws it made.
struct Written {
  std::string text;
  int draws;
};

// Runs a writer from a chosen state, with chosen opening rolls in their
// slots: for the rolls and states that no seed of the dialogue brings
// together. Each opening roll is drawn into its slot as a generator draws
// it, from a state whose next draw shows it; then the dice are set to
// `state`. The writer is any row or sub-row of a category's tables, as
// WriteRowOf writes it, or a generator.
Written WriteFrom(std::int16_t state, const std::function<void(Turn&)>& writer,
                  const std::vector<SlotRoll>& rolls = {});

// Writes the row of the table that `roll` picks, as a roll drawn before it
// would: for a writer of WriteFrom.
template <typename AnyTable>
std::function<void(Turn&)> WriteRowOf(const AnyTable& table, int roll) {
  return [&table, roll](Turn& turn) { WriteEntry(turn, table.Find(roll)); };
}

// A row of a table written from a state of the dice, with opening rolls in
// their slots where the row reads them.
struct RowCase {
  int roll;            // the roll that picks the row
  std::int16_t state;  // the dice's state where the row begins
  std::string text;    // exactly as written, line end included where there is one
  std::vector<SlotRoll> opening_rolls{};
};

// Checks every case of the table's rows.
template <typename AnyTable>
void ExpectRows(const AnyTable& table, const std::vector<RowCase>& cases) {
  for (const RowCase& c : cases) {
    EXPECT_EQ(WriteFrom(c.state, WriteRowOf(table, c.roll), c.opening_rolls).text, c.text)
        << table.name << " row of " << c.roll << " from state " << c.state;
  }
}

// The number of draws that lead the dice from the seed to the state: every
// state comes once in the cycle, so the count is the one way there.
int DrawsBetween(std::int16_t seed, std::int16_t state);

// How many draws one generator makes from the seed, run on its own.
int DrawsMadeBy(Generator generator, std::int16_t seed);

}  // namespace magic_item::testing
