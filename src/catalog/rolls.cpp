/*
 * Replays one turn with a listener on its dice, so that each roll can be shown beside what it
 * decided. RollsOf runs the turn; RollLog appends a record when a die is drawn, and later reports
 * fill in that record, found by its number or by its die and value. The writers then read only the
 * finished RolledItem, as an aligned table or as JSON lines.
 */
#include "catalog/rolls.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "catalog/catalog.hpp"
#include "dialogue/main_loop.hpp"
#include "dialogue/memory_streams.hpp"
#include "dice/turn.hpp"

namespace magic_item::catalog {
namespace {

// Keeps every roll of a turn with what it decided.
class RollLog final : public RollReceiver {
 public:
  // Keeps a reference, so the vector must outlive the log.
  explicit RollLog(std::vector<ItemRoll>& rolls) : rolls_(rolls) {}

  void Drawn(Die die, int value) override {
    ItemRoll& drawn = rolls_.emplace_back();
    // Taken after the append, so the first roll is number 1, the numbering that At expects.
    drawn.number = static_cast<int>(rolls_.size());
    drawn.faces = die.faces;
    drawn.value = value;
  }

  // The kind is left alone: a later reading replaces the table's name, while `opening` stays set.
  void KeptForLater(std::size_t roll) override {
    if (ItemRoll* kept = At(roll)) {
      kept->opening = true;
      kept->table = "opening roll";
    }
  }

  void ReadOnTable(std::size_t roll, Die die, int value, const RowReading& reading) override {
    // A reader that does not know its roll's number passes kLatestUnread, and the roll is then
    // sought by its die and value.
    ItemRoll* read = roll == kLatestUnread ? LatestUnread(die, value) : At(roll);
    if (read == nullptr) return;
    read->kind = reading.HasRow() ? ItemRoll::Kind::kRow : ItemRoll::Kind::kNoRow;
    read->table = reading.table;
    // Copied even where no row took the roll; RowRangeOf and WriteRollLines check the kind before
    // showing them.
    read->low = reading.low;
    read->high = reading.high;
    read->gives = reading.gives;
    read->position = reading.position;
  }

  // Writes the sum behind a number into every roll that went into it. Rolls 3 and 5 with
  // multiplier 10, addend 2 and total 82 read "10 * (3 + 5) + 2 = 82"; a lone roll of 4 with
  // neither stays "4". The total is taken from the reading, not worked out here.
  void MadeNumber(std::size_t first_roll, const NumberReading& number) override {
    if (number.count < 1) return;
    std::string made;
    for (int i = 0; i < number.count; ++i) {
      const ItemRoll* part = At(first_roll + static_cast<std::size_t>(i));
      // Leaves before any record is changed. Since this pass has found every part, the second loop
      // can dereference At without a test.
      if (part == nullptr) return;
      made += (i > 0 ? " + " : "") + std::to_string(part->value);
    }
    if (number.multiplier != 1) {
      made = std::to_string(number.multiplier) + " * " + (number.count > 1 ? "(" + made + ")" : made);
    }
    // The sign is written apart from the size, so an addend of -1 reads " - 1" and not " + -1".
    if (number.addend != 0) made += (number.addend > 0 ? " + " : " - ") + std::to_string(std::abs(number.addend));
    if (number.count > 1 || number.multiplier != 1 || number.addend != 0) made += " = " + std::to_string(number.total);
    for (int i = 0; i < number.count; ++i) {
      ItemRoll& part = *At(first_roll + static_cast<std::size_t>(i));
      part.kind = ItemRoll::Kind::kNumber;
      part.table = number.name;
      part.gives = number.use == NumberReading::Use::kUnused ? "not used" : made;
      part.position = number.position;
      part.total = number.total;
      part.use = number.use;
    }
  }

  void DrawnAgain(std::size_t roll) override {
    if (ItemRoll* again = At(roll)) {
      again->kind = ItemRoll::Kind::kDrawnAgain;
      again->table = "drawn again";
      again->gives = "the value it must differ from";
    }
  }

 private:
  // Rolls count from 1, so 0 and numbers past the end give null. The pointer holds only until the
  // next Drawn, which may move the records.
  ItemRoll* At(std::size_t roll) { return roll >= 1 && roll <= rolls_.size() ? &rolls_[roll - 1] : nullptr; }

  ItemRoll* LatestUnread(Die die, int value) {
    // Searches from the newest back. After two unread d20 rolls of 7, the first reading takes the
    // second roll; that one is then no longer unread, so the next reading takes the first.
    const auto found = std::find_if(rolls_.rbegin(), rolls_.rend(), [&](const ItemRoll& roll) {
      return roll.kind == ItemRoll::Kind::kUnread && roll.faces == die.faces && roll.value == value;
    });
    return found == rolls_.rend() ? nullptr : &*found;
  }

