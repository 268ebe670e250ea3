#pragma once

#include <string_view>

#include "dice/item_row.hpp"

namespace magic_item {

// The tail of every charged item: a blank, the count, " charges left" and the
// line end.
consteval ItemRow ChargesLeft(Piece charges) {
  return {" ", NamedNumber(charges, "charges"), " charges left", kLineEnd};
}

// The line of an item named by a roll on its table, with its charges: the
// prefix, the name (nothing for a roll that matches no row) and the charges,
// which every item gets whatever its name roll.
template <const auto& kNames, const ItemRow& kCharges>
constexpr ItemRow ChargedItem(std::string_view prefix) {
  return {prefix, RollRow<kNames>, RowOf<kCharges>};
}

}  // namespace magic_item
