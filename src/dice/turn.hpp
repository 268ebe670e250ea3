#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "dice/dice.hpp"
#include "dice/output.hpp"
#include "dice/roll_report.hpp"
#include "dice/table.hpp"

// The words of the core, each with one meaning in every name and comment:
//
//   draw    one step of the dice: the state moves on once and a die shows a
//           value (Dice::RollDie). A Draw is a roll drawn now to be read
//           later.
//   roll    the value a draw shows on a die: 1 to its faces, or once in a
//           cycle the die's extra value, faces + 1. An opening roll is drawn
//           into a slot of the turn before the tables that read it.
//   read    the look-up of a roll on a table: it picks the row whose range
//           holds the roll, or no row (Turn::ReadOn, Table::Find).
//   table   a die, a name and rows in the order of the rules (MakeTable).
//   row     one line of a table: a range of rolls, up to its highest, and
//           the entry it gives (Row).
//   entry   what a row gives once a roll picks it: a constant text, an
//           ItemRow, the pieces that it writes in order (dice/item_row.hpp),
//           or on the true-random table a category (dialogue/menu.hpp).
//           EntryText names what each kind gives.
//   turn    one seed and one menu character: dice set from the seed, and one
//           generator drawing from them and writing one item (Turn).

namespace magic_item {

// How many opening rolls a generator may keep for its tables to read.
inline constexpr std::size_t kRollSlots = 8;

// The place of one opening roll in the turn. A generator names its slots as
// constants, `constexpr Slot kBonusRoll{1};`; a slot beyond the turn's rolls
// does not compile.
struct Slot {
  std::uint8_t index;

  consteval Slot(int slot_index) : index(static_cast<std::uint8_t>(slot_index)) {
    if (slot_index < 0 || static_cast<std::size_t>(slot_index) >= kRollSlots) throw "no such roll slot";
  }
};

// The opening rolls of a turn, by slot; 0 before a slot is drawn.
using OpeningRolls = std::array<int, kRollSlots>;

// A roll drawn now to be read later, and the number of its draw in a turn
// that reports its rolls (0 in one that does not).
struct Draw {
  int value;
  std::size_t number;
};

// Everything one turn's generators share: the dice, the output and the
// opening rolls. A new Turn with dice set from the seed starts each turn, so
// nothing carries over from the turn before.
struct Turn {
  // The turn draws from `dice`, set from the turn's seed by its caller, who
  // holds them.
  Turn(Dice& dice, Output& output) : out(output), dice_(dice) {}

  Output& out;

  // Tells `receiver` of every roll drawn from now on and of what it decided;
  // none by default, and then a turn does nothing more than draw and write.
  // Each way of drawing tests once whether the turn is watched: an unwatched
  // turn draws from the dice and nothing else, a watched one draws in code
  // of its own, numbers the draw and reports it.
  void ReportRollsTo(RollReceiver* receiver) {
    receiver_ = receiver;
    draws_ = 0;
    draw_in_slot_.fill(0);
  }

  // Draws a roll for the table, for ReadOn to read later.
  template <typename AnyTable>
  Draw DrawFor(const AnyTable& table) {
    if (Watched()) [[unlikely]] return WatchedDraw(table.die, {.table = table.name});
    return {DrawUnwatched(table.die), 0};
  }

  // Draws one opening roll into the slot at `index`, for the tables that
  // read it later; `name` says what it decides.
  void DrawIntoSlot(std::size_t index, Die die, std::string_view name) {
    if (Watched()) [[unlikely]] return WatchedDrawIntoSlot(index, die, name);
    rolls_[index] = DrawUnwatched(die);
  }

  // A number: `multiplier` times a total that starts at 0 and receives
  // `count` rolls of the die, in order, plus `addend`. Its name says what it
  // counts, for the report.
  int RollNumber(int count, Die die, int multiplier, int addend, std::string_view name, NumberReading::Use use) {
    if (Watched()) [[unlikely]] return WatchedRollNumber(count, die, multiplier, addend, name, use);
    int total = 0;
    for (int i = 0; i < count; ++i) total += DrawUnwatched(die);
    return total * multiplier + addend;
  }
  // The total of `count` rolls of the die, for a count of something the turn
  // goes on to do.
  int RollDice(int count, Die die, std::string_view counts) {
    return RollNumber(count, die, 1, 0, counts, NumberReading::Use::kCounted);
  }

