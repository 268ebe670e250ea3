#include "weapons/intelligent_weapon.hpp"

#include "weapons/powers_and_purpose.hpp"
#include "weapons/weapon_context.hpp"

namespace magic_item {
namespace {

// More than six languages are written as a number, six and fewer as "six":
// the text depends on the number drawn, which no piece can say.
void WriteManyLanguages(Turn& turn) {
  const int languages = turn.RollDice(2, d5, "languages");
  if (languages > 6) {
    turn.out.Number(languages).Text(" languages");
  } else {
    turn.out.Text("six languages");
  }
  turn.out.EndLine();
}

constexpr auto kLanguages = MakeTable<ItemRow>(d100, "sword languages", {
    {40, {"one language", kLineEnd}},
    {70, {"two languages", kLineEnd}},
    {85, {"three languages", kLineEnd}},
    {95, {"four languages", kLineEnd}},
    {99, {"five languages", kLineEnd}},
    {100, {WriteManyLanguages}},
});

// The languages line; the die's extra value leaves "   speaks " open.
constexpr ItemRow kWeaponLanguages{"   speaks ", RolledRow<kLanguages>};

// The rolls above the last ability give an extraordinary power instead.
constexpr int kLastAbilityRoll = 98;

constexpr auto kPrimaryAbilities = MakeTable<std::string_view>(d100, "sword primary abilities", {
    {11, "   detect moving walls/rooms  "},
    {22, "   detect sloping passages  "},
    {33, "   detect large traps  "},
    {44, "   detect evil/good  "},
    {55, "   detect precious metals  "},
    {66, "   detect gems  "},
    {77, "   detect magic  "},
    {82, "   detect secret doors  "},
    {87, "   detect invisible objects  "},
    {92, "   locate object  "},
    {kLastAbilityRoll, "   roll twice on table 115 pg.187 DMG  "},
    {100, ""},  // an extraordinary power in place of an ability
});

// One primary ability line, drawn unlike the previous ability roll; the two
// highest rolls write an extraordinary power instead, and the line that
// follows it stays empty: what is written depends on the roll, beyond what a
// table's row can say. Leaves behind, as the roll to avoid next, the last
// hundred-sided roll it drew.
void WriteWeaponPrimaryAbilities(Turn& turn, PreviousAbilityRoll& previous) {
  const int roll = RollUnlikePrevious(turn, previous);
  // The row of the two highest rolls writes nothing and hands on to the power.
  WriteRow(turn, kPrimaryAbilities, roll);
  if (roll > kLastAbilityRoll && roll <= d100.faces) {
    // The power avoids the roll that this ability avoided, not the ability
    // roll itself, and leaves its own last roll behind.
    WriteWeaponExtraordinaryPowers(turn, previous);
  } else {
    previous.roll = roll;
  }
  turn.out.EndLine();
}

// The primary abilities of a mind, each drawn unlike the hundred-sided roll
// before it: the roll to avoid passes from one to the next, which no piece
// can carry.
template <int kCount>
void WriteAbilities(Turn& turn) {
  PreviousAbilityRoll previous;
  for (int ability = 0; ability < kCount; ++ability) WriteWeaponPrimaryAbilities(turn, previous);
}

// The power of intelligence 17 starts afresh, whatever the abilities drew.
void WritePowerAfresh(Turn& turn) {
  PreviousAbilityRoll previous;
  WriteWeaponExtraordinaryPowers(turn, previous);
}

// The alignment, on a line opened with three blanks.
template <AlignmentMode kMode>
constexpr ItemRow kAlignmentLine{"   ", RollAlignment<kMode>};

// Each intelligence writes its lines in this order. The first line of
// intelligence 16 goes on with the languages; the die's extra value gives no
// mind at all.
template <AlignmentMode kMode>
constexpr auto kIntelligences = MakeTable<ItemRow>(d100, "sword intelligence", {
    {34, {"   Intelligence 12, semi-empathy ", kLineEnd, RowOf<kAlignmentLine<kMode>>, WriteAbilities<1>}},
    {59, {"   Intelligence 13, empathy", kLineEnd, RowOf<kAlignmentLine<kMode>>, WriteAbilities<2>}},
    {79, {"   Intelligence 14, speech", kLineEnd, RowOf<kWeaponLanguages>, RowOf<kAlignmentLine<kMode>>,
          WriteAbilities<2>}},
    {91, {"   Intelligence 15, speech", kLineEnd, RowOf<kWeaponLanguages>, RowOf<kAlignmentLine<kMode>>,
          WriteAbilities<3>}},
    {97, {"   Intelligence 16, speech, can read and", RowOf<kWeaponLanguages>, RowOf<kAlignmentLine<kMode>>,
          WriteAbilities<3>}},
    {100, {"   Intelligence 17, speech and telepathy, can read and", kLineEnd, RowOf<kWeaponLanguages>,
           "   Also reads magic", kLineEnd, RowOf<kAlignmentLine<kMode>>, WriteAbilities<3>, WritePowerAfresh}},
});

}  // namespace

template <AlignmentMode kMode>
void WriteWeaponIntelligence(Turn& turn) {
  RollRow(turn, kIntelligences<kMode>);
}

template void WriteWeaponIntelligence<AlignmentMode::kOrdinary>(Turn& turn);
template void WriteWeaponIntelligence<AlignmentMode::kGoodOnly>(Turn& turn);
template void WriteWeaponIntelligence<AlignmentMode::kLawfulGood>(Turn& turn);

}  // namespace magic_item
