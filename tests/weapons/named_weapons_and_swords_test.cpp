#include "weapons/named_weapons_and_swords.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/session.hpp"
#include "weapons/weapon_run.hpp"

namespace magic_item {
namespace {

using enum IntelligenceCheck;

TEST(SpecialWeapon, KnownSeeds) {
  testing::ExpectItems("s", {
      {"1639", "Axe of Hurling +4\n"},
      {"6709", "Heavy Crossbow of Distance\n"},
      {"126", "Light Crossbow of Distance\n"},
      {"1963", "Scimitar of Speed +2\n"},
      // A second scimitar roll; the check shows 1.
      {"1172", "Scimitar of Speed +1\n"
               "   Intelligence 13, empathy\n"
               "   Lawful Good\n"
               "   detect invisible objects  \n"
               "   detect gems  \n"},
      {"4336", "HornBlade\n"},
      {"-20631", "Dart of Homing\n"},
      {"1209", "Long Sword +1 Luck Blade 5 charges\n"},
      {"5265", "Long Sword +2 White Dragon Slayer\n"},
      {"5095", "Short Sword +2 of Quickness\n"},
      // The alignment mode is set, but the weapon is not intelligent.
      {"2547", "Broad Sword Sun Blade\n"},
  });
}

struct SpecialCase {
  std::int16_t seed;  // the state before the weight roll
  SpecialRolls rolls;
  std::string text;
  IntelligenceCheck check;
  const char* why;
  AlignmentMode alignment_mode = AlignmentMode::kOrdinary;
};

// Rolls that no seed of the dialogue brings together, written from chosen
// states: -28853 gives the weight roll 11, 1 gives 9, 6 gives 10 and 2 gives
// 1; 6762 makes the draw after the weight roll its die's extra value, 19981
// the one after that.
TEST(SpecialWeapon, ChosenRolls) {
  const std::vector<SpecialCase> cases = {
      {-28853, {1, 7, 1}, "", kNoCheck, "crossbow with weight roll 11: the line stays open"},
      {2, {1, 7, 1}, "Heavy Crossbow of Accuracy +1\n", kNoCheck, "weight roll 1"},
      {1, {1, 8, 1}, "Light Crossbow of Distance\n", kNoCheck, "weight roll 9"},
      {6, {1, 9, 1}, "Light Crossbow of Speed +3\n", kNoCheck, "weight roll 10"},
      {1, {1, 41, 1}, "", kOneInTwenty, "special-weapon roll 41"},
      {6762, {1, 4, 1}, "Axe of Hurling ", kOneInTwenty, "hurling bonus 21"},
      {6762, {6, 15, 1}, "Dagger of Throwing ", kOneInTwenty, "throwing bonus 101"},
      {6762, {1, 25, 1}, "Buckle Knife ", kOneInTwenty, "knife bonus 11"},
      {6762, {1, 31, 1}, "Quarterstaff ", kOneInTwenty, "quarterstaff bonus 21"},
      {6762, {1, 32, 1}, "Scimitar of Speed +3\n", kOneInFour, "first scimitar roll 101: a second roll, 58"},
      {19981, {1, 32, 1}, "Scimitar of Speed ", kOneInFour, "first scimitar roll 89, second 101"},
      {1, {7, 1, 21}, "Long Sword ", kOneInFour, "special-sword roll 21 of list A"},
      {19981, {8, 1, 18}, "Broad Sword +2  Dragon Slayer\n", kOneInFour, "dragon colour 11"},
      {19981, {9, 1, 17}, "Broad Sword +1 Luck Blade 6 charges\n", kOneInFour, "charge roll 5"},
      {1, {10, 1, 17}, "Short Sword +2 of Quickness\n", kOneInFour, "list B row 17"},
      {1, {10, 1, 21}, "Short Sword +2 of Quickness\n", kOneInFour, "list B row 21"},
      {1, {11, 1, 1}, "Short Sword +2 of Quickness\n", kOneInFour, "group roll 11"},
      {1, {7, 1, 1}, "Long Sword Sun Blade\n", kOneInFour, "Sun Blade", AlignmentMode::kGoodOnly},
      {1, {10, 1, 6}, "Long Sword +5 Holy Avenger\n", kOneInFour, "Holy Avenger", AlignmentMode::kLawfulGood},
      {1, {10, 1, 19}, "Long Sword Vorpal Weapon\n", kOneInFour, "list B row 19"},
  };
  for (const SpecialCase& c : cases) {
    IntelligenceCheck check = kNoCheck;
    const testing::WeaponRun run = testing::RunWeaponProcedure(
        c.seed, {}, [&](Turn& turn, WeaponContext& weapon) { check = SpecialWeapon(turn, weapon, c.rolls); });
    EXPECT_EQ(run.text, c.text) << c.why;
    EXPECT_EQ(check, c.check) << c.why;
    EXPECT_EQ(run.weapon.alignment_mode, c.alignment_mode) << c.why;
  }
}

}  // namespace
}  // namespace magic_item
