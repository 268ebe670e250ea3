// The built program, run as a user runs it: piped input, exact bytes out,
// exit status.
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "dialogue/menu.hpp"
#include "dialogue/sweep.hpp"
#include "session_streams.hpp"
#include "support/program.hpp"
#include "support/session.hpp"

namespace magic_item {
namespace {

using testing::ProgramResult;
using testing::PromptAndMenu;
using testing::RunProgram;

constexpr std::string_view kPrompt = "Please enter a seed: ";

TEST(Program, RodThenQuit) {
  const ProgramResult result = RunProgram("17\r\nd\r\n5\r\nq\r\n");
  EXPECT_EQ(result.output, std::string(PromptAndMenu()) + "Rod of Resurrection 42 charges left\n" +
                               std::string(PromptAndMenu()));
  EXPECT_EQ(result.status, 0);
}

// One session that walks every menu letter in turn, upper and lower case,
// through the built program.
TEST(Program, EveryMenuLetterInOneSession) {
  const std::vector<std::pair<std::string, std::string>> turns = {
      {"17\na", "Oil of Acid Resistance\n"},
      {"17\nB", "Priest Scroll of 1 spell (1-4)\n"},
      {"17\nc", "Ring of Chameleon Power\n"},
      {"17\nd", "Rod of Resurrection 42 charges left\n"},
      {"17\ne", "Staff of Spear +1 \n"},
      {"17\nf", "Wand of Magic Detection 83 charges left\n"},
      {"17\nG", "Manual of Gainful Exercise\n"},
      {"17\nh", "Pearl of Power fifth level\n"},
      {"17\ni", "White Robe of the ArchMagi\n"},
      {"17\nj", "Bracers of Defense AC 7\n"},
      {"17\nk", "Hat of Stupidity\n"},
      {"99\nl",
       "Beaker of Plentiful Potions with5 doses\nContaining the following potions:\nOil of Fiery Burning\n"
       "Potion of Delusion\nPotion of Plant Control\n"},
      {"17\nm", "Keoghtom's Ointment 1 uses\n"},
      {"17\nn", "Murylund's Spoon\n"},
      {"9\no", "Bronze Horn of Valhalla Chaotic Evil\n"},
      {"17\nP", "Eyes of Petrification work as a Basilisk\n"},
      {"17\nr", "Plate Mail +1 sized for Elves (Half-Elves)\n"},
      {"1\ns",
       "Pole Arm +1\n   Intelligence 14, speech\n   speaks four languages\n   True Neutral\n"
       "   detect secret doors  \n   detect precious metals  \n"},
      {"17\nt", "Boots of Levitation support 504 lbs.\n"},
      {"6762\nc", "Ring of "},  // a line left open, which the next prompt continues
  };
  std::string input;
  std::string expected;
  for (const auto& [lines, item] : turns) {
    input += lines + "\n";
    expected += std::string(PromptAndMenu()) + item;
  }
  const ProgramResult result = RunProgram(input + "5\nq\n");
  EXPECT_EQ(result.output, expected + std::string(PromptAndMenu()));
  EXPECT_EQ(result.status, 0);
}

// The scripted uses that the manual shows.
TEST(Program, ScriptedUseAsTheManualShowsIt) {
  const ProgramResult weapon = RunProgram("42\ns\n");
  EXPECT_TRUE(weapon.output.starts_with(PromptAndMenu())) << weapon.output;
  EXPECT_TRUE(weapon.output.ends_with("\nPlease enter a seed: \n")) << weapon.output;
  EXPECT_EQ(weapon.status, 0);
  const ProgramResult potions = RunProgram("1\na\n2\na\n3\na\n0\nq\n");
  EXPECT_EQ(potions.output, std::string(PromptAndMenu()) + "Potion of Polymorph Self\n" + std::string(PromptAndMenu()) +
                                "Potion of Clairvoyance\n" + std::string(PromptAndMenu()) +
                                "Philter of Persuasiveness\n" + std::string(PromptAndMenu()));
  EXPECT_EQ(potions.status, 0);
}

TEST(Program, TrueRandomTurn) {
  const ProgramResult result = RunProgram("13\nt\n5\nq\n");
  EXPECT_EQ(result.output, std::string(PromptAndMenu()) + "Rod of Flailing 46 charges left\n" +
                               std::string(PromptAndMenu()));
  EXPECT_EQ(result.status, 0);
}

TEST(Program, BadSeedStopsWith106) {
  const ProgramResult result = RunProgram("42x\nd\n");
  EXPECT_TRUE(testing::IsStopReport(result.output, "106", kPrompt)) << result.output;
  EXPECT_EQ(result.status, 106);
}

TEST(Program, EndOfInputEndsWithStatusZero) {
  const ProgramResult empty = RunProgram("");
  EXPECT_EQ(empty.output, "Please enter a seed: \n");
  EXPECT_EQ(empty.status, 0);
  const ProgramResult after_item = RunProgram("17\nd");
  EXPECT_EQ(after_item.output,
            std::string(PromptAndMenu()) + "Rod of Resurrection 42 charges left\nPlease enter a seed: \n");
  EXPECT_EQ(after_item.status, 0);
}

TEST(Program, OddBytesAreOrdinaryInput) {
  // NUL bytes are skipped like blanks before the seed; as the menu character a
  // NUL picks a true-random category (seed 17's roll is 14, a potion).
  const ProgramResult nuls = RunProgram(std::string("\0\0" "17\n\0\n", 7));
  EXPECT_EQ(nuls.status, 0);
  EXPECT_EQ(nuls.output, std::string(PromptAndMenu()) + testing::ItemFor("17", "t") + "Please enter a seed: \n");
  const ProgramResult high = RunProgram("\xff\xfe\n");
  EXPECT_TRUE(testing::IsStopReport(high.output, "106", kPrompt)) << high.output;
  EXPECT_EQ(high.status, 106);
}

// The program may hold no more than a small, fixed amount of memory, however
// long the lines it reads. The filler goes through the pipe a chunk at a time,
// so that the test holds only the one chunk.
TEST(Program, LongLinesFitInFixedMemory) {
  if (testing::kAddressSanitizer) GTEST_SKIP() << "the sanitizer's own reservations exceed any small limit";
  constexpr std::size_t kLimit = std::size_t{64} << 20;
  constexpr std::size_t kChunk = std::size_t{64} << 10;
  constexpr std::size_t kChunks = (std::size_t{256} << 20) / kChunk;  // four times the limit
  const std::string letters(kChunk, 'x');
  const std::string digits(kChunk, '7');

  const ProgramResult menu_line = RunProgram({{"17\nd"}, {letters, kChunks}, {"\n5\nq\n"}}, {.memory_limit = kLimit});
  EXPECT_EQ(menu_line.output, std::string(PromptAndMenu()) + "Rod of Resurrection 42 charges left\n" +
                                  std::string(PromptAndMenu()));
  EXPECT_EQ(menu_line.status, 0);

  const ProgramResult token = RunProgram({{digits, kChunks}, {"\n17\nd\n"}}, {.memory_limit = kLimit});
  EXPECT_TRUE(testing::IsStopReport(token.output, "106", kPrompt)) << token.output.substr(0, 200);
  EXPECT_EQ(token.status, 106);
}

TEST(Program, FullDeviceStopsWith101) {
  const int full = open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  const ProgramResult result = RunProgram("17\nd\n5\nq\n", {.output_descriptor = full});
  close(full);
  EXPECT_EQ(result.status, 101);
}

TEST(Program, ClosedPipeStopsWithItsErrno) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  close(ends[0]);
  const ProgramResult result = RunProgram("17\nd\n5\nq\n", {.output_descriptor = ends[1]});
  close(ends[1]);
  EXPECT_EQ(result.status, 32);
}

// Past its size limit a file refuses the write with EFBIG: the program ends
// with 27 after what fitted, and its report does not fit.
TEST(Program, FilePastItsSizeLimitStopsWith27) {
  constexpr std::size_t kLimit = 1000;
  char path[] = "/tmp/magic-item-size-limit-XXXXXX";
  const int file = mkstemp(path);
  ASSERT_GE(file, 0);
  unlink(path);
  const ProgramResult result = RunProgram({{"17\nd\n", 20}}, {.output_descriptor = file, .file_size_limit = kLimit});
  std::string written(2 * kLimit, '\0');
  const ssize_t length = pread(file, written.data(), written.size(), 0);
  close(file);
  EXPECT_EQ(result.status, 27);
  ASSERT_EQ(length, static_cast<ssize_t>(kLimit));
  written.resize(kLimit);
  std::string expected;
  for (int turn = 0; turn < 20; ++turn) expected += std::string(PromptAndMenu()) + "Rod of Resurrection 42 charges left\n";
  EXPECT_EQ(written, expected.substr(0, kLimit));
}

TEST(Program, RefusedReadStopsWithItsErrno) {
  // Reading a directory is refused with EISDIR, 21.
  const ProgramResult result = RunProgram("", {.input_path = "/"});
  EXPECT_TRUE(testing::IsStopReport(result.output, "021", kPrompt))
      << result.output;
  EXPECT_EQ(result.status, 21);
}

TEST(Program, CtrlCWhileWaitingEndsWith255AndNoReport) {
  const testing::StartedProgram program = testing::StartProgram();
  // The prompt is flushed before the program waits for the seed.
  std::string seen = testing::ReadUntil(program.output, kPrompt, program.deadline);
  kill(program.pid, SIGINT);
  const int status = testing::WaitForExit(program);
  seen += testing::ReadToEnd(program.output, program.deadline);
  close(program.input);
  close(program.output);
  EXPECT_EQ(status, 255);
  EXPECT_EQ(seen, kPrompt);
}

// Once kill returns, Ctrl-C is either dropped or pending, and a pending one
// would end the program before it read any of the input that follows.
TEST(Program, StartedWithCtrlCIgnoredKeepsIgnoringIt) {
  const testing::StartedProgram program = testing::StartProgram({.interrupt_ignored = true});
  std::string seen = testing::ReadUntil(program.output, kPrompt, program.deadline);
  kill(program.pid, SIGINT);
  const std::string_view input = "17\nd\n";
  EXPECT_EQ(write(program.input, input.data(), input.size()), static_cast<ssize_t>(input.size()));
  close(program.input);
  seen += testing::ReadToEnd(program.output, program.deadline);
  close(program.output);
  EXPECT_EQ(testing::WaitForExit(program), 0);
  EXPECT_EQ(seen, std::string(PromptAndMenu()) + "Rod of Resurrection 42 charges left\nPlease enter a seed: \n");
}

// The program run as RunProgram runs it, with what it wrote on standard error.
std::pair<ProgramResult, std::string> RunTellingErrors(std::string_view input, testing::ProgramOptions options) {
  int errors[2];
  if (pipe2(errors, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "no pipe for standard error";
    return {ProgramResult{.output = "", .status = -1}, ""};
  }
  options.error_descriptor = errors[1];
  ProgramResult result = RunProgram(input, options);
  close(errors[1]);
  std::string said = testing::ReadToEnd(errors[0], std::chrono::steady_clock::now() + std::chrono::seconds(60));
  close(errors[0]);
  return {std::move(result), std::move(said)};
}

constexpr std::string_view kVersion =
    "magic-item " MAGIC_ITEM_VERSION "\n"
    "Copyright (C) 2026 Seed 1cf2c617 maintainers\n"
    "License Expat (MIT): <https://spdx.org/licenses/MIT.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";
constexpr std::string_view kHelpStart = "usage: magic-item [--help | --version]\n";

// The first --help or --version answers whatever else is given, with no
// dialogue and status 0.
TEST(Program, AnswersHelpAndVersionWhateverElseIsGiven) {
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {"--version"}, {"--version", "--help"}, {"17", "--version"}, {"-h", "--version", "x"}}) {
    const ProgramResult version = RunProgram("17\nd\n", {.arguments = arguments});
    EXPECT_EQ(version.output, kVersion) << arguments[0];
    EXPECT_EQ(version.status, 0) << arguments[0];
  }
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{"--help"}, {"--help", "--version"}, {"x", "--help"}}) {
    const ProgramResult help = RunProgram("17\nd\n", {.arguments = arguments});
    EXPECT_TRUE(help.output.starts_with(kHelpStart)) << help.output;
    EXPECT_EQ(help.status, 0) << arguments[0];
  }
}

