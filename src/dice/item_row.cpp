#include "dice/item_row.hpp"

namespace magic_item {

void Piece::Write(Turn& turn) const {
  // The commonest pieces are tested first, each on its own: a row's run of
  // pieces is predicted better that way than through the switch's jump.
  if (kind == Kind::kText) {
    // Copied: a piece keeps its text as a bare view, which Constant does not
    // take, and the texts of rows are short, where a copy costs less than a
    // segment of its own.
    turn.out.Text(text());
    if (line_end_after) turn.out.EndLine();
    return;
  }
  if (kind == Kind::kLineEnd) {
    turn.out.EndLine();
    return;
  }
  switch (kind) {
    case Kind::kNothing:
    case Kind::kText:     // written above
    case Kind::kLineEnd:  // written above
      return;
    case Kind::kNumber:
      turn.out.Number(number.Roll(turn));
      return;
    case Kind::kDiscard:
      number.Roll(turn);
      return;
    case Kind::kDrawInto:
      turn.rolls[slot] = turn.RollDie(Die{number.faces});
      return;
    case Kind::kWriter:
      writer(turn);
      return;
    case Kind::kRepeat:
      for (int times = number.Roll(turn); times > 0; --times) writer(turn);
      return;
    case Kind::kRow:
      WriteEntry(turn, row);
      return;
  }
}

void WriteEntry(Turn& turn, const std::string_view* text) {
  if (text != nullptr) turn.out.Text(*text);
}

void WriteEntry(Turn& turn, const ItemRow* row) {
  if (row == nullptr) return;
  for (std::size_t i = 0; i < row->size; ++i) row->pieces[i].Write(turn);
}

}  // namespace magic_item
