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

  bool empty() const { return rows.empty(); }

  // The entry of the row that `roll` falls in, or nullptr when the roll is
  // beyond the last row (the die's extra value usually is).
  const Entry* Find(int roll) const {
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
  const Entry* Find(int roll) const { return TableView<Entry>(*this).Find(roll); }
};

// A table of texts. Each kind of table is a class of its own, so that its
// number of rows is deduced from the rows themselves.
template <std::size_t N>
struct TextTable : Table<std::string_view, N> {
  consteval TextTable(Die table_die, const Row<std::string_view> (&table_rows)[N])
      : Table<std::string_view, N>(table_die, table_rows) {}
};
using TextTableView = TableView<std::string_view>;

// The text of the row, or nothing for a roll that matches no row.
inline std::string_view TextOrNothing(const TextTableView& table, int roll) {
  const std::string_view* text = table.Find(roll);
  return text != nullptr ? *text : std::string_view{};
}

}  // namespace magic_item
