#include "dialogue/sweep.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/session.hpp"

namespace magic_item {
namespace {

// The sweep prints what the dialogue prints between the menu and the next
// prompt, whatever ran before it on the same sweep.
TEST(ItemSweep, PrintsWhatTheDialoguePrints) {
  ItemSweep sweep;
  for (const char letter : std::string("abcdefghijklmnoprstxT7 ")) {
    for (const std::int16_t seed : {-32768, -28853, -1, 0, 1, 11, 6762, 32767}) {
      const std::string menu_line(1, letter);
      EXPECT_EQ(sweep.Item(static_cast<unsigned char>(letter), seed), testing::ItemFor(std::to_string(seed), menu_line))
          << "letter " << letter << " seed " << seed;
    }
  }
}

TEST(ItemSweep, QuittingPrintsNothing) {
  ItemSweep sweep;
  EXPECT_EQ(sweep.Item('q', 17), "");
  EXPECT_EQ(sweep.Item('Q', 17), "");
}

}  // namespace
}  // namespace magic_item