// A refused write of the help or the version stops as a session's does: a
// full device with 101, a file past its size limit with 27 after what fitted;
// and one line on standard error tells why.
TEST(Program, RefusedWriteOfHelpOrVersionStopsWithItsCode) {
  // The status, and what the program said on standard error.
  const auto run = [](const std::string& option, int output, std::size_t file_size_limit) {
    const auto [result, said] =
        RunTellingErrors("", {.arguments = {option}, .output_descriptor = output, .file_size_limit = file_size_limit});
    return std::pair(result.status, said);
  };
  const int full = open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  for (const std::string option : {"--help", "--version"}) {
    EXPECT_EQ(run(option, full, 0),
              std::pair(101, std::string("magic-item: cannot write the output: the device is full\n")))
        << option;
  }
  close(full);
  char path[] = "/tmp/magic-item-help-limit-XXXXXX";
  const int file = mkstemp(path);
  ASSERT_GE(file, 0);
  unlink(path);
  const auto [status, said] = run("--version", file, 20);
  std::string written(100, '\0');
  const ssize_t length = pread(file, written.data(), written.size(), 0);
  close(file);
  EXPECT_EQ(status, 27);
  EXPECT_EQ(said, "magic-item: cannot write the output: " + std::string(std::strerror(EFBIG)) + "\n");
  ASSERT_EQ(length, 20);
  written.resize(20);
  EXPECT_EQ(written, kVersion.substr(0, 20));
}

