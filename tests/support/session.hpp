#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "session_streams.hpp"

// Whole sessions of the dialogue run in memory, and what they print.
namespace magic_item::testing {

using magic_item::RunInMemory;
using magic_item::SessionResult;

// The same session by the plain rules alone: read a byte at a time, so that no
// turn is ever whole in the buffer, with every text copied.
SessionResult RunPlainly(std::string_view input);

// What a session prints as the item for one seed and one menu line: the text
// between the menu and the next prompt.
std::string ItemFor(std::string_view seed, std::string_view menu_line);

struct ItemCase {
  const char* seed;
  std::string item;  // exactly as printed, line end included where there is one
};

// Checks every case through the dialogue, with this menu line after the seed.
void ExpectItems(std::string_view menu_line, const std::vector<ItemCase>& cases);

// The fixed text that opens every turn: the prompt and the menu.
std::string_view PromptAndMenu();

// Whether the text is the report of a run-time stop with this three-digit
// code, "Runtime error NNN at XXXX:XXXX." and a line end, after `before`.
bool IsStopReport(std::string_view text, std::string_view code, std::string_view before = "");

}  // namespace magic_item::testing
