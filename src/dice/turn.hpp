#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "dice/dice.hpp"
#include "dice/output.hpp"
#include "dice/roll_report.hpp"
#include "dice/table.hpp"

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

struct Turn;

// Takes a turn over where it first writes and sets its dice and opening rolls
// to a chosen state, from which the turn goes on: so an item shows whose rolls
// no seed brings together.
class TurnResumer {
 public:
  virtual ~TurnResumer() = default;
  virtual void Resume(Turn& turn) = 0;
};

// Everything one turn's generators share: the dice, the output and the
// opening rolls. A new Turn starts each turn, so nothing carries over from
// the turn before.
struct Turn {
  Turn(std::int16_t seed, Output& output) : dice(seed), out(output) {}

  Dice dice;
  Output& out;
  // Rolls drawn before anything is written, for the tables that read them.
  std::array<int, kRollSlots> rolls{};

  // Tells `receiver` of every roll drawn from now on and of what it decided;
  // none by default, and then a turn does nothing more than draw and write.
  // Each way of drawing tests once whether anything watches the turn; the
  // report replays its draws from the state they started at.
  void ReportRollsTo(RollReceiver* receiver) {
    roll_receiver_ = receiver;
    rolls_drawn_ = 0;
    roll_in_slot_.fill(RollReceiver::kLatestUnread);
    NoteWhetherWatched();
  }
  bool ReportsRolls() const { return roll_receiver_ != nullptr; }

  // Hands the turn to `resumer` once, where the output has first taken a byte
  // more than it holds now; none by default. The turn hands itself over at
  // its next draw or reading of a slot, since nothing between reads the dice
  // or the slots.
  void ResumeAtFirstWrite(TurnResumer* resumer) {
    resumer_ = resumer;
    written_before_resuming_ = out.Position();
    NoteWhetherWatched();
  }

  int RollDie(Die die) {
    if (watched_) [[unlikely]] return WatchedRollDie(die);
    return dice.RollDie(die);
  }

  // Draws one opening roll into its slot and returns it.
  int DrawInto(Slot slot, Die die) { return DrawIntoSlot(slot.index, die); }
  // The same by the slot's place, for a row's piece that keeps it.
  int DrawIntoSlot(std::size_t index, Die die) {
    if (watched_) [[unlikely]] return WatchedDrawIntoSlot(index, die);
    return rolls[index] = dice.RollDie(die);
  }
  // The opening roll drawn into the slot; 0 before any draw.
  int RollIn(Slot slot) {
    if (watched_) [[unlikely]] ResumeIfWritten();
    return rolls[slot.index];
  }

  // A number: `multiplier` times a total that starts at 0 and receives
  // `count` rolls of the die, in order, plus `addend`. Its name says what it
  // counts, for the report.
  int RollNumber(int count, Die die, int multiplier, int addend, std::string_view name, NumberReading::Use use) {
    if (watched_) [[unlikely]] return WatchedRollNumber(count, die, multiplier, addend, name, use);
    return SumOfRolls(count, die) * multiplier + addend;
  }
  // The total of `count` rolls of the die, for a count of something the turn
  // goes on to do.
  int RollDice(int count, Die die, std::string_view counts) {
    return RollNumber(count, die, 1, 0, counts, NumberReading::Use::kCounted);
  }

  // Draws the die again for as long as it shows `previous`. Within one cycle
  // the dice pass through every state, so a die of two faces or more shows
  // another roll before the cycle ends and the bound is never met; the suite
  // sweeps every state for the longest run of each die that is drawn so.
  int RollOtherThan(Die die, int previous) {
    int roll = RollDie(die);
    for (int draws = 1; roll == previous && draws < kCycleLength; ++draws) {
      if (ReportsRolls()) [[unlikely]] roll_receiver_->DrawnAgain(rolls_drawn_);
      roll = RollDie(die);
    }
    return roll;
  }

  // Reads a roll drawn earlier on the table, the latest of its die and value
  // that nothing has read: the row it picks, or nullptr for none.
  template <typename AnyTable>
  auto ReadOn(const AnyTable& table, int roll) {
    if (ReportsRolls()) [[unlikely]] return table.Find(ReportReading(table, roll, RollReceiver::kLatestUnread));
    return table.Find(roll);
  }
  // Reads the opening roll drawn into the slot on the table.
  template <typename AnyTable>
  auto ReadOn(const AnyTable& table, Slot slot) {
    if (watched_) [[unlikely]] return table.Find(WatchedReadOn(table, slot));
    return table.Find(rolls[slot.index]);
  }

  // Draws the table's die and returns the row it picks, or nullptr for none.
  template <typename Entry, std::size_t N>
  const Entry* RollOn(const Table<Entry, N>& table) {
    if (watched_) [[unlikely]] return table.Find(WatchedRollOn(table));
    return table.Find(dice.RollDie(table.die));
  }
  // A total table always has a row for the roll.
  template <typename Entry, std::size_t N>
  const Entry& RollOn(const TotalTable<Entry, N>& table) {
    if (watched_) [[unlikely]] return table.At(WatchedRollOn(table));
    return table.At(dice.RollDie(table.die));
  }

