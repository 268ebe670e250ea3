#include "dice/output.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/session.hpp"

namespace magic_item {
namespace {

TEST(Output, PiecesStayOnOneLineUntilALineEnd) {
  testing::StringSink sink;
  Output out(sink);
  out.Text("Rod of ").Number(-32768).Char(' ').Number(0).Char('x').Number(51).EndLine().Text(" open ");
  out.Flush();
  EXPECT_EQ(sink.written, "Rod of -32768 0x51\n open ");
}

TEST(Output, HoldsEverythingUntilFlushedOrFull) {
  testing::StringSink sink;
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
  testing::StringSink sink;
  Output out(sink);
  out.Text("a").Text(std::string_view{}).Text("b");
  out.Flush();
  EXPECT_EQ(sink.written, "ab");
}

class SpanRecorder final : public NumberSpanReceiver {
 public:
  void NumberWritten(std::size_t position, std::size_t length) override { spans.emplace_back(position, length); }
  std::vector<std::pair<std::size_t, std::size_t>> spans;
};

// Numbers report where they stand among all bytes written, across flushes
// and texts too large for the buffer; other pieces report nothing.
TEST(Output, ReportsWhereEachNumberStands) {
  testing::StringSink sink;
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
