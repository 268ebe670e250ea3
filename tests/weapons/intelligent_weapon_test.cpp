#include "weapons/intelligent_weapon.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "dice/dice.hpp"
#include "support/session.hpp"
#include "weapons/weapon_run.hpp"

namespace magic_item {
namespace {

TEST(WeaponIntelligence, WholeMinds) {
  testing::ExpectItems("s", {
      // The power roll 83 repeats the third ability roll and is kept: the
      // previous roll is set back before the intelligence-17 power.
      {"-24974", "Long Sword +4\n"
                 "   Intelligence 17, speech and telepathy, can read and\n"
                 "   speaks one language\n"
                 "   Also reads magic\n"
                 "   Neutral Good\n"
                 "   detect invisible objects  \n"
                 "   detect precious metals  \n"
                 "   detect invisible objects  \n"
                 "   Teleportation\n"},
      {"1", "Pole Arm +1\n"
            "   Intelligence 14, speech\n"
            "   speaks four languages\n"
            "   True Neutral\n"
            "   detect secret doors  \n"
            "   detect precious metals  \n"},
      // Ability roll 9 repeats the roll before it and is drawn again as 8:
      // the same ability twice. Then the power of intelligence 17.
      {"11", "Spear +2\n"
             "   Intelligence 17, speech and telepathy, can read and\n"
             "   speaks two languages\n"
             "   Also reads magic\n"
             "   True Neutral\n"
             "   detect gems  \n"
             "   detect moving walls/rooms  \n"
             "   detect moving walls/rooms  \n"
             "   Clairvoyance\n"},
      // Intelligence 16 goes on with the languages on its own line.
      {"64", "Long Sword +2\n"
             "   Intelligence 16, speech, can read and   speaks one language\n"
             "   Lawful Good\n"
             "   detect large traps  \n"
             "   detect sloping passages  \n"
             "   detect magic  \n"},
      // Intelligence 12 keeps its trailing blank and has one ability.
      {"37", "Long Sword +2\n"
             "   Intelligence 12, semi-empathy \n"
             "   True Neutral\n"
             "   detect precious metals  \n"},
  });
}

TEST(WeaponIntelligence, ManyLanguages) {
  testing::ExpectItems("s", {
      // Languages roll 100, five-sided dice 5 and 2.
      {"5061", "Scimitar +1\n"
               "   Intelligence 15, speech\n"
               "   speaks 7 languages\n"
               "   Lawful Good\n"
               "   detect magic  \n"
               "   detect gems  \n"
               "   detect large traps  \n"},
      // Languages roll 100, five-sided dice 3 and 1: no more than six.
      {"8970", "Long Sword +1\n"
               "   Intelligence 15, speech\n"
               "   speaks six languages\n"
               "   Lawful Evil\n"
               "   detect magic  \n"
               "   detect evil/good  \n"
               "   detect evil/good  \n"},
  });
}

TEST(WeaponIntelligence, AlignmentFromTheSword) {
  testing::ExpectItems("s", {
      // Always Lawful Good, with no draw: the next roll is the first ability.
      {"31750", "Broad Sword +5 Holy Avenger\n"
                "   Intelligence 15, speech\n"
                "   speaks one language\n"
                "   Lawful Good\n"
                "   detect magic  \n"
                "   detect gems  \n"
                "   detect gems  \n"},
      // Good alignments only: roll 82.
      {"-30006", "Long Sword Sun Blade\n"
                 "   Intelligence 13, empathy\n"
                 "   Neutral Good\n"
                 "   detect magic  \n"
                 "   detect precious metals  \n"},
  });
}

testing::WeaponRun MindFrom(std::int16_t seed, AlignmentMode mode = AlignmentMode::kOrdinary) {
  WeaponContext weapon;
  weapon.alignment_mode = mode;
  return testing::RunWeaponProcedure(seed, weapon, WeaponIntelligence);
}

// No seed of the dialogue reaches these rolls of 101, so the mind is written
// from the states that give them.
TEST(WeaponIntelligence, ExtraValuesLeaveLinesOpen) {
  // Intelligence roll 101: nothing written and nothing more drawn.
  const testing::WeaponRun none = MindFrom(-28853);
  EXPECT_EQ(none.text, "");
  EXPECT_EQ(none.draws, 1);

  // Languages roll 101: the alignment goes on after "   speaks ".
  EXPECT_EQ(MindFrom(6762).text,
            "   Intelligence 15, speech\n"
            "   speaks    Lawful Neutral\n"
            "   detect precious metals  \n"
            "   detect moving walls/rooms  \n"
            "   detect precious metals  \n");

  // Second ability roll 101: an empty line.
  EXPECT_EQ(MindFrom(13348, AlignmentMode::kLawfulGood).text,
            "   Intelligence 14, speech\n"
            "   speaks one language\n"
            "   Lawful Good\n"
            "   locate object  \n"
            "\n");

  EXPECT_EQ(testing::Generated(WeaponLanguages, -28853), "   speaks ");
}

testing::WeaponRun AbilityFrom(std::int16_t seed, int previous_ability_roll) {
  WeaponContext weapon;
  weapon.previous_ability_roll = previous_ability_roll;
  return testing::RunWeaponProcedure(seed, weapon, WeaponPrimaryAbilities);
}

TEST(WeaponPrimaryAbilities, RedrawsOnlyARollEqualToThePreviousOne) {
  struct AbilityCase {
    std::int16_t seed;
    int previous;
    std::string text;
    int left_behind;
    int draws;
    const char* why;
  };
  const std::vector<AbilityCase> cases = {
      {-28853, 101, "   detect gems  \n", 58, 2, "101 repeats the roll before the first ability"},
      {-28853, 0, "\n", 101, 1, "101 accepted: an empty line"},
      {1, 81, "   detect sloping passages  \n", 14, 2, "81 is drawn again"},
      {1, 14, "   detect secret doors  \n", 81, 1, "81 accepted"},
      // The longest run of equal rolls in the whole cycle: 14 three times.
      {-15866, 14, "   detect sloping passages  \n", 12, 4, "14, 14 and 14 are drawn again"},
  };
  for (const AbilityCase& c : cases) {
    const testing::WeaponRun run = AbilityFrom(c.seed, c.previous);
    EXPECT_EQ(run.text, c.text) << c.why;
    EXPECT_EQ(run.weapon.previous_ability_roll, c.left_behind) << c.why;
    EXPECT_EQ(run.draws, c.draws) << c.why;
  }
}

// An ability roll of 99 or 100 hands over to an extraordinary power, which
// avoids the roll that the ability avoided.
TEST(WeaponPrimaryAbilities, PowerAvoidsThePreviousRollOfTheAbility) {
  // Ability 99; the power's 65 equals the previous roll and is drawn again
  // as 56. Compared with the ability roll 99 instead, 65 would give Strength.
  const testing::WeaponRun levitation = AbilityFrom(19, 65);
  EXPECT_EQ(levitation.text, "   Levitation\n\n");
  EXPECT_EQ(levitation.weapon.previous_ability_roll, 56);

  // Ability 99, power 100: the roll left behind is the special purpose
  // power roll, 86.
  const testing::WeaponRun purpose = AbilityFrom(26022, 0);
  EXPECT_EQ(purpose.text,
            "Pick one extraordinary power table 117 pg. 187\n"
            "Special Purpose: Defeat opposed alignment\n"
            "Special Purpose Power: +2 to saving throws, -1 to each die of damage recieved\n"
            "\n");
  EXPECT_EQ(purpose.weapon.previous_ability_roll, 86);
}

// However long the run of equal rolls, the redraw ends: over every state of
// the cycle, an ability or power roll takes at most four draws.
TEST(RollUnlikePrevious, EndsWithinFourDrawsFromEveryState) {
  int longest = 0;
  for (int seed = -32768; seed <= 32767; ++seed) {
    const auto state = static_cast<std::int16_t>(seed);
    WeaponContext weapon;
    weapon.previous_ability_roll = Dice(state).RollDie(100);
    const testing::WeaponRun run = testing::RunWeaponProcedure(
        state, weapon, [](Turn& turn, WeaponContext& same) { RollUnlikePrevious(turn, same); });
    longest = std::max(longest, run.draws);
  }
  EXPECT_EQ(longest, 4);
}

}  // namespace
}  // namespace magic_item
