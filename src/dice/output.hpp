#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace magic_item {

// Where the program's output finally goes. Write stores all of the bytes or
// throws a RuntimeStop.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  virtual void Write(std::string_view bytes) = 0;
};

// Told where each number that Output::Number writes lies among the bytes
// written: its first byte's position, counted from the output's first byte,
// and its length. Every number a generator rolls is written by Number, so the
// catalog learns here which digits of an item the dice produced.
class NumberSpanReceiver {
 public:
  virtual ~NumberSpanReceiver() = default;
  virtual void NumberWritten(std::size_t position, std::size_t length) = 0;
};

// The console output of every generator: fixed texts, whole numbers, single
// characters and line ends, held in a buffer until Flush or until it is full.
class Output {
 public:
  explicit Output(ByteSink& sink) : sink_(sink) {}
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  Output& Text(std::string_view text) {
    if (text.size() <= buffer_.size() - used_) [[likely]] {
      // An empty view may hold no storage at all, which memcpy must not see.
      if (!text.empty()) std::memcpy(buffer_.data() + used_, text.data(), text.size());
      used_ += text.size();
      return *this;
    }
    return TextBeyondTheBuffer(text);
  }
  Output& Number(int value);
  Output& Char(char character) {
    if (used_ < buffer_.size()) [[likely]] {
      buffer_[used_++] = character;
      return *this;
    }
    return TextBeyondTheBuffer(std::string_view(&character, 1));
  }
  Output& EndLine() { return Char('\n'); }

  // Bytes written so far, held ones included: the position of the next byte.
  std::size_t Position() const { return handed_ + used_; }

  // Tells `receiver` of every number written from now on; none by default.
  void ReportNumbersTo(NumberSpanReceiver* receiver) { number_spans_ = receiver; }

  // Hands everything held to the sink. The buffer is emptied even when the
  // sink refuses it, so a stop does not try the same bytes twice.
  void Flush();

 private:
  // Flushes what is held to make room, or hands a text larger than the buffer
  // straight to the sink.
  Output& TextBeyondTheBuffer(std::string_view text);

  ByteSink& sink_;
  std::array<char, 65536> buffer_{};  // large blocks: few system calls
  std::size_t used_ = 0;
  std::size_t handed_ = 0;  // bytes handed to the sink so far
  NumberSpanReceiver* number_spans_ = nullptr;
};

}  // namespace magic_item
