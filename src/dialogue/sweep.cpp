#include "dialogue/sweep.hpp"

#include "dialogue/main_loop.hpp"
#include "dice/turn.hpp"

namespace magic_item {

std::string_view ItemSweep::Item(unsigned char menu_character, std::int16_t seed) {
  text_.clear();
  Turn turn(seed, output_);
  RunMenuChoice(turn, menu_character);
  output_.Flush();
  return text_;
}

}  // namespace magic_item
