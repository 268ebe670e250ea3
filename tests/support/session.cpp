#include "support/session.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <span>
#include <stdexcept>
#include <thread>
#include <utility>

#include "dialogue/main_loop.hpp"
#include "dice/dice.hpp"

namespace magic_item::testing {

SessionResult RunInMemory(std::string_view input, std::size_t chunk, StringSink::ConstantSegments segments) {
  StringSource source(input, chunk);
  StringSink sink(segments);
  const int status = RunSession(source, sink);
  return {std::move(sink.written), status};
}

SessionResult RunPlainly(std::string_view input) { return RunInMemory(input, 1, StringSink::ConstantSegments::kCopied); }

std::string Generated(void (*generator)(Turn&), std::int16_t seed) {
  StringSink sink;
  Output output(sink);
  Turn turn(seed, output);
  generator(turn);
  output.Flush();
  return sink.written;
}

std::int16_t SeedGiving(const std::vector<DrawnRoll>& first_draws) {
  for (int seed = -32768; seed <= 32767; ++seed) {
    Dice dice(static_cast<std::int16_t>(seed));
    const bool gives = std::all_of(first_draws.begin(), first_draws.end(),
                                   [&](const DrawnRoll& draw) { return dice.RollDie(draw.die) == draw.roll; });
    if (gives) return static_cast<std::int16_t>(seed);
  }
  ADD_FAILURE() << "no seed gives these first draws";
  return 0;
}

std::int16_t StateAfter(std::int16_t seed, int draws) {
  Dice dice(seed);
  for (int draw = 0; draw < draws; ++draw) dice.NextFraction();
  return dice.RandomState();
}

int DrawsBetween(std::int16_t seed, std::int16_t state) {
  Dice dice(seed);
  for (int draws = 0; draws <= 64; ++draws) {
    if (dice.RandomState() == state) return draws;
    dice.NextFraction();
  }
  return -1;
}

Written WriteFrom(std::int16_t state, const std::function<void(Turn&)>& writer, const std::vector<SlotRoll>& rolls) {
  StringSink sink;
  Output output(sink);
  OpeningRolls opening{};
  for (const SlotRoll& slot_roll : rolls) opening[slot_roll.slot.index] = slot_roll.roll;
  Turn turn(state, output, opening);
  writer(turn);
  output.Flush();
  return {sink.written, DrawsBetween(state, turn.RandomState())};
}

int DrawsMadeBy(void (*generator)(Turn&), std::int16_t seed) {
  StringSink sink;
  Output output(sink);
  Turn turn(seed, output);
  generator(turn);
  return DrawsBetween(seed, turn.RandomState());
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

using std::chrono::steady_clock;

// Writes every piece to the descriptor, then closes it; a reader that goes
// away early ends the writing.
void WriteAllAndClose(int descriptor, const std::vector<InputPiece>& pieces) {
  for (const InputPiece& piece : pieces) {
    for (std::size_t round = 0; round < piece.repeat; ++round) {
      for (std::string_view rest = piece.text; !rest.empty();) {
        const ssize_t count = write(descriptor, rest.data(), rest.size());
        if (count <= 0) {
          close(descriptor);
          return;
        }
        rest.remove_prefix(static_cast<std::size_t>(count));
      }
    }
  }
  close(descriptor);
}

// Milliseconds left until the deadline, for poll; 0 once it has passed.
int MillisecondsUntil(Deadline deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - steady_clock::now());
  return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

// Makes `from` the child's descriptor `to`, open across exec.
void MoveDescriptor(int from, int to) {
  if (from == to) {
    fcntl(to, F_SETFD, 0);
  } else {
    dup2(from, to);
  }
}

// In the child, between fork and exec: only calls that are safe there.
[[noreturn]] void ExecProgram(const ProgramOptions& options, char* const* argv, int input, int output) {
  const int in = options.input_path != nullptr ? open(options.input_path, O_RDONLY) : input;
  if (in < 0) _exit(127);
  MoveDescriptor(in, STDIN_FILENO);
  MoveDescriptor(options.output_descriptor >= 0 ? options.output_descriptor : output, STDOUT_FILENO);
  if (options.error_descriptor >= 0) MoveDescriptor(options.error_descriptor, STDERR_FILENO);
  // A shell that starts the tests as a background job leaves Ctrl-C ignored,
  // and ignored signals stay ignored across exec.
  struct sigaction action {};
  action.sa_handler = options.interrupt_ignored ? SIG_IGN : SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  action.sa_handler = SIG_DFL;
  sigaction(SIGPIPE, &action, nullptr);
  sigaction(SIGXFSZ, &action, nullptr);
  sigset_t interrupt;
  sigemptyset(&interrupt);
  sigaddset(&interrupt, SIGINT);
  sigprocmask(SIG_UNBLOCK, &interrupt, nullptr);
  if (options.memory_limit > 0) {
    const rlimit limit{options.memory_limit, options.memory_limit};
    setrlimit(RLIMIT_AS, &limit);
  }
  if (options.stack_limit > 0) {
    const rlimit limit{options.stack_limit, options.stack_limit};
    setrlimit(RLIMIT_STACK, &limit);
  }
  if (options.file_size_limit > 0) {
    const rlimit limit{options.file_size_limit, options.file_size_limit};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  char* const no_environment[] = {nullptr};
  execve(options.binary, argv, options.empty_environment ? no_environment : environ);
  _exit(127);
}

}  // namespace

StartedProgram StartProgram(const ProgramOptions& options) {
  // A program that stops before it has read all its input closes the pipe.
  std::signal(SIGPIPE, SIG_IGN);
  // Close on exec, so that no other child holds a pipe open.
  int in_pipe[2];
  int out_pipe[2];
  if (pipe2(in_pipe, O_CLOEXEC) != 0 || pipe2(out_pipe, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  // The argument list is made before fork: the child may not allocate.
  std::vector<char*> argv{const_cast<char*>(options.binary)};
  for (const std::string& argument : options.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const Deadline deadline = steady_clock::now() + options.time_limit;
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot start the program");
  if (child == 0) ExecProgram(options, argv.data(), in_pipe[0], out_pipe[1]);
  close(in_pipe[0]);
  close(out_pipe[1]);
  return {child, in_pipe[1], out_pipe[0], deadline};
}

int WaitForExit(const StartedProgram& program) {
  int wait_status = 0;
  for (;;) {
    const pid_t done = waitpid(program.pid, &wait_status, WNOHANG);
    if (done == program.pid) return WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 128 + WTERMSIG(wait_status);
    if (done < 0 && errno != EINTR) {
      ADD_FAILURE() << "cannot wait for the program: " << std::strerror(errno);
      return -1;
    }
    if (steady_clock::now() >= program.deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  kill(program.pid, SIGKILL);
  waitpid(program.pid, &wait_status, 0);
  ADD_FAILURE() << "the program had not ended by its deadline and was killed";
  return -1;
}

std::string ReadUntil(int descriptor, std::string_view text, Deadline deadline) {
  std::string seen;
  char buffer[65536];
  while (text.empty() || seen.find(text) == std::string::npos) {
    pollfd ready{descriptor, POLLIN, 0};
    if (poll(&ready, 1, MillisecondsUntil(deadline)) != 1) break;
    const ssize_t count = read(descriptor, buffer, sizeof buffer);
    if (count <= 0) break;
    seen.append(buffer, static_cast<std::size_t>(count));
  }
  return seen;
}

std::string ReadToEnd(int descriptor, Deadline deadline) { return ReadUntil(descriptor, "", deadline); }

ProgramResult RunProgram(const std::vector<InputPiece>& input, const ProgramOptions& options) {
  const StartedProgram program = StartProgram(options);
  std::thread writer(WriteAllAndClose, program.input, std::cref(input));
  std::string output = ReadToEnd(program.output, program.deadline);
  close(program.output);
  const int status = WaitForExit(program);
  writer.join();
  return {output, status};
}

ProgramResult RunProgram(std::string_view input, const ProgramOptions& options) {
  return RunProgram(std::vector<InputPiece>{{input}}, options);
}

}  // namespace magic_item::testing
