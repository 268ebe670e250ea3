#include "support/program.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <thread>

namespace magic_item::testing {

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
