#include "weapons/named_weapons_and_swords_tables.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/session.hpp"
#include "support/turns.hpp"
#include "weapons/weapon_context.hpp"

namespace magic_item::weapons {
namespace {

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

// The mind that state 1 gives after a one-in-four check drawn second: the
// check shows 1, where a twenty-sided one would show 3.
constexpr const char* kMindAfterTheSecondDraw =
    "   Intelligence 14, speech\n"
    "   speaks two languages\n"
    "   Chaotic Neutral\n"
    "   detect gems  \n"
    "   detect moving walls/rooms  \n";

struct SpecialCase {
  std::int16_t state;  // the state before the weight roll
  int group;
  int special_weapon;
  int special_sword;
  std::string text;
  int draws;  // the weight roll, the row's own rolls and its check, if it has one
  const char* why;
};

// Rolls that no seed of the dialogue brings together, written from chosen
// states: -28853 gives the weight roll 11, 1 gives 9, 6 gives 10 and 2 gives
// 1; 6762 makes the draw after the weight roll its die's extra value, 19981
// the one after that.
TEST(SpecialWeapon, ChosenRolls) {
  const std::string quickness = "Short Sword +2 of Quickness\n";
  const std::vector<SpecialCase> cases = {
      {-28853, 1, 7, 1, "", 1, "crossbow with weight roll 11: the line stays open, and no check"},
      {2, 1, 7, 1, "Heavy Crossbow of Accuracy +1\n", 1, "weight roll 1"},
      {1, 1, 8, 1, "Light Crossbow of Distance\n", 1, "weight roll 9"},
      {6, 1, 9, 1, "Light Crossbow of Speed +3\n", 1, "weight roll 10"},
      {1, 1, 41, 1, "", 2, "special-weapon roll 41: nothing, and the check"},
      {6762, 1, 4, 1, "Axe of Hurling ", 3, "hurling bonus 21"},
      {6762, 6, 15, 1, "Dagger of Throwing ", 3, "throwing bonus 101"},
      {6762, 1, 25, 1, "Buckle Knife ", 3, "knife bonus 11"},
      {6762, 1, 31, 1, "Quarterstaff ", 3, "quarterstaff bonus 21"},
      {6762, 1, 32, 1, "Scimitar of Speed +3\n", 4, "first scimitar roll 101: a second roll, 58"},
      {19981, 1, 32, 1, "Scimitar of Speed ", 4, "first scimitar roll 89, second 101"},
      {6762, 1, 16, 1, "Dagger of Venom\n", 2, "check roll 21, the die's extra value: not intelligent"},
      {1, 7, 1, 21, "Long Sword ", 3, "special-sword roll 21 of list A"},
      {19981, 8, 1, 18, "Broad Sword +2  Dragon Slayer\n", 4, "dragon colour 11"},
      {19981, 9, 1, 17, "Broad Sword +1 Luck Blade 6 charges\n", 4, "charge roll 5"},
      {1, 10, 1, 17, quickness + kMindAfterTheSecondDraw, 7, "list B row 17, intelligent"},
      {1, 10, 1, 21, quickness + kMindAfterTheSecondDraw, 7, "list B row 21, intelligent"},
      {1, 11, 1, 1, quickness + kMindAfterTheSecondDraw, 7, "group roll 11, intelligent"},
      {6762, 11, 1, 1, quickness, 2, "check roll 5, the die's extra value: not intelligent"},
      {1, 7, 1, 1, "Long Sword Sun Blade\n", 3, "Sun Blade"},
      {1, 10, 1, 6, "Long Sword +5 Holy Avenger\n", 3, "Holy Avenger"},
      {1, 10, 1, 19, "Long Sword Vorpal Weapon\n", 3, "list B row 19"},
  };
  for (const SpecialCase& c : cases) {
    const testing::Written run = testing::WriteFrom(c.state, WritePieces<kSpecialWeaponOrSword>,
                                                    {{weapon_roll::kGroup, c.group},
                                                     {weapon_roll::kSpecialWeapon, c.special_weapon},
                                                     {weapon_roll::kSpecialSword, c.special_sword}});
    EXPECT_EQ(run.text, c.text) << c.why;
    EXPECT_EQ(run.draws, c.draws) << c.why;
  }
}

}  // namespace
}  // namespace magic_item::weapons
