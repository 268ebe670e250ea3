#include "catalog/catalog.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "dialogue/memory_streams.hpp"
#include "support/program.hpp"
#include "support/session.hpp"

namespace magic_item::catalog {
namespace {

std::string Listed(unsigned char letter, int first, int last) {
  StringSink sink;
  Output out(sink);
  WriteList(out, letter, first, last);
  out.Flush();
  return sink.written;
}

std::string JsonText(const std::string& text) {
  std::string json;
  for (const char c : text) {
    if (c == '\n') {
      json += "\\n";
    } else {
      if (c == '"' || c == '\\') json += '\\';
      json += c;
    }
  }
  return json;
}

// Each line carries exactly the item that the dialogue prints for the seed:
// an open line (a rod without its name leaves none open, so the staff of the
// same seed), a multi-line item and an ordinary one; a true-random letter
// names the category that its roll picked.
TEST(CatalogList, LinesCarryTheDialoguesItems) {
  struct Case {
    char letter;
    int seed;
    std::string category;
  };
  for (const Case& c : std::vector<Case>{{'d', -28853, ""}, {'c', 6762, ""}, {'s', 1, ""}, {'s', 11, ""},
                                         {'h', 90, ""}, {'t', 13, "d"}, {'x', 13, "d"}, {'t', 17, "j"}}) {
    const std::string item = testing::ItemFor(std::to_string(c.seed), std::string(1, c.letter));
    const std::string category = c.category.empty() ? "" : ", \"category\": \"" + c.category + "\"";
    EXPECT_EQ(Listed(static_cast<unsigned char>(c.letter), c.seed, c.seed),
              "{\"seed\": " + std::to_string(c.seed) + ", \"letter\": \"" + c.letter + "\"" + category +
                  ", \"text\": \"" + JsonText(item) + "\"}\n")
        << c.letter << " " << c.seed;
  }
}

TEST(CatalogList, ALetterThatIsNotAsciiIsEscaped) {
  const std::string listed = Listed(0xFF, 13, 13);
  EXPECT_TRUE(listed.starts_with("{\"seed\": 13, \"letter\": \"\\u00ff\", \"category\": \"d\", \"text\": \"Rod of Flailing"))
      << listed;
}

TEST(CatalogList, GoesFromTheFirstSeedToTheLastInOrder) {
  const std::string listed = Listed('d', 32766, 32767);
  EXPECT_EQ(listed.substr(0, listed.find('\n')).substr(0, 16), "{\"seed\": 32766, ");
  EXPECT_NE(listed.find("\n{\"seed\": 32767, "), std::string::npos);
  EXPECT_EQ(std::count(listed.begin(), listed.end(), '\n'), 2);
}

// Only the spans of rolled numbers fold, and only on the first line; a bonus
// and every digit of the fixed text stay as written.
TEST(CatalogFold, OnlyRolledNumbersFold) {
  struct Case {
    std::string text;
    std::vector<NumberSpan> rolled;
    std::string item;
    std::vector<std::int64_t> numbers;
  };
  const std::vector<Case> cases = {
      {"Rod of Resurrection 42 charges left\n", {{20, 2}}, "Rod of Resurrection # charges left", {42}},
      {"Wizard Scroll of 4 spells (1-8,1-6)\n", {}, "Wizard Scroll of 4 spells (1-8,1-6)", {}},
      {"15 Arrows +1\n", {{0, 2}}, "# Arrows +1", {15}},
      {"Staff of Spear +3 \n", {{16, 1}}, "Staff of Spear +3 ", {}},
      {"Thing -2 and 7\n", {{7, 1}, {13, 1}}, "Thing -2 and #", {7}},
      {"Beaker of Plentiful Potions with5 doses\nPotion of Healing\n", {{32, 1}},
       "Beaker of Plentiful Potions with# doses", {5}},
      {"Pole Arm +1\n   Intelligence 14, speech\n", {{28, 2}}, "Pole Arm +1", {}},
      {"", {}, "(nothing)", {}},
  };
  for (const Case& c : cases) {
    const FoldedLine folded = FoldItem(c.text, c.rolled);
    EXPECT_EQ(folded.item, c.item) << c.text;
    EXPECT_EQ(folded.numbers, c.numbers) << c.text;
  }
  ItemSweep sweep;
  const FoldedLine rod = FoldItem(sweep, 'd', 17);
  EXPECT_EQ(rod.item, "Rod of Resurrection # charges left");
  EXPECT_EQ(rod.numbers, std::vector<std::int64_t>{42});
}

std::string OddsText(unsigned char letter) {
  StringSink sink;
  Output out(sink);
  WriteOdds(out, Odds(letter));
  out.Flush();
  return sink.written;
}

// The rods, whole: the counts add up to 65,536 and the die's extra value gives
// the one rod with no name.
TEST(CatalogOdds, RodsWhole) {
  EXPECT_EQ(OddsText('d'),
            "count\tpercent\titem\tnumbers\tfirst_seed\n"
            "6554\t10.0006\tRod of Alertness # charges left\t41-50\t-32767\n"
            "6554\t10.0006\tRod of Cancellation # charges left\t41-50\t-32765\n"
            "6554\t10.0006\tRod of Security # charges left\t41-50\t-32756\n"
            "6554\t10.0006\tRod of Smiting # charges left\t41-50\t-32763\n"
            "6554\t10.0006\tRod of Terror # charges left\t41-51\t-32758\n"
            "6553\t9.9991\tRod of Absorbtion # charges left\t41-50\t-32762\n"
            "3278\t5.0018\tRod of Flailing # charges left\t41-50\t-32687\n"
            "3278\t5.0018\tRod of Resurrection # charges left\t41-50\t-32682\n"
            "3276\t4.9988\tRod of Beguiling # charges left\t41-50\t-32679\n"
            "3276\t4.9988\tRod of Dm's Choice - Rod # charges left\t41-50\t-32766\n"
            "3276\t4.9988\tRod of Lordly Might # charges left\t41-50\t-32760\n"
            "3276\t4.9988\tRod of Passage # charges left\t41-50\t-32764\n"
            "3276\t4.9988\tRod of Rulership # charges left\t41-50\t-32768\n"
            "3276\t4.9988\tRod of Splendor # charges left\t41-50\t-32761\n"
            "1\t0.0015\tRod of  # charges left\t46\t-28853\n");
}

const ItemOdds* OddsOf(const std::vector<ItemOdds>& odds, std::string_view item) {
  const auto found = std::find_if(odds.begin(), odds.end(), [&](const ItemOdds& entry) { return entry.item == item; });
  return found != odds.end() ? &*found : nullptr;
}

// Rows of a table whose fixed texts differ stay apart; what the dice rolled
// still folds, with its range.
TEST(CatalogOdds, FixedTextRowsStayApartWhileRolledNumbersFold) {
  const std::vector<ItemOdds> scrolls = Odds('b');
  for (const char* row : {"Wizard Scroll of 4 spells (1-8,1-6)", "Wizard Scroll of 5 spells (1-8,1-6)",
                          "Wizard Scroll of 7 spells (4-9,4-7)"}) {
    EXPECT_NE(OddsOf(scrolls, row), nullptr) << row;
  }
  const std::vector<ItemOdds> jewels = Odds('h');
  for (const char* row : {"Necklace of Missles  1 5D and 2 3D", "Necklace of Missles  1 7D 2 5D and 4 3D",
                          "Necklace of Missles  1 11D 2 9D 2 7D 2 5D and 2 3D"}) {
    EXPECT_NE(OddsOf(jewels, row), nullptr) << row;
  }
  const ItemOdds* scarab = OddsOf(jewels, "Scarab of Insanity # charges");
  ASSERT_NE(scarab, nullptr);
  EXPECT_EQ(NumberRanges(*scarab), "9-16");
  for (const ItemOdds& item : jewels) EXPECT_EQ(item.item.find("#D"), std::string::npos) << item.item;
}

TEST(CatalogOdds, CountsAddUpForEveryLetter) {
  for (const char letter : ItemLetters()) {
    int total = 0;
    for (const ItemOdds& item : Odds(static_cast<unsigned char>(letter))) total += item.count;
    EXPECT_EQ(total, 65536) << letter;
  }
}

// Every item has its own count beside its row's: the intelligent scimitar
// of seed 4562 is one seed's while its row "Scimitar +1" is 1,801 seeds'; a
// long sword's mind that sixteen seeds share; the plain long sword +1, whose
// row also counts the swords with a mind; a rod with these very charges,
// whose row holds every count of them. An item that is its row's only one,
// ended or left open, has its row's count.
TEST(CatalogOdds, EveryItemIsCountedWholeBesideItsRow) {
  struct Case {
    unsigned char letter;
    std::int16_t seed;
    int whole;
    const char* row;
    int row_count;
    bool further_lines;
  };
  ItemSweep sweep;
  for (const Case& c : std::vector<Case>{{'s', 4562, 1, "Scimitar +1", 1801, true},
                                         {'s', -31561, 16, "Long Sword +1", 5556, true},
                                         {'s', -32755, 4171, "Long Sword +1", 5556, true},
                                         {'d', 17, 329, "Rod of Resurrection # charges left", 3278, false},
                                         {'b', 6762, 1, "Scroll of ", 1, false}}) {
    const WholeItems whole(c.letter);
    const std::string item(sweep.Item(c.letter, c.seed));
    EXPECT_EQ(whole.SeedsOf(item), c.whole) << c.letter << c.seed;
    EXPECT_EQ(FoldItem(sweep, c.letter, c.seed).item, c.row) << c.letter << c.seed;
    const std::vector<ItemOdds> odds = Odds(c.letter);
    const ItemOdds* row = OddsOf(odds, c.row);
    ASSERT_NE(row, nullptr) << c.row;
    EXPECT_EQ(row->count, c.row_count) << c.row;
    EXPECT_EQ(whole.RowHasFurtherLines(c.row), c.further_lines) << c.row;
  }
  EXPECT_EQ(WholeItems('s').SeedsOf("no such item\n"), 0);
}

// The whole counts are those of the items as the list prints them: every
// distinct text of the letter's seeds, as often as seeds print it, for a
// letter of long lists of contents and for true random, whose categories
// share a count where they print the same text.
TEST(CatalogOdds, TheWholeCountsAreThoseOfEverySeedsItem) {
  for (const unsigned char letter : {'l', 't'}) {
    const WholeItems whole(letter);
    ItemSweep sweep;
    std::unordered_map<std::string, int> seen;
    for (int seed = -32768; seed <= 32767; ++seed) ++seen[std::string(sweep.Item(letter, static_cast<std::int16_t>(seed)))];
    EXPECT_EQ(whole.DistinctItems(), seen.size()) << letter;
    for (const auto& [text, seeds] : seen) EXPECT_EQ(whole.SeedsOf(text), seeds) << letter << text;
  }
}

TEST(CatalogOdds, EmptyFirstLineShowsAsNothing) {
  const std::vector<ItemOdds> weapons = Odds('s');
  const auto nothing =
      std::find_if(weapons.begin(), weapons.end(), [](const ItemOdds& item) { return item.item == "(nothing)"; });
  ASSERT_NE(nothing, weapons.end());
  EXPECT_EQ(testing::ItemFor(std::to_string(nothing->first_seed), "s").substr(0, 1), "");
}

TEST(CatalogDocument, TheCommittedDocumentIsCurrent) {
  std::ifstream committed(MAGIC_ITEM_ODDS_DOCUMENT);
  std::stringstream text;
  text << committed.rdbuf();
  StringSink sink;
  Output out(sink);
  WriteOddsDocument(out);
  out.Flush();
  EXPECT_TRUE(text.str() == sink.written)
      << "docs/odds.md is not what the catalog prints now; rewrite it with: cmake --build build --target odds_document";
}

// Every menu line with an item has its section, once, in the menu's order.
TEST(CatalogDocument, HasEachCategoryHeadingOnceInMenuOrder) {
  StringSink sink;
  Output out(sink);
  WriteOddsDocument(out);
  out.Flush();
  std::vector<std::string> headings;
  std::istringstream lines(sink.written);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("## ")) headings.push_back(line);
  }
  EXPECT_EQ(headings, (std::vector<std::string>{
                          "## a (potions)", "## b (scrolls)", "## c (rings)", "## d (rods)", "## e (staves)",
                          "## f (wands)", "## g (books and tomes)", "## h (jewels and jewelry)",
                          "## i (cloaks and robes)", "## j (boots and gloves)", "## k (girdles and helms)",
                          "## l (bags and bottles)", "## m (dusts and stones)", "## n (household items and tools)",
                          "## o (musical instruments)", "## p (the weird stuff)", "## r (armor)", "## s (weapons)",
                          "## t (true random)"}));
}

