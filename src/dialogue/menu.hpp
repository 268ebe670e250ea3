#pragma once

#include <string_view>

#include "dice/turn.hpp"

namespace magic_item {

// The whole menu as it is printed, its line ends included.
std::string_view MenuText();

// The generator that a menu character names, in either case; none for "q",
// "t" and every character that names no category.
Generator GeneratorOfLetter(unsigned char choice);

// The label of a menu letter, in either case ("potions" for "a"); empty for a
// character that names no menu line.
std::string_view MenuLabel(unsigned char letter);

// The generator that a true-random category roll, 1 to 101, picks.
Generator TrueRandomGenerator(int category_roll);

}  // namespace magic_item
