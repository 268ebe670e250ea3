#include <unistd.h>

#include <csignal>

#include "dialogue/main_loop.hpp"
#include "dialogue/posix_streams.hpp"

namespace {

// Ctrl-C ends the program at once, with status 255 and no report.
extern "C" void EndOnInterrupt(int /*signal*/) { _exit(255); }

void InstallSignalHandlers() {
  // A closed pipe then shows as a refused write, which stops with its errno.
  std::signal(SIGPIPE, SIG_IGN);
  // A program started with Ctrl-C ignored, as a background job, keeps it so.
  struct sigaction inherited {};
  sigaction(SIGINT, nullptr, &inherited);
  if (inherited.sa_handler == SIG_IGN) return;
  struct sigaction interrupt {};
  interrupt.sa_handler = EndOnInterrupt;
  sigemptyset(&interrupt.sa_mask);
  sigaction(SIGINT, &interrupt, nullptr);
}

}  // namespace

int main() {
  InstallSignalHandlers();
  magic_item::FileDescriptorSource input(STDIN_FILENO);
  magic_item::FileDescriptorSink output(STDOUT_FILENO);
  return magic_item::RunSession(input, output);
}
