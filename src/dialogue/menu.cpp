/*
 * Builds the prompt, the menu, the letter lookup and the true-random table at compile time from
 * one register, kCategories, so that a change there reaches them all. A menu character leads
 * through kLineOfCharacter to its line, whose generator the caller runs. Where IsTrueRandom holds
 * instead, RollTrueRandomCategory draws a roll from the turn to pick the line.
 */
#include "dialogue/menu.hpp"

#include <array>
#include <cstddef>

#include "dialogue/letter_case.hpp"
#include "dice/table.hpp"
#include "generators/armor.hpp"
#include "generators/bags_and_bottles.hpp"
#include "generators/books_and_tomes.hpp"
#include "generators/boots_and_gloves.hpp"
#include "generators/cloaks_and_robes.hpp"
#include "generators/dusts_and_stones.hpp"
#include "generators/girdles_and_helms.hpp"
#include "generators/household_items.hpp"
#include "generators/jewels_and_jewelry.hpp"
#include "generators/musical_instruments.hpp"
#include "generators/potions.hpp"
#include "generators/rings.hpp"
#include "generators/rods.hpp"
#include "generators/scrolls.hpp"
#include "generators/staves.hpp"
#include "generators/wands.hpp"
#include "generators/weird_stuff.hpp"
#include "weapons/weapons.hpp"

