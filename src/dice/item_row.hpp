#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "dice/table.hpp"
#include "dice/turn.hpp"

// The entries of the rows that write more than one text, and the words for
// them (the words themselves are set out in dice/turn.hpp).
//
// A row that writes more than one text holds an ItemRow as its entry: its
// pieces, written in order once a roll has picked the row. Each kind of
// piece, when its roll is drawn and what it writes:
//
//   text         "Ring of "      nothing drawn; writes the text as it stands,
//                                blanks and all.
//   line end     kLineEnd        nothing drawn; ends the line.
//   number       Roll, Sum,      drawn where it stands; writes the number in
//                Times           decimal. It is named after what it counts
//                                for the report of the rolls: by NamedNumber,
//                                or else by the text that follows it in the
//                                row, its blanks trimmed (" charges").
//   discard      Discard         drawn where it stands and not written: the
//                                rules draw it and nothing reads it.
//   opening roll DrawInto        drawn where it stands into a slot of the
//                                turn; writes nothing. A generator's row
//                                opens with them, and later pieces read them.
//   writer       RollRow,        a sub-table's row: RollRow and RollLine
//                RollLine,       draw the sub-table's roll where they stand,
//                SlotRow,        SlotRow and SlotLine read the opening roll of
//                SlotLine, or    a slot. A Row piece ends no line; a Line
//                a function      piece ends the row's line, unless the roll
//                                matches no row, which writes nothing and
//                                leaves the line open. A function of the
//                                generator's own draws and writes what no
//                                piece can say.
//   repeat       Repeat          draws its count first, then writes its
//                                writer that many times, each drawing anew.
//   named row    RowOf           every piece of another ItemRow, in order.
//
// Rules that hold for every row: a line end right after a text is kept with
// the text; a named row's pieces are taken into the row that names it when
// all of them fit in its eight pieces, and otherwise stay one piece; a roll
// that matches no row writes nothing and leaves the line open.
//
// The pieces and functions that write a table's row say in their first word
// when its roll is drawn: Roll draws it there and then with the table's die,
// Slot reads the opening roll drawn into a slot before, Drawn takes a Draw
// made before. Their last word says what follows: Row ends no line, Line
// ends the row's line. WritePieces writes a whole ItemRow known when the
// program is built, such as a generator's.

namespace magic_item {

// A fixed number of a piece, narrowed to the 16 bits that a piece keeps for
// it; one that does not fit them does not compile.
consteval std::int16_t NarrowTo16Bits(int value) {
  if (value < INT16_MIN || value > INT16_MAX) throw "a piece's fixed number fits in 16 bits";
  return static_cast<std::int16_t>(value);
}

// A number drawn for a piece: the sum of `count` rolls of the die, one draw per
// die, times `multiplier`, plus `addend`.
struct RolledNumber {
  std::int16_t count = 1;
  std::int16_t faces = 0;
  std::int16_t multiplier = 1;
  std::int16_t addend = 0;

  // The number, named for a turn that reports its rolls after what it counts.
  int Draw(Turn& turn, std::string_view name, NumberReading::Use use) const {
    return turn.RollNumber(count, Die{faces}, multiplier, addend, name, use);
  }
};

struct ItemRow;

// One piece of what an ItemRow writes, of one of the kinds above. Kept small, so
// that the few pieces of most rows share a cache line or two:
// a turn reads rows from all over the tables.
struct Piece {
  enum class Kind : std::uint8_t { kNothing, kText, kNumber, kDiscard, kDrawInto, kLineEnd, kWriter, kRepeat, kRow };

  Kind kind = Kind::kNothing;
  std::uint8_t slot = 0;
  // For a text: a line end follows it.
  bool line_end_after = false;
  RolledNumber number{};
  std::uint32_t text_size = 0;
  // The text's first character for a text and for the name of a number, a
  // discard or an opening roll, the writer for a writer and a repeat, the
  // named row for a row.
  union {
    const char* text_data = nullptr;
    Generator writer;
    const ItemRow* row;
  };

  constexpr Piece() = default;
  constexpr Piece(std::string_view fixed_text)
      : kind(Kind::kText), text_size(static_cast<std::uint32_t>(fixed_text.size())), text_data(fixed_text.data()) {}
  constexpr Piece(Generator write) : kind(Kind::kWriter), writer(write) {}
  constexpr Piece(Kind piece_kind, RolledNumber rolled) : kind(piece_kind), number(rolled) {}
  constexpr explicit Piece(Kind piece_kind) : kind(piece_kind) {}
  static constexpr Piece Named(const ItemRow& named) {
    Piece piece{Kind::kRow};
    piece.row = &named;
    return piece;
  }

  constexpr std::string_view text() const { return {text_data, text_size}; }