// Any other argument, or "--" before --help: one line on standard error,
// status 2, no dialogue.
TEST(Program, AnyOtherArgumentIsAUsageError) {
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{"-h"}, {"17"}, {""}, {"--", "--help"}, {"-h", "x"}}) {
    const auto [result, said] = RunTellingErrors("17\nd\n", {.arguments = arguments});
    EXPECT_EQ(result.status, 2) << arguments[0];
    EXPECT_EQ(result.output, "") << arguments[0];
    EXPECT_EQ(said, "magic-item: takes no arguments but --help or --version\n") << arguments[0];
  }
}

// The session's buffers are off the stack: under a 64 KiB stack the program
// gives every byte that it gives in memory, a stop's report included.
TEST(Program, RunsOnA64KiBStack) {
  if (testing::kAddressSanitizer) GTEST_SKIP() << "AddressSanitizer's own frames need more stack";
  const std::string input = EverySeedSession() + "17\nd\nx\n";
  const testing::SessionResult in_memory = testing::RunInMemory(input);
  const ProgramResult run = RunProgram(input, {.stack_limit = 64 * 1024, .empty_environment = true});
  EXPECT_TRUE(run.output == in_memory.output) << "the outputs differ";
  EXPECT_EQ(run.status, in_memory.status);
  EXPECT_EQ(run.status, 106);
}

