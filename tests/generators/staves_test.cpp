#include "generators/staves.hpp"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "support/session.hpp"
#include "support/turns.hpp"

namespace magic_item {
namespace {

TEST(GenerateStaff, KnownSeeds) {
  testing::ExpectItems("e", {
      {"1", "Staff of Withering 20 charges left\n"},
      {"2", "Staff of Mace\n"},
      {"17", "Staff of Spear +1 \n"},
      {"4", "Staff of Spear +3, damage as ranseur \n"},
      {"282", "Staff of the Woodlands +2 20 charges left\n"},
      {"12", "Staff of the Serpent (python)\n"},
      {"25", "Staff of the Serpent (adder)\n"},
      {"-28853", "Staff of  23 charges left\n"},
      {"6762", "Staff of Withering 26 charges left\n"},
  });
}

// The charge roll is drawn for the staves that print none too: the mace
// draws two rolls, the serpent and the spear three.
TEST(GenerateStaff, UnchargedStavesStillDrawTheChargeRoll) {
  const std::vector<std::pair<std::int16_t, int>> seeds_and_draws = {{2, 2}, {12, 3}, {17, 3}};
  for (const auto& [seed, draws] : seeds_and_draws) {
    EXPECT_EQ(testing::DrawsMadeBy(GenerateStaff, seed), draws) << "seed " << seed;
  }
}

}  // namespace
}  // namespace magic_item