struct CatalogRun {
  std::string output;  // standard output, unless it went elsewhere
  std::string errors;  // standard error
  int status;
};

// Runs the built catalog with these arguments; its standard output goes to
// `output_descriptor` when one is given.
CatalogRun RunCatalog(const std::vector<std::string>& arguments, int output_descriptor = -1) {
  int error_pipe[2];
  if (pipe2(error_pipe, O_CLOEXEC) != 0) return {"", "cannot make a pipe", -1};
  const testing::ProgramResult result = testing::RunProgram(
      "", {.binary = MAGIC_ITEM_CATALOG_BINARY, .arguments = arguments, .output_descriptor = output_descriptor,
           .error_descriptor = error_pipe[1]});
  close(error_pipe[1]);
  // The program has ended, so what it wrote to standard error is all there.
  std::string errors = testing::ReadToEnd(error_pipe[0], std::chrono::steady_clock::now() + std::chrono::seconds(60));
  close(error_pipe[0]);
  return {result.output, errors, result.status};
}

TEST(CatalogProgram, WrongArgumentsGiveOneLineOnStandardErrorAndStatus2) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"lists", "d"},
      {"list"},
      {"list", "q"},
      {"list", "Q"},
      {"list", "dd"},
      {"list", "d", "x"},
      {"list", "d", " "},
      {"list", "d", "5", "4"},
      {"list", "d", "0", "$FFFF"},  // -1: FROM is above TO
      {"list", "d", "1", "2", "3"},
      {"find"},
      {"find", "Rod", ""},
      {"find", "Rod", "dq"},
      {"find", "Rod", "d", "e"},
      {"odds"},
      {"odds", "q"},
      {"document", "x"},
      {"rolls"},
      {"rolls", "d"},
      {"rolls", "q", "1"},
      {"rolls", "dd", "1"},
      {"rolls", "d", "x"},
      {"rolls", "--json", "d"},
      {"rolls", "d", "1", "2"},
      {"-h"},
      {"help"},
      // Options anywhere, and "--" ends them.
      {"list", "--json", "d"},
      {"rolls", "d", "1", "--frob"},
      {"rolls", "d", "--", "--json"},
      {"--", "--help"},
      // Arguments that an error line shows escaped and cut.
      {"rolls", "d", "4x\n2"},
      {"rolls", "d", "\x1b[31mRED"},
      {"rolls", "d", std::string(10000, 'x')},
      {"find", "Rod", "dq\x7f"},
      {std::string(100, '\r')},
  };
  for (const std::vector<std::string>& arguments : cases) {
    const CatalogRun run = RunCatalog(arguments);
    const std::string shown = ::testing::PrintToString(arguments);
    EXPECT_EQ(run.status, 2) << shown;
    EXPECT_EQ(run.output, "") << shown;
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << shown << ": " << run.errors;
    EXPECT_TRUE(run.errors.starts_with("magic-item-catalog: ")) << shown << ": " << run.errors;
    EXPECT_LE(run.errors.size(), 160u) << shown;
    // No control character but the line end; "…" ends a cut argument.
    EXPECT_TRUE(std::all_of(run.errors.begin(), run.errors.end() - 1,
                            [](char c) { return static_cast<unsigned char>(c) >= 0x20 && c != 0x7F; }))
        << shown << ": " << run.errors;
  }
  EXPECT_EQ(RunCatalog({"rolls", "d", "4x\n2"}).errors,
            "magic-item-catalog: SEED is not a seed: 4x\\x0A2 (see magic-item-catalog --help)\n");
  EXPECT_EQ(RunCatalog({"rolls", "d", "\\\x1b"}).errors,
            "magic-item-catalog: SEED is not a seed: \\\\\\x1B (see magic-item-catalog --help)\n");
  EXPECT_EQ(RunCatalog({"unknown" + std::string(60, 'y')}).errors,
            "magic-item-catalog: unknown verb: unknown" + std::string(53, 'y') +
                "\u2026 (see magic-item-catalog --help)\n");
  // 65535 is above 0 as typed, but the seed that counts is -1.
  const std::string errors = RunCatalog({"list", "d", "0", "65535"}).errors;
  EXPECT_NE(errors.find("the seeds that count: 0 to -1 "), std::string::npos) << errors;
}

