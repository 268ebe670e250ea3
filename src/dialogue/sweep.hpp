#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "dice/output.hpp"

namespace magic_item {

inline constexpr int kFirstSeed = -32768;
inline constexpr int kLastSeed = 32767;

// One turn run in memory: what the dialogue prints as the item for this seed
// and menu character, the text between the menu and the next prompt, line
// ends included and a line left open as it is. "q" and "Q" print nothing.
// The text stays valid until the next call on the same sweep.
class ItemSweep {
 public:
  ItemSweep() = default;
  ItemSweep(const ItemSweep&) = delete;
  ItemSweep& operator=(const ItemSweep&) = delete;

  std::string_view Item(unsigned char menu_character, std::int16_t seed);

 private:
  class AppendingSink final : public ByteSink {
   public:
    explicit AppendingSink(std::string& text) : text_(text) {}
    void Write(std::string_view bytes) override { text_.append(bytes); }

   private:
    std::string& text_;
  };

  std::string text_;
  AppendingSink sink_{text_};
  Output output_{sink_};
};

}  // namespace magic_item
