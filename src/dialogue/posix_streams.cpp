#include "dialogue/posix_streams.hpp"

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>

#include "dice/runtime_stop.hpp"

namespace magic_item {
namespace {

bool WouldBlock(int error) { return error == EAGAIN || error == EWOULDBLOCK; }

// Waits until a non-blocking descriptor is ready for `events`. A hang-up or an
// error also counts as ready: the next read or write then tells what it is.
void WaitUntilReady(int descriptor, short events, std::uint32_t location) {
  pollfd ready{descriptor, events, 0};
  while (::poll(&ready, 1, -1) < 0) {
    if (errno != EINTR) throw RuntimeStop{errno, location};
  }
}

bool IsPipeOrSocket(int descriptor) {
  struct stat status {};
  return ::fstat(descriptor, &status) == 0 && (S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode));
}

// The vectors that `stored` bytes leave unwritten: whole ones are dropped, and
// so are empty ones before the first byte not stored, and a vector stored in
// part starts at that byte.
std::span<iovec> Unstored(std::span<iovec> vectors, std::size_t stored) {
  while (!vectors.empty() && stored >= vectors.front().iov_len) {
    stored -= vectors.front().iov_len;
    vectors = vectors.subspan(1);
  }
  if (!vectors.empty()) {
    vectors.front().iov_base = static_cast<char*>(vectors.front().iov_base) + stored;
    vectors.front().iov_len -= stored;
  }
  return vectors;
}

}  // namespace

std::size_t FileDescriptorSource::Read(std::span<char> buffer) {
  for (;;) {
    const ssize_t count = ::read(descriptor_, buffer.data(), buffer.size());
    if (count >= 0) return static_cast<std::size_t>(count);
    if (WouldBlock(errno)) {
      WaitUntilReady(descriptor_, POLLIN, kReadLocation);
    } else if (errno != EINTR) {
      throw RuntimeStop{errno, kReadLocation};
    }
  }
}

FileDescriptorSink::FileDescriptorSink(int descriptor)
    : descriptor_(descriptor), takes_constant_segments_(!IsPipeOrSocket(descriptor)) {}

void FileDescriptorSink::Write(std::string_view bytes) {
  Segment segment = SegmentOf(bytes);
  WriteGathered(std::span(&segment, 1));
}

void FileDescriptorSink::WriteGathered(std::span<Segment> segments) {
  while (!segments.empty()) {
    const std::size_t count = std::min<std::size_t>(segments.size(), IOV_MAX);
    WriteAll(segments.first(count));
    segments = segments.subspan(count);
  }
}

void FileDescriptorSink::WriteAll(std::span<iovec> vectors) {
  // Nothing is written once every byte is stored, not even empty vectors: a
  // write of nothing would look like a full device. Most writes store
  // everything at once, and then the vectors need no walk.
  std::size_t unstored = 0;
  for (const iovec& vector : vectors) unstored += vector.iov_len;
  while (unstored > 0) {
    const ssize_t count = WriteVector(vectors.data(), static_cast<int>(vectors.size()));
    if (count > 0) {
      unstored -= static_cast<std::size_t>(count);
      if (unstored > 0) vectors = Unstored(vectors, static_cast<std::size_t>(count));
    } else if (count == 0 || errno == ENOSPC) {
      throw RuntimeStop{kDiskFull, kWriteLocation};
    } else if (WouldBlock(errno)) {
      WaitUntilReady(descriptor_, POLLOUT, kWriteLocation);
    } else if (errno != EINTR) {
      throw RuntimeStop{errno, kWriteLocation};
    }
  }
}

ssize_t FileDescriptorSink::WriteVector(const iovec* vectors, int count) {
  return ::writev(descriptor_, vectors, count);
}

}  // namespace magic_item
