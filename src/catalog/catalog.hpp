#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "dialogue/sweep.hpp"
#include "dice/output.hpp"

namespace magic_item::catalog {

// A menu character for the catalog: a single character, any but "q" and "Q",
// which print no item. Letters name their category in either case; any other
// character means true random, as in the dialogue.
std::optional<unsigned char> ParseLetter(std::string_view argument);

// Every menu letter with an item, in the menu's order: "abcdefghijklmnoprst".
std::string ItemLetters();

// A seed given as text: the whole number written and the 16-bit seed that
// counts, its low 16 bits, as 4464 for 70000.
struct GivenSeed {
  std::int32_t written;
  std::int16_t counted;

  bool CountsAsWritten() const { return written == counted; }
};

// A seed given as text, in any form the program's prompt takes ("+3", "0042",
// "$2A", "-$1", "70000"), by the prompt's own rules, or nothing for a text
// that the prompt would not take as a seed.
std::optional<GivenSeed> ParseSeed(std::string_view argument);

// The text as a JSON string, quotes included: control characters and bytes
// that are not ASCII as escapes.
void WriteJsonString(Output& out, std::string_view text);

// One line per seed from `first` to `last`, in order:
// {"seed": S, "letter": "L", "text": "..."} with the item's exact text; for a
// true-random letter, "category": "C" after the letter names the category
// that the hundred-sided roll picked.
void WriteList(Output& out, unsigned char letter, int first, int last);

// An item folded for counting: its first line, where every number that the
// dice rolled reads "#" (unless it directly follows "+" or "-": a bonus stays
// as written), and the values of those numbers in order. Every digit of a
// table's own text stays as written. An empty first line reads "(nothing)".
struct FoldedLine {
  std::string item;
  std::vector<std::int64_t> numbers;
};

// The fold of one item, given its text and the spans of its rolled numbers
// (as an ItemSweep reports them), exactly as Odds folds it.
FoldedLine FoldItem(std::string_view text, std::span<const NumberSpan> rolled_numbers);

// The fold of the item that this seed and menu character print.
FoldedLine FoldItem(ItemSweep& sweep, unsigned char letter, std::int16_t seed);

// Every item of a menu character with the number of its 65,536 seeds that
// give it whole, its text exactly as the program prints it, every line and
// every rolled number as they are; counted in one sweep of the seeds. The
// exact count stands beside the count of the item's row in the odds, which
// folds the rolled numbers of its first line and leaves out its further
// lines; so it also tells, for each row, whether some item of it has lines
// beyond its first (a weapon's mind, a list of contents).
class WholeItems {
 public:
  explicit WholeItems(unsigned char letter);

  // How many seeds give this text whole; 0 for a text that no seed gives.
  int SeedsOf(const std::string& text) const;

  // Whether some item of the row, named by its folded first line as Odds
  // names it, has lines beyond its first.
  bool RowHasFurtherLines(const std::string& folded_item) const;

  // How many distinct items the menu character gives.
  std::size_t DistinctItems() const { return seeds_.size(); }

 private:
  std::unordered_map<std::string, int> seeds_;
  // The rows, by folded first line, of which some item has lines beyond it.
  std::unordered_set<std::string> rows_with_further_lines_;
};

// "8.4778": seeds out of 65,536 as a percentage, as the odds write it.
std::string PercentOfSeeds(int count);

// One distinct item among all 65,536 seeds of a menu character.
struct ItemOdds {
  std::string item;  // the folded first line
  int count = 0;     // seeds, out of 65,536
  std::vector<std::int64_t> lowest;   // per "#", in order
  std::vector<std::int64_t> highest;  // per "#", in order
  int first_seed = 0;
};

// Every distinct folded item of the menu character, the most frequent first,
// then by item.
std::vector<ItemOdds> Odds(unsigned char letter);

// "11-50, 3": the range of each "#", smallest and largest value.
std::string NumberRanges(const ItemOdds& odds);

// The odds as tab-separated lines under a header line that names the columns:
// count, percent, item, number ranges, first seed.
void WriteOdds(Output& out, const std::vector<ItemOdds>& odds);

// The document of the odds of every category letter and of true random, in
// Markdown.
void WriteOddsDocument(Output& out);

// One seed and menu letter whose item holds the text sought.
struct FoundItem {
  std::int16_t seed = 0;
  unsigned char letter = 0;
  // For a true-random letter, the letter of the category that the roll
  // picked; 0 for any other letter.
  char category = 0;
};

// Every seed and letter whose item (all of its lines) holds `text`, compared
// without regard to ASCII case: over the menu letters in the order given,
// seeds in ascending order within each letter. `each` sees every match with
// the item's text, valid only during the call. Returns the number of matches.
std::size_t FindItems(std::string_view text, std::string_view letters,
                      const std::function<void(const FoundItem&, std::string_view item_text)>& each);

// The matches as JSON lines in the form of WriteList. Returns their number.
std::size_t WriteFound(Output& out, std::string_view text, std::string_view letters);

}  // namespace magic_item::catalog
