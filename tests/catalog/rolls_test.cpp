#include "catalog/rolls.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/catalog.hpp"
#include "dialogue/main_loop.hpp"
#include "dialogue/memory_streams.hpp"
#include "dialogue/sweep.hpp"
#include "dice/output.hpp"
#include "dice/turn.hpp"
#include "support/turns.hpp"

namespace magic_item::catalog {
namespace {

using Kind = ItemRoll::Kind;

// How many draws the turn of this menu character makes as the dialogue runs
// it, with nothing watching.
int DrawsOfTheTurn(unsigned char letter, std::int16_t seed) {
  StringSink sink;
  Output out(sink);
  Dice dice(seed);
  Turn turn(dice, out);
  RunMenuChoice(turn, letter);
  return testing::DrawsBetween(seed, dice.RandomState());
}

// Where the turn stood in its output when it told of what each draw decided,
// and for a number, its value and use.
struct Decided {
  std::size_t position = 0;
  int total = 0;
  NumberReading::Use use = NumberReading::Use::kWritten;
};

class DecisionLog final : public RollReceiver {
 public:
  explicit DecisionLog(const Output& out) : out_(out) {}

  void Drawn(std::size_t /*draw*/, Die /*die*/, int /*value*/, const DrawnFor& /*why*/) override {
    by_draw.emplace_back();
  }
  void ReadOnTable(std::size_t draw, const RowReading& /*reading*/) override {
    by_draw.at(draw - 1).position = out_.Position();
  }
  void MadeNumber(std::size_t first_draw, const NumberReading& number) override {
    for (int i = 0; i < number.count; ++i) {
      by_draw.at(first_draw - 1 + static_cast<std::size_t>(i)) = {out_.Position(), number.total, number.use};
    }
  }
  void DrawnAgain(std::size_t /*draw*/) override {}

  std::vector<Decided> by_draw;

