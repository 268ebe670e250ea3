#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "dice/dice.hpp"
#include "dice/output.hpp"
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

  // Hands the turn to `resumer` once, where the output has first taken a byte
  // more than it holds now; none by default. The turn hands itself over at
  // its next draw or reading of a slot, since nothing between reads the dice
  // or the slots.
  void ResumeAtFirstWrite(TurnResumer* resumer) {
    resumer_ = resumer;
    written_before_resuming_ = out.Position();
  }

  int RollDie(Die die) {
    if (resumer_ != nullptr) [[unlikely]] ResumeIfWritten();
    return dice.RollDie(die);
  }

  // Draws one opening roll into its slot and returns it.
  int DrawInto(Slot slot, Die die) { return rolls[slot.index] = RollDie(die); }
  // The opening roll drawn into the slot; 0 before any draw.
  int RollIn(Slot slot) {
    if (resumer_ != nullptr) [[unlikely]] ResumeIfWritten();
    return rolls[slot.index];
  }

  // A total that starts at 0 and receives `count` rolls of the die, in order.
  int RollDice(int count, Die die) {
    int total = 0;
    for (int i = 0; i < count; ++i) total += RollDie(die);
    return total;
  }

  // Draws the die again for as long as it shows `previous`. Within one cycle
  // the dice pass through every state, so a die of two faces or more shows
  // another roll before the cycle ends and the bound is never met; the suite
  // sweeps every state for the longest run of each die that is drawn so.
  int RollOtherThan(Die die, int previous) {
    int roll = RollDie(die);
    for (int draws = 1; roll == previous && draws < kCycleLength; ++draws) roll = RollDie(die);
    return roll;
  }

  // Draws the table's die and returns the row it picks, or nullptr for none.
  template <typename Entry>
  const Entry* RollOn(const TableView<Entry>& table) {
    return table.Find(RollDie(table.die));
  }
  template <typename Entry, std::size_t N>
  const Entry* RollOn(const Table<Entry, N>& table) {
    return RollOn(TableView<Entry>(table));
  }
  // A total table always has a row for the roll.
  template <typename Entry, std::size_t N>
  const Entry& RollOn(const TotalTable<Entry, N>& table) {
    return table.At(RollDie(table.die));
  }

 private:
  // Out of the way of the turn's own work, which runs without a resumer.
  [[gnu::cold, gnu::noinline]] void ResumeIfWritten() {
    if (out.Position() == written_before_resuming_) return;
    std::exchange(resumer_, nullptr)->Resume(*this);
  }

  TurnResumer* resumer_ = nullptr;
  std::size_t written_before_resuming_ = 0;
};

// A generator of one category: it draws its rolls and prints one item.
using Generator = void (*)(Turn&);

}  // namespace magic_item
