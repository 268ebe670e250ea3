#include "dialogue/sweep.hpp"

#include <gtest/gtest.h>

#include <string>

#include "dialogue/menu.hpp"
#include "support/session.hpp"

namespace magic_item {
namespace {

// The sweep prints what the dialogue prints between the menu and the next
// prompt, whatever ran before it on the same sweep.
TEST(ItemSweep, PrintsWhatTheDialoguePrints) {
  ItemSweep sweep;
  std::string letters = "xT7 ";  // true random, and a letter in upper case
  for (const Category& category : Categories()) {
    if (category.HasItem()) letters += category.letter;
  }
  for (const char letter : letters) {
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

// The category that ran, the letter's own or the one true random picked, and
// the rolled numbers counted from the item's first byte, whatever came before.
TEST(ItemSweep, ReportsTheCategoryThatRanAndTheRolledNumbers) {
  ItemSweep sweep;
  EXPECT_EQ(sweep.Run('t', 13).category->letter, 'd');
  EXPECT_EQ(sweep.Run('x', 17).category->letter, 'j');
  EXPECT_EQ(sweep.Run('S', 13).category->letter, 's');
  EXPECT_EQ(sweep.Run('q', 13).category, nullptr);
  const SweptItem rod = sweep.Run('d', 17);
  ASSERT_EQ(rod.text, "Rod of Resurrection 42 charges left\n");
  ASSERT_EQ(rod.numbers.size(), 1u);
  EXPECT_EQ(rod.text.substr(rod.numbers[0].offset, rod.numbers[0].length), "42");
  EXPECT_TRUE(sweep.Run('c', 17).numbers.empty());
}

}  // namespace
}  // namespace magic_item
