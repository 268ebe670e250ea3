#pragma once

#include <cstdint>
#include <string>

#include "dice/dice.hpp"
#include "dice/output.hpp"
#include "dice/turn.hpp"
#include "support/session.hpp"
#include "weapons/weapon_context.hpp"

namespace magic_item::testing {

// What a weapon procedure wrote from a chosen state, the weapon context it
// left and the number of draws it made.
struct WeaponRun {
  std::string text;
  WeaponContext weapon;
  int draws;
};

// The number of draws that lead from the seed to the state, up to a bound
// that no weapon procedure reaches; -1 past it.
inline int DrawsBetween(std::int16_t seed, std::int16_t state) {
  Dice dice(seed);
  for (int draws = 0; draws <= 64; ++draws) {
    if (dice.RandomState() == state) return draws;
    dice.NextFraction();
  }
  return -1;
}

// Runs `procedure(turn, weapon)` from the seed, with the given weapon context.
template <typename Procedure>
WeaponRun RunWeaponProcedure(std::int16_t seed, WeaponContext weapon, Procedure procedure) {
  StringSink sink;
  Output out(sink);
  Turn turn(seed, out);
  procedure(turn, weapon);
  out.Flush();
  return {sink.written, weapon, DrawsBetween(seed, turn.dice.RandomState())};
}

}  // namespace magic_item::testing
