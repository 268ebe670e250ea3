#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "dice/dice.hpp"
#include "dice/roll_report.hpp"

namespace magic_item {

// What a text entry gives: its text. Every other type of entry says what it
// gives beside its own type.
constexpr std::string_view EntryText(std::string_view text) { return text; }

// One row of a table: it matches every roll above the row before it, up to
// and including `highest`.
template <typename Entry>
struct Row {
  int highest;
  Entry entry;
};

// The most faces a table's die may have.
inline constexpr int kMostFaces = 100;

// A table's die and rows, whatever their number; what a row that leads on to
// another table holds.
template <typename Entry>
struct TableView {
  Die die{0};
  // The name a reader looks the table up by, as "rod" or "sword intelligence".
  std::string_view name{};
  std::span<const Row<Entry>> rows{};
  // The place of the row of every roll from 0 to the die's extra value, or
  // the number of rows for a roll that matches none: a lookup costs one read
  // however long the table.
  std::span<const std::uint8_t> row_of_roll{};

  constexpr bool empty() const { return rows.empty(); }

  // The entry of the row that `roll` falls in, or nullptr when the roll is
  // beyond the last row (the die's extra value usually is) or below 1, which
  // no die gives.
  constexpr const Entry* Find(int roll) const {
    // A negative roll turns into a place far beyond the index.
    const auto at = static_cast<std::size_t>(static_cast<unsigned>(roll));
    if (at >= row_of_roll.size()) return nullptr;
    const std::size_t row = row_of_roll[at];
    return row < rows.size() ? &rows[row].entry : nullptr;
  }

  // What a roll read on the table decided: the row's range and text, or no
  // row. Every die gives 1 to its extra value.
  constexpr RowReading ReadingOf(int roll) const {
    RowReading reading;
    reading.table = name;
    const auto at = static_cast<std::size_t>(static_cast<unsigned>(roll));
    const std::size_t row = at < row_of_roll.size() ? row_of_roll[at] : rows.size();
    if (row >= rows.size()) return reading;
    reading.low = row == 0 ? 1 : rows[row - 1].highest + 1;
    reading.high = rows[row].highest;
    reading.gives = EntryText(rows[row].entry);
    return reading;
  }
};

// A table read with one die. The rows are checked when the program is
// compiled: their highest rolls ascend, and the last is the die's number of
// faces or, where a row takes the die's extra value, one more.
template <typename Entry, std::size_t N>
struct Table {
  static_assert(N < 256, "a row's place must fit the index");

  Die die;
  std::string_view name;
  std::array<Row<Entry>, N> rows;
  std::array<std::uint8_t, kMostFaces + 2> row_of_roll{};

  consteval Table(Die table_die, std::string_view table_name, const Row<Entry> (&table_rows)[N])
      : die(table_die), name(table_name), rows() {
    if (die.faces < 1 || die.faces > kMostFaces) throw "a table's die has 1 to 100 faces";
    if (name.empty()) throw "every table has a name";
    int previous = 0;
    for (std::size_t i = 0; i < N; ++i) {
      if (table_rows[i].highest <= previous) throw "table rows must ascend without overlap";
      previous = table_rows[i].highest;
      rows[i] = table_rows[i];
    }
    if (previous != die.faces && previous != die.faces + 1) throw "table rows must cover every face of the die";
    std::size_t row = 0;
    for (int roll = 1; roll <= die.faces + 1; ++roll) {
      while (row < N && rows[row].highest < roll) ++row;
      row_of_roll[static_cast<std::size_t>(roll)] = static_cast<std::uint8_t>(row);
    }
    row_of_roll[0] = static_cast<std::uint8_t>(N);
  }

  constexpr operator TableView<Entry>() const {
    return {die, name, rows, std::span(row_of_roll.data(), static_cast<std::size_t>(die.faces) + 2)};
  }
  constexpr const Entry* Find(int roll) const { return TableView<Entry>(*this).Find(roll); }
  constexpr RowReading ReadingOf(int roll) const { return TableView<Entry>(*this).ReadingOf(roll); }
};

// A table that answers every roll of its die, the extra value included: its
// last row must reach the die's faces + 1, which the compiler checks, so that
// no edit can leave a roll without a row. Its lookup returns the entry
// itself, never null.
template <typename Entry, std::size_t N>
struct TotalTable : Table<Entry, N> {
  consteval TotalTable(Die table_die, std::string_view table_name, const Row<Entry> (&table_rows)[N])
      : Table<Entry, N>(table_die, table_name, table_rows) {
    if (this->rows[N - 1].highest != table_die.faces + 1) throw "a total table's last row must take the extra value";
  }

  // The entry of the row that `roll` falls in; every number above the last
  // row but one falls in the last, and a number below 1, which no die gives,
  // in the first.
  constexpr const Entry& At(int roll) const {
    const int within = std::clamp(roll, 1, this->die.faces + 1);
    return this->rows[this->row_of_roll[static_cast<std::size_t>(within)]].entry;
  }
};

template <typename Entry, std::size_t N>
consteval TotalTable<Entry, N> MakeTotalTable(Die die, std::string_view name, const Row<Entry> (&rows)[N]) {
  return TotalTable<Entry, N>(die, name, rows);
}


// Builds a table of the named entry type, its number of rows taken from the
// rows themselves: MakeTable<std::string_view>(d6, "count", {{1, "one"}, {6, "more"}}).
template <typename Entry, std::size_t N>
consteval Table<Entry, N> MakeTable(Die die, std::string_view name, const Row<Entry> (&rows)[N]) {
  return Table<Entry, N>(die, name, rows);
}


using TextTableView = TableView<std::string_view>;

}  // namespace magic_item
