/*
 * Runs dialogue sessions in memory and picks the printed item out of their output. ItemFor sends
 * one seed and one menu line, then strips the fixed text of PromptAndMenu from the front and the
 * next prompt from the back. ExpectItems compares what remains with each case. IsStopReport
 * matches the report of a run-time stop without fixing the address in it.
 */
#include "support/session.hpp"

#include <gtest/gtest.h>

#include <cstddef>

#include "session_streams.hpp"

namespace magic_item::testing {

SessionResult RunPlainly(std::string_view input) { return RunInMemory(input, 1, MemorySink::ConstantSegments::kCopied); }

std::string_view PromptAndMenu() {
  return "Please enter a seed: "
         "Pick a function\n"
         "  a --- potions\n"
         "  b --- scrolls\n"
         "  c --- rings\n"
         "  d --- rods\n"
         "  e --- staves\n"
         "  f --- wands\n"
         "  g --- books and tomes\n"
         "  h --- jewels and jewelry\n"
         "  i --- cloaks and robes\n"
         "  j --- boots and gloves\n"
         "  k --- girdles and helms\n"
         "  l --- bags and bottles\n"
         "  m --- dusts and stones\n"
         "  n --- household items and tools\n"
         "  o --- musical instruments\n"
         "  p --- the weird stuff\n"
         "  q --- quit\n"
         "  r --- armor\n"
         "  s --- weapons\n"
         "  t --- true random\n";
}

std::string ItemFor(std::string_view seed, std::string_view menu_line) {
  const std::string input = std::string(seed) + "\n" + std::string(menu_line) + "\n";
  const SessionResult result = RunInMemory(input);
  const std::string_view opening = PromptAndMenu();
  const std::string_view closing = "Please enter a seed: \n";
  const std::string& out = result.output;
  // The size is checked before the subtraction below, which would wrap if the opening and closing
  // overlapped.
  if (result.status != 0 || out.size() < opening.size() + closing.size() || !out.starts_with(opening) ||
      !out.ends_with(closing)) {
    // An unexpected session comes back as text, so that the caller's comparison fails and shows
    // the status and output.
    return "<unexpected session: status " + std::to_string(result.status) + ", output " + out + ">";
  }
  return out.substr(opening.size(), out.size() - opening.size() - closing.size());
}

bool IsStopReport(std::string_view text, std::string_view code, std::string_view before) {
  const std::string head = std::string(before) + "Runtime error " + std::string(code) + " at ";
  if (!text.starts_with(head)) return false;
  const std::string_view location = text.substr(head.size());
  // XXXX:XXXX. and the line end make 11 characters; testing the size first keeps the indexing in
  // range.
  if (location.size() != 11 || location.substr(9) != ".\n" || location[4] != ':') return false;
  // Index 4 is the colon; lower-case hex digits are refused.
  for (const std::size_t i : {0, 1, 2, 3, 5, 6, 7, 8}) {
    const char digit = location[i];
    if (!((digit >= '0' && digit <= '9') || (digit >= 'A' && digit <= 'F'))) return false;
  }
  return true;
}

void ExpectItems(std::string_view menu_line, const std::vector<ItemCase>& cases) {
  for (const ItemCase& c : cases) EXPECT_EQ(ItemFor(c.seed, menu_line), c.item) << "seed " << c.seed;
}

}  // namespace magic_item::testing
