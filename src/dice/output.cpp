#include "dice/output.hpp"

#include <charconv>
#include <cstring>

namespace magic_item {

Output& Output::Text(std::string_view text) {
  if (text.empty()) return *this;  // an empty view may hold no storage at all
  if (text.size() > buffer_.size() - used_) {
    Flush();
    if (text.size() > buffer_.size()) {
      sink_.Write(text);
      return *this;
    }
  }
  std::memcpy(buffer_.data() + used_, text.data(), text.size());
  used_ += text.size();
  return *this;
}

Output& Output::Number(int value) {
  std::array<char, 16> digits{};
  const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
  return Text(std::string_view(digits.data(), static_cast<std::size_t>(result.ptr - digits.data())));
}

Output& Output::Char(char character) { return Text(std::string_view(&character, 1)); }

void Output::Flush() {
  if (used_ == 0) return;
  const std::string_view held(buffer_.data(), used_);
  used_ = 0;
  sink_.Write(held);
}

}  // namespace magic_item
