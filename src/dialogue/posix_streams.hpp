#pragma once

#include "dialogue/input.hpp"
#include "dice/output.hpp"

namespace magic_item {

// Standard input as a ByteSource. A read interrupted by a signal is tried
// again, one that would block a non-blocking descriptor waits until there is
// input; any other refused read stops with its errno.
class FileDescriptorSource final : public ByteSource {
 public:
  explicit FileDescriptorSource(int descriptor) : descriptor_(descriptor) {}
  std::size_t Read(std::span<char> buffer) override;

 private:
  int descriptor_;
};

// Standard output as a ByteSink. Write goes on with the rest after a partial
// write until every byte is stored, tries again after a signal and waits while
// a non-blocking descriptor has no room. A full device, or a write that stores
// nothing, stops with 101; any other refused write with its errno.
class FileDescriptorSink final : public ByteSink {
 public:
  explicit FileDescriptorSink(int descriptor) : descriptor_(descriptor) {}
  void Write(std::string_view bytes) override;

 private:
  int descriptor_;
};

}  // namespace magic_item
