#include "support/session.hpp"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "dialogue/main_loop.hpp"

namespace magic_item::testing {

std::size_t StringSource::Read(std::span<char> buffer) {
  const std::size_t count = std::min({buffer.size(), chunk_, text_.size()});
  std::memcpy(buffer.data(), text_.data(), count);
  text_.remove_prefix(count);
  return count;
}

SessionResult RunInMemory(std::string_view input, std::size_t chunk) {
  StringSource source(input, chunk);
  StringSink sink;
  const int status = RunSession(source, sink);
  return {sink.written, status};
}

std::string Generated(void (*generator)(Turn&), std::int16_t seed) {
  StringSink sink;
  Output output(sink);
  Turn turn(seed, output);
  generator(turn);
  output.Flush();
  return sink.written;
}

std::string_view PromptAndMenu() {
  return "Please enter a seed: "
         "Pick a function\n"
         "  a --- potions\n"
         "  b --- scrolls\n"
         "  c --- rings\n"
         "  d --- rods\n"
         "  e --- staves\n"
         "  f --- wands\n"
         "  g --- books and tomes\n"
         "  h --- jewels and jewelry\n"
         "  i --- cloaks and robes\n"
         "  j --- boots and gloves\n"
         "  k --- girdles and helms\n"
         "  l --- bags and bottles\n"
         "  m --- dusts and stones\n"
         "  n --- household items and tools\n"
         "  o --- musical instruments\n"
         "  p --- the weird stuff\n"
         "  q --- quit\n"
         "  r --- armor\n"
         "  s --- weapons\n"
         "  t --- true random\n";
}

std::string ItemFor(std::string_view seed, std::string_view menu_line) {
  const std::string input = std::string(seed) + "\n" + std::string(menu_line) + "\n";
  const SessionResult result = RunInMemory(input);
  const std::string_view opening = PromptAndMenu();
  const std::string_view closing = "Please enter a seed: \n";
  const std::string& out = result.output;
  if (result.status != 0 || out.size() < opening.size() + closing.size() || !out.starts_with(opening) ||
      !out.ends_with(closing)) {
    return "<unexpected session: status " + std::to_string(result.status) + ", output " + out + ">";
  }
  return out.substr(opening.size(), out.size() - opening.size() - closing.size());
}

bool IsStopReport(std::string_view text, std::string_view code, std::string_view before) {
  const std::string head = std::string(before) + "Runtime error " + std::string(code) + " at ";
  if (!text.starts_with(head)) return false;
  const std::string_view location = text.substr(head.size());
  if (location.size() != 11 || location.substr(9) != ".\n" || location[4] != ':') return false;
  for (const std::size_t i : {0, 1, 2, 3, 5, 6, 7, 8}) {
    const char digit = location[i];
    if (!((digit >= '0' && digit <= '9') || (digit >= 'A' && digit <= 'F'))) return false;
  }
  return true;
}

void ExpectItems(std::string_view menu_line, const std::vector<ItemCase>& cases) {
  for (const ItemCase& c : cases) EXPECT_EQ(ItemFor(c.seed, menu_line), c.item) << "seed " << c.seed;
}

namespace {

// Writes all of the text to the descriptor, then closes it; a reader that goes
// away early ends the writing.
void WriteAllAndClose(int descriptor, std::string_view text) {
  while (!text.empty()) {
    const ssize_t count = write(descriptor, text.data(), text.size());
    if (count <= 0) break;
    text.remove_prefix(static_cast<std::size_t>(count));
  }
  close(descriptor);
}

}  // namespace

StartedProgram StartProgram(const ProgramOptions& options) {
  int in_pipe[2];
  int out_pipe[2];
  if (pipe(in_pipe) != 0 || pipe(out_pipe) != 0) throw std::runtime_error("cannot make a pipe");
  const pid_t child = fork();
  if (child == 0) {
    const int in = options.input_path != nullptr ? open(options.input_path, O_RDONLY) : in_pipe[0];
    const int out = options.output_descriptor >= 0 ? options.output_descriptor : out_pipe[1];
    if (in < 0) _exit(127);
    dup2(in, STDIN_FILENO);
    dup2(out, STDOUT_FILENO);
    close(in_pipe[1]);
    close(out_pipe[0]);
    if (options.memory_limit > 0) {
      const rlimit limit{options.memory_limit, options.memory_limit};
      setrlimit(RLIMIT_AS, &limit);
    }
    execl(MAGIC_ITEM_BINARY, "magic-item", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(in_pipe[0]);
  close(out_pipe[1]);
  return {child, in_pipe[1], out_pipe[0]};
}

std::string ReadToEnd(int descriptor) {
  std::string text;
  char buffer[65536];
  for (ssize_t count; (count = read(descriptor, buffer, sizeof buffer)) > 0;) {
    text.append(buffer, static_cast<std::size_t>(count));
  }
  return text;
}

ProgramResult RunProgram(std::string_view input, const ProgramOptions& options) {
  // A program that stops before it has read all its input closes the pipe.
  std::signal(SIGPIPE, SIG_IGN);
  const StartedProgram program = StartProgram(options);
  std::thread writer(WriteAllAndClose, program.input, input);
  std::string output = ReadToEnd(program.output);
  close(program.output);
  int wait_status = 0;
  waitpid(program.pid, &wait_status, 0);
  writer.join();
  return {output, WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1};
}

}  // namespace magic_item::testing