// Reads the program's output to its end, sleeping after every megabyte so
// that the pipe fills and the program waits in a write; at every third sleep
// the program is stopped and continued, as Ctrl-Z and fg do, while the pipe
// has room again.
std::string ReadWithPauses(const testing::StartedProgram& program) {
  constexpr std::size_t kPauseEvery = std::size_t{1} << 20;
  std::string seen;
  char buffer[65536];
  for (std::size_t pause_at = kPauseEvery, pauses = 0;;) {
    pollfd ready{program.output, POLLIN, 0};
    if (poll(&ready, 1, 60'000) != 1) return seen + "<no output for a minute>";
    const ssize_t count = read(program.output, buffer, sizeof buffer);
    if (count <= 0) return seen;
    seen.append(buffer, static_cast<std::size_t>(count));
    if (seen.size() < pause_at) continue;
    pause_at += kPauseEvery;
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    if (++pauses % 3 != 0) continue;
    kill(program.pid, SIGSTOP);
    const ssize_t while_stopped = read(program.output, buffer, sizeof buffer);
    if (while_stopped > 0) seen.append(buffer, static_cast<std::size_t>(while_stopped));
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    kill(program.pid, SIGCONT);
  }
}

// The whole session through a pipe whose reader falls behind, with the
// program stopped and continued in the middle of its writes: not a byte is
// lost or repeated.
TEST(Program, SlowReaderAndStopAndContinueLoseNothing) {
  const std::string input = EverySeedSession();
  const testing::SessionResult expected = testing::RunInMemory(input);
  const testing::StartedProgram program = testing::StartProgram();
  std::thread writer([&] {
    for (std::string_view rest = input; !rest.empty();) {
      const ssize_t count = write(program.input, rest.data(), rest.size());
      if (count <= 0) break;
      rest.remove_prefix(static_cast<std::size_t>(count));
    }
    close(program.input);
  });
  const std::string output = ReadWithPauses(program);
  close(program.output);
  const int status = testing::WaitForExit(program);
  writer.join();
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(output == expected.output) << "read " << output.size() << " of " << expected.output.size() << " bytes";
}

}  // namespace
}  // namespace magic_item