  // Draws the table's die again for as long as it shows `previous`. Within
  // one cycle the dice pass through every state, so a die of two faces or
  // more shows another roll before the cycle ends: the bound is never met,
  // and only keeps a loop that the dice could not end from being endless.
  template <typename AnyTable>
  Draw RollOtherThan(const AnyTable& table, int previous) {
    Draw roll = DrawFor(table);
    for (int draws = 1; roll.value == previous && draws < kCycleLength; ++draws) {
      if (Watched()) [[unlikely]] receiver_->DrawnAgain(roll.number);
      roll = DrawFor(table);
    }
    return roll;
  }

  // Reads a roll drawn earlier for the table: the entry of the row it picks,
  // or nullptr for none.
  template <typename AnyTable>
  auto ReadOn(const AnyTable& table, Draw roll) {
    if (Watched()) [[unlikely]] return table.Find(ReportReading(table, roll.value, roll.number));
    return table.Find(roll.value);
  }
  // Reads the opening roll drawn into the slot on the table.
  template <typename AnyTable>
  auto ReadOn(const AnyTable& table, Slot slot) {
    const int roll = rolls_[slot.index];
    if (Watched()) [[unlikely]] return table.Find(ReportReading(table, roll, draw_in_slot_[slot.index]));
    return table.Find(roll);
  }

  // Draws the table's die and reads the roll: the entry of the row it picks,
  // or nullptr for none.
  template <typename Entry, std::size_t N>
  const Entry* RollOn(const Table<Entry, N>& table) {
    if (Watched()) [[unlikely]] return table.Find(WatchedRollOn(table));
    return table.Find(DrawUnwatched(table.die));
  }
  // A total table always has a row for the roll, and so an entry.
  template <typename Entry, std::size_t N>
  const Entry& RollOn(const TotalTable<Entry, N>& table) {
    if (Watched()) [[unlikely]] return table.At(WatchedRollOn(table));
    return table.At(DrawUnwatched(table.die));
  }

 private:
  bool Watched() const { return receiver_ != nullptr; }

  // The two ways of drawing, each the only one of its kind.
  int DrawUnwatched(Die die) { return dice_.RollDie(die); }
  // The reports are kept out of the way of the turn's own work, which runs
  // without them.
  [[gnu::cold, gnu::noinline]] Draw WatchedDraw(Die die, const DrawnFor& why) {
    const int value = dice_.RollDie(die);
    receiver_->Drawn(++draws_, die, value, why);
    return {value, draws_};
  }

  [[gnu::cold, gnu::noinline]] void WatchedDrawIntoSlot(std::size_t index, Die die, std::string_view name) {
    const Draw drawn = WatchedDraw(die, {.table = name, .opening = true});
    rolls_[index] = drawn.value;
    draw_in_slot_[index] = drawn.number;
  }
  [[gnu::cold, gnu::noinline]] int WatchedRollNumber(int count, Die die, int multiplier, int addend,
                                                     std::string_view name, NumberReading::Use use) {
    const std::size_t first_draw = draws_ + 1;
    int total = 0;
    for (int i = 0; i < count; ++i) total += WatchedDraw(die, {.table = name}).value;
    const NumberReading number{.name = name,
                               .count = count,
                               .multiplier = multiplier,
                               .addend = addend,
                               .total = total * multiplier + addend,
                               .use = use};
    receiver_->MadeNumber(first_draw, number);
    return number.total;
  }
  template <typename AnyTable>
  [[gnu::cold, gnu::noinline]] int WatchedRollOn(const AnyTable& table) {
    const Draw drawn = WatchedDraw(table.die, {.table = table.name});
    return ReportReading(table, drawn.value, drawn.number);
  }
  // A table is handed on as it stands, so that the turn's own work builds
  // nothing for the report. Hands back the roll it was told of: the turn
  // goes on with it as it comes back, and keeps nothing across the call.
  template <typename AnyTable>
  [[gnu::cold, gnu::noinline]] int ReportReading(const AnyTable& table, int roll, std::size_t draw) {
    receiver_->ReadOnTable(draw, table.ReadingOf(roll));
    return roll;
  }

  Dice& dice_;
  OpeningRolls rolls_{};
  RollReceiver* receiver_ = nullptr;
  // With a receiver: the draws made so far, and the number of the draw in
  // each slot.
  // Set by ReportRollsTo, and untouched by a turn that nothing watches.
  std::size_t draws_;
  std::array<std::size_t, kRollSlots> draw_in_slot_;
};

// What draws its rolls on a turn and writes what they give: a category's
// generator, which prints one item, or a function of its own that a writer
// piece of an ItemRow calls.
using Generator = void (*)(Turn&);

}  // namespace magic_item