 private:
  int SumOfRolls(int count, Die die) {
    int total = 0;
    for (int i = 0; i < count; ++i) total += dice.RollDie(die);
    return total;
  }

  // A watched turn draws apart from the turn's own work, which runs
  // unwatched: it hands itself to the resumer first, then reports its draws.
  void NoteWhetherWatched() { watched_ = roll_receiver_ != nullptr || resumer_ != nullptr; }
  [[gnu::cold, gnu::noinline]] void ResumeIfWritten() {
    if (resumer_ == nullptr || out.Position() == written_before_resuming_) return;
    std::exchange(resumer_, nullptr)->Resume(*this);
    NoteWhetherWatched();
  }
  [[gnu::cold, gnu::noinline]] int WatchedRollDie(Die die) {
    ResumeIfWritten();
    const int roll = dice.RollDie(die);
    return ReportsRolls() ? ReportDrawn(die, roll) : roll;
  }
  [[gnu::cold, gnu::noinline]] int WatchedDrawIntoSlot(std::size_t index, Die die) {
    ResumeIfWritten();
    rolls[index] = dice.RollDie(die);
    if (ReportsRolls()) ReportKept(index, die);
    return rolls[index];
  }
  [[gnu::cold, gnu::noinline]] int WatchedRollNumber(int count, Die die, int multiplier, int addend,
                                                     std::string_view name, NumberReading::Use use) {
    ResumeIfWritten();
    const std::int16_t before = dice.RandomState();
    const int total = SumOfRolls(count, die) * multiplier + addend;
    if (!ReportsRolls()) return total;
    return ReportNumber(before, die,
                        {.name = name,
                         .count = count,
                         .multiplier = multiplier,
                         .addend = addend,
                         .total = total,
                         .use = use});
  }
  template <typename AnyTable>
  [[gnu::cold, gnu::noinline]] int WatchedReadOn(const AnyTable& table, Slot slot) {
    const int roll = RollIn(slot);
    return ReportsRolls() ? ReportReading(table, roll, roll_in_slot_[slot.index]) : roll;
  }
  template <typename AnyTable>
  [[gnu::cold, gnu::noinline]] int WatchedRollOn(const AnyTable& table) {
    ResumeIfWritten();
    const int roll = dice.RollDie(table.die);
    return ReportsRolls() ? ReportRolledOn(table, roll) : roll;
  }

  // The reports are kept out of the way of the turn's own work, which runs
  // without them. Each hands back the value it was told of: the turn goes on
  // with it as it comes back, and keeps nothing across the call.
  [[gnu::cold, gnu::noinline]] int ReportDrawn(Die die, int roll) {
    ++rolls_drawn_;
    roll_receiver_->Drawn(die, roll);
    return roll;
  }
  [[gnu::cold, gnu::noinline]] void ReportKept(std::size_t index, Die die) {
    ReportDrawn(die, rolls[index]);
    roll_in_slot_[index] = rolls_drawn_;
    roll_receiver_->KeptForLater(rolls_drawn_);
  }
  [[gnu::cold, gnu::noinline]] int ReportNumber(std::int16_t before, Die die, NumberReading number) {
    Dice replay(before);
    for (int i = 0; i < number.count; ++i) ReportDrawn(die, replay.RollDie(die));
    number.position = out.Position();
    roll_receiver_->MadeNumber(rolls_drawn_ + 1 - static_cast<std::size_t>(number.count), number);
    return number.total;
  }
  // A table is handed on as it stands, so that the turn's own work builds
  // nothing for the report.
  template <typename AnyTable>
  [[gnu::cold, gnu::noinline]] int ReportReading(const AnyTable& table, int roll, std::size_t which) {
    RowReading reading = table.ReadingOf(roll);
    reading.position = out.Position();
    roll_receiver_->ReadOnTable(which, table.die, roll, reading);
    return roll;
  }
  template <typename AnyTable>
  [[gnu::cold, gnu::noinline]] int ReportRolledOn(const AnyTable& table, int roll) {
    ReportDrawn(table.die, roll);
    return ReportReading(table, roll, rolls_drawn_);
  }

  RollReceiver* roll_receiver_ = nullptr;
  TurnResumer* resumer_ = nullptr;
  bool watched_ = false;
  std::size_t written_before_resuming_ = 0;
  // With a receiver: the rolls drawn so far, and the number of the roll in
  // each slot.
  std::size_t rolls_drawn_;
  std::array<std::size_t, kRollSlots> roll_in_slot_;
};

// A generator of one category: it draws its rolls and prints one item.
using Generator = void (*)(Turn&);

}  // namespace magic_item
