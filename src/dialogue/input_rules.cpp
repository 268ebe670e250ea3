#include "dialogue/input_rules.hpp"

#include <algorithm>
#include <array>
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
// 2147483647 or "$" and hexadecimal digits that fit in 32 bits. Nothing for any
// other token.
std::optional<std::int32_t> ParseWholeNumber(std::string_view token) {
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
  if (token.empty()) return std::nullopt;

  std::uint64_t value = 0;
  for (const char digit : token) {
    const std::uint32_t digit_value = kDigitValues[static_cast<unsigned char>(digit)];
    if (digit_value >= base) return std::nullopt;  // kNoDigit too
    value = value * base + digit_value;
    if (value > limit) return std::nullopt;
  }
  // Hexadecimal values of 2^31 and more stand for the negative numbers with
  // the same bits; negation wraps the same way.
  std::uint32_t bits = static_cast<std::uint32_t>(value);
  if (negative) bits = 0u - bits;
  return static_cast<std::int32_t>(bits);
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
  const std::optional<std::int32_t> value = ParseWholeNumber(std::string_view(kept.data(), length));
  if (!value) return {SeedReading::Kind::kNotAWholeNumber};
  return {SeedReading::Kind::kSeed, static_cast<std::int16_t>(*value)};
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

// The usual seed token of a script, a sign or none and up to seven decimal
// digits, where it stands at the front of `ahead`, with the blank or control
// character after it there too: its seed and its length. The length is 0 for
// any other text, which the general rule then reads. Seven digits never pass
// the largest value, so nothing is checked but that they are digits.
struct ShortSeed {
  std::int16_t seed;
  std::size_t length;
};

constexpr std::size_t kShortSeedDigits = 7;

ShortSeed ShortDecimalSeedAt(std::string_view ahead) {
  const bool has_sign = !ahead.empty() && (ahead.front() == '-' || ahead.front() == '+');
  const std::size_t digits_at = has_sign ? 1 : 0;
  const std::size_t digits_end = std::min(ahead.size(), digits_at + kShortSeedDigits);
  std::uint32_t value = 0;
  std::size_t at = digits_at;
  for (; at < digits_end; ++at) {
    const std::uint32_t digit = static_cast<unsigned char>(ahead[at]) - std::uint32_t{'0'};
    if (digit > 9) break;  // below "0" too, where the subtraction wraps
    value = value * 10 + digit;
  }
  if (at == digits_at || at == ahead.size() || IsTokenCharacter(static_cast<unsigned char>(ahead[at]))) return {0, 0};
  return {static_cast<std::int16_t>(ahead.front() == '-' ? 0u - value : value), at};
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