  std::vector<ItemRoll>& rolls_;
};

constexpr std::size_t kColumns = 6;
using TableLine = std::array<std::string, kColumns>;

// The cells must keep the order of the header line in WriteRollTable.
TableLine CellsOf(const ItemRoll& roll) {
  return {std::to_string(roll.number), "d" + std::to_string(roll.faces), std::to_string(roll.value),
          roll.table.empty() ? "-" : roll.table,
          RowRangeOf(roll), GivesOf(roll)};
}

}  // namespace

RolledItem RollsOf(unsigned char letter, std::int16_t seed) {
  RolledItem item;
  StringSink sink;
  Output out(sink);
  RollLog log(item.rolls);
  Turn turn(seed, out);
  // Must come before the menu choice runs, or its rolls would go unrecorded.
  turn.ReportRollsTo(&log);
  item.category = RunMenuChoice(turn, letter);
  item.state_after = turn.dice.RandomState();
  // The output is buffered: without the flush, the end of the text could be missing from the sink
  // when it is moved out.
  out.Flush();
  item.text = std::move(sink.written);
  return item;
}

std::string RowRangeOf(const ItemRoll& roll) {
  if (roll.kind != ItemRoll::Kind::kRow) return "-";
  return roll.low == roll.high ? std::to_string(roll.low) : std::to_string(roll.low) + "-" + std::to_string(roll.high);
}

std::string GivesOf(const ItemRoll& roll) {
  switch (roll.kind) {
    case ItemRoll::Kind::kRow:
      // A row that only leads on, to a sub-table or to a list, writes no text.
      return roll.gives.empty() ? "(no text)" : "\"" + roll.gives + "\"";
    case ItemRoll::Kind::kNoRow:
      return "no row";
    case ItemRoll::Kind::kUnread:
      return "not read";
    case ItemRoll::Kind::kNumber:
    case ItemRoll::Kind::kDrawnAgain:
      // These texts were composed by RollLog, so they go out without the quotes that mark a
      // table's own text.
      break;
  }
  return roll.gives;
}

// Both ends of a row belong to it: 11 to 50 on a d100 gives 50 - 11 + 1, "40 in 100".
std::string ChanceOf(const ItemRoll& roll) {
  if (roll.kind != ItemRoll::Kind::kRow) return "";
  return std::to_string(roll.high - roll.low + 1) + " in " + std::to_string(roll.faces);
}

void WriteRollTable(Output& out, const RolledItem& item) {
  // The header is an ordinary line here, so it counts towards the column widths.
  std::vector<TableLine> lines{{"#", "die", "value", "table", "row", "gives"}};
  for (const ItemRoll& roll : item.rolls) lines.push_back(CellsOf(roll));
  std::array<std::size_t, kColumns> widths{};
  for (const TableLine& line : lines) {
    for (std::size_t column = 0; column < kColumns; ++column) {
      widths[column] = std::max(widths[column], line[column].size());
    }
  }
  for (const TableLine& line : lines) {
    // The last column is left out, so no line ends in padding.
    for (std::size_t column = 0; column + 1 < kColumns; ++column) {
      // Numbers stand to the right of their column, words to the left.
      const std::string padding(widths[column] - line[column].size(), ' ');
      if (column < 3) {
        out.Text(padding).Text(line[column]);
      } else {
        out.Text(line[column]).Text(padding);
      }
      out.Text("  ");
    }
    out.Text(line[kColumns - 1]).EndLine();
  }
  // The rows have ended their own line, so this line end leaves a blank line before the item.
  out.EndLine().Text(item.text);
  // An item whose last line stays open, as the die's extra value leaves some,
  // still ends the output with a line end.
  if (!item.text.empty() && item.text.back() != '\n') out.EndLine();
}

void WriteRollLines(Output& out, const RolledItem& item) {
  for (const ItemRoll& roll : item.rolls) {
    out.Text("{\"n\": ").Number(roll.number).Text(", \"die\": ").Number(roll.faces);
    out.Text(", \"value\": ").Number(roll.value).Text(", \"table\": ");
    WriteJsonString(out, roll.table);
    if (roll.kind == ItemRoll::Kind::kRow) {
      out.Text(", \"low\": ").Number(roll.low).Text(", \"high\": ").Number(roll.high);
    } else {
      out.Text(", \"low\": null, \"high\": null");
    }
    out.Text(", \"gives\": ");
    // null says that no row took the roll, while a row without text gives "", so the two stay
    // distinct.
    if (roll.kind == ItemRoll::Kind::kNoRow) {
      out.Text("null");
    } else {
      // The two choices meet in a temporary string, which lives until the call returns.
      WriteJsonString(out, roll.kind == ItemRoll::Kind::kUnread ? "not read" : roll.gives);
    }
    out.Text("}").EndLine();
  }
}

}  // namespace magic_item::catalog