  // Writes the piece, whatever its kind.
  void Write(Turn& turn) const;
  // Writes the piece as one of the kind named: what Write does for that kind,
  // for a caller that knows the kind when the program is built. Always
  // inlined: a call to it costs more than most kinds do.
  template <Kind kKind>
  [[gnu::always_inline]] inline void WriteAs(Turn& turn) const;
};

static_assert(sizeof(Piece) <= 24, "a piece stays within 24 bytes");

inline constexpr Piece kLineEnd{Piece::Kind::kLineEnd};

// A number that names what it counts. A number written in a row without a
// name of its own takes the text that follows it there, as " charges" does.
consteval Piece NamedNumber(Piece number, std::string_view name) {
  if (number.kind != Piece::Kind::kNumber) throw "only a number is named";
  number.text_size = static_cast<std::uint32_t>(name.size());
  number.text_data = name.data();
  return number;
}

// The sum of `count` rolls of the die: Sum(3, d4) is 3 to 12.
consteval Piece Sum(int count, Die die, int addend = 0) {
  return {Piece::Kind::kNumber, {.count = NarrowTo16Bits(count), .faces = NarrowTo16Bits(die.faces), .addend = NarrowTo16Bits(addend)}};
}
// One roll plus a fixed number: Roll(d8, 22) is 23 to 30.
consteval Piece Roll(Die die, int addend = 0) { return Sum(1, die, addend); }
// A fixed number times one roll, plus a fixed number: Times(10, d6, 20) is 30 to 80.
consteval Piece Times(int multiplier, Die die, int addend = 0) {
  return {Piece::Kind::kNumber,
          {.faces = NarrowTo16Bits(die.faces), .multiplier = NarrowTo16Bits(multiplier), .addend = NarrowTo16Bits(addend)}};
}
// A roll whose value nothing uses; it still moves the dice on. `drawn_for`
// names what it is drawn for ("charges", "shield size"), for the report.
consteval Piece Discard(Die die, std::string_view drawn_for) {
  Piece piece{Piece::Kind::kDiscard, {.faces = NarrowTo16Bits(die.faces)}};
  piece.text_size = static_cast<std::uint32_t>(drawn_for.size());
  piece.text_data = drawn_for.data();
  return piece;
}

// A roll drawn into a slot of the turn and not written, for a later SlotRow
// or SlotLine to read; `decides` names what it decides, for the report of a
// roll that the item never reads. A generator draws its opening rolls so, as
// the first pieces of its row.
consteval Piece DrawInto(Slot slot, Die die, std::string_view decides) {
  Piece piece = Discard(die, decides);
  piece.kind = Piece::Kind::kDrawInto;
  piece.slot = slot.index;
  return piece;
}

// A writer written `count` times over, the count drawn first:
// Repeat(Roll(d10), RollLine<kStones>) is one to ten lines, each drawn on its own.
consteval Piece Repeat(Piece count, Piece repeated) {
  if (count.kind != Piece::Kind::kNumber || repeated.kind != Piece::Kind::kWriter) {
    throw "Repeat takes a rolled number and a writer";
  }
  Piece piece{Piece::Kind::kRepeat, count.number};
  piece.writer = repeated.writer;
  return piece;
}
// A writer written a fixed number of times.
consteval Piece Repeat(int times, Piece repeated) {
  return Repeat({Piece::Kind::kNumber, {.count = 0, .addend = NarrowTo16Bits(times)}}, repeated);
}

// The entry of a row that writes more than one text: what the row writes
// once its roll has picked it, its pieces in order. It writes a line end only
// where it lists one.
struct ItemRow {
  static constexpr std::size_t kMaxPieces = 8;

  // The count comes first, in the same cache line as the first pieces.
  std::size_t size = 0;
  std::array<Piece, kMaxPieces> pieces{};

  constexpr ItemRow() = default;
  // The pieces of the named rows are taken into this one when all of them
  // fit: the same pieces in the same order, written without a call.
  // Otherwise the named rows stay pieces of their own.
  template <typename... Pieces>
    requires(sizeof...(Pieces) <= kMaxPieces)
  constexpr ItemRow(Pieces... row_pieces) {
    const std::array<Piece, sizeof...(Pieces)> listed{Piece(row_pieces)...};
    std::size_t spliced = 0;
    for (const Piece& piece : listed) spliced += piece.kind == Piece::Kind::kRow ? piece.row->size : 1;
    for (const Piece& piece : listed) {
      if (piece.kind == Piece::Kind::kRow && spliced <= kMaxPieces) {
        // A named row's own pieces are final: it was built the same way.
        for (std::size_t i = 0; i < piece.row->size; ++i) Add(piece.row->pieces[i]);
      } else {
        Add(piece);
      }
    }
    NameNumbersByTheirText();
  }

 private:
  // A number without a name takes the text after it, its blanks trimmed.
  constexpr void NameNumbersByTheirText() {
    for (std::size_t i = 0; i + 1 < size; ++i) {
      Piece& number = pieces[i];
      const Piece& next = pieces[i + 1];
      if (number.kind != Piece::Kind::kNumber || number.text_size > 0 || next.kind != Piece::Kind::kText) continue;
      std::string_view name = next.text();
      name.remove_prefix(std::min(name.find_first_not_of(' '), name.size()));
      name = name.substr(0, name.find_last_not_of(' ') + 1);
      number.text_size = static_cast<std::uint32_t>(name.size());
      number.text_data = name.data();
    }
  }

