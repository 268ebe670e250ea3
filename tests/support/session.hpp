#pragma once

#include <sys/types.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dialogue/input.hpp"
#include "dialogue/memory_streams.hpp"
#include "dice/item_row.hpp"
#include "dice/output.hpp"
#include "dice/turn.hpp"

namespace magic_item::testing {

// Whether the tests and the programs are built with AddressSanitizer, whose
// own reservations exceed any small limit on the address space.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif

struct SessionResult {
  std::string output;
  int status;
};

// A whole session in memory, as the program would run it on this input, read
// at most `chunk` bytes at a time, with long constant texts written from where
// they stand or copied.
SessionResult RunInMemory(std::string_view input, std::size_t chunk = 65536,
                          StringSink::ConstantSegments segments = StringSink::ConstantSegments::kTaken);

// The same session by the plain rules alone: read a byte at a time, so that no
// turn is ever whole in the buffer, with every text copied.
SessionResult RunPlainly(std::string_view input);

// What one generator prints for a seed, run on its own.
std::string Generated(void (*generator)(Turn&), std::int16_t seed);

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
// together. The writer is any row or sub-row of a category's tables, as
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

// The number of draws that lead from the seed to the state, up to a bound
// that no generator reaches; -1 past it.
int DrawsBetween(std::int16_t seed, std::int16_t state);

// How many draws one generator makes from the seed, run on its own.
int DrawsMadeBy(void (*generator)(Turn&), std::int16_t seed);

// What a session prints as the item for one seed and one menu line: the text
// between the menu and the next prompt.
std::string ItemFor(std::string_view seed, std::string_view menu_line);

struct ItemCase {
  const char* seed;
  std::string item;  // exactly as printed, line end included where there is one
};

// Checks every case through the dialogue, with this menu line after the seed.
void ExpectItems(std::string_view menu_line, const std::vector<ItemCase>& cases);

// The fixed text that opens every turn: the prompt and the menu.
std::string_view PromptAndMenu();

// Whether the text is the report of a run-time stop with this three-digit
// code, "Runtime error NNN at XXXX:XXXX." and a line end, after `before`.
bool IsStopReport(std::string_view text, std::string_view code, std::string_view before = "");

struct ProgramResult {
  std::string output;
  int status;  // exit status, or as a shell gives it, 128 and the signal's number, when a signal ended it
};

// Every wait of a test on the built program ends by this time point.
using Deadline = std::chrono::steady_clock::time_point;

struct ProgramOptions {
  const char* binary = MAGIC_ITEM_BINARY;  // the program to start
  std::vector<std::string> arguments{};    // its arguments, after its name
  const char* input_path = nullptr;     // read this file instead of the input text
  int output_descriptor = -1;           // write here instead of capturing the output
  int error_descriptor = -1;            // standard error goes here; otherwise it is the test's own
  std::size_t memory_limit = 0;         // bytes of address space the program may have; 0 for no limit
  std::size_t file_size_limit = 0;      // largest file in bytes the program may write, as `ulimit -f`; 0 for none
  std::size_t stack_limit = 0;          // bytes of stack the program may have, as `ulimit -s`; 0 for no limit
  bool empty_environment = false;       // start it with no environment, whose strings take room on its stack
  bool interrupt_ignored = false;       // start it with Ctrl-C ignored, as a shell starts a background job
  std::chrono::seconds time_limit{60};  // past this the test kills the program and fails
};

// The built program, started with pipes to its standard input (unless it reads
// a file) and from its standard output (unless it writes elsewhere). It starts
// with Ctrl-C, a closed pipe and a file past its size limit at their default
// actions, whatever the test process has, unless Ctrl-C is asked to be ignored.
struct StartedProgram {
  pid_t pid;
  int input;   // write end, for the caller to close
  int output;  // read end, for the caller to close
  Deadline deadline;
};
StartedProgram StartProgram(const ProgramOptions& options = {});

// Waits for the started program to end and gives its exit status, or 128 and
// the signal's number when a signal ended it. At the deadline it kills the
// program and fails the test.
int WaitForExit(const StartedProgram& program);

// Everything the descriptor gives until its end, or what it gave by the
// deadline.
std::string ReadToEnd(int descriptor, Deadline deadline);

// What the descriptor gives until `text` has come, its end, or the deadline.
std::string ReadUntil(int descriptor, std::string_view text, Deadline deadline);

// A piece of a program's input: the text, written `repeat` times over, so
// that long input needs no memory of its own.
struct InputPiece {
  std::string_view text;
  std::size_t repeat = 1;
};

// Runs the built program with the input pieces piped to its standard input,
// one after the other, and captures its standard output.
ProgramResult RunProgram(const std::vector<InputPiece>& input, const ProgramOptions& options = {});
ProgramResult RunProgram(std::string_view input, const ProgramOptions& options = {});

}  // namespace magic_item::testing