// The first --help or --version among the options answers whatever else is
// given, with status 0.
TEST(CatalogProgram, HelpVersionAndListThroughTheBuiltProgram) {
  const std::string version = "magic-item-catalog " MAGIC_ITEM_VERSION "\nCopyright (C) 2026 Seed 1cf2c617 maintainers\n";
  const std::string help = "usage: magic-item-catalog list LETTER [SEED | FROM TO]\n";
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--help"}, help},
      {{"--version"}, version},
      {{"--help", "list"}, help},
      {{"--version", "x"}, version},
      {{"--help", "--version"}, help},
      {{"list", "--version", "--help"}, version},
      {{"document", "--help"}, help},
      {{"--json", "--frob", "--help"}, help},
  };
  for (const auto& [arguments, start] : cases) {
    const CatalogRun run = RunCatalog(arguments);
    EXPECT_EQ(run.status, 0) << ::testing::PrintToString(arguments);
    EXPECT_TRUE(run.output.starts_with(start)) << ::testing::PrintToString(arguments) << run.output;
  }
  EXPECT_NE(RunCatalog({"--version"}).output.find("\nLicense Expat (MIT)"), std::string::npos);
  const CatalogRun list = RunCatalog({"list", "D", "17"});
  EXPECT_EQ(list.status, 0);
  EXPECT_EQ(list.output, "{\"seed\": 17, \"letter\": \"D\", \"text\": \"Rod of Resurrection 42 charges left\\n\"}\n");
}

