#include "weapons/powers_and_purpose.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/session.hpp"
#include "support/turns.hpp"
#include "weapons/powers_and_purpose_tables.hpp"

namespace magic_item::weapons {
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

// An ability roll of 99 takes an extraordinary power roll of 100: the special
// purpose lines, then the empty line that the ability ends.
TEST(WeaponExtraordinaryPowers, SpecialPurposeInPlaceOfAnAbility) {
  testing::ExpectItems("s", {
      {"18363", "Long Sword +2\n"
                "   Intelligence 15, speech\n"
                "   speaks two languages\n"
                "   Neutral Good\n"
                "Pick one extraordinary power table 117 pg. 187\n"
                "Special Purpose: pick one, e.g. Defeat rangers or paladins or druids\n"
                "Special Purpose Power: Fear\n"
                "\n"
                "   detect secret doors  \n"
                "   detect sloping passages  \n"},
  });
}

struct PowerRun {
  testing::Written written;
  int left_behind;
};

PowerRun PowerFrom(std::int16_t state, int previous_ability_roll) {
  PreviousAbilityRoll previous{previous_ability_roll};
  const testing::Written written =
      testing::WriteFrom(state, [&previous](Turn& turn) { WriteWeaponExtraordinaryPowers(turn, previous); });
  return {written, previous.roll};
}

// No seed of the dialogue reaches these rolls of 101.
TEST(WeaponExtraordinaryPowers, ExtraValueWritesNothingAndIsLeftBehind) {
  const PowerRun open = PowerFrom(-28853, 0);
  EXPECT_EQ(open.written.text, "");
  EXPECT_EQ(open.left_behind, 101);

  // After a roll of 101 the next is drawn again, here as 58.
  const PowerRun redrawn = PowerFrom(-28853, 101);
  EXPECT_EQ(redrawn.written.text, "   Levitation\n");
  EXPECT_EQ(redrawn.written.draws, 2);
  EXPECT_EQ(redrawn.left_behind, 58);
}

// Power roll 100: the roll left behind is the special purpose power roll, 86.
TEST(WeaponExtraordinaryPowers, SpecialPurposeLeavesItsPowerRollBehind) {
  const PowerRun purpose = PowerFrom(-32201, 0);
  EXPECT_EQ(purpose.written.text,
            "Pick one extraordinary power table 117 pg. 187\n"
            "Special Purpose: Defeat opposed alignment\n"
            "Special Purpose Power: +2 to saving throws, -1 to each die of damage recieved\n");
  EXPECT_EQ(purpose.left_behind, 86);
}

}  // namespace
}  // namespace magic_item::weapons
