#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "dice/output.hpp"

namespace magic_item {

// Where the program's input comes from. Read fills some of the buffer and
// returns how much, 0 once the input has ended, or throws a RuntimeStop.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual std::size_t Read(std::span<char> buffer) = 0;
};

// The input stream, one character at a time, through a fixed buffer. Before it
// asks the source for more (which may wait for the user) it flushes the output,
// so that the prompt is on the screen. Once the source has ended, it stays ended.
class Input {
 public:
  static constexpr int kEnd = -1;
  // How far past the end of Buffered() a reader may read: those bytes hold no
  // input, only whatever the buffer held before (zeros at first), so that a
  // short token can be looked at a whole machine word at a time.
  static constexpr std::size_t kReadablePastTheEnd = 8;

  Input(ByteSource& source, Output& output) : source_(source), output_(output) {}
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // The next character as 0..255 without consuming it, or kEnd.
  int Peek() {
    if (position_ < filled_) [[likely]] {
      return static_cast<unsigned char>(buffer_[position_]);
    }
    return Refill();
  }
  // Consumes the next character, the one that Peek returns; at the end of
  // the input, nothing.
  void Skip() {
    if (position_ == filled_) [[unlikely]] {
      if (Refill() == kEnd) return;
    }
    ++position_;
  }

  // The characters that the buffer holds from the next one on, which may be
  // none: a look ahead that consumes nothing and never reads. Another
  // kReadablePastTheEnd bytes after them may be read too.
  std::string_view Buffered() const { return {buffer_.data() + position_, filled_ - position_}; }
  // Consumes the first `count` characters of Buffered(), or all of them
  // where it holds fewer.
  void Consume(std::size_t count) { position_ += std::min(count, filled_ - position_); }

  // Consumes characters while `consume` holds for them; returns the first
  // character it left (as Peek would), or kEnd.
  template <typename Predicate>
  int SkipWhile(Predicate consume) {
    for (;;) {
      // A local position: the compiler need not store it back for every
      // character it reads.
      std::size_t at = position_;
      while (at < filled_) {
        const int character = static_cast<unsigned char>(buffer_[at]);
        if (!consume(character)) {
          position_ = at;
          return character;
        }
        ++at;
      }
      position_ = at;
      if (Refill() == kEnd) return kEnd;
    }
  }

  // Consumes characters while `consume` holds for them and copies them into
  // `kept`, until it is full; returns how many it copied.
  template <typename Predicate>
  std::size_t CopyWhile(Predicate consume, std::span<char> kept) {
    std::size_t copied = 0;
    while (copied < kept.size()) {
      const int character = Peek();
      if (character == kEnd || !consume(character)) break;
      kept[copied++] = static_cast<char>(character);
      ++position_;
    }
    return copied;
  }

 private:
  // Fills the buffer from the source once it is used up; the next character,
  // or kEnd.
  int Refill();

  ByteSource& source_;
  Output& output_;
  static constexpr std::size_t kCapacity = 65536;
  std::array<char, kCapacity + kReadablePastTheEnd> buffer_{};
  std::size_t position_ = 0;
  std::size_t filled_ = 0;
  bool ended_ = false;
};

}  // namespace magic_item
