#include "dialogue/input_rules.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <span>

#include "dice/runtime_stop.hpp"

namespace magic_item {
namespace {

constexpr int kLastBlank = 32;  // codes up to here separate tokens

constexpr auto IsTokenCharacter = [](int character) { return character > kLastBlank; };

constexpr std::uint8_t kNoDigit = 0xFF;

// The value of every character as a hexadecimal digit, kNoDigit for the rest.
constexpr std::array<std::uint8_t, 256> kDigitValues = [] {
  std::array<std::uint8_t, 256> values{};
  values.fill(kNoDigit);
  for (int digit = 0; digit < 10; ++digit) values['0' + digit] = static_cast<std::uint8_t>(digit);
  for (int digit = 0; digit < 6; ++digit) {
    values['A' + digit] = static_cast<std::uint8_t>(10 + digit);
    values['a' + digit] = static_cast<std::uint8_t>(10 + digit);
  }
  return values;
}();

// A seed token's 32-bit value: an optional sign, then decimal digits up to
// 2147483647 or "$" and hexadecimal digits that fit in 32 bits. A token of
// that form whose value is larger reads as beyond the range; any other token
// is not a whole number.
SeedReading ParseWholeNumber(std::string_view token) {
  bool negative = false;
  if (!token.empty() && (token.front() == '+' || token.front() == '-')) {
    negative = token.front() == '-';
    token.remove_prefix(1);
  }
  std::uint32_t base = 10;
  std::uint64_t limit = 2147483647;
  if (!token.empty() && token.front() == '$') {
    base = 16;
    limit = 0xFFFF'FFFF;
    token.remove_prefix(1);
  }
  if (token.empty()) return {SeedReading::Kind::kNotAWholeNumber};

  std::uint64_t value = 0;
  for (const char digit : token) {
    const std::uint32_t digit_value = kDigitValues[static_cast<unsigned char>(digit)];
    if (digit_value >= base) return {SeedReading::Kind::kNotAWholeNumber};  // kNoDigit too
    // Held just above the limit, so that a long token cannot overflow.
    value = std::min(value * base + digit_value, limit + 1);
  }
  if (value > limit) return {SeedReading::Kind::kBeyondTheRange};
  // Hexadecimal values of 2^31 and more stand for the negative numbers with
  // the same bits; negation wraps the same way.
  std::uint32_t bits = static_cast<std::uint32_t>(value);
  if (negative) bits = 0u - bits;
  const auto whole = static_cast<std::int32_t>(bits);
  return {SeedReading::Kind::kSeed, static_cast<std::int16_t>(whole), whole};
}

// The seed rule over any reader with the input's Peek-free interface:
// SkipWhile, CopyWhile and Input::kEnd for the end. It throws nothing, so
// that a text can be read without the run-time stop of the prompt.
template <typename Reader>
SeedReading ReadSeedFrom(Reader& input) {
  const int first = input.SkipWhile([](int c) { return c <= kLastBlank && c != kEndOfFileCharacter; });
  if (first == Input::kEnd) return {SeedReading::Kind::kNoSeed};
  if (first == kEndOfFileCharacter) return {SeedReading::Kind::kSeed, 0};

  std::array<char, kSeedTokenLimit> kept{};
  const std::size_t length = input.CopyWhile(IsTokenCharacter, kept);
  input.SkipWhile(IsTokenCharacter);
  return ParseWholeNumber(std::string_view(kept.data(), length));
}

// A text read as the input would hand it out, for the seed rule alone.
class TextReader {
 public:
  explicit TextReader(std::string_view text) : text_(text) {}

  template <typename Predicate>
  int SkipWhile(Predicate consume) {
    while (at_ < text_.size() && consume(Character())) ++at_;
    return at_ < text_.size() ? Character() : Input::kEnd;
  }

  template <typename Predicate>
  std::size_t CopyWhile(Predicate consume, std::span<char> kept) {
    std::size_t copied = 0;
    for (; copied < kept.size() && at_ < text_.size() && consume(Character()); ++at_) kept[copied++] = text_[at_];
    return copied;
  }

 private:
  int Character() const { return static_cast<unsigned char>(text_[at_]); }

