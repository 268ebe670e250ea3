#pragma once

#include "dialogue/input.hpp"
#include "dice/output.hpp"

namespace magic_item {

// Standard input as a ByteSource: a refused read stops with its errno.
class FileDescriptorSource final : public ByteSource {
 public:
  explicit FileDescriptorSource(int descriptor) : descriptor_(descriptor) {}
  std::size_t Read(std::span<char> buffer) override;

 private:
  int descriptor_;
};

// Standard output as a ByteSink: a short write or a full device stops with
// 101, any other refused write with its errno.
class FileDescriptorSink final : public ByteSink {
 public:
  explicit FileDescriptorSink(int descriptor) : descriptor_(descriptor) {}
  void Write(std::string_view bytes) override;

 private:
  int descriptor_;
};

}  // namespace magic_item
