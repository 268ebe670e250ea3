#include "catalog/rolls.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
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

  void Drawn(std::size_t draw, Die die, int value, const DrawnFor& why) override {
    ItemRoll& drawn = rolls_.emplace_back();
    drawn.number = static_cast<int>(draw);
    drawn.faces = die.faces;
    drawn.value = value;
    drawn.table = why.table;
    drawn.opening = why.opening;
  }

  void ReadOnTable(std::size_t draw, const RowReading& reading) override {
    ItemRoll* read = At(draw);
    if (read == nullptr) return;
    LeadOnTo(reading.table);
    read->kind = reading.HasRow() ? ItemRoll::Kind::kRow : ItemRoll::Kind::kNoRow;
    read->table = reading.table;
    read->low = reading.low;
    read->high = reading.high;
    read->gives = reading.gives;
    // A row without a text of its own leads on to what is read next.
    if (reading.HasRow() && reading.gives.empty()) leading_on_ = draw;
  }

  void MadeNumber(std::size_t first_draw, const NumberReading& number) override {
    if (number.count < 1) return;
    std::string made;
    for (int i = 0; i < number.count; ++i) {
      const ItemRoll* part = At(first_draw + static_cast<std::size_t>(i));
      if (part == nullptr) return;
      made += (i > 0 ? " + " : "") + std::to_string(part->value);
    }
    if (number.multiplier != 1) {
      made = std::to_string(number.multiplier) + " * " + (number.count > 1 ? "(" + made + ")" : made);
    }
    if (number.addend != 0) made += (number.addend > 0 ? " + " : " - ") + std::to_string(std::abs(number.addend));
    if (number.count > 1 || number.multiplier != 1 || number.addend != 0) made += " = " + std::to_string(number.total);
    if (number.use != NumberReading::Use::kUnused) LeadOnTo(number.name);
    for (int i = 0; i < number.count; ++i) {
      ItemRoll& part = *At(first_draw + static_cast<std::size_t>(i));
      part.kind = ItemRoll::Kind::kNumber;
      part.table = number.name;
      part.gives = number.use == NumberReading::Use::kUnused ? "drawn as the rules ask, and not used" : made;
    }
  }

  void DrawnAgain(std::size_t draw) override {
    if (ItemRoll* again = At(draw)) {
      again->kind = ItemRoll::Kind::kDrawnAgain;
      again->gives = "the same as the roll it must differ from, so drawn again";
    }
  }

 private:
  ItemRoll* At(std::size_t draw) { return draw >= 1 && draw <= rolls_.size() ? &rolls_[draw - 1] : nullptr; }

  void LeadOnTo(std::string_view next) {
    if (ItemRoll* leading = At(leading_on_)) leading->leads_to = next;
    leading_on_ = 0;
  }

  std::vector<ItemRoll>& rolls_;
  // The draw whose row leads on to what is read next; 0 for none.
  std::size_t leading_on_ = 0;
};

constexpr std::size_t kColumns = 6;
using TableLine = std::array<std::string, kColumns>;

TableLine CellsOf(const ItemRoll& roll) {
  return {std::to_string(roll.number), "d" + std::to_string(roll.faces), std::to_string(roll.value),
          roll.table, RowRangeOf(roll), GivesOf(roll)};
}

// A row's faces of the die, 1 to its number of faces, apart from the die's
// extra value, which only one draw in 65,536 gives.
struct FacesOfRow {
  int low;
  int high;  // below low when the row holds no face
  bool rare;  // the row also holds the extra value
};

FacesOfRow FacesOf(const ItemRoll& roll) {
  return {roll.low, std::min(roll.high, roll.faces), roll.high > roll.faces};
}

std::string RareValueOf(const ItemRoll& roll) { return "the rare " + std::to_string(roll.faces + 1); }

}  // namespace

RolledItem RollsOf(unsigned char letter, std::int16_t seed) {
  RolledItem item;
  StringSink sink;
  // On the heap, as the catalog's other outputs are: its buffer is larger
  // than a small stack allows.
  const auto out = std::make_unique<Output>(sink);
  RollLog log(item.rolls);
  Dice dice(seed);
  Turn turn(dice, *out);
  turn.ReportRollsTo(&log);
  item.category = RunMenuChoice(turn, letter);
  out->Flush();
  item.text = std::move(sink.written);
  return item;
}