  std::string_view text_;
  std::size_t at_ = 0;
};

// Short seeds a machine word at a time: the 8 bytes that follow a place, the
// first in the lowest byte.
static_assert(std::endian::native == std::endian::little, "the first byte is the lowest");
constexpr std::uint64_t kEveryByte = 0x0101'0101'0101'0101;

std::uint64_t EightBytesAt(const char* at) {
  std::uint64_t word = 0;
  std::memcpy(&word, at, sizeof word);
  return word;
}

// How many bytes come before the first one of code 32 or less (a blank or a
// control character), or 8 when none does. The subtraction's borrows mark
// only bytes above the first such byte, so the lowest mark is exact.
int BytesBeforeABlank(std::uint64_t word) {
  const std::uint64_t marks = (word - kEveryByte * (kLastBlank + 1)) & ~word & (kEveryByte * 0x80);
  return marks == 0 ? 8 : std::countr_zero(marks) / 8;
}

// The value of the first `count` bytes, 1 to 7, as decimal digits, or
// kNotShortDigits when one of them is not a digit. (Not an optional: built in
// memory in two pieces, it is slow to read back.)
constexpr std::uint32_t kNotShortDigits = 0xFFFF'FFFF;

std::uint32_t ValueOfShortDigits(std::uint64_t word, int count) {
  // Each digit as its value, moved up so that the bytes below the first digit
  // are leading zeros; the bytes after the digits drop out, borrows and all.
  const std::uint64_t digits = (word - kEveryByte * '0') << (8 * (8 - count));
  // A byte above 9 shows in its top bit, once 0x76 is added or already.
  if (((digits + kEveryByte * 0x76) | digits) & (kEveryByte * 0x80)) return kNotShortDigits;
  // Pairs of digits, then fours, then all eight.
  const std::uint64_t pairs = (digits * (10 * 256 + 1) >> 8) & 0x00FF'00FF'00FF'00FF;
  const std::uint64_t fours = (pairs * (100 * 65536 + 1) >> 16) & 0x0000'FFFF'0000'FFFF;
  return static_cast<std::uint32_t>((fours * (10000 * (std::uint64_t{1} << 32) + 1)) >> 32);
}

// The usual seed token of a script, a sign or none and up to seven decimal
// digits, read where it stands at the front of `ahead` with no branch on its
// length; the blank or control character after it must be there too. Its
// length is 0 for any other text, which the general rule then reads.
// `ahead` is the input's Buffered(): eight bytes after it may be read. Read a
// digit at a time, a turn costs some 16 instructions more, which the turn's
// budget of instructions does not leave.
struct ShortSeed {
  std::int16_t seed;
  std::size_t length;
};

// Always inlined: a call, with the view in and the pair out, costs about as
// much as the reading itself.
[[gnu::always_inline]] inline ShortSeed ShortDecimalSeedAt(std::string_view ahead) {
  if (ahead.empty()) return {0, 0};
  const bool negative = ahead.front() == '-';
  const std::size_t digits_at = negative || ahead.front() == '+' ? 1 : 0;
  // At most Input::kReadablePastTheEnd bytes past the buffered ones.
  const std::uint64_t word = EightBytesAt(ahead.data() + digits_at);
  const int count = BytesBeforeABlank(word);
  const std::size_t length = digits_at + static_cast<std::size_t>(count);
  if (count == 0 || count == 8 || length >= ahead.size()) return {0, 0};
  const std::uint32_t value = ValueOfShortDigits(word, count);
  if (value == kNotShortDigits) return {0, 0};
  return {static_cast<std::int16_t>(negative ? 0u - value : value), length};
}

}  // namespace

std::int32_t ReadSeedOrEnd(Input& input) {
  const SeedReading reading = ReadSeedFrom(input);
  switch (reading.kind) {
    case SeedReading::Kind::kSeed:
      return reading.seed;
    case SeedReading::Kind::kNoSeed:
      return kEndBeforeASeed;
    case SeedReading::Kind::kNotAWholeNumber:
    case SeedReading::Kind::kBeyondTheRange:
      break;
  }
  throw RuntimeStop{kNotAWholeNumber, kSeedLocation};
}

BufferedTurn ReadBufferedTurn(Input& input) {
  const std::string_view ahead = input.Buffered();
  const ShortSeed short_seed = ShortDecimalSeedAt(ahead);
  // The seed line's LF, the menu character and its LF.
  const std::size_t seed_end = short_seed.length;
  if (seed_end == 0 || seed_end + 2 >= ahead.size() || ahead[seed_end] != '\n' || ahead[seed_end + 2] != '\n') {
    return {.found = false};
  }
  input.Consume(seed_end + 3);
  return {.found = true, .seed = short_seed.seed, .choice = static_cast<unsigned char>(ahead[seed_end + 1])};
}

SeedReading ReadSeedOfText(std::string_view text) {
  TextReader reader(text);
  return ReadSeedFrom(reader);
}

unsigned char ReadCharacter(Input& input) {
  const int character = input.Peek();
  if (character == Input::kEnd) return kEndOfFileCharacter;
  input.Skip();
  return static_cast<unsigned char>(character);
}

void DiscardLine(Input& input) {
  if (input.SkipWhile([](int c) { return c != '\n' && c != kEndOfFileCharacter; }) == '\n') input.Skip();
}

}  // namespace magic_item