namespace magic_item {
namespace {

constexpr std::string_view kPrompt = "Please enter a seed: ";
constexpr std::string_view kMenuHeading = "Pick a function";

// Each true_random_highest is the top roll of its row, which starts one above the row before:
// scrolls end at 35 and rings at 40, so 36 to 40 give rings. Quit and true random set none, which
// keeps them out of the roll. The order counts twice, for the menu's lines and for the ascending
// rows.
constexpr Category kCategories[] = {
    {.letter = 'a', .label = "potions", .generate = GeneratePotion, .true_random_highest = 20},
    {.letter = 'b', .label = "scrolls", .generate = GenerateScroll, .true_random_highest = 35},
    {.letter = 'c', .label = "rings", .generate = GenerateRing, .true_random_highest = 40},
    {.letter = 'd', .label = "rods", .generate = GenerateRod, .true_random_highest = 41},
    {.letter = 'e', .label = "staves", .generate = GenerateStaff, .true_random_highest = 42},
    {.letter = 'f', .label = "wands", .generate = GenerateWand, .true_random_highest = 45},
    {.letter = 'g', .label = "books and tomes", .generate = GenerateBookOrTome, .true_random_highest = 46},
    {.letter = 'h', .label = "jewels and jewelry", .generate = GenerateJewelOrJewelry, .true_random_highest = 48},
    {.letter = 'i', .label = "cloaks and robes", .generate = GenerateCloakOrRobe, .true_random_highest = 50},
    {.letter = 'j', .label = "boots and gloves", .generate = GenerateBootsOrGloves, .true_random_highest = 52},
    {.letter = 'k', .label = "girdles and helms", .generate = GenerateGirdleOrHelm, .true_random_highest = 53},
    {.letter = 'l', .label = "bags and bottles", .generate = GenerateBagOrBottle, .true_random_highest = 55},
    {.letter = 'm', .label = "dusts and stones", .generate = GenerateDustOrStone, .true_random_highest = 56},
    {.letter = 'n', .label = "household items and tools", .generate = GenerateHouseholdItem, .true_random_highest = 57},
    {.letter = 'o', .label = "musical instruments", .generate = GenerateMusicalInstrument, .true_random_highest = 58},
    {.letter = 'p', .label = "the weird stuff", .generate = GenerateWeirdStuff, .true_random_highest = 60},
    {.letter = 'q', .label = "quit", .quits = true},
    {.letter = 'r', .label = "armor", .generate = GenerateArmor, .true_random_highest = 75},
    // The die's extra value picks weapons too.
    {.letter = 's', .label = "weapons", .generate = GenerateWeapon, .true_random_highest = 101},
    // Like any character that names no category.
    {.letter = 't', .label = "true random"},
};

namespace true_random {

constexpr Die kCategoryDie = d100;

// Sizes the table, so it must apply the same test as Build below: a mismatch would leave empty
// rows or write past the last one.
constexpr std::size_t CategoryCount() {
  std::size_t count = 0;
  for (const Category& category : kCategories) count += category.true_random_highest > 0 ? 1 : 0;
  return count;
}

// The table of the category roll, its rows taken from the register in its
// order; the table's own checks see that they ascend and that every roll,
// the die's extra value included, picks a category.
consteval TotalTable<const Category*, CategoryCount()> Build() {
  Row<const Category*> rows[CategoryCount()] = {};
  std::size_t at = 0;
  for (const Category& category : kCategories) {
    // The row points into kCategories itself, so a roll yields the same object as the category's
    // letter.
    if (category.true_random_highest > 0) rows[at++] = {category.true_random_highest, &category};
  }
  return TotalTable<const Category*, CategoryCount()>(kCategoryDie, "true-random category", rows);
}

}  // namespace true_random

constexpr auto kTrueRandomCategories = true_random::Build();

namespace menu_text {

constexpr std::string_view kIndent = "  ";
constexpr std::string_view kSeparator = " --- ";

// The prompt and, right after it, the menu: the output of a turn whose input
// is at hand holds them one after the other, written as one text.
constexpr std::size_t Length() {
  std::size_t length = kPrompt.size() + kMenuHeading.size() + 1;
  // For potions this is 2 + 1 + 5 + 7 + 1 = 16 characters, the line end included.
  for (const Category& line : kCategories) length += kIndent.size() + 1 + kSeparator.size() + line.label.size() + 1;
  return length;
}

// Has to put exactly Length() characters: more would index past the array and fail to compile,
// fewer would leave zero bytes at the menu's end.
constexpr std::array<char, Length()> Build() {
  std::array<char, Length()> text{};
  std::size_t at = 0;
  const auto put = [&](std::string_view piece) {
    for (const char c : piece) text[at++] = c;
  };
  put(kPrompt);
  put(kMenuHeading);
  put("\n");
  for (const Category& line : kCategories) {
    put(kIndent);
    text[at++] = line.letter;
    put(kSeparator);
    put(line.label);
    put("\n");
  }
  return text;
}

// A line also counts itself, so 1 means that no other shares its letter. With a shared letter,
// BuildLetterIndex would keep the later line and the earlier could not be chosen.
constexpr bool LettersAreDistinct() {
  for (const Category& line : kCategories) {
    int seen = 0;
    for (const Category& other : kCategories) seen += other.letter == line.letter ? 1 : 0;
    if (seen != 1) return false;
  }
  return true;
}

}  // namespace menu_text

static_assert(menu_text::LettersAreDistinct(), "every menu letter names one line");

constexpr std::array<char, menu_text::Length()> kPromptAndMenu = menu_text::Build();
constexpr StaticText kPromptAndMenuText(std::string_view(kPromptAndMenu.data(), kPromptAndMenu.size()));
// Skips the prompt's 21 characters and shares the array's bytes, so both texts show the same menu.
constexpr StaticText kMenuText(kPromptAndMenuText.view().substr(kPrompt.size()));

// The menu line of every character, a letter in either case; none for the
// characters that name no line.
constexpr std::array<const Category*, 256> BuildLetterIndex() {
  std::array<const Category*, 256> index{};
  for (int character = 0; character < 256; ++character) {
    for (const Category& line : kCategories) {
      // Both 'A' (65) and 'a' (97) get the potions line; codes above 127 match no letter and stay
      // null.
      if (line.letter == LowerAscii(static_cast<char>(character))) {
        index[static_cast<std::size_t>(character)] = &line;
      }
    }
  }
  return index;
}

constexpr std::array<const Category*, 256> kLineOfCharacter = BuildLetterIndex();

}  // namespace

std::span<const Category> Categories() { return kCategories; }

std::string_view PromptText() { return kPromptAndMenuText.view().substr(0, kPrompt.size()); }

StaticText MenuText() { return kMenuText; }

StaticText PromptAndMenuText() { return kPromptAndMenuText; }

// An unsigned char cannot exceed 255, so every choice is a valid index.
const Category* CategoryOfLetter(unsigned char choice) { return kLineOfCharacter[choice]; }

// The quit line has no generator either, so it has to be ruled out explicitly. Once a choice is
// neither quit nor true random, its line exists and has a generator, which RunMenuChoice relies on
// when it dereferences the line.
bool IsTrueRandom(unsigned char choice) {
  const Category* category = CategoryOfLetter(choice);
  return !IsQuit(choice) && (category == nullptr || category->generate == nullptr);
}

// Uses up a roll of the turn before the chosen generator draws its own; a 44, for example, falls
// in 43 to 45 and gives wands. The dereference relies on the table having a row for every roll.
const Category& RollTrueRandomCategory(Turn& turn) { return *turn.RollOn(kTrueRandomCategories); }

}  // namespace magic_item
