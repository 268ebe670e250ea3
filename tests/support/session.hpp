#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/input.hpp"
#include "dice/output.hpp"
#include "dice/turn.hpp"

namespace magic_item::testing {

// Input from a string, handed out at most `chunk` bytes per read so that the
// rules meet the buffer's edges.
class StringSource final : public ByteSource {
 public:
  explicit StringSource(std::string_view text, std::size_t chunk = 65536) : text_(text), chunk_(chunk) {}
  std::size_t Read(std::span<char> buffer) override;

 private:
  std::string_view text_;
  std::size_t chunk_;
};

// Output into a string.
class StringSink final : public ByteSink {
 public:
  void Write(std::string_view bytes) override { written.append(bytes); }
  std::string written;
};

struct SessionResult {
  std::string output;
  int status;
};

// A whole session in memory, as the program would run it on this input.
SessionResult RunInMemory(std::string_view input, std::size_t chunk = 65536);

// What one generator prints for a seed, run on its own.
std::string Generated(void (*generator)(Turn&), std::int16_t seed);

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
  int status;  // exit status, or -1 when the program did not exit normally
};

struct ProgramOptions {
  const char* input_path = nullptr;  // read this file instead of the input text
  int output_descriptor = -1;        // write here instead of capturing the output
  std::size_t memory_limit = 0;      // bytes of address space the program may have; 0 for no limit
};

// The built program, started with pipes to its standard input (unless it reads
// a file) and from its standard output (unless it writes elsewhere).
struct StartedProgram {
  pid_t pid;
  int input;   // write end, for the caller to close
  int output;  // read end, for the caller to close
};
StartedProgram StartProgram(const ProgramOptions& options = {});

// Everything the descriptor gives until its end.
std::string ReadToEnd(int descriptor);

// Runs the built program with the input text piped to its standard input and
// captures its standard output.
ProgramResult RunProgram(std::string_view input, const ProgramOptions& options = {});

}  // namespace magic_item::testing
