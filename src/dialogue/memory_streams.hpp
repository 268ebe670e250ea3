#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "dice/output.hpp"

namespace magic_item {

// Output kept in memory: every byte appended to `written`. Asked to take no
// constant segments, it has the output copy every text, as into a pipe.
class StringSink final : public ByteSink {
 public:
  enum class ConstantSegments : bool { kTaken, kCopied };
  explicit StringSink(ConstantSegments segments = ConstantSegments::kTaken) : segments_(segments) {}

  void Write(std::string_view bytes) override { written.append(bytes); }
  bool TakesConstantSegments() const override { return segments_ == ConstantSegments::kTaken; }

  std::string written;

 private:
  ConstantSegments segments_;
};

}  // namespace magic_item