 private:
  const Output& out_;
};

// What each draw of a watched turn decided, by draw, and the item's text.
std::vector<Decided> DecisionsOf(unsigned char letter, std::int16_t seed, std::string& text) {
  StringSink sink;
  Output out(sink);
  DecisionLog log(out);
  Dice dice(seed);
  Turn turn(dice, out);
  turn.ReportRollsTo(&log);
  RunMenuChoice(turn, letter);
  out.Flush();
  text = sink.written;
  return log.by_draw;
}

// For every letter and every seed, the rolls reported are the dice's own:
// the same dice drawn apart from the report with the faces reported give
// every value, and there are as many rolls as the turn makes draws when
// nothing watches it. Each turn's item is the one the dialogue prints.
TEST(Rolls, AreTheDrawsOfTheTurn) {
  ItemSweep sweep;
  for (const char letter : ItemLetters()) {
    const auto menu = static_cast<unsigned char>(letter);
    for (int seed = kFirstSeed; seed <= kLastSeed; ++seed) {
      const auto seed16 = static_cast<std::int16_t>(seed);
      const RolledItem item = RollsOf(menu, seed16);
      const std::string at = std::string("letter ") + letter + " seed " + std::to_string(seed);
      ASSERT_EQ(item.text, sweep.Item(menu, seed16)) << at;
      ASSERT_EQ(static_cast<int>(item.rolls.size()), DrawsOfTheTurn(menu, seed16)) << at;
      Dice apart(seed16);
      for (std::size_t i = 0; i < item.rolls.size(); ++i) {
        const ItemRoll& roll = item.rolls[i];
        ASSERT_EQ(roll.number, static_cast<int>(i) + 1) << at;
        ASSERT_EQ(roll.value, apart.RollDie(roll.faces)) << at << " roll " << roll.number;
      }
    }
  }
}

// What every roll decided, over all seeds of every letter: a row holds its
// value and its text is written where the row writes; a written number is
// written where it was made; a roll drawn again showed a value drawn before;
// a roll that nothing read is an opening roll, which a generator draws
// whatever its item turns out to be, or the track roll drawn after the last
// name of boots of varied tracks.
TEST(Rolls, DecideWhatTheItemPrints) {
  for (const char letter : ItemLetters()) {
    const auto menu = static_cast<unsigned char>(letter);
    for (int seed = kFirstSeed; seed <= kLastSeed; ++seed) {
      const RolledItem item = RollsOf(menu, static_cast<std::int16_t>(seed));
      const std::string_view text = item.text;
      std::string watched_text;
      const std::vector<Decided> decided = DecisionsOf(menu, static_cast<std::int16_t>(seed), watched_text);
      ASSERT_EQ(watched_text, text);
      ASSERT_EQ(decided.size(), item.rolls.size());
      for (const ItemRoll& roll : item.rolls) {
        const Decided& decision = decided.at(static_cast<std::size_t>(roll.number - 1));
        const std::string at = std::string("letter ") + letter + " seed " + std::to_string(seed) + " roll " +
                               std::to_string(roll.number);
        // Every roll names its table and says in words what it gave.
        ASSERT_FALSE(roll.table.empty()) << at;
        const std::string gives = GivesOf(roll);
        ASSERT_FALSE(gives.empty()) << at;
        ASSERT_EQ(gives.find('#'), std::string::npos) << at;
        ASSERT_LE(decision.position, text.size()) << at;
        const std::string_view from_there = text.substr(decision.position);
        switch (roll.kind) {
          case Kind::kRow:
            ASSERT_FALSE(roll.table.empty()) << at;
            ASSERT_LE(roll.low, roll.value) << at;
            ASSERT_LE(roll.value, roll.high) << at;
            // The category of true random is a menu line's label, not printed.
            if (roll.table != "true-random category") {
              ASSERT_TRUE(from_there.starts_with(roll.gives)) << at;
            }
            break;
          case Kind::kNoRow:
            ASSERT_FALSE(roll.table.empty()) << at;
            ASSERT_EQ(roll.value, roll.faces + 1) << at;
            break;
          case Kind::kNumber:
            ASSERT_FALSE(roll.table.empty()) << at;
            if (decision.use == NumberReading::Use::kWritten) {
              ASSERT_TRUE(from_there.starts_with(std::to_string(decision.total))) << at;
            }
            break;
          case Kind::kDrawnAgain: {
            bool seen_before = roll.value == roll.faces + 1;
            for (int i = 0; i + 1 < roll.number; ++i) {
              seen_before = seen_before || (item.rolls[i].faces == roll.faces && item.rolls[i].value == roll.value);
            }
            ASSERT_TRUE(seen_before) << at;
            break;
          }
          case Kind::kUnread:
            if (!roll.opening) {
              ASSERT_EQ(item.category->letter, 'j') << at;
              ASSERT_EQ(roll.number, static_cast<int>(item.rolls.size())) << at;
              ASSERT_EQ(roll.faces, 8) << at;
            }
            break;
        }
      }
    }
  }
}

struct ExpectedRoll {
  int faces;
  int value;
  std::string table;
  std::string gives;  // for no row: empty
};

struct WorkedCase {
  unsigned char letter;
  std::int16_t seed;
  std::vector<ExpectedRoll> rolls;  // the first rolls, in order
  std::size_t roll_count;
};

// The rolls of the document's worked examples.
TEST(Rolls, OfTheWorkedExamples) {
  const WorkedCase cases[] = {
      {'d', 17, {{20, 11, "rod", "Resurrection"}, {10, 2, "charges", "2 + 40 = 42"}}, 2},
      {'d', -28853, {{20, 21, "rod", ""}, {10, 6, "charges", "6 + 40 = 46"}}, 2},
      {'d', 6762, {{20, 18, "rod", "Terror"}, {10, 11, "charges", "11 + 40 = 51"}}, 2},
      // Pole Arm +1 with a mind: the six opening rolls, then its check and
      // its mind.
      {'s',
       1,
       {{6, 5, "weapon list", ""},
        {20, 3, "weapons II", "Pole Arm "},
        {20, 13, "minor bonus", "+1"},
        {10, 7, "special weapon group", ""},
        {40, 5, "special weapon", ""},
        {20, 13, "swords", ""},
        {20, 1, "intelligence check", ""},
        {100, 60, "sword intelligence", "   Intelligence 14, speech"},
        {100, 94, "sword languages", "four languages"},
        {100, 64, "alignment", "True Neutral"},
        {100, 80, "sword primary abilities", "   detect secret doors  "},
        {100, 51, "sword primary abilities", "   detect precious metals  "}},
       12},
      // A robe whose list asks for two more item rolls.
      {'i',
       -32698,
       {{20, 17, "cloaks and robes", "Robe of Useful Items"},
        {4, 4, "item rolls", "4 + 2 + 4 + 1 = 11"},
        {4, 2, "item rolls", "4 + 2 + 4 + 1 = 11"},
        {4, 4, "item rolls", "4 + 2 + 4 + 1 = 11"},
        {4, 1, "item rolls", "4 + 2 + 4 + 1 = 11"},
        {100, 77, "robe of useful items", "    Scroll with one spell"},
        {100, 95, "robe of useful items", "    Window 2' * 4' "},
        {100, 100, "robe of useful items", ""},
        {100, 12, "robe of useful items", "    Coffer, 1/2 * 1/2 * 1, silver,500 gp value"}},
       4 + 11 + 2 + 1},
      // True random: the category roll comes first.
      {'t', 5, {{100, 27, "true-random category", "scrolls"}, {6, 4, "scroll type", ""}}, 4},
  };
  for (const WorkedCase& worked : cases) {
    const RolledItem item = RollsOf(worked.letter, worked.seed);
    SCOPED_TRACE(std::string("letter ") + static_cast<char>(worked.letter) + " seed " + std::to_string(worked.seed));
    EXPECT_EQ(item.rolls.size(), worked.roll_count);
    for (std::size_t i = 0; i < worked.rolls.size() && i < item.rolls.size(); ++i) {
      const ItemRoll& roll = item.rolls[i];
      const ExpectedRoll& expected = worked.rolls[i];
      EXPECT_EQ(roll.number, static_cast<int>(i) + 1);
      EXPECT_EQ(roll.faces, expected.faces) << "roll " << i + 1;
      EXPECT_EQ(roll.value, expected.value) << "roll " << i + 1;
      EXPECT_EQ(roll.table, expected.table) << "roll " << i + 1;
      EXPECT_EQ(roll.gives, expected.gives) << "roll " << i + 1;
    }
  }
}

// A row's chance counts the faces of the die that it holds; the die's extra
// value, which one draw in 65,536 gives, is told apart.
TEST(Rolls, ChanceOfARowIsItsShareOfTheDie) {
  const RolledItem rod = RollsOf('d', 6762);
  EXPECT_EQ(ChanceOf(rod.rolls[0]), "2 in 20");
  EXPECT_EQ(ChanceOf(rod.rolls[1]), "");
  EXPECT_EQ(ChanceOf(RollsOf('d', 17).rolls[0]), "1 in 20");
  EXPECT_EQ(ChanceOf(RollsOf('d', -28853).rolls[0]), "");
  // The weapon list's row 3-7 on a d6: 3 to 6 and the extra value.
  const RolledItem scimitar = RollsOf('s', 4562);
  EXPECT_EQ(RowRangeOf(scimitar.rolls[0]), "3-6 and 7");
  EXPECT_EQ(ChanceOf(scimitar.rolls[0]), "4 in 6, and the rare 7");
  // True random's weapons, 76-100 and 101, drawn at 101.
  const RolledItem weapon = RollsOf('t', -28853);
  EXPECT_EQ(weapon.rolls[0].value, 101);
  EXPECT_EQ(RowRangeOf(weapon.rolls[0]), "76-100 and 101");
  EXPECT_EQ(ChanceOf(weapon.rolls[0]), "25 in 100, and the rare 101");
  // A row of the extra value alone: the special weapons' 41 on a d40.
  ItemRoll rare;
  rare.faces = 40;
  rare.value = 41;
  rare.kind = Kind::kRow;
  rare.low = 41;
  rare.high = 41;
  EXPECT_EQ(RowRangeOf(rare), "41");
  EXPECT_EQ(ChanceOf(rare), "the rare 41 only, 1 in 65,536 draws");
}

// The words for what a roll gave, where it is not a row's text: a row that
// leads on, a roll that no row takes, a redraw, a roll that nothing reads.
TEST(Rolls, SayInWordsWhatARollGave) {
  const RolledItem scimitar = RollsOf('s', 4562);
  EXPECT_EQ(GivesOf(scimitar.rolls[0]), "leads on to weapons II");
  EXPECT_EQ(GivesOf(scimitar.rolls[3]), "drawn with the opening rolls; this item does not read it");
  EXPECT_EQ(GivesOf(scimitar.rolls[6]), "leads on to sword intelligence");
  EXPECT_EQ(GivesOf(RollsOf('d', -28853).rolls[0]), "no row takes the rare 21, so nothing is written");
  const RolledItem boots = RollsOf('j', -11896);
  EXPECT_EQ(boots.rolls[2].table, "boots of varied tracks");
  EXPECT_EQ(GivesOf(boots.rolls[2]), "drawn as the rules ask, and not used");
  EXPECT_EQ(boots.rolls.back().table, "tracks");
  EXPECT_EQ(GivesOf(boots.rolls.back()), "drawn as the rules ask, and read by nothing");
  // Seed 91's boots draw their second 5 again.
  const RolledItem redrawn = RollsOf('j', 91);
  const auto again = std::find_if(redrawn.rolls.begin(), redrawn.rolls.end(),
                                  [](const ItemRoll& roll) { return roll.kind == Kind::kDrawnAgain; });
  ASSERT_NE(again, redrawn.rolls.end());
  EXPECT_EQ(again->table, "tracks");
  EXPECT_EQ(GivesOf(*again), "the same as the roll it must differ from, so drawn again");
}

}  // namespace
}  // namespace magic_item::catalog