// A seed in every form the prompt takes, reported as the 16-bit seed that
// counts; a range goes from its first seed to its last.
TEST(CatalogProgram, ListTakesSeedsAsThePromptDoes) {
  const std::vector<std::pair<std::vector<std::string>, std::vector<int>>> cases = {
      {{"+3"}, {3}},          {{"0042"}, {42}},     {{"$2A"}, {42}},         {{"-$1"}, {-1}},
      {{"70000"}, {4464}},    {{"-32769"}, {32767}}, {{"$FFFF", "1"}, {-1, 0, 1}},
      {{"70000", "4466"}, {4464, 4465, 4466}},
  };
  for (const auto& [seeds, listed] : cases) {
    std::vector<std::string> arguments = {"list", "d"};
    arguments.insert(arguments.end(), seeds.begin(), seeds.end());
    const CatalogRun run = RunCatalog(arguments);
    EXPECT_EQ(run.status, 0) << seeds[0];
    EXPECT_EQ(run.output, Listed('d', listed.front(), listed.back())) << seeds[0];
  }
}

// The rolls of a rod as a table and as JSON lines, its seed in every form the
// prompt takes.
TEST(CatalogProgram, RollsListsTheRollsThenTheItem) {
  const std::string table =
      "#  die  value  table    row  gives\n"
      "1  d20     11  rod      11   \"Resurrection\"\n"
      "2  d10      2  charges  -    2 + 40 = 42\n"
      "\n"
      "Rod of Resurrection 42 charges left\n";
  const std::string json =
      "{\"n\": 1, \"die\": 20, \"value\": 11, \"table\": \"rod\", \"low\": 11, \"high\": 11, "
      "\"gives\": \"Resurrection\"}\n"
      "{\"n\": 2, \"die\": 10, \"value\": 2, \"table\": \"charges\", \"low\": null, \"high\": null, "
      "\"gives\": \"2 + 40 = 42\"}\n";
  for (const std::string seed : {"17", "+17", "0017", "$11"}) {
    const CatalogRun rolls = RunCatalog({"rolls", "d", seed});
    EXPECT_EQ(rolls.status, 0) << seed;
    EXPECT_EQ(rolls.output, table) << seed;
    EXPECT_EQ(RunCatalog({"rolls", "--json", "D", seed}).output, json) << seed;
  }
  // The die's extra value matches no row, and the rod gets its charges all
  // the same.
  const CatalogRun open = RunCatalog({"rolls", "d", "-28853"});
  EXPECT_NE(open.output.find("1  d20     21  rod      -    no row takes the rare 21, so nothing is written\n"),
            std::string::npos)
      << open.output;
  EXPECT_TRUE(open.output.ends_with("\nRod of  46 charges left\n")) << open.output;
}

