#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The built programs, started as a user starts them, with pipes, limits and
// signals as a test sets them.
namespace magic_item::testing {

// Whether the tests and the programs are built with AddressSanitizer, whose
// own reservations exceed any small limit on the address space.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif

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
