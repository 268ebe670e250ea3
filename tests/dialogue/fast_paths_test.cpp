// The session's fast paths against its plain rules. Read whole, a turn whose
// two lines are in the input's buffer is taken in one step, and long constant
// texts go out from where they stand in one gathered write; read a byte at a
// time with every text copied, neither runs. Both must print the same bytes and end the same way for
// every turn, placed first (where the buffer is still empty) and after
// another, whole in the buffer and split across reads at each of its edges.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dialogue/main_loop.hpp"
#include "dialogue/posix_streams.hpp"

#include "dialogue/menu.hpp"
#include "session_streams.hpp"
#include "support/session.hpp"

namespace magic_item {
namespace {

using testing::RunInMemory;
using testing::RunPlainly;
using testing::SessionResult;

// What comes before a turn placed later, and what follows every turn, so that
// a turn that takes too much or too little shows in what is read next.
const std::string kTurnBefore = "13\nd\n";
const std::string kTurnAfter = "5\nd\n-7\nr\n";

// Checks one turn, placed first and later, read whole and split: the first
// read ends at each place of the turn where a rule looks, counted from the
// turn's first byte.
void ExpectTheFastPathsPrintAsThePlainRules(const std::string& turn, std::size_t seed_line_length) {
  const std::vector<std::size_t> splits = {1, 2, 3, seed_line_length - 1, seed_line_length, seed_line_length + 1,
                                           seed_line_length + 2, seed_line_length + 3, turn.size() - 1};
  for (const std::string& before : {std::string(), kTurnBefore}) {
    const std::string input = before + turn + kTurnAfter;
    const SessionResult plain = RunPlainly(input);
    std::vector<std::size_t> chunks = {input.size()};
    for (const std::size_t split : splits) {
      if (split > 0 && split < turn.size()) chunks.push_back(before.size() + split);
    }
    for (const std::size_t chunk : chunks) {
      const SessionResult fast = RunInMemory(input, chunk);
      ASSERT_EQ(fast.output, plain.output) << "input " << ::testing::PrintToString(input) << " read " << chunk
                                           << " bytes at a time";
      ASSERT_EQ(fast.status, plain.status) << "input " << ::testing::PrintToString(input) << " read " << chunk
                                           << " bytes at a time";
    }
  }
}

// Seed tokens of every form that matters: every length up to past the 32
// characters that count, with and without a sign, in decimal and after "$",
// and a character that is not a digit at each place of the short form.
std::vector<std::string> SeedTokens() {
  std::vector<std::string> tokens = {"0",  "7",   "-0",  "+7",  "-",    "+",      "+-1", "$",   "-$1",
                                     "$2A", "$2a", "$G",  "$FFFF", "$-1", "--7",  "1.5", "\x1a", "42\x1a"};
  for (std::size_t length = 1; length <= 34; ++length) {
    tokens.push_back(std::string(length - 1, '0') + "9");  // leading zeros: a small seed of any length
    tokens.push_back(std::string(length, '9'));            // past 2147483647 from ten digits on
    tokens.push_back("-" + std::string(length, '8'));
    tokens.push_back("+" + std::string(length, '1'));
    tokens.push_back("$" + std::string(length, 'F'));
  }
  // Next to the digits, on either side, and far from them.
  const std::string bad_characters = std::string("/:x \x80\xb0\xb9\xff\t") + '\0';
  for (const std::string& digits : {std::string("1234567"), std::string("12345678"), std::string("-123456")}) {
    for (std::size_t at = 0; at <= digits.size(); ++at) {
      for (const char bad : bad_characters) {
        tokens.push_back(digits.substr(0, at) + bad + digits.substr(at));
        if (at < digits.size()) tokens.push_back(digits.substr(0, at) + bad + digits.substr(at + 1));
      }
    }
  }
  return tokens;
}

// The same token read before every way a seed line may end.
const std::vector<std::string> kSeedLineEnds = {"\n", "\r\n", " \n", " extra text\n", "\t9\n", "\x1a", "\n\n", ""};

// Every way a menu line may read: one character or more, in either case,
// empty (which takes the next line too), CR, Ctrl-Z, blanks, quitting, and
// the input's end.
const std::vector<std::string> kMenuLines = {"d\n",  "D\n",   "dragon\n", "d \n", "d\r\n", "\n",   "\r\n",
                                             "\x1a\n", "\x1a", " d\n",     "x\n",  "q\n",   "quit\n", "d",
                                             "",       "\n\n", "\x1a" "d\n"};

TEST(FastPaths, EverySeedTokenReadsAsByThePlainRules) {
  for (const std::string& token : SeedTokens()) {
    for (const std::string& line_end : {std::string("\n"), std::string(" x\n")}) {
      for (const std::string& menu_line : {std::string("d\n"), std::string("dragon\n")}) {
        ExpectTheFastPathsPrintAsThePlainRules(token + line_end + menu_line, token.size() + line_end.size());
      }
    }
  }
}

TEST(FastPaths, EveryLineEndAndMenuLineReadsAsByThePlainRules) {
  for (const std::string& token : {std::string("17"), std::string("-1234567"), std::string("  17"),
                                   std::string("\n\n17"), std::string("12345678"), std::string("1:")}) {
    for (const std::string& line_end : kSeedLineEnds) {
      for (const std::string& menu_line : kMenuLines) {
        ExpectTheFastPathsPrintAsThePlainRules(token + line_end + menu_line, token.size() + line_end.size());
      }
    }
  }
}

// The turns in one step run a whole script long, across many refills of the
// buffer at any size of read.
TEST(FastPaths, AScriptReadsAsByThePlainRulesAtAnySizeOfRead) {
  std::string script;
  int turn = 0;
  for (int seed = -3000; seed <= 3000; ++turn) {
    for (const Category& category : Categories()) {
      if (!category.HasItem()) continue;
      script += std::to_string(seed) + (turn % 5 == 0 ? " \n" : "\n");
      script += std::string(1, category.letter) + (turn % 3 == 0 ? "x\n" : "\n");
      seed += 7;
    }
  }
  const SessionResult plain = RunPlainly(script);
  for (const std::size_t chunk : {2, 3, 5, 7, 64, 4096, 65536}) {
    const SessionResult fast = RunInMemory(script, chunk);
    EXPECT_EQ(fast.output, plain.output) << "read " << chunk << " bytes at a time";
    EXPECT_EQ(fast.status, plain.status) << "read " << chunk << " bytes at a time";
  }
}

// A session written by the program's own sink into a file, as a gathered write
// of the copied runs and the constant texts where they stand.
SessionResult RunIntoAFile(const std::string& input) {
  FILE* file = std::tmpfile();
  if (file == nullptr) return {"cannot make a file", -1};
  StringSource source(input);
  int status = 0;
  {
    FileDescriptorSink sink(fileno(file));
    status = RunSession(source, sink);
  }
  std::string written;
  std::rewind(file);
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) written.push_back(static_cast<char>(c));
  std::fclose(file);
  return {written, status};
}

// Every input that the fuzzer keeps, read whole in memory and written by the
// program's own sink to a file, against the plain rules.
TEST(FastPaths, TheFuzzInputsReadAndWriteAsByThePlainRules) {
  int inputs = 0;
  for (const char* directory : {"corpus", "found"}) {
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(MAGIC_ITEM_FUZZ_INPUTS) / directory)) {
      std::ifstream stream(entry.path(), std::ios::binary);
      const std::string input((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
      const SessionResult plain = RunPlainly(input);
      const SessionResult whole = RunInMemory(input);
      EXPECT_EQ(whole.output, plain.output) << entry.path();
      EXPECT_EQ(whole.status, plain.status) << entry.path();
      const SessionResult into_a_file = RunIntoAFile(input);
      EXPECT_EQ(into_a_file.output, plain.output) << entry.path();
      EXPECT_EQ(into_a_file.status, plain.status) << entry.path();
      ++inputs;
    }
  }
  EXPECT_GT(inputs, 100);
}

}  // namespace
}  // namespace magic_item