// Options stand anywhere among the operands, as with GNU tools; a negative
// seed stays an operand, and "--" ends the options.
TEST(CatalogProgram, OptionsStandAnywhere) {
  for (const std::string seed : {"17", "-28853", "-$1"}) {
    const std::string json = RunCatalog({"rolls", "--json", "d", seed}).output;
    ASSERT_TRUE(json.starts_with("{\"n\": 1")) << json;
    EXPECT_EQ(RunCatalog({"rolls", "d", seed, "--json"}).output, json) << seed;
    EXPECT_EQ(RunCatalog({"rolls", "d", "--json", seed}).output, json) << seed;
    EXPECT_EQ(RunCatalog({"--json", "rolls", "d", "--", seed}).output, json) << seed;
  }
  EXPECT_EQ(RunCatalog({"list", "d", "--", "-28853"}).output, Listed('d', -28853, -28853));
}

// A seed that counts as another is named: in the table's heading, and as the
// seed of every JSON line.
TEST(CatalogProgram, RollsNameTheSeedThatCounted) {
  const std::string table = RunCatalog({"rolls", "d", "70000"}).output;
  EXPECT_TRUE(table.starts_with("seed 4464 (70000 counts as 4464)\n#  die")) << table;
  EXPECT_EQ(RunCatalog({"rolls", "d", "4464"}).output, table.substr(table.find('\n') + 1));
  const std::string json = RunCatalog({"rolls", "--json", "d", "$FFFF"}).output;
  EXPECT_TRUE(json.starts_with("{\"seed\": -1, \"n\": 1, ")) << json;
  EXPECT_EQ(std::count(json.begin(), json.end(), '\n'), 2);
  EXPECT_EQ(json.find("\"seed\"", json.find('\n')), json.find('\n') + 2);
  EXPECT_EQ(RunCatalog({"rolls", "--json", "d", "-$1"}).output.find("seed"), std::string::npos);
}

