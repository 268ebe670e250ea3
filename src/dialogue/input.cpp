/*
 * Reads the next block only when the buffer is used up; one empty read ends the input for good.
 */
#include "dialogue/input.hpp"

namespace magic_item {

int Input::Refill() {
  if (position_ == filled_ && !ended_) {
    output_.Flush();
    filled_ = source_.Read(std::span(buffer_.data(), kCapacity));
    position_ = 0;
    ended_ = filled_ == 0;
  }
  if (position_ == filled_) return kEnd;
  return static_cast<unsigned char>(buffer_[position_]);
}

}  // namespace magic_item
