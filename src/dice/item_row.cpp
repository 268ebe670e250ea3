#include "dice/item_row.hpp"

namespace magic_item {

void Piece::Write(Turn& turn) const {
  // The commonest pieces are tested first, each on its own: a row's run of
  // pieces is predicted better that way than through the switch's jump.
  if (kind == Kind::kText) return WriteAs<Kind::kText>(turn);
  if (kind == Kind::kLineEnd) return WriteAs<Kind::kLineEnd>(turn);
  switch (kind) {
    case Kind::kNothing:
    case Kind::kText:     // written above
    case Kind::kLineEnd:  // written above
      return;
    case Kind::kNumber:
      return WriteAs<Kind::kNumber>(turn);
    case Kind::kDiscard:
      return WriteAs<Kind::kDiscard>(turn);
    case Kind::kDrawInto:
      return WriteAs<Kind::kDrawInto>(turn);
    case Kind::kWriter:
      return WriteAs<Kind::kWriter>(turn);
    case Kind::kRepeat:
      return WriteAs<Kind::kRepeat>(turn);
    case Kind::kRow:
      return WriteAs<Kind::kRow>(turn);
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
