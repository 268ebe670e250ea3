#include "weapons/weapons.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/session.hpp"
#include "support/turns.hpp"

namespace magic_item::weapons {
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

// The check is a weapon's last draw: only a 1 on its die gives a mind (seed 1
// with a twenty-sided check, seed 53 with a four-sided one); the face above
// gives none.
TEST(GenerateWeapon, OnlyACheckOfOneMakesAWeaponIntelligent) {
  testing::ExpectItems("s", {
      {"65", "Military Pick +2\n"},  // twenty-sided check 2
      {"22", "Scimitar +1\n"},       // four-sided check 2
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
      {65, 7, "the twenty-sided check alone"},
      {22, 7, "the four-sided check alone"},
      {-28853, 8, "the sword type and the check"},
      {6709, 7, "a crossbow: the weight roll, no check"},
      {5095, 8, "the Short Sword of Quickness: the weight roll and the check"},
      {1209, 10, "weight, sword type, charges and check"},
  };
  for (const DrawCase& c : cases) {
    EXPECT_EQ(testing::DrawsMadeBy(GenerateWeapon, c.seed), c.draws) << "seed " << c.seed << ": " << c.why;
  }
}

}  // namespace
}  // namespace magic_item::weapons
