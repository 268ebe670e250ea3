/*
 * Writes a picked row's text, then finishes it in one of three ways.
 */
#include "generators/item_rows.hpp"

namespace magic_item {

void WriteItemRow(Turn& turn, const ItemRow* row) {
  if (row == nullptr) return;
  turn.out.Text(row->text);
  // A further table takes precedence over write_rest.
  if (!row->further.empty()) {
    WriteLineFrom(turn, row->further);
  } else if (row->write_rest != nullptr) {
    row->write_rest(turn);
  } else {
    turn.out.EndLine();
  }
}

}  // namespace magic_item
