#include "weapons/weapons.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/session.hpp"
#include "weapons/weapon_run.hpp"

namespace magic_item {
namespace {

TEST(GenerateWeapon, OrdinaryWeapons) {
  testing::ExpectItems("s", {
      // A count row sums its dice, one draw each: 6 + 6 + 1 + 2.
      {"28", "15 Arrows +1\n"},
      // The second bolt die shows its extra value, 11: 9 + 11.
      {"9096", "20 Bolts -1\n"},
      {"10158", "6 Sling Bullets +1\n"},
      {"2", "Hand/Throwing Axe +1\n"},
      {"-17100", "Knive +1\n"},
      {"17", "Pole Arm +2\n"},
      {"-4003", "Long Sword -1\n"},
      {"48", "Bastard Sword +3\n"
             "   Intelligence 13, empathy\n"
             "   Lawful Neutral\n"
             "   detect precious metals  \n"
             "   detect sloping passages  \n"},
      {"20", "Dagger +2, +3 Versus Larger than Man-sized\n"},
  });
}

TEST(GenerateWeapon, ExtraValues) {
  testing::ExpectItems("s", {
      // Kind roll 7 reads list II: a sword with a major bonus.
      {"-28853", "Broad Sword +1\n"},
      // Weapon roll 21 of list II: nothing at all.
      {"6762", ""},
      // Bonus roll 21: the name alone, and the line stays open.
      {"19981", "Mace "},
  });
}

TEST(GenerateWeapon, TrueRandomWeapons) {
  testing::ExpectItems("t", {
      // Category roll 76.
      {"100", "Long Sword +2\n"
              "   Intelligence 13, empathy\n"
              "   True Neutral\n"
              "   detect evil/good  \n"
              "   detect magic  \n"},
      // Category roll 101, the die's extra value.
      {"-28853", "Long Sword -1\n"
                 "   Intelligence 12, semi-empathy \n"
                 "   Lawful Good\n"
                 "   detect evil/good  \n"},
  });
}

// The six opening rolls come first whatever the weapon; then the rolls of
// its row and its check, if it has one.
TEST(GenerateWeapon, DrawsEveryOpeningRoll) {
  struct DrawCase {
    std::int16_t seed;
    int draws;
    const char* why;
  };
  const std::vector<DrawCase> cases = {
      {6762, 6, "weapon roll 21 of list II: no check"},
      {28, 10, "four arrow dice, no check"},
      {2, 7, "the check alone"},
      {-28853, 8, "the sword type and the check"},
      {6709, 7, "a crossbow: the weight roll, no check"},
      {5095, 8, "the Short Sword of Quickness: the weight roll and the check"},
      {1209, 10, "weight, sword type, charges and check"},
  };
  for (const DrawCase& c : cases) {
    const testing::WeaponRun run = testing::RunWeaponProcedure(
        c.seed, {}, [](Turn& turn, WeaponContext&) { GenerateWeapon(turn); });
    EXPECT_EQ(run.draws, c.draws) << "seed " << c.seed << ": " << c.why;
  }
}

TEST(RollIntelligenceCheck, OnlyAOneMakesAWeaponIntelligent) {
  using enum IntelligenceCheck;
  struct CheckCase {
    IntelligenceCheck check;
    std::int16_t seed;
    bool intelligent;
    int draws;
  };
  const std::vector<CheckCase> cases = {
      {kNoCheck, 2, false, 0},
      {kOneInTwenty, 2, true, 1},       // 1
      {kOneInTwenty, 15, false, 1},     // 2
      {kOneInTwenty, -28853, false, 1},  // 21, the die's extra value
      {kOneInFour, 2, true, 1},         // 1
      {kOneInFour, 5, false, 1},        // 2
      {kOneInFour, -28853, false, 1},    // 5, the die's extra value
  };
  for (const CheckCase& c : cases) {
    bool intelligent = false;
    const testing::WeaponRun run = testing::RunWeaponProcedure(
        c.seed, {}, [&](Turn& turn, WeaponContext&) { intelligent = RollIntelligenceCheck(turn, c.check); });
    EXPECT_EQ(intelligent, c.intelligent) << "seed " << c.seed;
    EXPECT_EQ(run.draws, c.draws) << "seed " << c.seed;
  }
}

}  // namespace
}  // namespace magic_item
