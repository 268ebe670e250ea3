#pragma once

#include <sys/types.h>
#include <sys/uio.h>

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

// Standard output as a ByteSink, written with gathering writes of as many
// segments as the system takes at once. After a partial write it goes on from
// the first byte not stored, in the middle of a segment too, until every byte
// is stored; it tries again after a signal and waits while a non-blocking
// descriptor has no room. A full device, or a write that stores nothing,
// stops with 101; any other refused write with its errno.
// Into a pipe or a socket it takes no constant segments: the system copies
// every byte there, faster in one run than in many short pieces.
class FileDescriptorSink : public ByteSink {
 public:
  explicit FileDescriptorSink(int descriptor);
  void Write(std::string_view bytes) final;
  void WriteGathered(std::span<Segment> segments) final;
  bool TakesConstantSegments() const final { return takes_constant_segments_; }

 protected:
  // One gathering write, as writev makes it. Virtual, so that the rules for
  // partial, interrupted and refused writes can be run against any answer a
  // system gives, not only the ones this system gives at the moment.
  virtual ssize_t WriteVector(const iovec* vectors, int count);

 private:
  // Writes every byte of at most the system's number of vectors, which it
  // moves on as they are stored.
  void WriteAll(std::span<iovec> vectors);

  int descriptor_;
  bool takes_constant_segments_;
};

}  // namespace magic_item
