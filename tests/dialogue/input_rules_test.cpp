#include "dialogue/input_rules.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "dialogue/memory_streams.hpp"
#include "dice/runtime_stop.hpp"
#include "session_streams.hpp"
#include "support/session.hpp"

namespace magic_item {
namespace {


// Runs one rule over the input and tells what it gave and what it left.
struct Reading {
  std::string result;
  std::string rest;
};

// Empties the input as it goes, so it has to come after the rule under test.
std::string RestOf(Input& input) {
  std::string rest;
  for (int c = input.Peek(); c != Input::kEnd; c = input.Peek()) {
    rest.push_back(static_cast<char>(c));
    input.Skip();
  }
  return rest;
}

// A stop is caught here and turned into text, so what a refused token left in the input can still
// be drained.
Reading ReadSeedFrom(const std::string& text, std::size_t chunk = 65536) {
  StringSource source(text, chunk);
  StringSink sink;
  Output output(sink);
  Input input(source, output);
  std::string result;
  try {
    const std::optional<std::int16_t> seed = ReadSeed(input);
    result = seed ? std::to_string(*seed) : "end";
  } catch (const RuntimeStop& stop) {
    result = "stop " + std::to_string(stop.code);
  }
  return {result, RestOf(input)};
}

struct RuleCase {
  std::string line;
  std::string result;
  std::string rest;
};

// A seed keeps the low 16 bits of the number, read as signed: 70000 - 65536 = 4464, 40000 - 65536
// = -25536, and 2147483647, which is $7FFFFFFF, ends in $FFFF and gives -1. Reading stops right
// before the character that ends the token, so the line feed is still there for the line rule.
TEST(NumberRule, SeedLines) {
  const std::vector<RuleCase> cases = {
      {"42\n", "42", "\n"},
      {" 42\n", "42", "\n"},
      {"+42\n", "42", "\n"},
      {"0042\n", "42", "\n"},
      {"42 and more words\n", "42", " and more words\n"},
      {"4 2\n", "4", " 2\n"},
      {"$2A\n", "42", "\n"},
      {"$2a\n", "42", "\n"},
      {"-$1\n", "-1", "\n"},
      {"$FFFF\n", "-1", "\n"},
      {"-1\n", "-1", "\n"},
      {"70000\n", "4464", "\n"},
      {"40000\n", "-25536", "\n"},
      {"65536\n", "0", "\n"},
      {"2147483647\n", "-1", "\n"},
      {"-2147483647\n", "1", "\n"},
      {"$FFFFFFFF\n", "-1", "\n"},
      {"$000000001\n", "1", "\n"},
      {"$80000000\n", "0", "\n"},
      {"-$80000000\n", "0", "\n"},
      {"\r\n\n \t\r\n42\r\n", "42", "\r\n"},
      {std::string("\0\0 7\n", 5), "7", "\n"},
      {"42\x1a", "42", "\x1a"},
  };
  for (const RuleCase& c : cases) {
    const Reading reading = ReadSeedFrom(c.line);
    EXPECT_EQ(reading.result, c.result) << "line " << c.line;
    EXPECT_EQ(reading.rest, c.rest) << "line " << c.line;
  }
}

// The characters at each boundary of the digits of each base, and the
// letters that are digits in one base only, with their value as a decimal
// and as a hexadecimal digit (-1 for none).
struct DigitCase {
  char character;
  int decimal;
  int hexadecimal;
};
constexpr DigitCase kDigitBoundaries[] = {
    {'/', -1, -1}, {'0', 0, 0},    {'9', 9, 9},    {':', -1, -1}, {'@', -1, -1}, {'A', -1, 10},
    {'F', -1, 15}, {'G', -1, -1}, {'`', -1, -1}, {'a', -1, 10}, {'f', -1, 15}, {'g', -1, -1},
};

// The seed a token gives by the rule written out digit by digit, or nothing
// for a token that is not a whole number: a sign, "$" for base 16, then the
// digits, here never more than two.
std::optional<std::int16_t> SeedByHand(const std::string& sign, bool hexadecimal, const std::string& digits) {
  int value = 0;
  for (const char character : digits) {
    const auto found = std::find_if(std::begin(kDigitBoundaries), std::end(kDigitBoundaries),
                                    [&](const DigitCase& c) { return c.character == character; });
    const int digit = found == std::end(kDigitBoundaries) ? character - '0'
                      : hexadecimal                        ? found->hexadecimal
                                                           : found->decimal;
    if (digit < 0) return std::nullopt;
    value = value * (hexadecimal ? 16 : 10) + digit;
  }
  return static_cast<std::int16_t>(sign == "-" ? -value : value);
}

// Every boundary character of both bases, alone, before a digit and after
// one, with and without a sign, reads the same through the prompt with its
// fast paths, through the prompt a byte at a time, and as a text given
// whole: the seed of the rule by hand, or the stop of a token that is not a
// whole number.
TEST(NumberRule, EachCharacterAtTheEdgesOfTheDigits) {
  for (const DigitCase& edge : kDigitBoundaries) {
    for (const std::string& sign : {std::string(), std::string("+"), std::string("-")}) {
      for (const bool hexadecimal : {false, true}) {
        const std::string c(1, edge.character);
        for (const std::string& digits : {c, "1" + c, c + "1"}) {
          const std::string token = sign + (hexadecimal ? "$" : "") + digits;
          const std::optional<std::int16_t> seed = SeedByHand(sign, hexadecimal, digits);
          const std::string input = token + "\nd\n";
          const std::string expected =
              seed ? testing::RunPlainly(std::to_string(*seed) + "\nd\n").output : std::string();
          for (const testing::SessionResult& run : {testing::RunInMemory(input), testing::RunPlainly(input)}) {
            if (seed) {
              EXPECT_EQ(run.output, expected) << token;
              EXPECT_EQ(run.status, 0) << token;
            } else {
              EXPECT_TRUE(testing::IsStopReport(run.output, "106", "Please enter a seed: ")) << token << run.output;
              EXPECT_EQ(run.status, 106) << token;
            }
          }
          const SeedReading reading = ReadSeedOfText(token);
          EXPECT_EQ(reading.kind == SeedReading::Kind::kSeed, seed.has_value()) << token;
          if (seed) {
            EXPECT_EQ(reading.seed, *seed) << token;
          }
        }
      }
    }
  }
}

TEST(NumberRule, NotAWholeNumberStops) {
  // Decimal is refused from 2147483648 on with either sign, while $80000000 passes in the table
  // above: hexadecimal may fill all 32 bits, and $100000000 is the first value past them.
  for (const std::string line :
       {"42x", "x", "-", "+", "$", "-$", "+-1", "$G", "2147483648", "-2147483648", "$100000000", "4\x80", "1.5",
        "99999999999999999999"}) {
    EXPECT_EQ(ReadSeedFrom(line + "\n").result, "stop 106") << "line " << line;
  }
}

TEST(NumberRule, OnlyTheFirst32CharactersCount) {
  const std::string zeros31(31, '0');
  // The 31 zeros and the 7 fill the 32 characters, so 999 and even xyz are consumed without
  // counting. With the 1 in front, the 32 characters make a number far out of range.
  EXPECT_EQ(ReadSeedFrom(zeros31 + "7" + "999\n").result, "7");
  EXPECT_EQ(ReadSeedFrom(zeros31 + "7" + "xyz\n").result, "7");
  EXPECT_EQ(ReadSeedFrom("1" + zeros31 + "\n").result, "stop 106");
  // A million digits are consumed to the end of the token, kept to 32.
  const Reading long_token = ReadSeedFrom(std::string(32, '0') + std::string(1'000'000, '9') + " rest", 4096);
  EXPECT_EQ(long_token.result, "0");
  EXPECT_EQ(long_token.rest, " rest");
}

TEST(NumberRule, CtrlZBeforeATokenGivesZeroAndStaysInTheInput) {
  EXPECT_EQ(ReadSeedFrom("\x1a" "42\n").result, "0");
  EXPECT_EQ(ReadSeedFrom("\x1a" "42\n").rest, "\x1a" "42\n");
  EXPECT_EQ(ReadSeedFrom("  \n\x1a").result, "0");
}

TEST(NumberRule, EndOfInputBeforeATokenEndsTheInput) {
  EXPECT_EQ(ReadSeedFrom("").result, "end");
  EXPECT_EQ(ReadSeedFrom(" \r\n\t\n").result, "end");
}

TEST(NumberRule, TokenEndingTheInputCounts) {
  EXPECT_EQ(ReadSeedFrom("123").result, "123");
  EXPECT_EQ(ReadSeedFrom("12x").result, "stop 106");
}

std::string TextReading(std::string_view text) {
  const SeedReading reading = ReadSeedOfText(text);
  switch (reading.kind) {
    case SeedReading::Kind::kSeed:
      return std::to_string(reading.seed);
    case SeedReading::Kind::kNoSeed:
      return "end";
    case SeedReading::Kind::kNotAWholeNumber:
    case SeedReading::Kind::kBeyondTheRange:
      return "stop 106";
  }
  return "?";
}

// Of the tokens that stop the prompt, those written as whole numbers of the
// rule's form but too large for it read as beyond the range, the 32
// characters that count being too large too; the rest are not whole numbers.
TEST(NumberRule, ATextGivenWholeTellsATokenBeyondTheRangeFromOneThatIsNoNumber) {
  const std::string zeros31(31, '0');
  for (const std::string& beyond : {std::string("2147483648"), std::string("-2147483648"), std::string("4294967295"),
                                    std::string("$100000000"), std::string("-$100000000"),
                                    std::string("99999999999999999999"), "1" + zeros31, "1" + zeros31 + "x"}) {
    EXPECT_EQ(ReadSeedOfText(beyond).kind, SeedReading::Kind::kBeyondTheRange) << beyond;
  }
  for (const std::string no_number : {"42x", "99999999999x", "$G", "$FFFFFFFFF0x", "-", "$", "4\x80"}) {
    EXPECT_EQ(ReadSeedOfText(no_number).kind, SeedReading::Kind::kNotAWholeNumber) << no_number;
  }
  for (const auto& [text, whole] : {std::pair{"2147483647", 2147483647}, {"-2147483647", -2147483647},
                                    {"$FFFFFFFF", -1}, {"-$FFFFFFFF", 1}, {"$0", 0}}) {
    const SeedReading reading = ReadSeedOfText(text);
    EXPECT_EQ(reading.kind, SeedReading::Kind::kSeed) << text;
    EXPECT_EQ(reading.value, whole) << text;
  }
}

// A text given whole reads as the prompt reads the same line.
TEST(NumberRule, ATextGivenWholeReadsAsThePromptsLine) {
  const std::string zeros31(31, '0');
  for (const std::string& text : std::vector<std::string>{"42", " +42", "0042", "$2A", "-$1", "70000", "4 2", "\t-7 rest", "42x", "x", "-", "$", "2147483648", "",
        "  ", std::string("\x1a") + "42", zeros31 + "7" + "999", "1" + zeros31}) {
    EXPECT_EQ(TextReading(text), ReadSeedFrom(text).result) << "text " << text;
  }
}

Reading ReadCharacterFrom(const std::string& text) {
  StringSource source(text);
  StringSink sink;
  Output output(sink);
  Input input(source, output);
  const unsigned char character = ReadCharacter(input);
  return {std::string(1, static_cast<char>(character)), RestOf(input)};
}

// The end of input and a real Ctrl-Z give the same character. Of CR LF only the CR is taken, and
// the LF stays for the line rule.
TEST(CharacterRule, TakesAnyCharacterAndCtrlZAtTheEnd) {
  const std::vector<RuleCase> cases = {
      {"a\n", "a", "\n"},     {" a\n", " ", "a\n"},   {"\r\n", "\r", "\n"},       {"\n", "\n", ""},
      {"\x1a" "b", "\x1a", "b"}, {"", "\x1a", ""}, {"\xff\n", "\xff", "\n"},
  };
  for (const RuleCase& c : cases) {
    const Reading reading = ReadCharacterFrom(c.line);
    EXPECT_EQ(reading.result, c.result) << "input " << c.line;
    EXPECT_EQ(reading.rest, c.rest) << "input " << c.line;
  }
}

std::string RestAfterDiscardingLine(const std::string& text) {
  // Reads of three bytes make a line cross several refills of the buffer.
  StringSource source(text, 3);
  StringSink sink;
  Output output(sink);
  Input input(source, output);
  DiscardLine(input);
  return RestOf(input);
}

TEST(LineRule, ConsumesThroughTheLineFeed) {
  EXPECT_EQ(RestAfterDiscardingLine("rest of line\nnext\n"), "next\n");
  EXPECT_EQ(RestAfterDiscardingLine("with cr\r\nnext"), "next");
  EXPECT_EQ(RestAfterDiscardingLine("\nnext"), "next");
  EXPECT_EQ(RestAfterDiscardingLine("cr only\rstill this line\nnext"), "next");
}

TEST(LineRule, StopsBeforeCtrlZAndAtTheEnd) {
  EXPECT_EQ(RestAfterDiscardingLine("abc\x1a" "def\n"), "\x1a" "def\n");
  EXPECT_EQ(RestAfterDiscardingLine("no line end"), "");
}

TEST(Input, FlushesTheOutputBeforeItReads) {
  StringSource source("1");
  StringSink sink;
  Output output(sink);
  Input input(source, output);
  output.Text("prompt: ");
  EXPECT_EQ(sink.written, "");
  input.Peek();
  EXPECT_EQ(sink.written, "prompt: ");
}

// Skip and Consume are total: Skip before any Peek takes the first
// character, and neither takes anything at the end or past the buffer.
TEST(Input, SkipAndConsumeTakeNothingPastTheInput) {
  StringSource source("abc", 2);
  StringSink sink;
  Output output(sink);
  Input input(source, output);
  input.Skip();
  EXPECT_EQ(input.Peek(), 'b');
  // The first read of two bytes brought "ab" and a is already skipped, so asking for five takes
  // only b; c comes with the next read.
  input.Consume(5);
  EXPECT_EQ(input.Buffered(), "");
  EXPECT_EQ(input.Peek(), 'c');
  input.Skip();
  input.Skip();
  input.Consume(1);
  EXPECT_EQ(input.Peek(), Input::kEnd);
}

}  // namespace
}  // namespace magic_item
