/*
 * Turns the dialogue's items into JSON lines, folded counts and a Markdown document by running an
 * ItemSweep over seeds. A letter and a seed go into the sweep, which gives back the item's text
 * and the spans of its rolled numbers. Listing and searching write that text whole, while the odds
 * first fold it with FoldItem, so that seeds differing only in a rolled number share one row.
 * WholeItems counts unfolded texts but names its rows by the same fold, which lets its answers be
 * matched with those of Odds. Every function that covers all seeds computes them afresh; no
 * results are kept between calls.
 */
#include "catalog/catalog.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <memory>
#include <unordered_map>

#include "dialogue/input_rules.hpp"
#include "dialogue/letter_case.hpp"
#include "dialogue/menu.hpp"

namespace magic_item::catalog {

void WriteJsonString(Output& out, std::string_view text) {
  out.Char('"');
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out.Char('\\').Char(c);
    } else if (c == '\n') {
      out.Text("\\n");
    } else if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E) {
      // Control characters, and bytes that are not ASCII (a letter may be
      // any byte), as escapes: the line stays valid JSON.
      std::array<char, 8> escape{};
      std::snprintf(escape.data(), escape.size(), "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
      out.Text(escape.data());
    } else {
      out.Char(c);
    }
  }
  out.Char('"');
}

