#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "dialogue/input.hpp"

namespace magic_item {

// Ctrl-Z: met before a seed token it reads as the seed 0 and stays in the
// input; the menu takes it as its character, and it is the menu character at
// the end of input too.
inline constexpr int kEndOfFileCharacter = 26;

// The longest seed token that counts; the rest of a longer one is dropped.
inline constexpr std::size_t kSeedTokenLimit = 32;

// What the seed rule makes of a token: a seed, no seed at all (only blanks
// and control characters before the end), a token that is not a whole
// number, or one written as a whole number but beyond the range that the
// rule reads (as 4294967295 or -2147483648). The prompt stops with 106 at
// the last two alike; a form tells them apart.
struct SeedReading {
  enum class Kind : std::uint8_t { kSeed, kNoSeed, kNotAWholeNumber, kBeyondTheRange };
  Kind kind;
  std::int16_t seed = 0;
  // The whole number as written, whose low 16 bits are the seed.
  std::int32_t value = 0;
};

// The seed read as ReadSeed reads it, or kEndBeforeASeed, a value no seed
// has, when the input ends before a token.
inline constexpr std::int32_t kEndBeforeASeed = 1 << 16;
std::int32_t ReadSeedOrEnd(Input& input);

// Reads the seed: skips blanks and control characters across lines, then reads
// one token. Gives 0 at a Ctrl-Z, nothing when the input ends before a token,
// and throws a RuntimeStop when the token is not a whole number. The seed is
// the low 16 bits of the value.
// Inline, so that the result stays in registers: a 16-bit optional returned
// by a call goes through memory in two pieces, which the processor reads back
// slowly.
inline std::optional<std::int16_t> ReadSeed(Input& input) {
  const std::int32_t seed = ReadSeedOrEnd(input);
  if (seed == kEndBeforeASeed) return std::nullopt;
  return static_cast<std::int16_t>(seed);
}

// The same rule over a text given whole, such as a command-line argument or a
// form's field. It never throws.
SeedReading ReadSeedOfText(std::string_view text);

// A turn's two lines taken in one step where the input's buffer holds both
// whole: a seed line of a sign or none and up to seven decimal digits, then a
// menu character, each followed by LF. They read as ReadSeed, DiscardLine,
// ReadCharacter and DiscardLine read them (a menu character that is itself LF
// takes the empty line after it), and nothing in between would wait for
// input. Not found, and nothing consumed, for any other input.
struct BufferedTurn {
  bool found;
  std::int16_t seed = 0;
  unsigned char choice = 0;
};
BufferedTurn ReadBufferedTurn(Input& input);

// Takes the next character whatever it is; Ctrl-Z at the end of input.
unsigned char ReadCharacter(Input& input);

// Discards the rest of the line, its LF included; stops before a Ctrl-Z and at
// the end of input.
void DiscardLine(Input& input);

}  // namespace magic_item
