/*
 * Feeds whole sessions to the program from memory and compares the printed bytes and the exit
 * status with expected text, from the menu line through the true-random category roll to the ways
 * a session ends. Most tests put their expected text together from one prompt-and-menu block per
 * turn, the item line, and the closing prompt if the input runs out. The true-random tests skip
 * the session and compare the generator picked for a seed. The last tests cover stops, where a bad
 * seed or a refused write must become a report and a status.
 */
#include "dialogue/main_loop.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "dialogue/memory_streams.hpp"
#include "dialogue/menu.hpp"
#include "dice/runtime_stop.hpp"
#include "generators/armor.hpp"
#include "generators/bags_and_bottles.hpp"
#include "generators/books_and_tomes.hpp"
#include "generators/boots_and_gloves.hpp"
#include "generators/cloaks_and_robes.hpp"
#include "generators/dusts_and_stones.hpp"
#include "generators/girdles_and_helms.hpp"
#include "generators/household_items.hpp"
#include "generators/jewels_and_jewelry.hpp"
#include "generators/musical_instruments.hpp"
#include "generators/potions.hpp"
#include "generators/rings.hpp"
#include "generators/rods.hpp"
#include "generators/scrolls.hpp"
#include "generators/staves.hpp"
#include "generators/wands.hpp"
#include "generators/weird_stuff.hpp"
#include "session_streams.hpp"
#include "support/session.hpp"
#include "support/turns.hpp"
#include "weapons/weapons.hpp"