namespace {

// Both ends count, hence the 1: 32767 - (-32768) + 1 = 65536.
constexpr int kSeedCount = kLastSeed - kFirstSeed + 1;

// Without a newline, find gives npos and substr keeps the whole text.
std::string_view FirstLine(std::string_view text) { return text.substr(0, text.find('\n')); }

// Merges one seed into its row. The row must belong to the same folded item, since the loop
// indexes lowest and highest by the new line's numbers and so needs equally many. Seeds must come
// in ascending order for first_seed to be the smallest, because only the first call sets it.
void AddSeed(ItemOdds& odds, const FoldedLine& folded, int seed) {
  if (odds.count == 0) {
    odds.item = folded.item;
    odds.lowest = folded.numbers;
    odds.highest = folded.numbers;
    odds.first_seed = seed;
  } else {
    for (std::size_t i = 0; i < folded.numbers.size(); ++i) {
      odds.lowest[i] = std::min(odds.lowest[i], folded.numbers[i]);
      odds.highest[i] = std::max(odds.highest[i], folded.numbers[i]);
    }
  }
  ++odds.count;
}

// The letter of the category that true random picked, for a true-random
// letter; 0 for any other.
char PickedCategory(unsigned char letter, const SweptItem& item) {
  return IsTrueRandom(letter) && item.category != nullptr ? item.category->letter : 0;
}

// The letter may be any byte and so goes through the JSON escaping, but the category is written as
// it stands, being a menu letter or 0; 0 leaves the field out.
void WriteItemLine(Output& out, int seed, unsigned char letter, char category, std::string_view text) {
  out.Text("{\"seed\": ").Number(seed).Text(", \"letter\": ");
  WriteJsonString(out, std::string_view(reinterpret_cast<const char*>(&letter), 1));
  if (category != 0) out.Text(", \"category\": \"").Char(category).Char('"');
  out.Text(", \"text\": ");
  WriteJsonString(out, text);
  out.Char('}').EndLine();
}

// Where from_chars finds no number or one too large, it leaves its target alone, so the result is
// then 0.
std::int64_t ValueOf(std::string_view digits) {
  std::int64_t value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

// An empty needle is held by every text, the empty one too: std::search then
// gives the text's start, which for an empty text is also its end.
bool HoldsIgnoringCase(std::string_view text, std::string_view lower_needle) {
  return lower_needle.empty() || std::search(text.begin(), text.end(), lower_needle.begin(), lower_needle.end(),
                                             [](char a, char b) { return LowerAscii(a) == b; }) != text.end();
}

// A sweep holds an output with its buffers: on the heap, where running out of
// memory shows as a failed allocation, not as a stack that cannot grow.
std::unique_ptr<ItemSweep> MakeSweep() { return std::make_unique<ItemSweep>(); }

// Markdown table cells: a bar would end the cell.
std::string TableCell(std::string_view text) {
  std::string cell;
  for (const char c : text) {
    if (c == '|') cell += '\\';
    cell += c;
  }
  return cell;
}

}  // namespace

std::optional<unsigned char> ParseLetter(std::string_view argument) {
  // The size is tested first, so argument[0] is never read from an empty argument.
  if (argument.size() != 1 || IsQuit(static_cast<unsigned char>(argument[0]))) return std::nullopt;
  return static_cast<unsigned char>(argument[0]);
}

std::string ItemLetters() {
  std::string letters;
  for (const Category& category : Categories()) {
    if (category.HasItem()) letters += category.letter;
  }
  return letters;
}

std::optional<GivenSeed> ParseSeed(std::string_view argument) {
  const SeedReading reading = ReadSeedOfText(argument);
  if (reading.kind != SeedReading::Kind::kSeed) return std::nullopt;
  return GivenSeed{reading.value, reading.seed};
}

void WriteList(Output& out, unsigned char letter, int first, int last) {
  const std::unique_ptr<ItemSweep> sweep = MakeSweep();
  // The counter is an int: a 16-bit one could never exceed a last seed of 32767, and the loop
  // would not end. When first is above last, nothing is written.
  for (int seed = first; seed <= last; ++seed) {
    const SweptItem item = sweep->Run(letter, static_cast<std::int16_t>(seed));
    WriteItemLine(out, seed, letter, PickedCategory(letter, item), item.text);
  }
}

// Copies the stretches between rolled numbers and puts "#" for each number. In "Wand with 12
// charges", the span at offset 10 with length 2 appends "Wand with #", records 12 and sets copied
// to 12; the tail " charges" follows after the loop. Spans must be in ascending order, both for
// the break and for the subtraction from copied.
FoldedLine FoldItem(std::string_view text, std::span<const NumberSpan> rolled_numbers) {
  const std::string_view line = FirstLine(text);
  FoldedLine folded;
  std::size_t copied = 0;
  for (const NumberSpan& number : rolled_numbers) {
    if (number.offset + number.length > line.size()) break;  // on a later line
    const char before = number.offset > 0 ? line[number.offset - 1] : ' ';
    // Leaving copied unchanged here makes the next append, or the tail, carry the bonus along with
    // the text around it.
    if (before == '+' || before == '-') continue;  // a bonus stays as written
    folded.item.append(line.substr(copied, number.offset - copied)).append("#");
    folded.numbers.push_back(ValueOf(line.substr(number.offset, number.length)));
    copied = number.offset + number.length;
  }
  folded.item.append(line.substr(copied));
  if (folded.item.empty()) folded.item = "(nothing)";
  return folded;
}

FoldedLine FoldItem(ItemSweep& sweep, unsigned char letter, std::int16_t seed) {
  const SweptItem item = sweep.Run(letter, seed);
  return FoldItem(item.text, item.numbers);
}

WholeItems::WholeItems(unsigned char letter) {
  const std::unique_ptr<ItemSweep> sweep = MakeSweep();
  for (int seed = kFirstSeed; seed <= kLastSeed; ++seed) {
    const SweptItem item = sweep->Run(letter, static_cast<std::int16_t>(seed));
    // A new text starts at 0 and a known one keeps its count, so the increment below serves both.
    const auto [at, added] = seeds_.try_emplace(std::string(item.text), 0);
    ++at->second;
    if (!added) continue;
    // A newline that merely ends the text doesn't count: "Ring\n" gives 4 + 1 < 5, false, while
    // "Ring\nx" gives 5 < 6, true.
    const bool further_lines = FirstLine(item.text).size() + 1 < item.text.size();
    if (further_lines) rows_with_further_lines_.insert(FoldItem(item.text, item.numbers).item);
  }
}

int WholeItems::SeedsOf(const std::string& text) const {
  // Uses find because a lookup that inserts would add unknown texts and raise DistinctItems.
  const auto found = seeds_.find(text);
  return found == seeds_.end() ? 0 : found->second;
}

bool WholeItems::RowHasFurtherLines(const std::string& folded_item) const {
  return rows_with_further_lines_.contains(folded_item);
}

std::string PercentOfSeeds(int count) {
  std::array<char, 32> text{};
  // The factor 100.0 makes the arithmetic floating point: 5556 seeds give 8.4778, and a single
  // seed still shows, as 0.0015.
  const int length = std::snprintf(text.data(), text.size(), "%.4f", count * 100.0 / kSeedCount);
  return std::string(text.data(), static_cast<std::size_t>(length));
}

std::vector<ItemOdds> Odds(unsigned char letter) {
  std::vector<ItemOdds> odds;
  // Maps a folded item to its position in odds. Positions stay right while the vector grows, where
  // pointers to its elements would not; the sort below ends their use.
  std::unordered_map<std::string, std::size_t> index;
  const std::unique_ptr<ItemSweep> sweep = MakeSweep();
  for (int seed = kFirstSeed; seed <= kLastSeed; ++seed) {
    const FoldedLine folded = FoldItem(*sweep, letter, static_cast<std::int16_t>(seed));
    const auto [at, added] = index.try_emplace(folded.item, odds.size());
    if (added) odds.emplace_back();
    AddSeed(odds[at->second], folded, seed);
  }
  // Folded items are distinct, so the tie-break by text leaves no two rows equal and the order is
  // the same on every run.
  std::sort(odds.begin(), odds.end(), [](const ItemOdds& a, const ItemOdds& b) {
    return a.count != b.count ? a.count > b.count : a.item < b.item;
  });
  return odds;
}

std::string NumberRanges(const ItemOdds& odds) {
  std::string ranges;
  for (std::size_t i = 0; i < odds.lowest.size(); ++i) {
    if (i > 0) ranges += ", ";
    ranges += std::to_string(odds.lowest[i]);
    if (odds.highest[i] != odds.lowest[i]) ranges.append("-").append(std::to_string(odds.highest[i]));
  }
  return ranges;
}

void WriteOdds(Output& out, const std::vector<ItemOdds>& odds) {
  out.Text("count\tpercent\titem\tnumbers\tfirst_seed\n");
  for (const ItemOdds& item : odds) {
    out.Number(item.count).Char('\t').Text(PercentOfSeeds(item.count)).Char('\t').Text(item.item).Char('\t');
    out.Text(NumberRanges(item)).Char('\t').Number(item.first_seed).EndLine();
  }
}

void WriteOddsDocument(Output& out) {
  const auto heading = [&](const Category& category) {
    out.Char(category.letter).Text(" (").Text(category.label).Char(')');
  };
  out.Text("# The odds of every item\n\n");
  out.Text(
      "Each menu letter draws its item from the seed alone, and the seed has 65,536 values, so these chances are "
      "exact: the number of seeds, out of 65,536, that print the item. An item is the first line that a seed "
      "prints, with every number that the dice rolled for it (charges, doses, uses, counts, a rolled level) shown "
      "as \"#\", so that items that differ only in such a number count as one; a bonus right after \"+\" or "
      "\"-\" stays as written, and so does every number of a table's own text, so that different rows of a "
      "table stay apart. A first line left empty, where a roll matched no row, shows as \"(nothing)\". The "
      "numbers column gives the smallest and largest value of each \"#\" in turn. The example seed is the first "
      "that prints the item.\n\n");
  out.Text("This file is generated: `cmake --build build --target odds_document` writes it anew.\n\n");
  for (const Category& category : Categories()) {
    if (!category.HasItem()) continue;
    // The anchor of a heading: lower case, its blanks as "-", its brackets gone.
    out.Text("- [");
    heading(category);
    out.Text("](#").Char(category.letter).Char('-');
    for (const char c : category.label) out.Char(c == ' ' ? '-' : c);
    out.Text(")\n");
  }
  // Goes through the categories again with the same filter and heading as the contents list, so
  // each link there has its section here.
  for (const Category& category : Categories()) {
    if (!category.HasItem()) continue;
    out.Text("\n## ");
    heading(category);
    out.Text("\n\n| Seeds | Percent | Item | Numbers | Example seed |\n|---:|---:|---|---|---:|\n");
    // Each call to Odds sweeps all the seeds for that letter, which makes up most of the work of
    // writing the document.
    for (const ItemOdds& item : Odds(static_cast<unsigned char>(category.letter))) {
      out.Text("| ").Number(item.count).Text(" | ").Text(PercentOfSeeds(item.count)).Text(" | ").Text(TableCell(item.item));
      out.Text(" | ").Text(NumberRanges(item)).Text(" | ").Number(item.first_seed).Text(" |\n");
    }
  }
}

std::size_t FindItems(std::string_view text, std::string_view letters,
                      const std::function<void(const FoundItem&, std::string_view item_text)>& each) {
  std::string needle(text);
  // Lowered once here, because HoldsIgnoringCase lowers only the item's side of the comparison.
  std::transform(needle.begin(), needle.end(), needle.begin(), LowerAscii);
  const std::unique_ptr<ItemSweep> sweep = MakeSweep();
  std::size_t found = 0;
  // A letter given twice is swept twice, and its matches are reported and counted twice. With an
  // empty text every seed matches, 65,536 for each letter.
  for (const char letter_char : letters) {
    const auto letter = static_cast<unsigned char>(letter_char);
    for (int seed = kFirstSeed; seed <= kLastSeed; ++seed) {
      const SweptItem item = sweep->Run(letter, static_cast<std::int16_t>(seed));
      if (!HoldsIgnoringCase(item.text, needle)) continue;
      ++found;
      each({static_cast<std::int16_t>(seed), letter, PickedCategory(letter, item)}, item.text);
    }
  }
  return found;
}

// The lines go out as the sweep finds them, so nothing is collected in memory; the returned count
// lets the caller tell an empty result from a match.
std::size_t WriteFound(Output& out, std::string_view text, std::string_view letters) {
  return FindItems(text, letters, [&](const FoundItem& item, std::string_view item_text) {
    WriteItemLine(out, item.seed, item.letter, item.category, item_text);
  });
}

}  // namespace magic_item::catalog
