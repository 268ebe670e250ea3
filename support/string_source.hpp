#pragma once

// Shared by the tests, the benchmarks and the fuzzer: a session's input from
// a text in memory.

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>
#include <span>
#include <string_view>

#include "dialogue/input.hpp"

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

}  // namespace magic_item
