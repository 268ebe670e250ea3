#include "dice/output.hpp"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "dialogue/memory_streams.hpp"

namespace magic_item {
namespace {

TEST(Output, PiecesStayOnOneLineUntilALineEnd) {
  StringSink sink;
  Output out(sink);
  out.Text("Rod of ").Number(-32768).Char(' ').Number(0).Char('x').Number(51).EndLine().Text(" open ");
  out.Flush();
  EXPECT_EQ(sink.written, "Rod of -32768 0x51\n open ");
}

TEST(Output, HoldsEverythingUntilFlushedOrFull) {
  StringSink sink;
  Output out(sink);
  out.Text("held");
  EXPECT_EQ(sink.written, "");
  const std::string long_text(20000, 'y');
  out.Text(long_text);
  out.Flush();
  EXPECT_EQ(sink.written, "held" + long_text);
}

// A view with no storage behind it, as an empty lookup once gave, writes
// nothing (and touches no memory: the sanitizer build checks that).
TEST(Output, EmptyTextWritesNothing) {
  StringSink sink;
  Output out(sink);
  out.Text("a").Text(std::string_view{}).Text("b");
  out.Flush();
  EXPECT_EQ(sink.written, "ab");
}

// Keeps each gathered write as its list of segments.
class GatheringSink final : public ByteSink {
 public:
  void Write(std::string_view bytes) override { writes.push_back({bytes}); }
  void WriteGathered(std::span<Segment> segments) override {
    std::vector<std::string_view>& texts = writes.emplace_back();
    for (const Segment& segment : segments) texts.emplace_back(static_cast<const char*>(segment.iov_base), segment.iov_len);
  }
  bool TakesConstantSegments() const override { return takes_constant_segments; }
  std::vector<std::vector<std::string_view>> writes;
  bool takes_constant_segments = true;
};

constexpr std::string_view kLongConstant =
    "Pick a function\n  a --- potions\n  b --- scrolls\n  c --- rings\n  d --- rods\n";

// A long constant goes out from where it stands, between the runs of copied
// bytes around it, all in one gathered write; short constants and texts are
// copied, so a text may be a temporary.
TEST(Output, LongConstantsAreSegmentsOfTheirOwn) {
  GatheringSink sink;
  Output out(sink);
  std::string temporary = "seed: ";
  out.Text(temporary).Constant(kLongConstant).Constant("Rod of ").Number(42).EndLine().Constant(kLongConstant);
  temporary = "XXXXXX";
  out.Flush();
  ASSERT_EQ(sink.writes.size(), 1u);
  const std::vector<std::string_view>& segments = sink.writes.front();
  ASSERT_EQ(segments.size(), 4u);
  EXPECT_EQ(segments[0], "seed: ");
  EXPECT_EQ(segments[1].data(), kLongConstant.data());
  EXPECT_EQ(segments[2], "Rod of 42\n");
  EXPECT_EQ(segments[3].data(), kLongConstant.data());
  EXPECT_EQ(out.Position(), 6 + 2 * kLongConstant.size() + 10);
}

// A sink that takes no constant segments, as a pipe, gets every text copied
// into one run.
TEST(Output, CopiesEveryTextForASinkThatTakesNoConstantSegments) {
  GatheringSink sink;
  sink.takes_constant_segments = false;
  Output out(sink);
  out.Text("seed: ").Constant(kLongConstant).Number(42).Constant(kLongConstant);
  out.Flush();
  ASSERT_EQ(sink.writes.size(), 1u);
  ASSERT_EQ(sink.writes.front().size(), 1u);
  EXPECT_EQ(sink.writes.front().front(), "seed: " + std::string(kLongConstant) + "42" + std::string(kLongConstant));
}

// More segments than one gathered write holds go out in several, in order.
TEST(Output, ManySegmentsFlushInOrder) {
  StringSink sink;
  Output out(sink);
  std::string expected;
  for (std::size_t i = 0; i < 3 * Output::kMostSegments; ++i) {
    out.Constant(kLongConstant).Number(static_cast<int>(i));
    expected += std::string(kLongConstant) + std::to_string(i);
  }
  out.Flush();
  EXPECT_TRUE(sink.written == expected) << "wrote " << sink.written.size() << " of " << expected.size() << " bytes";
}

class SpanRecorder final : public NumberSpanReceiver {
 public:
  void NumberWritten(std::size_t position, std::size_t length) override { spans.emplace_back(position, length); }
  std::vector<std::pair<std::size_t, std::size_t>> spans;
};

// Numbers report where they stand among all bytes written, across flushes
// and texts too large for the buffer; other pieces report nothing.
TEST(Output, ReportsWhereEachNumberStands) {
  StringSink sink;
  Output out(sink);
  SpanRecorder recorder;
  out.Text("ab").Number(7);
  out.ReportNumbersTo(&recorder);
  out.Text("Rod ").Number(42).Char(' ');
  out.Flush();
  // Larger than the buffer; sized at run time, where the compiler does not
  // follow it into the buffer's fast path.
  const std::string large(sink.written.size() * 7000, 'y');
  out.Text(large).Number(-305).EndLine();
  EXPECT_EQ(out.Position(), 3 + 7 + large.size() + 5);
  out.Flush();
  EXPECT_EQ(sink.written, "ab7Rod 42 " + large + "-305\n");
  EXPECT_EQ(recorder.spans, (std::vector<std::pair<std::size_t, std::size_t>>{{7, 2}, {10 + large.size(), 4}}));
}

}  // namespace
}  // namespace magic_item
