#pragma once

#include <cstdint>
#include <string>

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
