#include "generators/rods.hpp"

#include <gtest/gtest.h>

#include "support/session.hpp"
#include "support/turns.hpp"

namespace magic_item {
namespace {

TEST(GenerateRod, KnownSeeds) {
  testing::ExpectItems("d", {
      {"17", "Rod of Resurrection 42 charges left\n"},
      // Name roll 21, the die's extra value: no name, and two blanks.
      {"-28853", "Rod of  46 charges left\n"},
      // Charge roll 11, the extra value of the d10.
      {"6762", "Rod of Terror 51 charges left\n"},
      {"-32313", "Rod of Dm's Choice - Rod 41 charges left\n"},
  });
}

TEST(GenerateRod, EveryRodIsOneLineWithItsCharges) {
  for (int seed = -32768; seed <= 32767; ++seed) {
    const std::string rod = testing::Generated(GenerateRod, static_cast<std::int16_t>(seed));
    ASSERT_TRUE(rod.starts_with("Rod of ") && rod.ends_with(" charges left\n")) << rod;
    ASSERT_EQ(rod.find('\n'), rod.size() - 1) << rod;
  }
}

}  // namespace
}  // namespace magic_item
