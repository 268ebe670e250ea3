#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dice/output.hpp"

namespace magic_item::catalog {

// A menu character for the catalog: a single character, any but "q" and "Q",
// which print no item. Letters name their category in either case; any other
// character means true random, as in the dialogue.
std::optional<unsigned char> ParseLetter(std::string_view argument);

// A seed given on the command line: a decimal whole number from -32768 to
// 32767.
std::optional<int> ParseSeed(std::string_view argument);

// One line per seed from `first` to `last`, in order:
// {"seed": S, "letter": "L", "text": "..."} with the item's exact text.
void WriteList(Output& out, unsigned char letter, int first, int last);

// An item line with its numbers folded: every run of decimal digits that does
// not directly follow "+" or "-" becomes "#", so that charges, doses and
// counts fold together while bonuses stay apart. The numbers are kept in order.
struct FoldedLine {
  std::string item;
  std::vector<std::int64_t> numbers;
};
FoldedLine FoldNumbers(std::string_view line);

// One distinct item among all 65,536 seeds of a menu character.
struct ItemOdds {
  std::string item;  // the folded first line; "(nothing)" for an empty one
  int count = 0;     // seeds, out of 65,536
  std::vector<std::int64_t> lowest;   // per "#", in order
  std::vector<std::int64_t> highest;  // per "#", in order
  int first_seed = 0;
};

// Every distinct item, the most frequent first, then by item.
std::vector<ItemOdds> Odds(unsigned char letter);

// "11-50, 3": the range of each "#", smallest and largest value.
std::string NumberRanges(const ItemOdds& odds);

// The odds as tab-separated lines: count, percent, item, number ranges, first
// seed.
void WriteOdds(Output& out, const std::vector<ItemOdds>& odds);

// The document of the odds of every category letter and of true random, in
// Markdown.
void WriteOddsDocument(Output& out);

}  // namespace magic_item::catalog
