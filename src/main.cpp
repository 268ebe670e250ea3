#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "dialogue/main_loop.hpp"
#include "dialogue/posix_streams.hpp"
#include "program_notice.hpp"

namespace {

constexpr int kUsageError = 2;

constexpr std::string_view kHelp =
    "usage: magic-item [--help | --version]\n"
    "\n"
    "Draws one magic item at a time for the referee of a tabletop fantasy\n"
    "role-playing game. Each turn it asks for a seed, a whole number such as 42,\n"
    "-7 or $2A, then shows a menu of categories and reads one letter; it prints\n"
    "the item and asks again. The same seed and letter always print the same\n"
    "item. q at the menu quits; the end of the input ends the program with\n"
    "status 0.\n"
    "\n"
    "See magic-item(6); magic-item-catalog lists what every seed prints.\n";

// Ctrl-C ends the program at once, with status 255 and no report.
extern "C" void EndOnInterrupt(int /*signal*/) { _exit(255); }

void InstallSignalHandlers() {
  // A closed pipe and a file past its size limit then show as refused
  // writes, which stop with their errno.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  // A program started with Ctrl-C ignored, as a background job, keeps it so.
  struct sigaction inherited {};
  sigaction(SIGINT, nullptr, &inherited);
  if (inherited.sa_handler == SIG_IGN) return;
  struct sigaction interrupt {};
  interrupt.sa_handler = EndOnInterrupt;
  sigemptyset(&interrupt.sa_mask);
  sigaction(SIGINT, &interrupt, nullptr);
}

constexpr std::string_view kVersion = "magic-item " MAGIC_ITEM_VERSION "\n";

// Writes the answer to --help or --version as a session writes its output. A
// refused write is told on standard error too, as GNU programs tell it: the
// stop's report goes to the output that refused it.
int WriteAnswer(std::string_view text) {
  magic_item::FileDescriptorSink sink(STDOUT_FILENO);
  const int status = magic_item::WriteReported(sink, text);
  if (status != 0) std::fprintf(stderr, "magic-item: cannot write the output: %s\n", magic_item::WriteRefusal(status));
  return status;
}

// As GNU programs do, the first --help or --version answers whatever else is
// given, up to a "--"; the dialogue takes no other argument.
int Answer(std::span<char*> arguments) {
  for (const std::string_view argument : arguments) {
    if (argument == "--") break;
    if (argument == "--help") return WriteAnswer(kHelp);
    if (argument == "--version") return WriteAnswer(std::string(kVersion) + std::string(magic_item::kCopyrightAndLicence));
  }
  std::fputs("magic-item: takes no arguments but --help or --version\n", stderr);
  return kUsageError;
}

}  // namespace

int main(int argc, char** argv) {
  InstallSignalHandlers();
  if (argc > 1) return Answer(std::span(argv + 1, argv + argc));
  magic_item::FileDescriptorSource input(STDIN_FILENO);
  magic_item::FileDescriptorSink output(STDOUT_FILENO);
  return magic_item::RunSession(input, output);
}