std::string RowRangeOf(const ItemRoll& roll) {
  if (roll.kind != ItemRoll::Kind::kRow) return "-";
  const FacesOfRow faces = FacesOf(roll);
  if (faces.high < faces.low) return std::to_string(roll.faces + 1);
  std::string range = std::to_string(faces.low);
  if (faces.high > faces.low) range += "-" + std::to_string(faces.high);
  if (faces.rare) range += " and " + std::to_string(roll.faces + 1);
  return range;
}

std::string GivesOf(const ItemRoll& roll) {
  switch (roll.kind) {
    case ItemRoll::Kind::kRow:
      if (!roll.gives.empty()) return "\"" + roll.gives + "\"";
      // A row that only leads on, to a sub-table or to a number, writes no
      // text of its own.
      return roll.leads_to.empty() ? "nothing written" : "leads on to " + roll.leads_to;
    case ItemRoll::Kind::kNoRow:
      return "no row takes " + RareValueOf(roll) + ", so nothing is written";
    case ItemRoll::Kind::kUnread:
      return roll.opening ? "drawn with the opening rolls; this item does not read it"
                          : "drawn as the rules ask, and read by nothing";
    case ItemRoll::Kind::kNumber:
    case ItemRoll::Kind::kDrawnAgain:
      break;
  }
  return roll.gives;
}

std::string ChanceOf(const ItemRoll& roll) {
  if (roll.kind != ItemRoll::Kind::kRow) return "";
  const FacesOfRow faces = FacesOf(roll);
  if (faces.high < faces.low) return RareValueOf(roll) + " only, 1 in 65,536 draws";
  const std::string chance = std::to_string(faces.high - faces.low + 1) + " in " + std::to_string(roll.faces);
  return faces.rare ? chance + ", and " + RareValueOf(roll) : chance;
}

void WriteRollTable(Output& out, const RolledItem& item, const GivenSeed& seed) {
  if (!seed.CountsAsWritten()) {
    out.Text("seed ").Number(seed.counted).Text(" (").Number(seed.written).Text(" counts as ");
    out.Number(seed.counted).Text(")").EndLine();
  }
  std::vector<TableLine> lines{{"#", "die", "value", "table", "row", "gives"}};
  for (const ItemRoll& roll : item.rolls) lines.push_back(CellsOf(roll));
  std::array<std::size_t, kColumns> widths{};
  for (const TableLine& line : lines) {
    for (std::size_t column = 0; column < kColumns; ++column) {
      widths[column] = std::max(widths[column], line[column].size());
    }
  }
  for (const TableLine& line : lines) {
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
  out.EndLine().Text(item.text);
  // An item whose last line stays open, as the die's extra value leaves some,
  // still ends the output with a line end.
  if (!item.text.empty() && item.text.back() != '\n') out.EndLine();
}

void WriteRollLines(Output& out, const RolledItem& item, const GivenSeed& seed) {
  for (const ItemRoll& roll : item.rolls) {
    out.Text("{");
    if (!seed.CountsAsWritten()) out.Text("\"seed\": ").Number(seed.counted).Text(", ");
    out.Text("\"n\": ").Number(roll.number).Text(", \"die\": ").Number(roll.faces);
    out.Text(", \"value\": ").Number(roll.value).Text(", \"table\": ");
    WriteJsonString(out, roll.table);
    if (roll.kind == ItemRoll::Kind::kRow) {
      out.Text(", \"low\": ").Number(roll.low).Text(", \"high\": ").Number(roll.high);
    } else {
      out.Text(", \"low\": null, \"high\": null");
    }
    out.Text(", \"gives\": ");
    if (roll.kind == ItemRoll::Kind::kNoRow) {
      out.Text("null");
    } else {
      WriteJsonString(out, roll.kind == ItemRoll::Kind::kRow ? roll.gives : GivesOf(roll));
    }
    out.Text("}").EndLine();
  }
}

}  // namespace magic_item::catalog
