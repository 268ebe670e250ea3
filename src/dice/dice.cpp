#include "dice/dice.hpp"

#include <cstdlib>

namespace magic_item {

Fraction Dice::NextFraction() {
  // Only the low 16 bits of the product matter; the conversion wraps them
  // into a signed 16-bit value.
  random_state_ = static_cast<std::int16_t>(random_state_ * 25173 + 13849);
  return Fraction{std::abs(static_cast<std::int32_t>(random_state_))};
}

int Dice::RollDie(int faces) {
  // floor(u * 2 * faces) + 1, in integers: the product stays below 2^24.
  const std::int32_t scaled = NextFraction().numerator * 2 * faces;
  return static_cast<int>(scaled / Fraction::kDenominator) + 1;
}

}  // namespace magic_item
