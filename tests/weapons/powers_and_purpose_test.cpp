#include "weapons/powers_and_purpose.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/session.hpp"
#include "weapons/weapon_run.hpp"

namespace magic_item {
namespace {

// The mind of intelligence 17, whose power follows its three abilities.
std::string MindOf17(const char* alignment, const char* languages, const char* abilities) {
  return std::string("   Intelligence 17, speech and telepathy, can read and\n") + "   speaks " + languages +
         "\n   Also reads magic\n   " + alignment + "\n" + abilities;
}

TEST(WeaponExtraordinaryPowers, PowersOfIntelligence17) {
  testing::ExpectItems("s", {
      // Five leading blanks, then four.
      {"243", "Long Sword +1, +3 Versus Regenerating Creatures\n" +
                  MindOf17("Chaotic Good", "one language",
                           "   detect moving walls/rooms  \n"
                           "   locate object  \n"
                           "   detect sloping passages  \n") +
                  "     Charm Person\n"},
      {"1686", "Broad Sword +1\n" +
                   MindOf17("Chaotic Neutral", "two languages",
                            "   detect large traps  \n"
                            "   detect magic  \n"
                            "   detect large traps  \n") +
                   "    Clairaudience\n"},
      // Power roll 100: no leading blanks, and the special purpose follows.
      {"4562", "Scimitar +1\n" +
                   MindOf17("True Neutral", "one language",
                            "   locate object  \n"
                            "   detect magic  \n"
                            "   detect magic  \n") +
                   "Pick one extraordinary power table 117 pg. 187\n"
                   "Special Purpose: Defeat non-human monsters\n"
                   "Special Purpose Power: +2 to saving throws, -1 to each die of damage recieved\n"},
      {"18383", "WarHammer +2\n" +
                    MindOf17("Lawful Evil", "one language",
                             "   detect secret doors  \n"
                             "   detect sloping passages  \n"
                             "   detect precious metals  \n") +
                    "Pick one extraordinary power table 117 pg. 187\n"
                    "Special Purpose: Defeat Good and/or Evil\n"
                    "Special Purpose Power: Insanity\n"},
  });
}

// Ability rolls 100 and 99 both turn into powers, each followed by the empty
// line that the ability ends. The second power, 97, had to differ from the
// first, 67, which the first ability left behind.
TEST(WeaponExtraordinaryPowers, PowersInPlaceOfAbilities) {
  testing::ExpectItems("s", {
      {"3943", "Long Sword +1, +2 Versus Magic-Using & Enchanted Creatures\n"
               "   Intelligence 14, speech\n"
               "   speaks one language\n"
               "   Chaotic Evil\n"
               "   Strength\n"
               "\n"
               "   Pick two extraordinary powers table 117 pg.187\n"
               "\n"},
  });
}

testing::WeaponRun PowerFrom(std::int16_t seed, int previous_ability_roll) {
  WeaponContext weapon;
  weapon.previous_ability_roll = previous_ability_roll;
  return testing::RunWeaponProcedure(seed, weapon, WeaponExtraordinaryPowers);
}

// No seed of the dialogue reaches these rolls of 101.
TEST(WeaponExtraordinaryPowers, ExtraValueWritesNothingAndIsLeftBehind) {
  const testing::WeaponRun open = PowerFrom(-28853, 0);
  EXPECT_EQ(open.text, "");
  EXPECT_EQ(open.weapon.previous_ability_roll, 101);

  // After a roll of 101 the next is drawn again, here as 58.
  const testing::WeaponRun redrawn = PowerFrom(-28853, 101);
  EXPECT_EQ(redrawn.text, "   Levitation\n");
  EXPECT_EQ(redrawn.weapon.previous_ability_roll, 58);
}

TEST(WeaponSpecialPurpose, ExtraValuesLeaveTheLineOpen) {
  int power_roll = 0;
  const auto purpose = [&power_roll](Turn& turn, WeaponContext&) { power_roll = WeaponSpecialPurpose(turn); };

  EXPECT_EQ(testing::RunWeaponProcedure(-28853, {}, purpose).text,
            "Special Purpose: Special Purpose Power: Insanity\n");
  EXPECT_EQ(power_roll, 58);

  EXPECT_EQ(testing::RunWeaponProcedure(6762, {}, purpose).text,
            "Special Purpose: Defeat non-human monsters\nSpecial Purpose Power: ");
  EXPECT_EQ(power_roll, 101);
}

}  // namespace
}  // namespace magic_item
