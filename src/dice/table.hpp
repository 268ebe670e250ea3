#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "dice/dice.hpp"

namespace magic_item {

// One row of a table: it matches every roll above the row before it, up to
// and including `highest`.
template <typename Entry>
struct Row {
  int highest;
  Entry entry;
};

// A table's die and rows, whatever their number; what a row that leads on to
// another table holds.
template <typename Entry>
struct TableView {
  Die die{0};
  std::span<const Row<Entry>> rows{};

  constexpr bool empty() const { return rows.empty(); }

  // The entry of the row that `roll` falls in, or nullptr when the roll is
  // beyond the last row (the die's extra value usually is) or below 1, which
  // no die gives.
  constexpr const Entry* Find(int roll) const {
    if (roll < 1) return nullptr;
    for (const Row<Entry>& row : rows) {
      if (roll <= row.highest) return &row.entry;
    }
    return nullptr;
  }
};

// A table read with one die. The rows are checked when the program is
// compiled: their highest rolls ascend, and the last is the die's number of
// faces or, where a row takes the die's extra value, one more.
template <typename Entry, std::size_t N>
struct Table {
  Die die;
  std::array<Row<Entry>, N> rows;

  consteval Table(Die table_die, const Row<Entry> (&table_rows)[N]) : die(table_die), rows() {
    int previous = 0;
    for (std::size_t i = 0; i < N; ++i) {
      if (table_rows[i].highest <= previous) throw "table rows must ascend without overlap";
      previous = table_rows[i].highest;
      rows[i] = table_rows[i];
    }
    if (previous != die.faces && previous != die.faces + 1) throw "table rows must cover every face of the die";
  }

  constexpr operator TableView<Entry>() const { return {die, rows}; }
  constexpr const Entry* Find(int roll) const { return TableView<Entry>(*this).Find(roll); }
};

// A table that answers every roll of its die, the extra value included: its
// last row must reach the die's faces + 1, which the compiler checks, so that
// no edit can leave a roll without a row. Its lookup returns the row itself.
template <typename Entry, std::size_t N>
struct TotalTable : Table<Entry, N> {
  consteval TotalTable(Die table_die, const Row<Entry> (&table_rows)[N]) : Table<Entry, N>(table_die, table_rows) {
    if (this->rows[N - 1].highest != table_die.faces + 1) throw "a total table's last row must take the extra value";
  }

  // The row that `roll` falls in; every number above the last row but one
  // falls in the last, and a number below 1, which no die gives, in the first.
  constexpr const Entry& At(int roll) const {
    for (const Row<Entry>& row : this->rows) {
      if (roll <= row.highest) return row.entry;
    }
    return this->rows[N - 1].entry;
  }
};

template <typename Entry, std::size_t N>
consteval TotalTable<Entry, N> MakeTotalTable(Die die, const Row<Entry> (&rows)[N]) {
  return TotalTable<Entry, N>(die, rows);
}

// Builds a table of the named entry type, its number of rows taken from the
// rows themselves: MakeTable<std::string_view>(d6, {{1, "one"}, {6, "more"}}).
template <typename Entry, std::size_t N>
consteval Table<Entry, N> MakeTable(Die die, const Row<Entry> (&rows)[N]) {
  return Table<Entry, N>(die, rows);
}

using TextTableView = TableView<std::string_view>;

}  // namespace magic_item
