#pragma once

#include <cstdint>

#include "dice/turn.hpp"
#include "weapons/alignment.hpp"

namespace magic_item {

// The chance that a finished weapon is intelligent: no check at all, or a
// twenty- or four-sided check that makes it intelligent when it shows 1.
enum class IntelligenceCheck : std::uint8_t { kNoCheck, kOneInTwenty, kOneInFour };

// What the procedures of one weapon hand to one another. Each weapon starts
// with a fresh one, so nothing carries over to the next weapon.
struct WeaponContext {
  // Set by the two swords that fix the alignment of an intelligent weapon.
  AlignmentMode alignment_mode = AlignmentMode::kOrdinary;
  // The hundred-sided roll that the next primary ability or extraordinary
  // power must not repeat.
  int previous_ability_roll = 0;
};

// An ability or power roll: a hundred-sided roll, drawn again for as long as
// it equals the previous one. Equal rolls come at most three in a row
// anywhere in the generator's cycle, so this makes at most four draws.
inline constexpr int kMostAbilityRedraws = 3;

inline int RollUnlikePrevious(Turn& turn, const WeaponContext& weapon) {
  return turn.RollOtherThan(d100, weapon.previous_ability_roll);
}

}  // namespace magic_item
