#include "catalog/catalog.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <unordered_map>

#include "dialogue/main_loop.hpp"
#include "dialogue/menu.hpp"
#include "dialogue/sweep.hpp"

namespace magic_item::catalog {
namespace {

constexpr int kSeedCount = kLastSeed - kFirstSeed + 1;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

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

std::string_view FirstLine(std::string_view text) { return text.substr(0, text.find('\n')); }

std::string Percent(int count) {
  std::array<char, 32> text{};
  const int length = std::snprintf(text.data(), text.size(), "%.4f", count * 100.0 / kSeedCount);
  return std::string(text.data(), static_cast<std::size_t>(length));
}

void AddSeed(ItemOdds& odds, const FoldedLine& folded, int seed) {
  if (odds.count == 0) {
    odds.item = folded.item.empty() ? "(nothing)" : folded.item;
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
  if (argument.size() != 1 || IsQuit(static_cast<unsigned char>(argument[0]))) return std::nullopt;
  return static_cast<unsigned char>(argument[0]);
}

std::optional<int> ParseSeed(std::string_view argument) {
  int value = 0;
  const char* end = argument.data() + argument.size();
  const auto result = std::from_chars(argument.data(), end, value);
  if (argument.empty() || result.ec != std::errc() || result.ptr != end) return std::nullopt;
  if (value < kFirstSeed || value > kLastSeed) return std::nullopt;
  return value;
}

void WriteList(Output& out, unsigned char letter, int first, int last) {
  ItemSweep sweep;
  for (int seed = first; seed <= last; ++seed) {
    out.Text("{\"seed\": ").Number(seed).Text(", \"letter\": ");
    WriteJsonString(out, std::string_view(reinterpret_cast<const char*>(&letter), 1));
    out.Text(", \"text\": ");
    WriteJsonString(out, sweep.Item(letter, static_cast<std::int16_t>(seed)));
    out.Char('}').EndLine();
  }
}

FoldedLine FoldNumbers(std::string_view line) {
  FoldedLine folded;
  for (std::size_t i = 0; i < line.size();) {
    const bool after_sign = i > 0 && (line[i - 1] == '+' || line[i - 1] == '-');
    if (!IsDigit(line[i]) || after_sign) {
      folded.item += line[i++];
      continue;
    }
    std::int64_t value = 0;
    for (; i < line.size() && IsDigit(line[i]); ++i) value = std::min<std::int64_t>(value * 10 + (line[i] - '0'), 1'000'000'000'000);
    folded.item += '#';
    folded.numbers.push_back(value);
  }
  return folded;
}

std::vector<ItemOdds> Odds(unsigned char letter) {
  std::vector<ItemOdds> odds;
  std::unordered_map<std::string, std::size_t> index;
  ItemSweep sweep;
  for (int seed = kFirstSeed; seed <= kLastSeed; ++seed) {
    const FoldedLine folded = FoldNumbers(FirstLine(sweep.Item(letter, static_cast<std::int16_t>(seed))));
    const auto [at, added] = index.try_emplace(folded.item, odds.size());
    if (added) odds.emplace_back();
    AddSeed(odds[at->second], folded, seed);
  }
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
  for (const ItemOdds& item : odds) {
    out.Number(item.count).Char('\t').Text(Percent(item.count)).Char('\t').Text(item.item).Char('\t');
    out.Text(NumberRanges(item)).Char('\t').Number(item.first_seed).EndLine();
  }
}

void WriteOddsDocument(Output& out) {
  out.Text("# The odds of every item\n\n");
  out.Text(
      "Each menu letter draws its item from the seed alone, and the seed has 65,536 values, so these chances are "
      "exact: the number of seeds, out of 65,536, that print the item. An item is the first line that a seed "
      "prints; every number in it that is not a bonus (a number right after \"+\" or \"-\") shows as \"#\", and the "
      "numbers column gives the smallest and largest value of each \"#\" in turn. The example seed is the first "
      "that prints the item.\n\n");
  out.Text("This file is generated: `cmake --build build --target odds_document` writes it anew.\n");
  const auto write_letter = [&](unsigned char letter, std::string_view label) {
    out.Text("\n## ").Char(static_cast<char>(letter)).Text(" (").Text(label).Text(")\n\n");
    out.Text("| Seeds | Percent | Item | Numbers | Example seed |\n|---:|---:|---|---|---:|\n");
    for (const ItemOdds& item : Odds(letter)) {
      out.Text("| ").Number(item.count).Text(" | ").Text(Percent(item.count)).Text(" | ").Text(TableCell(item.item));
      out.Text(" | ").Text(NumberRanges(item)).Text(" | ").Number(item.first_seed).Text(" |\n");
    }
  };
  for (const Category& category : Categories()) {
    if (category.HasItem()) write_letter(static_cast<unsigned char>(category.letter), category.label);
  }
}

}  // namespace magic_item::catalog
