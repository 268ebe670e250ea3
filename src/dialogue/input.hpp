#pragma once

#include <array>
#include <cstddef>
#include <span>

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

  Input(ByteSource& source, Output& output) : source_(source), output_(output) {}
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // The next character as 0..255 without consuming it, or kEnd.
  int Peek();
  // Consumes the character that Peek returned.
  void Skip() { ++position_; }

 private:
  ByteSource& source_;
  Output& output_;
  std::array<char, 65536> buffer_{};
  std::size_t position_ = 0;
  std::size_t filled_ = 0;
  bool ended_ = false;
};

}  // namespace magic_item
