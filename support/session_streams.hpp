#pragma once

// A session's streams in memory, as the tests, the benchmarks and the fuzzer
// run it: input from a text, output that takes constant segments or copies
// every text as into a pipe, a whole session run on them, and the input of a
// session over every seed.

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "dialogue/input.hpp"
#include "dialogue/main_loop.hpp"
#include "dialogue/memory_streams.hpp"
#include "dialogue/menu.hpp"
#include "dialogue/sweep.hpp"

namespace magic_item {

// Input from a text in memory, handed out at most `chunk` bytes per read: one
// byte at a time, no turn is ever whole in the input's buffer, so that every
// rule is read the plain way, a character at a time.
class StringSource final : public ByteSource {
 public:
  explicit StringSource(std::string_view text, std::size_t chunk = std::numeric_limits<std::size_t>::max())
      : text_(text), chunk_(chunk) {}

  std::size_t Read(std::span<char> buffer) override {
    const std::size_t count = std::min({buffer.size(), chunk_, text_.size()});
    if (count == 0) return 0;
    std::memcpy(buffer.data(), text_.data(), count);
    text_.remove_prefix(count);
    return count;
  }

 private:
  std::string_view text_;
  std::size_t chunk_;
};

// Output kept in memory that may take no constant segments: the output then
// copies every text, as into a pipe.
class MemorySink final : public StringSink {
 public:
  enum class ConstantSegments : bool { kTaken, kCopied };
  explicit MemorySink(ConstantSegments segments = ConstantSegments::kTaken) : segments_(segments) {}

  bool TakesConstantSegments() const override { return segments_ == ConstantSegments::kTaken; }

 private:
  ConstantSegments segments_;
};

// What a session run in memory printed, and its exit status.
struct SessionResult {
  std::string output;
  int status;
};

// A whole session in memory, as the program would run it on this input, read
// at most `chunk` bytes at a time, with long constant texts written from where
// they stand or copied.
inline SessionResult RunInMemory(std::string_view input, std::size_t chunk = 65536,
                                 MemorySink::ConstantSegments segments = MemorySink::ConstantSegments::kTaken) {
  StringSource source(input, chunk);
  MemorySink sink(segments);
  const int status = RunSession(source, sink);
  return {std::move(sink.written), status};
}

// Every seed once, from the first to the last, the menu letters in turn with
// true random in the place of quitting: the input of a session that prints
// 31 MB.
inline std::string EverySeedSession() {
  std::string letters;
  for (const Category& category : Categories()) letters += category.HasItem() ? category.letter : 't';
  std::string input;
  for (int seed = kFirstSeed; seed <= kLastSeed; ++seed) {
    input += std::to_string(seed) + "\n" + letters[static_cast<std::size_t>(seed - kFirstSeed) % letters.size()] + "\n";
  }
  return input;
}

}  // namespace magic_item
