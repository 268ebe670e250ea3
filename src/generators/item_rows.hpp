#pragma once

#include <cstddef>
#include <string_view>

#include "dice/table.hpp"
#include "dice/turn.hpp"

namespace magic_item {

// What a table row writes once its roll has picked it: its text, then one of
//  - a further roll on another table, whose piece ends the line (a roll that
//    matches no row there writes nothing and leaves the line open),
//  - a writer of its own, which draws what it needs and ends the line,
//  - nothing more: the line ends after the text.
struct ItemRow {
  std::string_view text{};
  TextTableView further{};
  void (*write_rest)(Turn&) = nullptr;
};

// Writes the row as above; a null row (a roll beyond the table) writes nothing.
void WriteItemRow(Turn& turn, const ItemRow* row);

}  // namespace magic_item
