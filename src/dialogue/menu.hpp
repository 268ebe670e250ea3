#pragma once

#include <span>
#include <string_view>

#include "dice/turn.hpp"

namespace magic_item {

// One line of the menu, and the one place a category is named: its letter,
// its label, the generator it runs and the category rolls of true random
// that pick it.
struct Category {
  char letter;
  std::string_view label;
  // None for quitting and for true random.
  Generator generate = nullptr;
  // True random picks this category for every category roll above the
  // category before it, up to this one; 0 for a line that true random never
  // picks.
  int true_random_highest = 0;
  bool quits = false;

  // Whether the line prints an item: every line but quitting.
  constexpr bool HasItem() const { return !quits; }
};

// What a category roll of true random gives: the category's label.
constexpr std::string_view EntryText(const Category* category) { return category->label; }

// Every line of the menu, in the menu's order.
std::span<const Category> Categories();

// The seed prompt; the whole menu as it is printed, its line ends included;
// and the two together, which a turn prints one after the other when nothing
// in between waits for input. Views of one constant text.
std::string_view PromptText();
StaticText MenuText();
StaticText PromptAndMenuText();

// The menu line that a character names, in either case, or none.
const Category* CategoryOfLetter(unsigned char choice);

// Whether the menu character ends the program: "q" or "Q".
constexpr bool IsQuit(unsigned char choice) { return choice == 'q' || choice == 'Q'; }

// Whether the menu character lets the hundred-sided roll pick the category:
// "t" and every character that names no category, in either case.
bool IsTrueRandom(unsigned char choice);

// Draws the category roll of true random and returns its category.
const Category& RollTrueRandomCategory(Turn& turn);

}  // namespace magic_item
