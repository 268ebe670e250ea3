#include "dialogue/main_loop.hpp"

#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>

#include "dialogue/menu.hpp"
#include "dialogue/input_rules.hpp"
#include "dice/runtime_stop.hpp"

namespace magic_item {
namespace {

void WriteReport(Output& out, const RuntimeStop& stop) {
  std::array<char, 64> report{};
  const auto segment = static_cast<unsigned>(stop.location >> 16);
  const auto offset = static_cast<unsigned>(stop.location & 0xFFFF);
  const int length =
      std::snprintf(report.data(), report.size(), "Runtime error %03d at %04X:%04X.", stop.code, segment, offset);
  out.Text(std::string_view(report.data(), static_cast<std::size_t>(length))).EndLine();
}

// Writes what the output still holds and then the report, each as far as the
// system takes it: the program is stopping either way.
void ReportStop(Output& out, const RuntimeStop& stop) {
  try {
    out.Flush();
  } catch (const RuntimeStop&) {
  }
  try {
    WriteReport(out, stop);
    out.Flush();
  } catch (const RuntimeStop&) {
  }
}

// Prints the menu, reads the menu character and runs at most one generator.
// Returns the character.
unsigned char RunMenu(Turn& turn, Input& input) {
  turn.out.Constant(MenuText());
  const unsigned char choice = ReadCharacter(input);
  DiscardLine(input);
  RunMenuChoice(turn, choice);
  return choice;
}

// Runs turns until the user quits or the input ends. A failure escapes as a
// RuntimeStop.
void RunTurns(Input& input, Output& output) {
  for (;;) {
    const BufferedTurn lines = ReadBufferedTurn(input);
    if (lines.found) {
      // The usual turn of a script: nothing waits for input between the
      // prompt and the menu, so they go out as one text.
      output.Constant(PromptAndMenuText());
      Dice dice(lines.seed);
      Turn turn(dice, output);
      if (RunMenuChoice(turn, lines.choice) == nullptr) return;
      continue;
    }
    output.Text(PromptText());
    const std::optional<std::int16_t> seed = ReadSeed(input);
    if (!seed) {
      // The input has ended: close the prompt's line and stop.
      output.EndLine();
      return;
    }
    DiscardLine(input);
    Dice dice(*seed);
    Turn turn(dice, output);
    if (IsQuit(RunMenu(turn, input))) return;
  }
}

// The session's two buffers of 64 KiB, and the output's segments: together
// more than a small stack holds, so the session keeps them in one allocation
// made as it starts.
struct Streams {
  Streams(ByteSource& source, ByteSink& sink) : output(sink), input(source, output) {}
  Output output;
  Input input;
};

}  // namespace

const Category* RunMenuChoice(Turn& turn, unsigned char choice) {
  if (IsQuit(choice)) return nullptr;
  const Category& category = IsTrueRandom(choice) ? RollTrueRandomCategory(turn) : *CategoryOfLetter(choice);
  category.generate(turn);
  return &category;
}

int RunSession(ByteSource& source, ByteSink& sink) {
  const auto streams = std::make_unique<Streams>(source, sink);
  Output& output = streams->output;
  Input& input = streams->input;
  try {
    RunTurns(input, output);
    output.Flush();
    return 0;
  } catch (const RuntimeStop& stop) {
    ReportStop(output, stop);
    return stop.code;
  }
}

int WriteReported(ByteSink& sink, std::string_view text) {
  // On the heap: a text needs no buffer on the stack.
  const auto output = std::make_unique<Output>(sink);
  try {
    output->Text(text);
    output->Flush();
    return 0;
  } catch (const RuntimeStop& stop) {
    ReportStop(*output, stop);
    return stop.code;
  }
}

}  // namespace magic_item
