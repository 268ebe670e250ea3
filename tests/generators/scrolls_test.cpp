#include "generators/scrolls.hpp"
#include "support/session.hpp"

#include <gtest/gtest.h>


namespace magic_item {
namespace {

TEST(GenerateScroll, KnownSeeds) {
  testing::ExpectItems("b", {
      {"12345", "Wizard Scroll of 2 spells (1-4)\n"},
      {"0", "Priest Scroll of 4 spells (1-6)\n"},
      // Class roll 8, the lowest priest roll.
      {"17", "Priest Scroll of 1 spell (1-4)\n"},
      {"4", "Wizard Scroll of Dm's choice - Spell Scroll\n"},
      // Kind roll 5, the lowest protection roll.
      {"1", "Scroll of Protection-Cold\n"},
      {"97", "Scroll of with a map\n"},
      {"27", "Scroll of Protection-Air Elementals\n"},
      {"6", "Scroll of Protection-All Elementals\n"},
      {"199", "Scroll of Protection-Werebears\n"},
      {"16", "Scroll of Protection-All Lycanthropes\n"},
      {"89", "Scroll of Dm's Choice - Protection Scroll\n"},
      // Kind roll 7, the d6's extra value, is a protection scroll.
      {"-28853", "Scroll of Protection-Magic\n"},
      // Table roll 21: the line stays open.
      {"6762", "Scroll of "},
  });
}

TEST(GenerateScroll, AnOpenLineRunsIntoTheNextPrompt) {
  const testing::SessionResult result = testing::RunInMemory("6762\nb\n");
  EXPECT_TRUE(result.output.ends_with("Scroll of Please enter a seed: \n")) << result.output;
}

}  // namespace
}  // namespace magic_item
