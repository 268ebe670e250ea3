/*
 * Copies short texts and numbers into a buffer and holds constant texts as segments pointing at
 * their own bytes, so one gathered write sends both in order. A copied run becomes a segment only
 * when a constant text or a flush closes it.
 */
#include "dice/output.hpp"

#include <charconv>
#include <cstring>
#include <limits>

namespace magic_item {

void ByteSink::WriteGathered(std::span<Segment> segments) {
  for (const Segment& segment : segments) Write({static_cast<const char*>(segment.iov_base), segment.iov_len});
}

Output& Output::TextBeyondTheBuffer(std::string_view text) {
  Flush();
  if (text.size() > buffer_.size()) {
    not_in_buffer_ += text.size();
    sink_.Write(text);
    return *this;
  }
  std::memcpy(buffer_.data(), text.data(), text.size());
  used_ = text.size();
  return *this;
}

void Output::ConstantSegment(std::string_view text) {
  // Room for the run before it, the text and the run after it.
  if (next_segment_ + 3 > segments_.data() + segments_.size()) Flush();
  CloseCopiedRun();
  *next_segment_++ = SegmentOf(text);
  not_in_buffer_ += text.size();
}

void Output::CloseCopiedRun() {
  if (used_ == run_start_) return;
  *next_segment_++ = {buffer_.data() + run_start_, used_ - run_start_};
  run_start_ = used_;
}

Output& Output::Number(int value) {
  constexpr std::size_t kLongest = std::numeric_limits<int>::digits10 + 2;  // every digit and a sign
  if (buffer_.size() - used_ < kLongest) Flush();
  char* const start = buffer_.data() + used_;
  const auto length = static_cast<std::size_t>(std::to_chars(start, start + kLongest, value).ptr - start);
  // Reported before used_ grows, so the position is that of the number's first character.
  if (number_spans_ != nullptr) number_spans_->NumberWritten(Position(), length);
  used_ += length;
  return *this;
}

void Output::Flush() {
  CloseCopiedRun();
  if (next_segment_ == segments_.data()) return;
  const std::span<Segment> held(segments_.data(), next_segment_);
  // The bookkeeping is reset before the sink runs, but the held segments still point into the
  // buffer, so the sink must finish with them before it returns.
  next_segment_ = segments_.data();
  not_in_buffer_ += used_;
  used_ = 0;
  run_start_ = 0;
  sink_.WriteGathered(held);
}

}  // namespace magic_item
