#include "weapons/intelligent_weapon.hpp"

#include <gtest/gtest.h>

#include <cstdint>

#include "support/session.hpp"
#include "support/turns.hpp"
#include "weapons/intelligent_weapon_tables.hpp"

namespace magic_item::weapons {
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

TEST(WeaponIntelligence, WriteManyLanguages) {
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

// The mind of the mode, from its intelligence roll on.
template <AlignmentMode kMode>
void WriteMind(Turn& turn) {
  RollRow<kIntelligences<kMode>>.Write(turn);
}

// The mind written from a chosen state of the dice, as the weapon's check
// hands over to it.
testing::Written MindFrom(std::int16_t state, Generator mind = WriteMind<AlignmentMode::kOrdinary>) {
  return testing::WriteFrom(state, mind);
}

// No seed of the dialogue reaches these rolls of 101, so the mind is written
// from the states that give them.
TEST(WeaponIntelligence, ExtraValuesLeaveLinesOpen) {
  // Intelligence roll 101: nothing written and nothing more drawn.
  const testing::Written none = MindFrom(-28853);
  EXPECT_EQ(none.text, "");
  EXPECT_EQ(none.draws, 1);

  // Languages roll 101: the alignment goes on after "   speaks ".
  EXPECT_EQ(MindFrom(6762).text,
            "   Intelligence 15, speech\n"
            "   speaks    Lawful Neutral\n"
            "   detect precious metals  \n"
            "   detect moving walls/rooms  \n"
            "   detect precious metals  \n");

  // Second ability roll 101, accepted: an empty line.
  EXPECT_EQ(MindFrom(13348, WriteMind<AlignmentMode::kLawfulGood>).text,
            "   Intelligence 14, speech\n"
            "   speaks one language\n"
            "   Lawful Good\n"
            "   locate object  \n"
            "\n");
}

// An ability roll is drawn again only while it equals the roll before it (the
// die's extra value before the first ability); seed 11 of the dialogue draws
// 9 again as 8. These states give the redraws that no seed reaches.
TEST(WeaponPrimaryAbilities, RedrawsOnlyARollEqualToThePreviousOne) {
  // The first ability roll is 101, the value before the first ability, and
  // is drawn again as 58.
  const testing::Written first = MindFrom(13348);
  EXPECT_EQ(first.text,
            "   Intelligence 14, speech\n"
            "   speaks one language\n"
            "   Neutral Good\n"
            "   detect gems  \n"
            "   detect precious metals  \n");
  EXPECT_EQ(first.draws, 6);

  // The longest run of equal hundred-sided rolls in the whole cycle, 14 three
  // times: the second ability draws twice more, then 12.
  const testing::Written longest = MindFrom(2873, WriteMind<AlignmentMode::kLawfulGood>);
  EXPECT_EQ(longest.text,
            "   Intelligence 13, empathy\n"
            "   Lawful Good\n"
            "   detect sloping passages  \n"
            "   detect sloping passages  \n");
  EXPECT_EQ(longest.draws, 5);
}

// An ability roll of 99 or 100 hands over to an extraordinary power, which
// avoids the roll that the ability avoided: here the first ability's 75. The
// power draws 75, draws again and writes 94; compared with the ability roll
// 100 instead, 75 would give Telekinesis.
TEST(WeaponPrimaryAbilities, PowerAvoidsThePreviousRollOfTheAbility) {
  EXPECT_EQ(MindFrom(-24440).text,
            "   Intelligence 15, speech\n"
            "   speaks one language\n"
            "   Lawful Neutral\n"
            "   detect magic  \n"
            "   X-Ray Vision\n"
            "\n"
            "   detect large traps  \n");
}

}  // namespace
}  // namespace magic_item::weapons