// No verb needs more stack than a small limit allows: each keeps its large
// buffers on the heap.
TEST(CatalogProgram, EveryVerbRunsOnA16KiBStack) {
  if (testing::kAddressSanitizer) GTEST_SKIP() << "AddressSanitizer's own frames need more stack";
  const std::vector<std::vector<std::string>> verbs = {
      {"rolls", "s", "4562"}, {"rolls", "--json", "i", "-32698"}, {"list", "d", "17"},
      {"find", "holy avenger", "s"}, {"odds", "d"}, {"document"}};
  for (const std::vector<std::string>& arguments : verbs) {
    const testing::ProgramResult run = testing::RunProgram(
        "", {.binary = MAGIC_ITEM_CATALOG_BINARY,
             .arguments = arguments,
             .stack_limit = 16 * 1024,
             .empty_environment = true});
    EXPECT_EQ(run.status, 0) << ::testing::PrintToString(arguments);
    EXPECT_FALSE(run.output.empty()) << ::testing::PrintToString(arguments);
  }
}

// A rare item, found in any case, gives exactly the lines of `list` that hold
// it, over the letters in the order given; nothing found is status 1.
TEST(CatalogFind, ARareItemGivesTheLinesOfListThatHoldIt) {
  std::string expected;
  for (const char letter : std::string("ts")) {
    std::istringstream lines(Listed(static_cast<unsigned char>(letter), kFirstSeed, kLastSeed));
    for (std::string line; std::getline(lines, line);) {
      if (line.find("Holy Avenger") != std::string::npos) expected += line + "\n";
    }
  }
  ASSERT_NE(expected.find("\"letter\": \"t\", \"category\": \"s\""), std::string::npos) << expected;
  const CatalogRun found = RunCatalog({"find", "hOLY aVENGER", "ts"});
  EXPECT_EQ(found.status, 0);
  EXPECT_EQ(found.output, expected);
  std::vector<FoundItem> items;
  FindItems("holy avenger", "ts", [&](const FoundItem& item, std::string_view) { items.push_back(item); });
  EXPECT_EQ(static_cast<std::size_t>(std::count(expected.begin(), expected.end(), '\n')), items.size());
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items.front().letter, 't');
  EXPECT_EQ(items.front().category, 's');
  EXPECT_EQ(items.back().letter, 's');
  EXPECT_EQ(items.back().category, 0);

  const CatalogRun nothing = RunCatalog({"find", "Vorpal Teapot"});
  EXPECT_EQ(nothing.status, 1);
  EXPECT_EQ(nothing.output, "");
  EXPECT_EQ(nothing.errors, "");
}

