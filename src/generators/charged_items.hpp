#pragma once

#include <string_view>

#include "dice/turn.hpp"

namespace magic_item {

// The tail of every charged item: a blank, the count, " charges left" and the
// line end.
void WriteChargesLeft(Output& out, int charges);

// Writes the prefix and a name rolled on the table (nothing for a roll that
// matches no row), then draws the charge count, the charge die plus a fixed
// number, and writes it. Every item gets its count, whatever its name roll.
void WriteNamedItemWithCharges(Turn& turn, std::string_view prefix, const TextTableView& names, Die charge_die,
                               int charge_bonus);

}  // namespace magic_item
