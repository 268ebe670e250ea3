#include "dialogue/menu.hpp"

#include <array>
#include <cstddef>
#include <cstdlib>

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

// One line of the menu: its letter, its label and the generator it runs.
struct MenuLine {
  char letter;
  std::string_view label;
  Generator generate;  // none for quitting and for true random
};

constexpr std::string_view kMenuHeading = "Pick a function";

constexpr MenuLine kMenu[] = {
    {'a', "potions", GeneratePotion},
    {'b', "scrolls", GenerateScroll},
    {'c', "rings", GenerateRing},
    {'d', "rods", GenerateRod},
    {'e', "staves", GenerateStaff},
    {'f', "wands", GenerateWand},
    {'g', "books and tomes", GenerateBookOrTome},
    {'h', "jewels and jewelry", GenerateJewelOrJewelry},
    {'i', "cloaks and robes", GenerateCloakOrRobe},
    {'j', "boots and gloves", GenerateBootsOrGloves},
    {'k', "girdles and helms", GenerateGirdleOrHelm},
    {'l', "bags and bottles", GenerateBagOrBottle},
    {'m', "dusts and stones", GenerateDustOrStone},
    {'n', "household items and tools", GenerateHouseholdItem},
    {'o', "musical instruments", GenerateMusicalInstrument},
    {'p', "the weird stuff", GenerateWeirdStuff},
    {'q', "quit", nullptr},
    {'r', "armor", GenerateArmor},
    {'s', "weapons", GenerateWeapon},
    {'t', "true random", nullptr},  // like any character that names no category
};

// The category roll of true random picks the generator itself.
constexpr auto kTrueRandomCategories = MakeTable<Generator>(d100, {
    {20, GeneratePotion},
    {35, GenerateScroll},
    {40, GenerateRing},
    {41, GenerateRod},
    {42, GenerateStaff},
    {45, GenerateWand},
    {46, GenerateBookOrTome},
    {48, GenerateJewelOrJewelry},
    {50, GenerateCloakOrRobe},
    {52, GenerateBootsOrGloves},
    {53, GenerateGirdleOrHelm},
    {55, GenerateBagOrBottle},
    {56, GenerateDustOrStone},
    {57, GenerateHouseholdItem},
    {58, GenerateMusicalInstrument},
    {60, GenerateWeirdStuff},
    {75, GenerateArmor},
    {101, GenerateWeapon},  // the die's extra value too
});

// Every category roll, the die's extra value included, picks a generator.
static_assert(kTrueRandomCategories.rows.back().highest == d100.faces + 1);

namespace menu_text {

constexpr std::string_view kIndent = "  ";
constexpr std::string_view kSeparator = " --- ";

constexpr std::size_t Length() {
  std::size_t length = kMenuHeading.size() + 1;
  for (const MenuLine& line : kMenu) length += kIndent.size() + 1 + kSeparator.size() + line.label.size() + 1;
  return length;
}

constexpr std::array<char, Length()> Build() {
  std::array<char, Length()> text{};
  std::size_t at = 0;
  const auto put = [&](std::string_view piece) {
    for (const char c : piece) text[at++] = c;
  };
  put(kMenuHeading);
  put("\n");
  for (const MenuLine& line : kMenu) {
    put(kIndent);
    text[at++] = line.letter;
    put(kSeparator);
    put(line.label);
    put("\n");
  }
  return text;
}

constexpr bool LettersAreDistinct() {
  for (const MenuLine& line : kMenu) {
    int seen = 0;
    for (const MenuLine& other : kMenu) seen += other.letter == line.letter ? 1 : 0;
    if (seen != 1) return false;
  }
  return true;
}

}  // namespace menu_text

static_assert(menu_text::LettersAreDistinct(), "every menu letter names one line");

constexpr std::array<char, menu_text::Length()> kMenuText = menu_text::Build();

constexpr unsigned char ToLower(unsigned char character) {
  // Letters match in either case; only ASCII letters have a case.
  return character >= 'A' && character <= 'Z' ? static_cast<unsigned char>(character - 'A' + 'a') : character;
}

// The menu line of every character, a letter in either case; none for the
// characters that name no line.
constexpr std::array<const MenuLine*, 256> BuildLetterIndex() {
  std::array<const MenuLine*, 256> index{};
  for (int character = 0; character < 256; ++character) {
    for (const MenuLine& line : kMenu) {
      if (static_cast<unsigned char>(line.letter) == ToLower(static_cast<unsigned char>(character))) {
        index[static_cast<std::size_t>(character)] = &line;
      }
    }
  }
  return index;
}

constexpr std::array<const MenuLine*, 256> kLineOfCharacter = BuildLetterIndex();

const MenuLine* LineOfLetter(unsigned char choice) { return kLineOfCharacter[choice]; }

}  // namespace

std::string_view MenuText() { return {kMenuText.data(), kMenuText.size()}; }

Generator GeneratorOfLetter(unsigned char choice) {
  const MenuLine* line = LineOfLetter(choice);
  return line != nullptr ? line->generate : nullptr;
}

std::string_view MenuLabel(unsigned char letter) {
  const MenuLine* line = LineOfLetter(letter);
  return line != nullptr ? line->label : std::string_view{};
}

Generator TrueRandomGenerator(int category_roll) {
  const Generator* generator = kTrueRandomCategories.Find(category_roll);
  // The rows cover every roll of the die; any other number is a caller's fault.
  if (generator == nullptr) std::abort();
  return *generator;
}

}  // namespace magic_item