// An empty text is held by every item, an empty one too (seed 6762 of the
// weapons prints nothing at all).
TEST(CatalogFind, AnEmptyTextFindsEveryItem) {
  std::size_t empty_items = 0;
  const std::size_t found = FindItems("", ItemLetters(), [&](const FoundItem&, std::string_view text) {
    empty_items += text.empty() ? 1 : 0;
  });
  EXPECT_EQ(found, ItemLetters().size() * 65536);
  EXPECT_GT(empty_items, 0u);
  EXPECT_EQ(testing::ItemFor("6762", "s"), "");
  EXPECT_EQ(RunCatalog({"find", "", "s"}).output, Listed('s', kFirstSeed, kLastSeed));
}

// Under a growing limit on its address space the catalog first cannot start at
// all (the system's loader says so), then runs out of memory on the way, then
// has enough: out of memory is one line on standard error and status 3, never
// an abort, and never a partial success.
TEST(CatalogProgram, RunningOutOfMemoryGivesOneLineAndStatus3) {
  if (testing::kAddressSanitizer) GTEST_SKIP() << "the sanitizer's own reservations exceed any small limit";
  const std::string whole = RunCatalog({"odds", "t"}).output;
  int out_of_memory = 0;
  for (std::size_t limit = std::size_t{1} << 20; limit <= (std::size_t{16} << 20); limit += std::size_t{64} << 10) {
    int error_pipe[2];
    ASSERT_EQ(pipe2(error_pipe, O_CLOEXEC), 0);
    const testing::ProgramResult run = testing::RunProgram(
        "", {.binary = MAGIC_ITEM_CATALOG_BINARY, .arguments = {"odds", "t"}, .error_descriptor = error_pipe[1],
             .memory_limit = limit});
    close(error_pipe[1]);
    const std::string errors =
        testing::ReadToEnd(error_pipe[0], std::chrono::steady_clock::now() + std::chrono::seconds(60));
    close(error_pipe[0]);
    const std::string shown = "limit " + std::to_string(limit) + ": status " + std::to_string(run.status) + ", " + errors;
    if (run.status == 0) {
      EXPECT_EQ(run.output, whole) << shown;
      EXPECT_EQ(errors, "") << shown;
      break;
    }
    if (run.status == 3) {
      ++out_of_memory;
      EXPECT_EQ(errors, "magic-item-catalog: out of memory\n") << shown;
      continue;
    }
    // The loader could not map the program's libraries, or their
    // thread-local storage: nothing of the catalog has run yet.
    EXPECT_EQ(run.status, 127) << shown;
    EXPECT_EQ(out_of_memory, 0) << shown;
    EXPECT_TRUE(errors.find("error while loading shared libraries") != std::string::npos ||
                errors.find("cannot allocate TLS data structures") != std::string::npos)
        << shown;
  }
  EXPECT_GT(out_of_memory, 0);
}

// A full device ends with a message and 101; a reader that goes away early,
// as `head` does, ends the catalog quietly, as it ends cat and grep.
TEST(CatalogProgram, AFullOutputGivesAMessageAClosedPipeEndsQuietly) {
  const int full = open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  const CatalogRun on_full = RunCatalog({"odds", "a"}, full);
  close(full);
  EXPECT_EQ(on_full.status, 101);
  EXPECT_EQ(on_full.errors, "magic-item-catalog: cannot write the output: the device is full\n");

  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  close(ends[0]);
  const CatalogRun on_closed = RunCatalog({"list", "s"}, ends[1]);
  close(ends[1]);
  EXPECT_EQ(on_closed.status, 128 + SIGPIPE);
  EXPECT_EQ(on_closed.errors, "");
}

}  // namespace
}  // namespace magic_item::catalog
