#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/memory_streams.hpp"
#include "dialogue/menu.hpp"
#include "dice/output.hpp"

namespace magic_item {

inline constexpr int kFirstSeed = -32768;
inline constexpr int kLastSeed = 32767;

// Where a number that the dice rolled lies in an item's text.
struct NumberSpan {
  std::size_t offset = 0;
  std::size_t length = 0;
};

// One turn as the sweep ran it.
struct SweptItem {
  // What the dialogue prints as the item, line ends included and a line left
  // open as it is.
  std::string_view text;
  // Every number that a generator rolled and wrote in decimal, in order.
  std::span<const NumberSpan> numbers;
  // The category whose generator ran: the letter's own, or the one that the
  // true-random roll picked; none for quitting.
  const Category* category = nullptr;
};

// One turn run in memory: what the dialogue prints as the item for this seed
// and menu character, the text between the menu and the next prompt, line
// ends included and a line left open as it is. "q" and "Q" print nothing.
// What it gives stays valid until the next call on the same sweep.
class ItemSweep {
 public:
  ItemSweep() { output_.ReportNumbersTo(&spans_); }
  ItemSweep(const ItemSweep&) = delete;
  ItemSweep& operator=(const ItemSweep&) = delete;

  SweptItem Run(unsigned char menu_character, std::int16_t seed);
  std::string_view Item(unsigned char menu_character, std::int16_t seed) { return Run(menu_character, seed).text; }

 private:
  // Keeps the spans of one turn, counted from the turn's first byte.
  class SpanList final : public NumberSpanReceiver {
   public:
    void Start(std::size_t position) {
      start_ = position;
      spans.clear();
    }
    void NumberWritten(std::size_t position, std::size_t length) override {
      spans.push_back({position - start_, length});
    }
    std::vector<NumberSpan> spans;

   private:
    std::size_t start_ = 0;
  };

  StringSink sink_;
  SpanList spans_;
  Output output_{sink_};
};

}  // namespace magic_item
