#include "dialogue/posix_streams.hpp"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <string>
#include <thread>
#include <vector>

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

// A system that stores what the sink writes as the script of each call says:
// a number of bytes, or a refusal with its errno (EINTR and EAGAIN store
// none); after the script, every call stores everything. The descriptor is
// /dev/null, where the wait after EAGAIN ends at once.
class ScriptedSink final : public FileDescriptorSink {
 public:
  struct Call {
    int stores = 0;  // bytes stored, 0 for a write that stores nothing
    int error = 0;   // refused with this errno when not 0
  };

  ScriptedSink(int null_descriptor, std::vector<Call> script)
      : FileDescriptorSink(null_descriptor), script_(std::move(script)) {}

  std::string stored;
  int most_vectors = 0;

 private:
  ssize_t WriteVector(const iovec* vectors, int count) override {
    most_vectors = std::max(most_vectors, count);
    if (count > IOV_MAX) return Refuse(EINVAL);
    const Call call = next_ < script_.size() ? script_[next_++] : Call{INT_MAX};
    if (call.error != 0) return Refuse(call.error);
    std::size_t left = static_cast<std::size_t>(call.stores);
    for (int i = 0; i < count && left > 0; ++i) {
      const std::size_t part = std::min(left, vectors[i].iov_len);
      stored.append(static_cast<const char*>(vectors[i].iov_base), part);
      left -= part;
    }
    return static_cast<ssize_t>(static_cast<std::size_t>(call.stores) - left);
  }

  static ssize_t Refuse(int error) {
    errno = error;
    return -1;
  }

  std::vector<Call> script_;
  std::size_t next_ = 0;
};

struct NullDevice {
  NullDevice() : descriptor(open("/dev/null", O_WRONLY | O_CLOEXEC)) {}
  ~NullDevice() { close(descriptor); }
  int descriptor;
};

// Into a pipe the sink has every text copied; a device takes constant segments.
TEST(FileDescriptorSink, TakesConstantSegmentsOnlyWhereNoPipeCopiesThem) {
  Pipe pipe;
  ASSERT_GE(pipe.ends[1], 0);
  EXPECT_FALSE(FileDescriptorSink(pipe.ends[1]).TakesConstantSegments());
  NullDevice null;
  EXPECT_TRUE(FileDescriptorSink(null.descriptor).TakesConstantSegments());
}

int StopCodeOfGathered(FileDescriptorSink& sink, const std::vector<std::string_view>& texts) {
  std::vector<Segment> segments;
  for (const std::string_view text : texts) segments.push_back(SegmentOf(text));
  try {
    sink.WriteGathered(segments);
  } catch (const RuntimeStop& stop) {
    return stop.code;
  }
  return 0;
}

// Every byte arrives once and in order, whatever the system stores per call:
// the first call cuts the segments at every offset in turn, and the calls
// after it store a few bytes at a time, refused now and then with EINTR and
// EAGAIN.
TEST(FileDescriptorSink, GatheredWriteGoesOnFromEveryOffset) {
  NullDevice null;
  ASSERT_GE(null.descriptor, 0);
  const std::vector<std::string_view> segments = {"Please enter a seed: ", "", "Pick a function\n", "d", "\n",
                                                  "Rod of Resurrection 42 charges left\n"};
  std::string whole;
  for (const std::string_view segment : segments) whole += segment;
  for (int first = 0; first <= static_cast<int>(whole.size()); ++first) {
    std::vector<ScriptedSink::Call> script = {{.stores = first}, {.error = EINTR}, {.stores = 1}, {.error = EAGAIN}};
    for (int call = 0; call < 40; ++call) {
      script.push_back({.stores = 1 + call % 3});
      if (call % 5 == 0) script.push_back({.error = call % 2 == 0 ? EAGAIN : EINTR});
    }
    if (first == 0) script.front() = {.error = EAGAIN};
    ScriptedSink sink(null.descriptor, script);
    EXPECT_EQ(StopCodeOfGathered(sink, segments), 0) << "first write " << first;
    EXPECT_EQ(sink.stored, whole) << "first write " << first;
  }
}

TEST(FileDescriptorSink, NoMoreVectorsPerWriteThanTheSystemTakes) {
  NullDevice null;
  const std::string letters = "abcdefghijklmnopqrstuvwxyz";
  std::vector<std::string_view> segments;
  std::string whole;
  for (int i = 0; i < 3 * IOV_MAX + 5; ++i) {
    segments.push_back(std::string_view(letters).substr(static_cast<std::size_t>(i % 26), 1 + i % 3));
    whole += segments.back();
  }
  ScriptedSink sink(null.descriptor, {{.stores = 1000}, {.stores = 7}, {.error = EINTR}});
  EXPECT_EQ(StopCodeOfGathered(sink, segments), 0);
  EXPECT_EQ(sink.stored, whole);
  EXPECT_EQ(sink.most_vectors, IOV_MAX);
}

TEST(FileDescriptorSink, RefusalsOfAGatheredWrite) {
  NullDevice null;
  const struct {
    ScriptedSink::Call refusal;
    int code;
  } cases[] = {
      {{.error = ENOSPC}, kDiskFull},
      {{.stores = 0}, kDiskFull},  // a write that stores nothing
      {{.error = EPIPE}, EPIPE},
      {{.error = EFBIG}, EFBIG},
  };
  for (const auto& c : cases) {
    ScriptedSink sink(null.descriptor, {{.stores = 3}, c.refusal});
    EXPECT_EQ(StopCodeOfGathered(sink, {"Rod of ", "Flailing"}), c.code) << "errno " << c.refusal.error;
    EXPECT_EQ(sink.stored, "Rod");
  }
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
