#include "dialogue/posix_streams.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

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

// A non-blocking pipe with room for two pages takes two pages of a three-page
// write; once full, it refuses the next.
TEST(FileDescriptorSink, ShortWriteIs101AndARefusedOneItsErrno) {
  int ends[2];
  ASSERT_EQ(pipe2(ends, O_NONBLOCK), 0);
  const int capacity = fcntl(ends[1], F_GETPIPE_SZ);
  const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  ASSERT_GT(static_cast<std::size_t>(capacity), 2 * page);
  FileDescriptorSink sink(ends[1]);
  EXPECT_EQ(StopCodeOfWrite(sink, std::string(static_cast<std::size_t>(capacity) - 2 * page, 'x')), 0);
  EXPECT_EQ(StopCodeOfWrite(sink, std::string(3 * page, 'y')), kDiskFull);
  EXPECT_EQ(StopCodeOfWrite(sink, "z"), EAGAIN);
  close(ends[0]);
  close(ends[1]);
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
