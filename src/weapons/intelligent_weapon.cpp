#include "weapons/intelligent_weapon.hpp"

#include "dice/item_row.hpp"
#include "weapons/alignment.hpp"
#include "weapons/powers_and_purpose.hpp"

namespace magic_item {
namespace {

// What an intelligence brings: its first line (the one of intelligence 16
// goes on with the languages), the languages, the number of primary
// abilities and an extraordinary power.
struct Mind {
  ItemRow first_line;
  bool speaks = false;
  int abilities = 0;
  bool extraordinary_power = false;
};

// The die's extra value gives no mind at all.
constexpr auto kIntelligences = MakeTable<Mind>(d100, {
    {34, {{"   Intelligence 12, semi-empathy ", kLineEnd}, false, 1}},
    {59, {{"   Intelligence 13, empathy", kLineEnd}, false, 2}},
    {79, {{"   Intelligence 14, speech", kLineEnd}, true, 2}},
    {91, {{"   Intelligence 15, speech", kLineEnd}, true, 3}},
    {97, {{"   Intelligence 16, speech, can read and"}, true, 3}},
    {100, {{"   Intelligence 17, speech and telepathy, can read and", kLineEnd}, true, 3, true}},
});

// More than six languages are written as a number.
void ManyLanguages(Turn& turn) {
  const int languages = turn.RollDice(2, d5);
  if (languages > 6) {
    turn.out.Number(languages).Text(" languages");
  } else {
    turn.out.Text("six languages");
  }
  turn.out.EndLine();
}

constexpr auto kLanguages = MakeTable<ItemRow>(d100, {
    {40, {"one language", kLineEnd}},
    {70, {"two languages", kLineEnd}},
    {85, {"three languages", kLineEnd}},
    {95, {"four languages", kLineEnd}},
    {99, {"five languages", kLineEnd}},
    {100, {ManyLanguages}},
});

// A primary ability, or an extraordinary power in its place.
struct Ability {
  std::string_view text;
  bool extraordinary_power = false;
};

constexpr Ability kExtraordinaryPowerInstead{{}, true};

constexpr auto kPrimaryAbilities = MakeTable<Ability>(d100, {
    {11, {"   detect moving walls/rooms  "}},
    {22, {"   detect sloping passages  "}},
    {33, {"   detect large traps  "}},
    {44, {"   detect evil/good  "}},
    {55, {"   detect precious metals  "}},
    {66, {"   detect gems  "}},
    {77, {"   detect magic  "}},
    {82, {"   detect secret doors  "}},
    {87, {"   detect invisible objects  "}},
    {92, {"   locate object  "}},
    {98, {"   roll twice on table 115 pg.187 DMG  "}},
    {100, kExtraordinaryPowerInstead},
});

// What the first ability and the intelligence-17 power must not repeat: the
// die's extra value, so that only a roll of 101 is drawn again.
constexpr int kPreviousRollBeforeFirstDraw = 101;

}  // namespace

void WeaponIntelligence(Turn& turn, WeaponContext& weapon) {
  const Mind* mind = turn.RollOn(kIntelligences);
  if (mind == nullptr) return;
  WriteEntry(turn, &mind->first_line);
  if (mind->speaks) WeaponLanguages(turn);
  if (mind->extraordinary_power) turn.out.Text("   Also reads magic").EndLine();
  turn.out.Text("   ");
  RollAlignment(turn, weapon.alignment_mode);
  weapon.previous_ability_roll = kPreviousRollBeforeFirstDraw;
  for (int ability = 0; ability < mind->abilities; ++ability) WeaponPrimaryAbilities(turn, weapon);
  if (mind->extraordinary_power) {
    weapon.previous_ability_roll = kPreviousRollBeforeFirstDraw;
    WeaponExtraordinaryPowers(turn, weapon);
  }
}

void WeaponLanguages(Turn& turn) {
  turn.out.Text("   speaks ");
  RollRowOf(turn, kLanguages);
}

void WeaponPrimaryAbilities(Turn& turn, WeaponContext& weapon) {
  const int roll = RollUnlikePrevious(turn, weapon);
  const Ability* ability = kPrimaryAbilities.Find(roll);
  if (ability != nullptr && ability->extraordinary_power) {
    // The power avoids the roll that this ability avoided, not the ability
    // roll itself, and leaves its own last roll behind.
    WeaponExtraordinaryPowers(turn, weapon);
  } else {
    if (ability != nullptr) turn.out.Text(ability->text);
    weapon.previous_ability_roll = roll;
  }
  turn.out.EndLine();
}

}  // namespace magic_item
