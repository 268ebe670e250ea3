#pragma once

#include <string>
#include <string_view>

#include "dice/output.hpp"

namespace magic_item {

// Output kept in memory: every byte appended to `written`.
class StringSink : public ByteSink {
 public:
  void Write(std::string_view bytes) override { written.append(bytes); }

  std::string written;
};

}  // namespace magic_item
