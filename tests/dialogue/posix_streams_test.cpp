#include "dialogue/posix_streams.hpp"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

#include "dice/runtime_stop.hpp"

namespace magic_item {
namespace {

int StopCodeOfWrite(FileDescriptorSink& sink, std::string_view bytes) {
  try {
    sink.Write(bytes);
  } catch (const RuntimeStop& stop) {
    return stop.code;
  }
  return 0;
}

struct Pipe {
  Pipe() {
    if (pipe2(ends, O_NONBLOCK | O_CLOEXEC) != 0) ends[0] = ends[1] = -1;
  }
  ~Pipe() {
    for (const int end : ends) {
      if (end >= 0) close(end);
    }
  }
  int ends[2];
};

// Everything the non-blocking descriptor gives until its end.
std::string DrainToEnd(int descriptor) {
  std::string text;
  char buffer[4096];
  for (;;) {
    pollfd ready{descriptor, POLLIN, 0};
    if (poll(&ready, 1, -1) != 1) return text + "<poll failed>";
    const ssize_t count = read(descriptor, buffer, sizeof buffer);
    if (count == 0) return text;
    if (count > 0) {
      text.append(buffer, static_cast<std::size_t>(count));
    } else if (errno != EAGAIN) {
      return text + "<read failed>";
    }
  }
}

// One write call stores at most what the pipe has room for, so a write of
// several times its capacity meets partial writes and a full pipe while the
// reader drains it.
TEST(FileDescriptorSink, StoresEveryByteOfAWriteLargerThanANonBlockingPipe) {
  Pipe pipe;
  ASSERT_GE(pipe.ends[0], 0);
  const auto capacity = static_cast<std::size_t>(fcntl(pipe.ends[1], F_GETPIPE_SZ));
  std::string bytes(4 * capacity + 17, 'x');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>('a' + i % 26);

  std::string drained;
  std::thread reader([&] { drained = DrainToEnd(pipe.ends[0]); });
  FileDescriptorSink sink(pipe.ends[1]);
  const int code = StopCodeOfWrite(sink, bytes);
  close(pipe.ends[1]);
  pipe.ends[1] = -1;
  reader.join();
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(drained == bytes) << "drained " << drained.size() << " of " << bytes.size() << " bytes";
}

TEST(FileDescriptorSink, FullDeviceIs101AndARefusedWriteItsErrno) {
  const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(full, 0);
  FileDescriptorSink to_full(full);
  EXPECT_EQ(StopCodeOfWrite(to_full, "x"), kDiskFull);
  close(full);
  FileDescriptorSink to_nothing(-1);
  EXPECT_EQ(StopCodeOfWrite(to_nothing, "x"), EBADF);
}

// The read starts on an empty non-blocking pipe and must wait for the input
// that the writer sends a moment later.
TEST(FileDescriptorSource, WaitsForInputOnANonBlockingDescriptor) {
  Pipe pipe;
  ASSERT_GE(pipe.ends[0], 0);
  std::thread writer([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(write(pipe.ends[1], "17\n", 3), 3);
  });
  FileDescriptorSource source(pipe.ends[0]);
  char buffer[8];
  std::string received;
  try {
    received.assign(buffer, source.Read(buffer));
  } catch (const RuntimeStop& stop) {
    received = "stop " + std::to_string(stop.code);
  }
  writer.join();
  EXPECT_EQ(received, "17\n");
}

TEST(FileDescriptorSource, RefusedReadIsItsErrno) {
  FileDescriptorSource source(-1);
  char buffer[8];
  try {
    source.Read(buffer);
    ADD_FAILURE() << "reading a closed descriptor succeeded";
  } catch (const RuntimeStop& stop) {
    EXPECT_EQ(stop.code, EBADF);
  }
}

}  // namespace
}  // namespace magic_item
