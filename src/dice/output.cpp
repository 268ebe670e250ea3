#include "dice/output.hpp"

#include <charconv>
#include <cstring>

namespace magic_item {

Output& Output::TextBeyondTheBuffer(std::string_view text) {
  Flush();
  if (text.size() > buffer_.size()) {
    handed_ += text.size();
    sink_.Write(text);
    return *this;
  }
  std::memcpy(buffer_.data(), text.data(), text.size());
  used_ = text.size();
  return *this;
}

Output& Output::Number(int value) {
  std::array<char, 16> digits{};
  const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
  const auto length = static_cast<std::size_t>(result.ptr - digits.data());
  if (number_spans_ != nullptr) number_spans_->NumberWritten(Position(), length);
  return Text(std::string_view(digits.data(), length));
}

void Output::Flush() {
  if (used_ == 0) return;
  const std::string_view held(buffer_.data(), used_);
  handed_ += used_;
  used_ = 0;
  sink_.Write(held);
}

}  // namespace magic_item
