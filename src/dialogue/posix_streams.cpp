#include "dialogue/posix_streams.hpp"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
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

void FileDescriptorSink::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = ::write(descriptor_, bytes.data(), bytes.size());
    if (count > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(count));
    } else if (count == 0 || errno == ENOSPC) {
      throw RuntimeStop{kDiskFull, kWriteLocation};
    } else if (WouldBlock(errno)) {
      WaitUntilReady(descriptor_, POLLOUT, kWriteLocation);
    } else if (errno != EINTR) {
      throw RuntimeStop{errno, kWriteLocation};
    }
  }
}

}  // namespace magic_item
