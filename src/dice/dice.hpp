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
  explicit Dice(std::int16_t seed) : random_state_(seed) {}

  std::int16_t RandomState() const { return random_state_; }

  // Advances the state once; u is the magnitude of the new state over 65536.
  Fraction NextFraction();

  // One draw: 1..faces, and faces + 1 exactly when the new state is -32768.
  int RollDie(int faces);
  int RollDie(Die die) { return RollDie(die.faces); }

 private:
  std::int16_t random_state_;
};

}  // namespace magic_item
