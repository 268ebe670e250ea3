#include "dialogue/posix_streams.hpp"

#include <unistd.h>

#include <cerrno>

#include "dice/runtime_stop.hpp"

namespace magic_item {

std::size_t FileDescriptorSource::Read(std::span<char> buffer) {
  for (;;) {
    const ssize_t count = ::read(descriptor_, buffer.data(), buffer.size());
    if (count >= 0) return static_cast<std::size_t>(count);
    if (errno != EINTR) throw RuntimeStop{errno, kReadLocation};
  }
}

void FileDescriptorSink::Write(std::string_view bytes) {
  for (;;) {
    const ssize_t count = ::write(descriptor_, bytes.data(), bytes.size());
    if (count == static_cast<ssize_t>(bytes.size())) return;
    if (count >= 0 || errno == ENOSPC) throw RuntimeStop{kDiskFull, kWriteLocation};
    if (errno != EINTR) throw RuntimeStop{errno, kWriteLocation};
  }
}

}  // namespace magic_item
