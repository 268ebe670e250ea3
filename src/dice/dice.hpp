#pragma once

#include <cstdint>

namespace magic_item {

// A die by its number of faces, so that a table or a roll names the die it uses.
struct Die {
  int faces;
};

inline constexpr Die d2{2};
inline constexpr Die d3{3};
inline constexpr Die d4{4};
inline constexpr Die d5{5};
inline constexpr Die d6{6};
inline constexpr Die d8{8};
inline constexpr Die d10{10};
inline constexpr Die d12{12};
inline constexpr Die d19{19};
inline constexpr Die d20{20};
inline constexpr Die d40{40};
inline constexpr Die d60{60};
inline constexpr Die d100{100};

// The fraction u of one draw, kept exact as a count of 65536ths: 0 <= u <= 1/2.
struct Fraction {
  static constexpr std::int32_t kDenominator = 65536;
  std::int32_t numerator;
};

// The game's own random source: a 16-bit linear congruential generator whose
// whole state is RandomState, set from the seed at the start of a turn.
class Dice {
 public:
  constexpr explicit Dice(std::int16_t seed) : random_state_(seed) {}

  constexpr std::int16_t RandomState() const { return random_state_; }

  // Advances the state once; u is the magnitude of the new state over 65536.
  constexpr Fraction NextFraction() {
    // Only the low 16 bits of the product matter; the conversion wraps them
    // into a signed 16-bit value.
    random_state_ = static_cast<std::int16_t>(random_state_ * 25173 + 13849);
    const std::int32_t state = random_state_;
    return Fraction{state < 0 ? -state : state};
  }

  // One draw: 1..faces, and faces + 1 exactly when the new state is -32768.
  constexpr int RollDie(int faces) {
    // floor(u * 2 * faces) + 1, in integers: the product stays below 2^24.
    const std::int32_t scaled = NextFraction().numerator * 2 * faces;
    return static_cast<int>(scaled / Fraction::kDenominator) + 1;
  }
  constexpr int RollDie(Die die) { return RollDie(die.faces); }

 private:
  std::int16_t random_state_;
};

// The number of states of the generator's cycle: every 16-bit value once.
inline constexpr int kCycleLength = 65536;

}  // namespace magic_item
