#pragma once

#include <sys/uio.h>

#include <array>
#include <cstddef>
#include <cstring>
#include <span>
#include <string_view>

namespace magic_item {

// One piece of a gathered write, held in the system's own layout for
// gathering writes from the start, so that a flush hands the list over as it
// stands. The system only reads the bytes, which may be constant storage.
using Segment = iovec;

inline Segment SegmentOf(std::string_view text) { return {const_cast<char*>(text.data()), text.size()}; }

// Where the program's output finally goes. Write stores all of the bytes or
// throws a RuntimeStop.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  virtual void Write(std::string_view bytes) = 0;

  // Stores the segments one after the other, as a Write of each would. A sink
  // that can hand the system several pieces in one call does so here; it may
  // change the segments as it goes, since they are written once.
  virtual void WriteGathered(std::span<Segment> segments);

  // Whether a long constant text is worth a segment of its own: so where the
  // system does not copy what it is handed, as /dev/null, or where a few large
  // writes pay, as into a file. Into a pipe, which copies every byte anyway,
  // one run of copied bytes goes faster than many short pieces.
  virtual bool TakesConstantSegments() const { return true; }
};

// A text in storage that lasts as long as the program: only a constant
// expression makes one, from a literal or a constant table's text, and what a
// constant expression leaves behind can point nowhere else. Output holds such
// a text where it stands until the flush. A copy stays one.
class StaticText {
 public:
  consteval StaticText(std::string_view text) : text_(text) {}
  consteval StaticText(const char* text) : text_(text) {}

  constexpr std::string_view view() const { return text_; }
  constexpr std::size_t size() const { return text_.size(); }

 private:
  std::string_view text_;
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
// characters and line ends, held until Flush or until the room is used up.
// Texts in constant storage are held where they stand, as segments of their
// own; everything else is copied into a buffer, whose runs of bytes become
// segments between them. Flush hands all segments to the sink in one
// gathered write.
class Output {
 public:
  // As many segments as one gathering write of the system takes.
  static constexpr std::size_t kMostSegments = 1024;
  // A constant text shorter than this is copied: a copy of a few bytes costs
  // less than a segment of its own.
  static constexpr std::size_t kShortestSegment = 64;

  explicit Output(ByteSink& sink)
      : sink_(sink), shortest_segment_(sink.TakesConstantSegments() ? kShortestSegment : kNoSegments) {}
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  // A text that may go away once the call returns: it is copied.
  Output& Text(std::string_view text) {
    // The place is taken before the copy: a copy of characters may write
    // anything as far as the compiler knows, and used_ would be read again.
    const std::size_t at = used_;
    if (text.size() <= buffer_.size() - at) [[likely]] {
      used_ = at + text.size();
      Copy(text, buffer_.data() + at);
      return *this;
    }
    return TextBeyondTheBuffer(text);
  }
  // A text that lasts as long as the program: it is written from where it
  // stands.
  Output& Constant(StaticText text) {
    if (text.size() < shortest_segment_) return Text(text.view());
    ConstantSegment(text.view());
    return *this;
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
  std::size_t Position() const { return not_in_buffer_ + used_; }

  // Tells `receiver` of every number written from now on; none by default.
  void ReportNumbersTo(NumberSpanReceiver* receiver) { number_spans_ = receiver; }

  // Hands everything held to the sink. The room is emptied even when the sink
  // refuses it, so a stop does not try the same bytes twice.
  void Flush();

 private:
  // Copies the text to `to`. The short texts of a turn are copied here in a
  // few moves of 16 bytes or less, overlapping where the length is not a
  // multiple: cheaper than a call of memcpy, which chooses its way by length.
  static void Copy(std::string_view text, char* to) {
    const char* from = text.data();
    const std::size_t size = text.size();
    if (size > 32) {
      // An empty view may hold no storage at all, which memcpy must not see;
      // this one holds more than 32 bytes.
      std::memcpy(to, from, size);
    } else if (size >= 16) {
      std::memcpy(to, from, 16);
      std::memcpy(to + size - 16, from + size - 16, 16);
    } else if (size >= 8) {
      std::memcpy(to, from, 8);
      std::memcpy(to + size - 8, from + size - 8, 8);
    } else if (size >= 4) {
      std::memcpy(to, from, 4);
      std::memcpy(to + size - 4, from + size - 4, 4);
    } else if (size > 0) {
      to[0] = from[0];
      to[size / 2] = from[size / 2];
      to[size - 1] = from[size - 1];
    }
  }

  // Flushes what is held to make room, or hands a text larger than the buffer
  // straight to the sink.
  Output& TextBeyondTheBuffer(std::string_view text);
  void ConstantSegment(std::string_view text);
  // Ends the run of copied bytes since the last segment as a segment of its own.
  void CloseCopiedRun();

  // For a sink that takes no constant segments: every text is copied.
  static constexpr std::size_t kNoSegments = static_cast<std::size_t>(-1);

  ByteSink& sink_;
  std::size_t shortest_segment_;
  std::array<char, 65536> buffer_;  // the copied bytes, not cleared: only what is written is read
  std::size_t used_ = 0;
  std::size_t run_start_ = 0;  // where the copied bytes not yet in a segment begin
  std::array<Segment, kMostSegments> segments_;
  Segment* next_segment_ = segments_.data();  // where the next segment goes
  // Bytes written so far that the buffer does not hold: handed to the sink,
  // or held as constant segments.
  std::size_t not_in_buffer_ = 0;
  NumberSpanReceiver* number_spans_ = nullptr;
};

}  // namespace magic_item
