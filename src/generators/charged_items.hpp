#pragma once

#include <string_view>

#include "dice/item_row.hpp"

namespace magic_item {

// The tail of every charged item: a blank, the count, " charges left" and the
// line end.
void WriteChargesLeft(Output& out, int charges);

// The line of an item named by a roll on its table, with its charges: the
// prefix, the name (nothing for a roll that matches no row) and the charge
// count, which every item gets whatever its name roll.
template <const auto& kNames>
constexpr ItemRow ChargedItem(std::string_view prefix, Piece charges) {
  return {prefix, PieceOf<kNames>, " ", charges, " charges left", kLineEnd};
}

}  // namespace magic_item