  // A line end right after a text is kept with the text: most rows end so,
  // and the row is written with one step fewer.
  constexpr void Add(const Piece& piece) {
    if (piece.kind == Piece::Kind::kLineEnd && size > 0 && pieces[size - 1].kind == Piece::Kind::kText &&
        !pieces[size - 1].line_end_after) {
      pieces[size - 1].line_end_after = true;
      return;
    }
    pieces[size++] = piece;
  }
};

// What an ItemRow gives: the text it starts with, or nothing when
// it starts with a number or a sub-table.
constexpr std::string_view EntryText(const ItemRow& row) {
  return row.size > 0 && row.pieces[0].kind == Piece::Kind::kText ? row.pieces[0].text() : std::string_view();
}

// Writes the entry of the row that a roll picked. A null entry, for a roll
// that matches no row, writes nothing and leaves the line open: that is the
// rule for every table. A text entry is a table's constant text.
void WriteEntry(Turn& turn, const std::string_view* text);
void WriteEntry(Turn& turn, const ItemRow* row);
// The entry of a total table, which every roll picks.
inline void WriteEntry(Turn& turn, const std::string_view& text) { WriteEntry(turn, &text); }
inline void WriteEntry(Turn& turn, const ItemRow& row) { WriteEntry(turn, &row); }

template <Piece::Kind kKind>
void Piece::WriteAs(Turn& turn) const {
  if constexpr (kKind == Kind::kText) {
    // Copied: a piece keeps its text as a bare view, which Constant does not
    // take, and the texts of rows are short, where a copy costs less than a
    // segment of its own.
    turn.out.Text(text());
    if (line_end_after) turn.out.EndLine();
  } else if constexpr (kKind == Kind::kLineEnd) {
    turn.out.EndLine();
  } else if constexpr (kKind == Kind::kNumber) {
    turn.out.Number(number.Draw(turn, text(), NumberReading::Use::kWritten));
  } else if constexpr (kKind == Kind::kDiscard) {
    number.Draw(turn, text(), NumberReading::Use::kUnused);
  } else if constexpr (kKind == Kind::kDrawInto) {
    turn.DrawIntoSlot(slot, Die{number.faces}, text());
  } else if constexpr (kKind == Kind::kWriter) {
    writer(turn);
  } else if constexpr (kKind == Kind::kRepeat) {
    for (int times = number.Draw(turn, "how many follow", NumberReading::Use::kCounted); times > 0; --times) {
      writer(turn);
    }
  } else if constexpr (kKind == Kind::kRow) {
    WriteEntry(turn, row);
  }
}

// The row of a roll drawn before: a Draw, or a slot's opening roll.
template <typename AnyTable, typename DrawOrSlot>
void DrawnRow(Turn& turn, const AnyTable& table, DrawOrSlot roll) {
  WriteEntry(turn, turn.ReadOn(table, roll));
}

// The row of a roll drawn before, then a line end.
template <typename AnyTable, typename DrawOrSlot>
void DrawnLine(Turn& turn, const AnyTable& table, DrawOrSlot roll) {
  if (const auto* entry = turn.ReadOn(table, roll)) {
    WriteEntry(turn, entry);
    turn.out.EndLine();
  }
}

// The row of a roll drawn where the piece stands, with the table's die.
template <const auto& kTable>
inline constexpr Piece RollRow{+[](Turn& turn) { WriteEntry(turn, turn.RollOn(kTable)); }};

// The row of a roll drawn where the piece stands, then a line end.
template <const auto& kTable>
inline constexpr Piece RollLine{+[](Turn& turn) { DrawnLine(turn, kTable, turn.DrawFor(kTable)); }};

// The row of the opening roll in the slot.
template <const auto& kTable, Slot kSlot>
inline constexpr Piece SlotRow{+[](Turn& turn) { DrawnRow(turn, kTable, kSlot); }};

// The row of the opening roll in the slot, then a line end.
template <const auto& kTable, Slot kSlot>
inline constexpr Piece SlotLine{+[](Turn& turn) { DrawnLine(turn, kTable, kSlot); }};

// Every piece of an ItemRow, in order: the whole of each category's generator,
// whose row opens with its DrawInto pieces. The row is known when the
// program is built, and so is each piece's kind: the pieces are written
// without the switch of Piece::Write.
template <const ItemRow& kRow>
void WritePieces(Turn& turn) {
  [&turn]<std::size_t... kIndex>(std::index_sequence<kIndex...>) {
    (kRow.pieces[kIndex].template WriteAs<kRow.pieces[kIndex].kind>(turn), ...);
  }(std::make_index_sequence<kRow.size>{});
}

template <const ItemRow& kRow>
inline constexpr Piece RowOf = Piece::Named(kRow);

}  // namespace magic_item