namespace magic_item {
namespace {

using testing::ItemFor;
using testing::PromptAndMenu;
using testing::RunInMemory;
using testing::SessionResult;

const std::string kRodOfSeed13 = "Rod of Flailing 46 charges left\n";
// Printed when the input ends at the seed prompt: the line feed closes the prompt's line. A
// session ended by quitting doesn't have it.
const std::string kClosingPrompt = "Please enter a seed: \n";

// One finished turn as printed; a session of several turns is these joined in order.
std::string TurnOutput(const std::string& item) { return std::string(PromptAndMenu()) + item; }

TEST(MainMenu, QuitPrintsNothingMore) {
  for (const char* menu_line : {"q", "Q", "quit"}) {
    // The line after the quit would stop the session with 106 if it were read as a seed, so
    // reading on would show in both checks.
    const SessionResult result = RunInMemory(std::string("5\n") + menu_line + "\nthis is never read\n");
    EXPECT_EQ(result.output, PromptAndMenu()) << menu_line;
    EXPECT_EQ(result.status, 0);
  }
}

TEST(MainMenu, LettersInEitherCaseAndOnlyTheFirstCharacterCount) {
  for (const char* menu_line : {"d", "D", "dragon"}) {
    EXPECT_EQ(ItemFor("17", menu_line), "Rod of Resurrection 42 charges left\n") << menu_line;
  }
  EXPECT_EQ(ItemFor("0", "Apple"), "Potion of Heroism\n");
}

TEST(MainMenu, AnyOtherCharacterPicksATrueRandomGenerator) {
  // Seed 13's category roll is 41, a rod.
  for (const char* menu_line : {"t", "T", "x", "7", " d", "\t", "\xe4"}) {
    EXPECT_EQ(ItemFor("13", menu_line), kRodOfSeed13) << menu_line;
  }
}

// The line feed of the empty line is itself the menu character, and the line rule then discards up
// to the next one. In "13\n\nd\n" that takes "d\n", so the next seed prompt meets the end of the
// input.
TEST(MainMenu, EmptyMenuLineAlsoConsumesTheNextLine) {
  const SessionResult result = RunInMemory("13\n\nd\n");
  EXPECT_EQ(result.output, TurnOutput(kRodOfSeed13) + kClosingPrompt);
}

// With CR LF lines the menu character of an empty line is its CR, and the line
// rule ends that same line at its LF: the next line is read as the next seed.
TEST(MainMenu, EmptyCrLfMenuLineEndsAtItsOwnLineFeed) {
  const SessionResult result = RunInMemory("13\r\n\r\nd\r\n");
  EXPECT_TRUE(testing::IsStopReport(result.output, "106", TurnOutput(kRodOfSeed13) + "Please enter a seed: "))
      << result.output;
  EXPECT_EQ(result.status, 106);
}

// The category that true random picks for a seed's category roll.
Generator TrueRandomGeneratorOf(std::int16_t seed) {
  StringSink sink;
  Output output(sink);
  Dice dice(seed);
  Turn turn(dice, output);
  // Gives back the generator without running it, so the choice is compared by function and no item
  // text is needed.
  return RollTrueRandomCategory(turn).generate;
}

TEST(TrueRandom, CategoryRollsOfKnownSeeds) {
  struct Case {
    std::int16_t seed;
    int roll;
    Generator generator;
  };
  const std::vector<Case> cases = {
      {12345, 9, GeneratePotion}, {7, 20, GeneratePotion},  {372, 21, GenerateScroll},
      {12, 36, GenerateRing},     {13, 41, GenerateRod},    {64, 42, GenerateStaff},
      {0, 43, GenerateWand},      {108, 61, GenerateArmor}, {87, 75, GenerateArmor},
      {100, 76, GenerateWeapon},  {1, 81, GenerateWeapon},  {-28853, 101, GenerateWeapon},
  };
  for (const Case& c : cases) {
    Dice dice(c.seed);
    // Checks the roll on dice of its own, since the helper starts fresh dice from the same seed.
    // If this passes and the next check fails, the category table is at fault and not the seed.
    // Seed -28853 rolls 101 on d100, which must still land on a weapon.
    EXPECT_EQ(dice.RollDie(d100), c.roll) << "seed " << c.seed;
    EXPECT_EQ(TrueRandomGeneratorOf(c.seed), c.generator) << "roll " << c.roll;
  }
}

TEST(TrueRandom, MiscellaneousRowBoundaries) {
  const std::vector<std::pair<int, Generator>> cases = {
      {45, GenerateWand},           {46, GenerateBookOrTome},        {47, GenerateJewelOrJewelry},
      {48, GenerateJewelOrJewelry}, {49, GenerateCloakOrRobe},       {50, GenerateCloakOrRobe},
      {51, GenerateBootsOrGloves},  {52, GenerateBootsOrGloves},     {53, GenerateGirdleOrHelm},
      {54, GenerateBagOrBottle},    {55, GenerateBagOrBottle},       {56, GenerateDustOrStone},
      {57, GenerateHouseholdItem},  {58, GenerateMusicalInstrument}, {59, GenerateWeirdStuff},
      {60, GenerateWeirdStuff},     {100, GenerateWeapon},
  };
  for (const auto& [roll, generator] : cases) {
    // The seed is searched for by the roll it must give, so the cases can name rolls directly: 45
    // is still a wand, 46 opens the miscellaneous rows and 60 is the last of them here.
    EXPECT_EQ(TrueRandomGeneratorOf(testing::SeedGiving({{d100, roll}})), generator) << "roll " << roll;
  }
}

// The one rule for which characters leave the category to the roll, which the
// catalog shares: "t" and whatever names no category, never quitting.
TEST(TrueRandom, WhichCharactersLeaveTheCategoryToTheRoll) {
  // The cast matters where plain char is signed: "\xe4" would otherwise be a negative number.
  for (const char choice : std::string("tTx7 \x1a\xe4")) EXPECT_TRUE(IsTrueRandom(static_cast<unsigned char>(choice)));
  for (const char choice : std::string("qQaAsSdr")) EXPECT_FALSE(IsTrueRandom(static_cast<unsigned char>(choice)));
}

TEST(MainLoop, TurnsFollowOneAnother) {
  const SessionResult result = RunInMemory("17\nd\n6762\nD\n5\nq\n");
  EXPECT_EQ(result.output, TurnOutput("Rod of Resurrection 42 charges left\n") +
                               TurnOutput("Rod of Terror 51 charges left\n") + std::string(PromptAndMenu()));
  EXPECT_EQ(result.status, 0);
}

// Blanks and line ends before a seed are skipped, so input made only of them ends just like empty
// input, with status 0.
TEST(MainLoop, EndOfInputAtTheSeedPromptEndsTheLineAndTheProgram) {
  EXPECT_EQ(RunInMemory("").output, kClosingPrompt);
  EXPECT_EQ(RunInMemory("\n \r\n").output, kClosingPrompt);
  EXPECT_EQ(RunInMemory("").status, 0);
}

TEST(MainLoop, InputEndingInsideATurn) {
  // Right after the menu letter: the item, then the end.
  EXPECT_EQ(RunInMemory("17\nd").output, TurnOutput("Rod of Resurrection 42 charges left\n") + kClosingPrompt);
  // Inside the seed: the menu character is Ctrl-Z, which picks a true-random category.
  EXPECT_EQ(RunInMemory("13").output, TurnOutput(kRodOfSeed13) + kClosingPrompt);
}

TEST(MainLoop, CtrlZReadsAsSeedZeroAndAsTheMenuCharacter) {
  // The Ctrl-Z stays in the input for the menu, which takes it as a
  // true-random choice; the line rule then consumes the rest of that line.
  const SessionResult result = RunInMemory("\x1a" "\n17\nd\n");
  // Seed 0 comes from the Ctrl-Z without consuming it, and the line rule after the seed stops
  // before it too, so the same character is still there for the menu. The turn must therefore
  // equal seed 0 with "t".
  EXPECT_EQ(result.output,
            TurnOutput(ItemFor("0", "t")) + TurnOutput("Rod of Resurrection 42 charges left\n") + kClosingPrompt);
  EXPECT_EQ(result.status, 0);
}

TEST(MainLoop, SmallReadsGiveTheSameSession) {
  // Mixes blanks around a seed, CR LF, empty lines before a seed, text after the menu letter and a
  // hexadecimal seed: $1A6A is 6762, the seed of the Rod of Terror.
  const std::string input = "  17  \r\nd\r\n\n\n$1A6A\nD and more\n-28853\ndx\n5\nQ\n";
  const SessionResult whole = RunInMemory(input);
  EXPECT_EQ(RunInMemory(input, 1).output, whole.output);
  // Compared with fixed text as well, since the two sizes of read could agree on the same wrong
  // output.
  EXPECT_EQ(whole.output, TurnOutput("Rod of Resurrection 42 charges left\n") +
                              TurnOutput("Rod of Terror 51 charges left\n") + TurnOutput("Rod of  46 charges left\n") +
                              std::string(PromptAndMenu()));
}

TEST(RunSession, BadSeedStopsWithCode106AfterThePrompt) {
  // The last two are just past the range: 2147483648 is one more than the largest 32-bit signed
  // value, and $100000000 needs 33 bits.
  for (const char* line : {"x\n", "42x\n", "-\n", "$\n", "2147483648\n", "$100000000\n"}) {
    const SessionResult result = RunInMemory(std::string("17\nd\n") + line + "17\nd\n");
    // The finished turn and the open prompt must both stand ahead of the report, so a stop loses
    // no earlier output.
    const std::string before = TurnOutput("Rod of Resurrection 42 charges left\n") + "Please enter a seed: ";
    EXPECT_TRUE(testing::IsStopReport(result.output, "106", before))
        << line << " gave " << result.output;
    EXPECT_EQ(result.status, 106);
  }
}

// Refuses the first write and accepts the later ones, so the stop report that follows the failure
// can be seen.
class RefusingSink final : public ByteSink {
 public:
  explicit RefusingSink(int code) : code_(code) {}
  void Write(std::string_view bytes) override {
    // Counted before the throw; otherwise each write would be the first and the report would be
    // refused too. The refused bytes are not kept.
    ++attempts;
    if (attempts == 1) throw RuntimeStop{code_, kWriteLocation};
    written.append(bytes);
  }
  int attempts = 0;
  std::string written;

 private:
  int code_;
};

// The sink's code comes back as the session's status instead of an exception, and the report shows
// it padded to three digits, 32 as "032".
TEST(RunSession, RefusedWriteStopsWithItsCodeAndStillReports) {
  StringSource source("17\nd\n5\nq\n");
  RefusingSink sink(32);
  EXPECT_EQ(RunSession(source, sink), 32);
  EXPECT_TRUE(testing::IsStopReport(sink.written, "032"))
      << sink.written;
}

}  // namespace
}  // namespace magic_item
