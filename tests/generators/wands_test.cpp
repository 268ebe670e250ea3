#include "generators/wands.hpp"
#include "support/session.hpp"

#include <gtest/gtest.h>


namespace magic_item {
namespace {

TEST(GenerateWand, KnownSeeds) {
  testing::ExpectItems("f", {
      {"17", "Wand of Magic Detection 83 charges left\n"},
      {"2", "Wand of Conjuration 85 charges left\n"},
      {"-28853", "Wand of  92 charges left\n"},
      // Charge roll 21, the d20's extra value: a three-digit count.
      {"6762", "Wand of Size Alteration 101 charges left\n"},
  });
}

}  // namespace
}  // namespace magic_item
