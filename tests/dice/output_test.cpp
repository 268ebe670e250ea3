#include "dice/output.hpp"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace magic_item
